// The touch keeps the receivers' order from one touch to the next only while nothing changed:
// every change of visibility, z, parents, touch handling or listeners between two taps (without
// a frame in between) shows in the next tap.
#include <string>

#include "EngineFixture.h"
#include "eng/Input.h"
#include "eng/TouchListener.h"
#include "eng/ui/Button.h"

using namespace eng;

namespace {

class TouchOrderCache : public EngineFixture {
protected:
    ui::Button* button(const char* name, int z) {
        ui::Button* b = ui::Button::create();
        b->setContentSize(Size{100, 100});
        b->setPosition(200, 200);
        b->setClickListener([this, name](Ref*) { clicked += name; });
        scene->addChild(b, z);
        return b;
    }
    std::string tap() {
        clicked.clear();
        Input::shared()->dispatchTouch(ui::TouchPhase::Began, 1, Vec2{200, 200});
        Input::shared()->dispatchTouch(ui::TouchPhase::Ended, 1, Vec2{200, 200});
        return clicked;
    }
    std::string clicked;
};

TEST_F(TouchOrderCache, EveryChangeBetweenTapsIsSeen) {
    ui::Button* a = button("a", 1);
    ui::Button* b = button("b", 0);
    EXPECT_EQ(tap(), "a");
    EXPECT_EQ(tap(), "a");
    a->setVisible(false);
    EXPECT_EQ(tap(), "b");
    a->setVisible(true);
    b->setLocalZOrder(2);
    EXPECT_EQ(tap(), "b");
    ui::Button* c = button("c", 5);
    EXPECT_EQ(tap(), "c");
    c->setTouchEnabled(false);
    EXPECT_EQ(tap(), "b");
    b->removeFromParent();
    EXPECT_EQ(tap(), "a");
    Node* holder = Node::create();   // a hidden parent hides the button moved under it
    holder->setVisible(false);
    scene->addChild(holder, 9);
    a->retain();
    a->removeFromParent();
    holder->addChild(a);
    a->release();
    c->setTouchEnabled(true);
    EXPECT_EQ(tap(), "c");

    Node* top = Node::create();
    scene->addChild(top, 20);
    auto* l = TouchListener::create();
    l->onBegan = [this](Touch*, Event*) {
        clicked += "l";
        return true;
    };
    Input::shared()->addTouchListener(l, top);
    EXPECT_EQ(tap(), "l");
    Input::shared()->remove(l);
    EXPECT_EQ(tap(), "c");
    step(1);
    EXPECT_EQ(tap(), "c");
}

}  // namespace
