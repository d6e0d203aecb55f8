// Shared fixture of the input and widget tests: a running scene, a recorder of widget and
// listener events, and builders for buttons and panels at design rectangles.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Input.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/Panel.h"

namespace uitest {

inline const char* phaseName(eng::ui::TouchPhase p) {
    switch (p) {
    case eng::ui::TouchPhase::Began: return "began";
    case eng::ui::TouchPhase::Moved: return "moved";
    case eng::ui::TouchPhase::Ended: return "ended";
    case eng::ui::TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance()->runWithScene(scene);
        eng::host::step();
    }
    void TearDown() override { eng::host::resetAll(); }

    // A widget of size w x h whose lower-left corner is at design (x, y) when its parent sits at the
    // design origin; touch and click events are recorded as "<name>:<phase>" and "<name>:click".
    template <class W>
    W* place(W* w, const std::string& name, float x, float y, float width, float height) {
        w->setAnchorPoint(eng::Vec2{0, 0});
        w->setPosition(eng::Vec2{x, y});
        w->setContentSize(eng::Size{width, height});
        w->setName(name);
        record(w, name);
        return w;
    }
    void record(eng::ui::Widget* w, const std::string& name) {
        w->setTouchListener([this, name](eng::Ref*, eng::ui::TouchPhase p) { events.push_back(name + ":" + phaseName(p)); });
        w->setClickListener([this, name](eng::Ref*) { events.push_back(name + ":click"); });
    }
    eng::ui::Button* button(const std::string& name, float x, float y, float w, float h, eng::Node* parent = nullptr) {
        auto* b = place(eng::ui::Button::create(), name, x, y, w, h);
        (parent ? parent : scene)->addChild(b);
        return b;
    }
    eng::ui::Panel* panel(const std::string& name, float x, float y, float w, float h, eng::Node* parent = nullptr) {
        auto* p = place(eng::ui::Panel::create(), name, x, y, w, h);
        (parent ? parent : scene)->addChild(p);
        return p;
    }

    void down(int id, float x, float y) { eng::host::touch(eng::ui::TouchPhase::Began, id, x, y, true); }
    void move(int id, float x, float y) { eng::host::touch(eng::ui::TouchPhase::Moved, id, x, y, true); }
    void up(int id, float x, float y) { eng::host::touch(eng::ui::TouchPhase::Ended, id, x, y, true); }
    void frame() { eng::host::step(); }

    eng::Scene* scene = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace uitest
