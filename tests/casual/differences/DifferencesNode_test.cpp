// The difference pictures and the tutorial overlay, tapped headless through the engine's touch
// entry: the areas a level row shows, the objects only the first picture shows, finds and wrong
// taps handed to the page, found areas that ignore taps, the marker clips, and the tutorial's
// clip per step.
#include <vector>

#include "casual/differences/DiffEnv.h"
#include "casual/differences/TeachDifferNode.h"
#include "eng/Timeline.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/host.h"
#include "framework/G_AniPlayer.h"
#include "framework/data/DataTestSupport.h"

using Y_Arcade::DifferencesNode;
using Y_Arcade::TeachDifferNode;

namespace {

struct RecordingPage : Y_Arcade::G_DiffListener {
    bool touchable = true;
    bool errorCounts = true;
    int errors = 0;
    std::vector<int> finds;
    std::vector<eng::Vec2> findPoints;
    bool isTouchEnable() override { return touchable; }
    bool doError() override {
        ++errors;
        return errorCounts;
    }
    void doFound(int i, eng::Vec2 p) override {
        finds.push_back(i);
        findPoints.push_back(p);
    }
};

class DifferencesNodeTest : public difftest::DiffEnv {
protected:
    DifferencesNode* makePicture(int lv, bool first, eng::Vec2 at = eng::Vec2(272, 260)) {
        DifferencesNode* pic = DifferencesNode::create();
        pic->setListener(&page);
        pic->setPosition(at);
        scene->addChild(pic);
        pic->setLv(lv, first);
        return pic;
    }
    void tap(eng::Vec2 p) {
        eng::host::tap(1, p.x, p.y);
        step();
    }
    int errorMarks(DifferencesNode* pic) {
        int n = 0;
        for (eng::Node* c : pic->getPicture()->getChildren())
            if (dynamic_cast<Y_Arcade::G_AniPlayer*>(c)) ++n;
        return n;
    }
    static std::string clip(DifferencesNode* pic, int i) {
        eng::arm::Armature* mark = pic->getMark(i);
        return mark && mark->animation() ? mark->animation()->current() : "";
    }
    RecordingPage page;
};

TEST_F(DifferencesNodeTest, ALevelShowsTheAreasOfItsRow) {
    // Shipped rows 0-2, and a row of our own with firstSpot 3 and diffCount 5.
    datatest::Bytes own;
    for (int id = 0; id < 2; ++id) own.i(id).i(1 + id).i(id == 1 ? 3 : 0).i(id == 1 ? 5 : 3).i(0).i(0);
    struct Case {
        bool ownTable;
        int lv, picture, first, count;
    };
    const Case cases[] = {{false, 0, 1, 0, 3}, {false, 1, 2, 2, 4}, {false, 2, 3, 4, 5}, {true, 1, 2, 3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        if (c.ownTable) replaceTable("differences_level0.bin", own.v);
        DifferencesNode* pic = makePicture(c.lv, true);
        ASSERT_NE(pic->getPicture(), nullptr);
        for (int i = 0; i < DifferencesNode::kAreaCnt; ++i) {
            const bool used = i >= c.first && i < c.first + c.count;
            EXPECT_EQ(pic->isAreaShown(i), used) << i;
            auto* area = pic->getPicture()->getChildByTag(100 + i);
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->isVisible(), used) << i;
            if (used) {
                EXPECT_FALSE(pic->getMark(i)->isVisible()) << i;
                EXPECT_EQ(pic->getFound(i), DifferencesNode::FOUND_NONE);
            }
        }
        pic->removeFromParent();
    }
}

TEST_F(DifferencesNodeTest, OnlyTheFirstPictureShowsTheObjects) {
    DifferencesNode* first = makePicture(1, true, eng::Vec2(272, 260));
    DifferencesNode* second = makePicture(1, false, eng::Vec2(752, 260));
    for (int i = 2; i < 6; ++i) {
        ASSERT_NE(first->getObject(i), nullptr);
        EXPECT_TRUE(first->getObject(i)->isVisible()) << i;
        EXPECT_FALSE(second->getObject(i)->isVisible()) << i;
    }
    // A new level rebuilds the scene and clears the found states.
    second->markFound(3);
    eng::Node* before = second->getScene();
    second->setLv(0, false);
    EXPECT_NE(second->getScene(), before);
    EXPECT_EQ(second->getFound(3), DifferencesNode::FOUND_NONE);
    EXPECT_EQ(second->getChildrenCount(), 1u);
}

TEST_F(DifferencesNodeTest, AFindGoesToThePageOnceAndAFoundAreaIgnoresTaps) {
    DifferencesNode* pic = makePicture(0, false, eng::Vec2(752, 260));
    tap(areaPoint(pic, 1));
    ASSERT_EQ(page.finds, std::vector<int>{1});
    // The marker's place on screen.
    eng::Vec2 mark = pic->getMark(1)->convertToWorldSpaceAR(eng::Vec2(0, 0));
    EXPECT_FLOAT_EQ(page.findPoints[0].x, mark.x);
    EXPECT_FLOAT_EQ(page.findPoints[0].y, mark.y);
    EXPECT_EQ(page.errors, 0);
    EXPECT_TRUE(played("ef_ui_button"));

    // The page registers it; a second tap on it (or a tap while the page takes none) does nothing.
    pic->markFound(1);
    tap(areaPoint(pic, 1));
    page.touchable = false;
    tap(areaPoint(pic, 2));
    EXPECT_EQ(page.finds, std::vector<int>{1});
    EXPECT_EQ(page.errors, 0);
    // A hidden area is part of the picture: a tap on its place is a wrong tap.
    page.touchable = true;
    tap(areaPoint(pic, 5));
    EXPECT_EQ(page.errors, 1);
    EXPECT_EQ(page.finds, std::vector<int>{1});
}

TEST_F(DifferencesNodeTest, AWrongTapShowsItsMarkOnlyWhenThePageCountsIt) {
    DifferencesNode* pic = makePicture(0, true);
    page.errorCounts = false;   // the early tutorial steps
    tap(gapPoint(pic));
    EXPECT_EQ(page.errors, 1);
    EXPECT_EQ(errorMarks(pic), 0);
    page.errorCounts = true;
    eng::Vec2 p = gapPoint(pic);
    tap(p);
    EXPECT_EQ(page.errors, 2);
    ASSERT_EQ(errorMarks(pic), 1);
    // At the release point, in the picture's own coordinates.
    eng::Node* mark = pic->getPicture()->getChildren().back();
    eng::Vec2 at = mark->getPosition();
    EXPECT_FLOAT_EQ(at.x, 95);
    EXPECT_FLOAT_EQ(at.y, 125);
    step(40);   // the 30-frame figure removes itself
    EXPECT_EQ(errorMarks(pic), 0);
}

TEST_F(DifferencesNodeTest, MarkersHintThenSettleAfterTheirFoundClip) {
    DifferencesNode* pic = makePicture(0, true);
    tick = [pic](float dt) { pic->update(dt); };
    pic->setShowTip(2, true);
    EXPECT_TRUE(pic->getMark(2)->isVisible());
    EXPECT_EQ(clip(pic, 2), "tip1");
    pic->setShowTip(2, false);
    EXPECT_FALSE(pic->getMark(2)->isVisible());
    pic->setShowTip(7, true);   // not an area of the level: nothing
    EXPECT_EQ(pic->getMark(7), nullptr);
    EXPECT_FALSE(pic->getPicture()->getChildByTag(107)->getChildByTag(300)->isVisibleInTree());

    pic->markFound(0);
    EXPECT_EQ(pic->getFound(0), DifferencesNode::FOUND_NEW);
    EXPECT_TRUE(pic->getMark(0)->isVisible());
    EXPECT_EQ(clip(pic, 0), "true1");
    pic->setShowTip(0, false);   // a found area keeps its marker
    EXPECT_TRUE(pic->getMark(0)->isVisible());
    int frames = 0;
    while (pic->getFound(0) == DifferencesNode::FOUND_NEW && frames < 100) {
        step();
        ++frames;
    }
    EXPECT_EQ(pic->getFound(0), DifferencesNode::FOUND_SETTLED);
    EXPECT_EQ(clip(pic, 0), "true2");
    EXPECT_GE(frames, 25);   // 30 frames at 60 fps
    EXPECT_LE(frames, 27);
}

TEST_F(DifferencesNodeTest, AMissingSceneOrPictureLeavesAnEmptyPicture) {
    unlinkRes("ui/ui28dif_level1.csb");
    DifferencesNode* pic = makePicture(0, true);
    EXPECT_EQ(pic->getScene(), nullptr);
    EXPECT_EQ(pic->getPicture(), nullptr);
    for (int i = 0; i < DifferencesNode::kAreaCnt; ++i) EXPECT_FALSE(pic->isAreaShown(i));
    pic->setShowTip(0, true);
    pic->update(casualtest::kDt);
    tap(eng::Vec2(272, 260));
    EXPECT_EQ(page.errors + static_cast<int>(page.finds.size()), 0);
}

TEST_F(DifferencesNodeTest, TheTutorialPlaysOneClipPerStepAndSkipsTheFourthClip) {
    TeachDifferNode* teach = TeachDifferNode::create();
    scene->addChild(teach);
    ASSERT_NE(teach->getRoot(), nullptr);
    ASSERT_NE(teach->getTimeline(), nullptr);
    EXPECT_FALSE(teach->getTimeline()->isPlaying());
    const char* clips[] = {"animation0", "animation1", "animation2", "animation4"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        teach->setIndex(i);
        EXPECT_EQ(teach->getIndex(), i);
        EXPECT_FALSE(teach->isEnded());
        int start = 0, end = 0;
        ASSERT_TRUE(teach->getTimeline()->animationRange(clips[i], &start, &end));
        step(2);
        EXPECT_GE(teach->getTimeline()->currentFrame(), start);
        EXPECT_LE(teach->getTimeline()->currentFrame(), end);
        step(60);   // 60 frames at 60 fps
        EXPECT_TRUE(teach->isEnded());
    }
    EXPECT_FALSE(teach->getTimeline()->hasAnimation("animation3"));

    // Without its scene the tutorial is empty and its steps never end.
    unlinkRes("ui/ui27teachNode1.csb");
    TeachDifferNode* bare = TeachDifferNode::create();
    ASSERT_NE(bare, nullptr);
    scene->addChild(bare);
    bare->setIndex(3);
    step(100);
    EXPECT_FALSE(bare->isEnded());
}

}  // namespace
