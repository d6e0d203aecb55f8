// Child order under churn: long random runs of additions, z changes and removals (several between
// two sorts, or one) must always sort to what a full stable sort by (z, arrival) gives, and the
// touch walk must see that same order over a list that has not been sorted yet.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "EngineFixture.h"
#include "eng/Input.h"
#include "eng/TouchListener.h"

using namespace eng;

namespace {

class ChildOrderChurn : public EngineFixture {
protected:
    static std::vector<Node*> stableOrder(Node* parent) {
        std::vector<Node*> v = parent->childrenSnapshot();
        std::stable_sort(v.begin(), v.end(), [](const Node* a, const Node* b) {
            return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                              : a->arrival() < b->arrival();
        });
        return v;
    }
};

TEST_F(ChildOrderChurn, EverySortMatchesAFullStableSort) {
    struct Case {
        int changesPerSort;
        int start;
    };
    for (const Case c : {Case{1, 0}, Case{1, 300}, Case{3, 50}, Case{40, 200}, Case{400, 10}}) {
        Node* p = Node::create();
        scene->addChild(p);
        for (int i = 0; i < c.start; ++i) p->addChild(Node::create(), std::rand() % 5 - 2);
        for (int round = 0; round < 60; ++round) {
            for (int k = 0; k < c.changesPerSort; ++k) {
                const int what = std::rand() % 4;
                const auto n = p->getChildren().size();
                if (what == 0 || n == 0) {
                    p->addChild(Node::create(), std::rand() % 5 - 2);
                } else if (what == 1) {
                    p->getChildren()[std::rand() % n]->removeFromParent();
                } else {
                    Node* ch = p->getChildren()[std::rand() % n];
                    ch->setLocalZOrder(ch->getLocalZOrder() + std::rand() % 3 - 1);   // sometimes the same z
                }
            }
            const std::vector<Node*> expected = stableOrder(p);
            if (round % 2) {
                p->sortAllChildren();
            } else {
                step(1);
            }
            ASSERT_EQ(p->getChildren(), expected) << "changes per sort " << c.changesPerSort << ", round " << round;
        }
        p->removeFromParent();
    }
}

// Listeners on every child of an unsorted list: the touch offers them in reverse (z, arrival)
// order, and the list itself keeps its insertion order until the next visit.
TEST_F(ChildOrderChurn, TouchWalkOrdersAnUnsortedList) {
    Node* p = Node::create();
    scene->addChild(p);
    step(1);
    std::vector<int> offered;
    for (int i = 0; i < 30; ++i) {
        Node* ch = Node::create();
        ch->setTag(i);
        p->addChild(ch, (i * 7) % 5 - 2);
        auto* l = TouchListener::create();
        l->setSwallow(false);
        l->onBegan = [&offered, i](Touch*, Event*) {
            offered.push_back(i);
            return false;
        };
        Input::shared()->addTouchListener(l, ch);
    }
    p->getChildren()[4]->setLocalZOrder(9);
    const std::vector<Node*> insertion = p->childrenSnapshot();
    std::vector<Node*> order = stableOrder(p);
    Input::shared()->dispatchTouch(ui::TouchPhase::Began, 1, Vec2{10, 10});
    EXPECT_EQ(p->getChildren(), insertion);
    std::vector<int> expected;
    for (auto it = order.rbegin(); it != order.rend(); ++it) expected.push_back((*it)->getTag());
    EXPECT_EQ(offered, expected);
}

}  // namespace
