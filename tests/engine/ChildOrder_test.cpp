// Child order: insertion order until a visit, then the stable (z, arrival) order; z changes,
// hidden subtrees, removal, and the draw order of the visit.
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

// Builds small trees of tagged children under the running scene and reads back the order of their
// tags, either from the child list or from the draw list. A child keeps its place in the list
// until the visit inside a step, or a direct sort, reorders it. Assertions placed before a step
// therefore see the raw list, and those after it see the sorted one.
class ChildOrder : public EngineFixture {
protected:
    static std::vector<int> tags(Node* parent) {
        std::vector<int> out;
        for (Node* c : parent->getChildren()) out.push_back(c->getTag());
        return out;
    }
    // The parent joins the scene first, so the next step visits it. The pairs read tag then z,
    // while addChild takes z then tag.
    Node* parentWith(std::initializer_list<std::pair<int, int>> tagAndZ) {
        Node* p = Node::create();
        scene->addChild(p);
        for (auto [tag, z] : tagAndZ) p->addChild(Node::create(), z, tag);
        return p;
    }
};

TEST_F(ChildOrder, InsertionOrderUntilTheVisitThenZAndArrival) {
    // Sorted by z this gives 2 and 5 (z -1), then 4 (z 0), then 1 and 3 (z 5); within an equal z
    // the earlier arrival stays in front.
    Node* p = parentWith({{1, 5}, {2, -1}, {3, 5}, {4, 0}, {5, -1}});
    EXPECT_EQ(tags(p), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(p->getChildByTag(3)->getLocalZOrder(), 5);
    step(1);
    EXPECT_EQ(tags(p), (std::vector<int>{2, 5, 4, 1, 3}));
}

TEST_F(ChildOrder, ZChangesAndRemovals) {
    struct Case {
        const char* name;
        void (*change)(Node* p);
        std::vector<int> before;   // right after the change, unsorted
        std::vector<int> after;    // after the next visit
    };
    const Case cases[] = {
        {"same z is a no-op", [](Node* p) { p->getChildByTag(1)->setLocalZOrder(0); }, {1, 2, 3}, {1, 2, 3}},
        {"new z goes last among equals",
         [](Node* p) {
             // The z ends where it began, but each real change counts as a new arrival, so 1 lines
             // up behind 2 and 3.
             p->getChildByTag(1)->setLocalZOrder(1);
             p->getChildByTag(1)->setLocalZOrder(0);
         },
         {1, 2, 3}, {2, 3, 1}},
        {"higher z last", [](Node* p) { p->getChildByTag(2)->setLocalZOrder(7); }, {1, 2, 3}, {1, 3, 2}},
        {"removal keeps the others' order", [](Node* p) { p->removeChildByTag(2); }, {1, 3}, {1, 3}},
        {"re-added child arrives last", [](Node* p) {
             Node* c = p->getChildByTag(1);
             // Removal drops the parent's reference, so this one keeps the child alive until
             // addChild takes it again.
             c->retain();
             c->removeFromParent();
             p->addChild(c);   // keeps its own z and tag
             c->release();
         },
         {2, 3, 1}, {2, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* p = parentWith({{1, 0}, {2, 0}, {3, 0}});
        // The visit settles the starting order, so what follows comes from the change alone.
        step(1);
        const uint64_t arrival1 = p->getChildByTag(1)->arrival();
        c.change(p);
        EXPECT_EQ(tags(p), c.before);
        step(1);
        EXPECT_EQ(tags(p), c.after);
        if (std::string(c.name) == "same z is a no-op") {
            EXPECT_EQ(p->getChildByTag(1)->arrival(), arrival1);
        }
        p->removeFromParent();
    }
}

TEST_F(ChildOrder, HiddenSubtreesAreNeitherSortedNorDrawn) {
    // Sorting would give 2, 1. The list stays 1, 2 through two frames because a hidden parent is
    // skipped, while sortAllChildren works at once and ignores visibility.
    Node* p = parentWith({{1, 3}, {2, 1}});
    p->setVisible(false);
    step(2);
    EXPECT_EQ(tags(p), (std::vector<int>{1, 2}));
    for (const DrawRecord& r : Director::instance()->lastDrawList()) EXPECT_NE(r.node, p);
    p->sortAllChildren();
    EXPECT_EQ(tags(p), (std::vector<int>{2, 1}));
}

TEST_F(ChildOrder, VisitDrawsNegativeZThenNodeThenTheRest) {
    Node* p = parentWith({{1, 2}, {2, -3}, {3, 0}, {4, -1}});
    p->setTag(100);
    // A negative child goes before its own parent only, so 31 is drawn just before 3 and not ahead
    // of 100.
    p->getChildByTag(3)->addChild(Node::create(), -1, 31);
    step(1);
    std::vector<int> order;
    for (const DrawRecord& r : Director::instance()->lastDrawList()) order.push_back(r.node->getTag());
    // scene (-1), then p's subtree
    EXPECT_EQ(order, (std::vector<int>{-1, 2, 4, 100, 31, 3, 1}));
    EXPECT_STREQ(Director::instance()->lastDrawList().front().kind, "scene");
    EXPECT_STREQ(Director::instance()->lastDrawList()[1].kind, "node");
}

TEST_F(ChildOrder, MisuseIsLoggedAndIgnored) {
    Node* p = parentWith({{1, 0}});
    Node* c = p->getChildByTag(1);
    p->addChild(nullptr);
    p->addChild(p);
    scene->addChild(c);   // already parented
    EXPECT_EQ(c->getParent(), p);
    // Rejected calls must leave both lists as they were: p holds only c, and the scene holds only
    // p.
    EXPECT_EQ(p->getChildrenCount(), 1);
    EXPECT_EQ(scene->getChildrenCount(), 1);
    EXPECT_EQ(p->getChildByTag(42), nullptr);
    EXPECT_EQ(p->getChildByName("none"), nullptr);
}

TEST_F(ChildOrder, LookupsFindTheFirstInCurrentOrderAndTagsMayRepeat) {
    Node* p = Node::create();
    scene->addChild(p);
    Node* a = Node::create();
    Node* b = Node::create();
    // Both children carry tag 7. Before the visit a wins as the first added; the sort then puts b
    // in front, and the same lookup returns b.
    p->addChild(a, 5, 7);
    p->addChild(b, 0, 7);
    b->setName("b");
    EXPECT_EQ(p->getChildByTag(7), a);
    step(1);
    EXPECT_EQ(p->getChildByTag(7), b);   // sorted: b (z 0) first
    EXPECT_EQ(p->getChildByName("b"), b);
    p->removeAllChildren();
    EXPECT_EQ(p->getChildrenCount(), 0);
}

}  // namespace
