// What a chest figure (LvRwdBoxNode and its kinds) asks of the popup that holds it: the open
// button grows in while rewards are left, and the finishing step after the last reveal.
#pragma once

namespace Y_Arcade {

class ChestOwner {
public:
    static constexpr int kFinishStep = 100;

    virtual void growOpenButton() = 0;      // the open button grows to scale 1
    virtual void setOpenStep(int step) = 0;  // kFinishStep: close (and next level) grow in, open hidden

protected:
    ~ChestOwner() = default;
};

}  // namespace Y_Arcade
