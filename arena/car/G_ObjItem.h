// A gold coin of the car arena: the spinning "money_icon" figure and the time it has lain in the
// world. The car world lays coins around the hero and removes them when picked up or after 60 s;
// the car page reuses the node for the coin that flies to its gold counter.
//
// Decisions of this file:
// - A missing "money_icon" armature is not added: the coin is still laid, picked up and aged.
#pragma once

#include "eng/Node.h"

namespace Y_Arcade {

class G_AniPlayer;
class G_ObjCar;

class G_ObjItem : public eng::Node {
public:
    static constexpr float kPickReach = 20;   // picked up this far beyond a car's circle

    ENG_CREATE(G_ObjItem)
    G_ObjItem() = default;

    bool init() override;
    bool checkGot(G_ObjCar* car) const;

    void addLife(float dt) { m_life += dt; }
    float getLife() const { return m_life; }
    G_AniPlayer* getIcon() const { return m_icon; }

protected:
    ~G_ObjItem() override = default;

private:
    G_AniPlayer* m_icon = nullptr;
    float m_life = 0;
};

}  // namespace Y_Arcade
