// Placing, dragging, merging and shovelling plants through touches, the way the player does it:
// each case touches the lawn or a card through the engine and checks the lawn, the lists and the
// save file after the frames that carry the requests out.
#include <string>
#include <vector>

#include "eng/ui/Widget.h"
#include "plant/battle/BattleFixture.h"
#include "plant/battle/GameTouchLayer.h"
#include "plant/popups/NewPlantLayer.h"
#include "plant/popups/SunShineGift.h"

namespace planttest {
namespace {

using eng::ui::TouchPhase;

// Plays touches into a battle built from a prepared save, then compares the plant objects, the
// battle's taken cells and the saved lawn, which must agree after a drop, merge, purchase or
// removal. startWith() has to come first, since it creates the battle and lets the entry
// animations finish before any touch. Touches take effect in a later step(), so the frame counts
// are part of what is tested: a few frames show a slide or delay still running, some more show its
// result.
class PlacementTest : public BattleFixture {
protected:
    // A battle whose save holds `lawn` (column, row, id, grade per plant), with every grade of
    // every plant already reached (no new-plant popup) unless `fresh`.
    struct Cell {
        int column, row, id, grade;
    };
    // The lawn goes into the save fields before startBattle(), because the battle creates its
    // plants from them. Columns run from 0 to 8 and rows from 0 to 2; the cells are used as array
    // indexes without a check.
    void startWith(const std::vector<Cell>& lawn, int sun = 5000, bool fresh = false) {
        SaveFields f;
        f.sun = sun;
        for (int& g : f.gradeUnlocked) g = fresh ? 1 : 10;
        for (const Cell& c : lawn) {
            f.lawnId[c.column][c.row] = c.id;
            f.lawnLevel[c.column][c.row] = c.grade;
        }
        startBattle(f);
        holdWaves();
        step(60);   // bars in, plants appeared
    }
    // Gives each touch phase its own frame and passes through the midpoint, so (400, 320) to (650,
    // 320) goes by way of (525, 320). It returns right after the frame of the drop, early enough
    // for a caller to see a slide that has just begun.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        touch(TouchPhase::Began, 1, from);
        step();
        touch(TouchPhase::Moved, 1, (from + to) / 2);
        step();
        touch(TouchPhase::Moved, 1, to);
        step();
        touch(TouchPhase::Ended, 1, to);
        step();   // the drop
    }
    // An empty cell reads as -1, since 0 is a real plant id.
    int savedId(int c, int r) const { return fd()->getMapPlantId(c, r); }
    int savedGrade(int c, int r) const { return fd()->getMapPlantLevel(c, r); }
    NewPlantLayer* popup() const {
        for (eng::Node* n : battle->getChildren())
            if (auto* p = dynamic_cast<NewPlantLayer*>(n)) return p;
        return nullptr;
    }
};

// Drops of a plant lifted from (1, 1) (kind 2, grade 3).
struct DropCase {
    const char* name;
    std::vector<int> other;        // a second plant: column, row, id, grade (empty: none)
    // The second plant gets 0 hp after the battle has started, so it still holds its cell when the
    // drop arrives.
    bool otherDead;
    eng::Vec2 to;                  // layer point of the release
    int endColumn, endRow;         // where the lifted plant ends
    bool slides;                   // it slides (inactive for 0.2 s) rather than being placed at once
    int sourceId, sourceGrade;     // the save's (1, 1) afterwards
    // Ignored when the release is off the lawn; those rows just carry 0, 0.
    int targetId, targetGrade;     // the save's cell under `to` afterwards (when on the lawn)
    // Plants left at the end. A count below the starting number marks the row as a merge and
    // selects which checks run.
    size_t plants;
};

class DropTable : public PlacementTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTable, CarriesOutTheDropInTheFrameAfterTheRelease) {
    const DropCase& c = GetParam();
    std::vector<Cell> lawn{{1, 1, 2, 3}};
    if (!c.other.empty()) lawn.push_back({c.other[0], c.other[1], c.other[2], c.other[3]});
    startWith(lawn);
    PlantObj* lifted = gd()->getPlant(1, 1);
    ASSERT_NE(lifted, nullptr);
    // A merge takes the lifted plant off the battle. This extra reference keeps the object valid
    // for the getParent() check and is given back by release() at the end.
    lifted->retain();
    if (c.otherDead) gd()->getPlant(c.other[0], c.other[1])->setCurrHp(0);

    drag(cellPoint(1, 1), c.to);
    if (c.plants == lawn.size()) {
        // Checked straight after the drop, because a slide shows only as a plant that is inactive
        // for a short time.
        EXPECT_EQ(c.slides, !lifted->getIsActivate()) << c.name;
    } else {
        EXPECT_EQ(lifted->getParent(), nullptr) << c.name;   // merged away
    }
    // At 50 frames a second this is 0.24 s, just past the 0.2 s slide.
    step(12);   // any slide has ended
    EXPECT_EQ(c.plants, GameData::Plants.size()) << c.name;
    if (c.plants == lawn.size()) {
        EXPECT_TRUE(lifted->getIsActivate()) << c.name;
        EXPECT_EQ(cellPoint(c.endColumn, c.endRow).x, lifted->getPositionX()) << c.name;
        EXPECT_EQ(cellPoint(c.endColumn, c.endRow).y, lifted->getPositionY()) << c.name;
        // Rows further up the lawn are drawn behind lower ones: row 0 has order 100, row 1 has 90
        // and row 2 has 80.
        EXPECT_EQ(100 - 10 * c.endRow, lifted->getLocalZOrder()) << c.name;
    }
    EXPECT_EQ(c.sourceId, savedId(1, 1)) << c.name;
    EXPECT_EQ(c.sourceGrade, savedGrade(1, 1)) << c.name;
    const eng::Vec2 d = GameLayer::cellUnder(c.to);
    if (gd()->isInMap(static_cast<int>(d.x), static_cast<int>(d.y))) {
        EXPECT_EQ(c.targetId, savedId(static_cast<int>(d.x), static_cast<int>(d.y))) << c.name;
        EXPECT_EQ(c.targetGrade, savedGrade(static_cast<int>(d.x), static_cast<int>(d.y))) << c.name;
    }
    // Every plant stands on a taken cell, and the lists hold only children of the battle.
    for (PlantObj* p : GameData::Plants) {
        EXPECT_EQ(p->getParent(), battle);
        EXPECT_TRUE(battle->isSiteTaken(static_cast<int>(p->getSite().x), static_cast<int>(p->getSite().y)));
    }
    lifted->release();
}

// A merge needs the same kind and the same grade: 2/3 onto 2/3 leaves one plant of grade 4 and an
// emptied source of -1, -1. A different kind or grade swaps the two cells instead, so 2/3 dropped
// onto 4/3 leaves 4/3 at the source. A dead target or a point off the lawn sends the plant sliding
// home with the save unchanged.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTable,
    ::testing::Values(
        DropCase{"own cell", {}, false, {400, 320}, 1, 1, false, 2, 3, 2, 3, 1},
        DropCase{"free cell", {}, false, {650, 320}, 3, 1, false, -1, -1, 2, 3, 1},
        DropCase{"off the lawn, left", {}, false, {150, 320}, 1, 1, true, 2, 3, 0, 0, 1},
        DropCase{"off the lawn, top", {}, false, {500, 600}, 1, 1, true, 2, 3, 0, 0, 1},
        DropCase{"onto a different kind: swap", {2, 1, 4, 3}, false, {550, 320}, 2, 1, false, 4, 3, 2, 3, 2},
        DropCase{"onto a higher grade: swap", {2, 1, 2, 4}, false, {550, 320}, 2, 1, false, 2, 4, 2, 3, 2},
        DropCase{"onto a dead plant: back home", {2, 1, 4, 3}, true, {550, 320}, 1, 1, true, 2, 3, 4, 3, 2},
        DropCase{"merge to the next grade", {2, 1, 2, 3}, false, {550, 320}, 2, 1, false, -1, -1, 2, 4, 1}),
    [](const ::testing::TestParamInfo<DropCase>& i) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "own cell"
        // becomes "own_cell". Row names must stay distinct after the replacement. The cast to
        // unsigned char matters because isalnum() is undefined for negative values.
        std::string n = i.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(PlacementTest, PlantsAtTheirTopGradeSwapInsteadOfMerging) {
    startWith({{1, 1, 2, 10}, {2, 1, 2, 10}});
    PlantObj* a = gd()->getPlant(1, 1);
    drag(cellPoint(1, 1), cellPoint(2, 1));
    step(12);
    EXPECT_EQ(2u, GameData::Plants.size());
    // Both cells hold the same id and grade, so the save looks alike before and after; the
    // object's identity is what proves the swap.
    EXPECT_EQ(a, gd()->getPlant(2, 1));
    EXPECT_EQ(10, savedGrade(1, 1));
    EXPECT_EQ(10, savedGrade(2, 1));
}

TEST_F(PlacementTest, AMovingOrDeadPlantIsNotLifted) {
    startWith({{1, 1, 2, 3}, {4, 2, 0, 1}});
    PlantObj* sliding = gd()->getPlant(1, 1);
    // A move to the plant's own cell still starts a slide, which makes it inactive without
    // changing the lawn.
    battle->plantMove(sliding, 1, 1);   // sliding: inactive
    touch(TouchPhase::Began, 1, cellPoint(1, 1));
    step();
    EXPECT_EQ(battle->getDragPlant(), nullptr);
    touch(TouchPhase::Ended, 1, cellPoint(1, 1));
    step(12);

    PlantObj* dead = gd()->getPlant(4, 2);
    dead->setCurrHp(0);
    touch(TouchPhase::Began, 1, cellPoint(4, 2));
    step();
    EXPECT_EQ(battle->getDragPlant(), nullptr);
    touch(TouchPhase::Moved, 1, cellPoint(6, 2));
    touch(TouchPhase::Ended, 1, cellPoint(6, 2));
    step(2);
    EXPECT_EQ(dead, gd()->getPlant(4, 2));
    // The id of this plant is 0, so the check says that the cell is still occupied.
    EXPECT_EQ(0, savedId(4, 2));
}

TEST_F(PlacementTest, ShovelRemovesThePlantAfterItsAnimation) {
    startWith({{3, 0, 1, 2}});
    eng::Node* skillBar = battle->getChildren().front()->getChildByTag(103);
    auto* shovel = dynamic_cast<eng::ui::Widget*>(skillBar->getChildByTag(225));
    ASSERT_NE(shovel, nullptr);
    const eng::Vec2 at = shovel->getParent()->convertToWorldSpace(shovel->getPosition()) / 0.8f;
    touch(TouchPhase::Began, 1, at);
    step();
    EXPECT_TRUE(gd()->getIsChooseRemove());
    touch(TouchPhase::Moved, 1, cellPoint(3, 0));
    step();
    EXPECT_TRUE(touchLayer->getShovel()->isVisible());
    touch(TouchPhase::Ended, 1, cellPoint(3, 0));
    step(24);   // "play" lasts 1 s; the removal is asked 0.5 s after the release
    EXPECT_EQ(1u, GameData::Plants.size());
    // The 24 frames before make 0.48 s and these two bring it to 0.52 s, across the 0.5 s mark at
    // which the removal is asked.
    step(2);
    EXPECT_TRUE(GameData::Plants.empty());
    EXPECT_FALSE(battle->isSiteTaken(3, 0));
    EXPECT_EQ(-1, savedId(3, 0));
    EXPECT_FALSE(touchLayer->getShovel()->isVisible());
}

TEST_F(PlacementTest, ShovelOffTheLawnOrOnAnEmptyCellRemovesNothing) {
    startWith({{3, 0, 1, 2}});
    // Sets the shovel mode directly instead of pressing its button. It is set again below, so the
    // second gesture is a shovel whatever the first release did to the flag.
    gd()->setIsChooseRemove(true);
    touch(TouchPhase::Began, 1, {100, 100});
    touch(TouchPhase::Ended, 1, {100, 100});
    // Waits 0.8 s, longer than the removal delay, so a removal wrongly asked for would have
    // happened by now.
    step(40);
    gd()->setIsChooseRemove(true);
    touch(TouchPhase::Began, 1, cellPoint(5, 2));
    touch(TouchPhase::Ended, 1, cellPoint(5, 2));
    step(40);
    EXPECT_EQ(1u, GameData::Plants.size());
    EXPECT_EQ(1, savedId(3, 0));
    EXPECT_EQ(-1, savedId(5, 2));
}

TEST_F(PlacementTest, CardDropsBuildUpgradeOrDoNothing) {
    startWith({{2, 0, 1, 5}, {2, 2, 1, 4}}, 5000);
    // The card of kind 1 now stands at grade 5, which equals the plant at (2, 0) and is one above
    // the plant at (2, 2).
    fd()->setPlantGrade(1, 5);
    const int cost5 = gd()->getPlantBuildCost(1, 5);

    dragCard(1, 4, 1);   // free cell: built at the card's grade, paid, cool-down
    EXPECT_EQ(1, savedId(4, 1));
    EXPECT_EQ(5, savedGrade(4, 1));
    EXPECT_EQ(5000 - cost5, fd()->getSunShine());
    EXPECT_GT(battle->getCardCd(1), 4.8f);
    // The cool-down lasts 5 s, so 4.8 s left corresponds to 96 percent on the bar.
    EXPECT_GT(battle->getCardCdBar(1)->getPercent(), 96);
    EXPECT_FALSE(battle->getCardBtn(1)->isTouchEnabled());
    // 250 frames are the full 5 s; without this wait the next drop could fail because of the
    // cool-down and not because of the grade.
    step(250);
    EXPECT_EQ(0, battle->getCardCd(1));
    EXPECT_EQ(0, battle->getCardCdBar(1)->getPercent());

    dragCard(1, 2, 2);   // grade-4 plant of the kind: nothing
    EXPECT_EQ(4, savedGrade(2, 2));
    EXPECT_EQ(5000 - cost5, fd()->getSunShine());
    EXPECT_EQ(0, battle->getCardCd(1));

    dragCard(1, 2, 0);   // grade-5 plant: upgraded to 6 for the grade-5 cost
    EXPECT_EQ(6, savedGrade(2, 0));
    EXPECT_EQ(6, gd()->getPlant(2, 0)->getPlantGrade());
    EXPECT_EQ(5000 - 2 * cost5, fd()->getSunShine());
    step(250);

    dragCard(1, 7, 5);   // off the lawn (above it): nothing
    EXPECT_EQ(5000 - 2 * cost5, fd()->getSunShine());
    // Two plants from the save and one built; the upgrade changed a plant in place and added none.
    EXPECT_EQ(3u, GameData::Plants.size());
}

TEST_F(PlacementTest, AnUnaffordableCardOpensTheSunGiftOnThePress) {
    startWith({}, 50);
    EXPECT_TRUE(battle->getCardMask(0)->isVisible());
    touch(TouchPhase::Began, 1, cardPoint(0));
    step();
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_EQ(1, childCount<SunShineGift>(battle));
    touch(TouchPhase::Ended, 1, cardPoint(0));
    step();
    // The release must neither open a second gift nor start placing a plant.
    EXPECT_EQ(1, childCount<SunShineGift>(battle));
    EXPECT_FALSE(gd()->getIsChoosePlant());
}

TEST_F(PlacementTest, MergeToANewGradeOpensTheNewPlantPopupWithItsReward) {
    // With the unlocked grades starting at 1, the merged grade 4 counts as new and opens the
    // popup.
    startWith({{1, 1, 2, 3}, {2, 1, 2, 3}}, 1000, true);
    drag(cellPoint(1, 1), cellPoint(2, 1));
    EXPECT_EQ(1u, GameData::Plants.size());
    EXPECT_EQ(4, savedGrade(2, 1));
    EXPECT_EQ(4, fd()->getPlantGradeUnlocked(2));
    NewPlantLayer* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_FALSE(gd()->getIsCanClick());
    // Its plant is kind 3 grade 4; its button waits for the pop-in.
    ASSERT_FALSE(p->getPlantPage()->getChildByTag(101)->getChildren().empty());
    auto* fig = dynamic_cast<eng::db::Display*>(p->getPlantPage()->getChildByTag(101)->getChildren().front());
    ASSERT_NE(fig, nullptr);
    // Figure names count kinds from 1, so plant id 2 appears as 03.
    EXPECT_EQ("plant03_04", fig->armatureName());
    p->clickEvent(p->getPlantButton());
    // The click came during the pop-in and must pay nothing; after 26 frames the same click adds
    // 500 sun.
    EXPECT_EQ(1000, fd()->getSunShine());
    step(26);
    p->clickEvent(p->getPlantButton());
    EXPECT_EQ(1500, fd()->getSunShine());
    p->clickEvent(p->getPlantButton());   // works once
    EXPECT_EQ(1500, fd()->getSunShine());
    // Time for the change of pages and for the second page's own pop-in, after which its button
    // responds.
    step(16 + 26);
    EXPECT_TRUE(p->getSecondPage()->isVisible());
    p->clickEvent(p->getSecondButton());
    // The battle stays paused until the popup has closed, which takes the 16 frames below.
    EXPECT_TRUE(gd()->getIsPause());
    step(16);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_FALSE(gd()->getIsPause());
    EXPECT_TRUE(gd()->getIsCanClick());
    // The grade was reached: the next merge to it opens nothing.
    EXPECT_TRUE(fd()->getPlantGradeUnlocked(2) >= 4);
}

TEST_F(PlacementTest, TwoTouchesAtOnceLiftOnePlantAndKeepTheLawnWhole) {
    startWith({{1, 0, 0, 2}, {5, 2, 4, 1}});
    touch(TouchPhase::Began, 1, cellPoint(1, 0));
    touch(TouchPhase::Began, 2, cellPoint(5, 2));
    step();
    // Both presses arrive in the same frame, and the test leaves open which of the two plants is
    // lifted.
    PlantObj* lifted = battle->getDragPlant();
    ASSERT_NE(lifted, nullptr);
    touch(TouchPhase::Moved, 1, cellPoint(3, 1));
    touch(TouchPhase::Moved, 2, cellPoint(7, 1));
    step();
    touch(TouchPhase::Ended, 1, cellPoint(3, 1));
    touch(TouchPhase::Ended, 2, cellPoint(7, 1));
    step(14);
    EXPECT_EQ(battle->getDragPlant(), nullptr);
    EXPECT_EQ(2u, GameData::Plants.size());
    int taken = 0;
    // Goes through the 27 cells and demands that plant lookup, taken flag and saved id tell the
    // same story, so a plant lost, doubled or left behind by the second finger shows up.
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 3; ++r) {
            PlantObj* p = gd()->getPlant(c, r);
            EXPECT_EQ(p != nullptr, battle->isSiteTaken(c, r)) << c << "," << r;
            EXPECT_EQ(p ? p->getPlantId() : -1, savedId(c, r)) << c << "," << r;
            if (p) {
                ++taken;
                EXPECT_TRUE(p->getIsActivate());
            }
        }
    EXPECT_EQ(2, taken);
}

}  // namespace
}  // namespace planttest
