// The in-round chest popup ("ui17boxScene.csb"): shown by the snake world's page with
// setIn(0, true) when the player's snake reaches an opened chest. It hosts one G_ChestOpen, built
// with the popup and added to the panel at (512, 288), drives its update every frame and closes
// itself once the player has seen every reward of the opening. No buttons of its own.
#pragma once
#include "frontend/popups/PopupFrame.h"

namespace Y_Arcade {

class G_ChestOpen;

class Pop_Chest : public PopupFrame<Pop_Chest> {
public:
    static constexpr const char* kSceneFile = "ui17boxScene.csb";

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;

    G_ChestOpen* getChest() const { return m_chest; }

private:
    G_ChestOpen* m_chest = nullptr;
};

}  // namespace Y_Arcade
