// The common base of the battle's lawn objects (plants, zombies, shots): a sprite without a texture
// whose visible parts are child nodes (skeleton figures from the shared DragonBones factory,
// sprites, widgets). It adds hit points, the two set-up hooks, the state hook and a per-frame update
// that does nothing (the battle drives every object from its own update).
//
// Every kind is made the same way (make()): allocate, BasicObj::init() (null on failure), store the
// creation arguments and set the anchor to (0, 0), the data step, initView(), then autorelease.
//
// Decisions of this file:
// - buildFigure() gives null for a figure the factory does not hold; every kind then simply goes
//   without that part (nothing is added) and its logic works as usual.
#pragma once
#include <new>
#include <string>

#include "eng/Sprite.h"

namespace eng::db {
class Display;
}

class BasicObj : public eng::Sprite {
public:
    bool init() override;
    void update(float dt) override {}

    virtual void initData() {}
    virtual void initView() {}
    virtual void setState(int state) {}
    virtual int getCurrHp() { return m_currHp; }
    virtual void setCurrHp(int hp) { m_currHp = hp; }

    // A skeleton figure built by armature name and started on `animation` (`times` 0 forever, n
    // laps, -1 the data's own count); null when the factory has no such figure.
    static eng::db::Display* buildFigure(const std::string& name, const std::string& animation, int times);

protected:
    BasicObj() = default;
    ~BasicObj() override;

    // The creation pattern; `setup` stores the arguments and runs the data step.
    template <class T, class Setup>
    static T* make(Setup setup) {
        T* obj = new (std::nothrow) T();
        if (!obj || !obj->BasicObj::init()) {
            delete obj;
            return nullptr;
        }
        obj->setAnchorPoint(eng::Vec2{0, 0});
        setup(obj);
        obj->initView();
        obj->autorelease();
        return obj;
    }

    int m_currHp = 0;
};
