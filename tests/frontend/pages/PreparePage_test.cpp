// The pre-game page's skin carousels, driven by touches through the engine as a player drags them:
// drags and flicks of every carousel end on the snapped slot, at both ends of every game's row of
// skins; the glide's pace and the selection (with the figures' actions) at every moment of it; the
// previews' places and scales; the snake list's order and its rows outside the list; the re-centring
// on the saved skin; the pages without skins and the figures that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "eng/Files.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "eng/ui/Widget.h"
#include "framework/G_AniPlayer.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDCar.h"
#include "framework/data/G_GDPair.h"
#include "framework/data/G_GDSnake.h"
#include "framework/data/G_GDSword.h"
#include "framework/data/SkinData.h"
#include "frontend/pages/PreparePage_Car.h"
#include "frontend/pages/PreparePage_Fruit.h"
#include "frontend/pages/PreparePage_Knife.h"
#include "frontend/pages/PreparePage_Pair.h"
#include "frontend/pages/PreparePage_Snake.h"
#include "frontend/pages/PreparePage_Sword.h"
#include "frontend/popups/PopupTestEnv.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using namespace Y_Arcade;
using Phase = eng::ui::TouchPhase;

namespace {

enum KIND { SNAKE, SWORD, PAIR, CAR };
const char* const kKindNames[] = {"snake", "sword", "pair", "car"};

PreparePage_Base* makePage(int kind) {
    switch (kind) {
        case SNAKE: return PreparePage_Snake::create();
        case SWORD: return PreparePage_Sword::create();
        case PAIR: return PreparePage_Pair::create();
        default: return PreparePage_Car::create();
    }
}

// The sword heroes and the cars with their named actions, written for the test (the shipped
// figures of those games come with their worlds).
void writeFigures(const eng::testing::TempDir& dir) {
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "fight_hero0" + std::to_string(i);
        ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/" + name + ".ExportJson"),
                                            fronttest::armatureJson(name, {"001stand", "002run", "003attack"})));
    }
    std::vector<std::string> car;
    for (int i = 0; i < 6; ++i) car.push_back("speed" + std::to_string(i));   // speeds first: names, not places
    for (int i = 0; i < 6; ++i) car.push_back("stand" + std::to_string(i));
    ASSERT_TRUE(eng::testing::writeFile(dir.file("ani/car.ExportJson"), fronttest::armatureJson("car", car)));
}

}  // namespace

class CarouselTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        writeFigures(dir);
        eng::Files::shared()->addSearchPath(dir.path());
    }
    // A page of the kind, running in the scene at the pre-game page's place.
    PreparePage_Base* place(int kind) {
        PreparePage_Base* page = makePage(kind);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->setPosition(512, 288);
        scene->addChild(page);
        eng::host::step();
        return page;
    }
    // One frame, with the page's update as the pre-game page runs it.
    void frame(PreparePage_Base* page) {
        eng::host::step();
        page->update(0.02f);
    }
    // A finger down on the row, moved by the steps (one move a frame), resting `rest` frames,
    // lifted; then the frames of the glide until the row stands.
    void drag(PreparePage_Base* page, const std::vector<float>& moves, int rest, float x = 512) {
        const float y = 300;
        eng::host::touch(Phase::Began, 1, x, y, true);
        frame(page);
        for (float dx : moves) {
            x += dx;
            eng::host::touch(Phase::Moved, 1, x, y, true);
            frame(page);
        }
        for (int i = 0; i < rest; ++i) frame(page);
        eng::host::touch(Phase::Ended, 1, x, y, true);
        frame(page);
        for (int i = 0; i < 400 && std::fabs(page->m_dstOx - page->m_curOx) > 1; ++i) frame(page);
    }
    eng::testing::TempDir dir;
};

TEST_F(CarouselTest, DragsAndFlicksSnapToASlotAtBothEndsOfEveryGamesRow) {
    struct Case {
        int kind;
        int start;                  // slot before the drag
        std::vector<float> moves;   // finger steps (negative: to the left, towards later slots)
        int rest;                   // frames the finger rests before it is lifted
        int slot;                   // snapped slot
    } cases[] = {
        {SNAKE, 0, {-50, -50, -50, -50, -50}, 0, 4},    // flick: 250 + 10 x 50 = 750 -> 4
        {SNAKE, 0, {-50, -50, -50, -50, -50}, 12, 1},   // rested 0.24 s: no inertia, 250 -> 1
        {SNAKE, 0, {-100}, 12, 1},                      // exactly halfway: the later slot
        {SNAKE, 0, {100, 100, 100}, 0, 0},              // past the first slot: stays at 0
        {SNAKE, 20, {-100, -100, -100}, 0, 20},         // past the last: stays at 20
        {SNAKE, 20, {100, 100}, 0, 14},                 // 3800 - 1000 = 2800
        {SWORD, 0, {-100, -100, -100}, 0, 5},           // 1300 is clamped to the last slot
        {SWORD, 5, {60, 60}, 12, 4},                    // 880 -> 4
        {SWORD, 0, {50}, 0, 0},
        {PAIR, 0, {-100, -75}, 12, 1},                  // 175 of 350: halfway, the later slot
        {PAIR, 0, {-100}, 12, 0},
        {PAIR, 0, {-20, -20, -20}, 0, 1},               // 60 + 200 = 260 -> 1
        {PAIR, 1, {-100}, 0, 1},
        {PAIR, 1, {100, 100}, 12, 0},                   // 150 -> 0
        {CAR, 0, {-90, -90}, 12, 1},
        {CAR, 3, {100}, 0, 0},                          // 500 - 1000 clamped to the first slot
        {CAR, 5, {-50}, 0, 5},
    };
    const int slots[] = {21, 6, 2, 6};   // rows 0-20 of the snake table (not the enemy), 6, 2, 6
    const float widths[] = {200, 200, 350, 200};
    PreparePage_Base* pages[4] = {};
    for (int k = 0; k < 4; ++k) {
        pages[k] = place(k);
        ASSERT_NE(pages[k], nullptr);
        EXPECT_EQ(pages[k]->getSlotCnt(), slots[k]) << kKindNames[k];
        EXPECT_FLOAT_EQ(pages[k]->m_maxOx, (slots[k] - 1) * widths[k]) << kKindNames[k];
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kKindNames[c.kind] << " from " << c.start << " rest " << c.rest);
        PreparePage_Base* page = pages[c.kind];
        for (PreparePage_Base* p : pages) p->setVisible(p == page);   // one page shows at a time
        page->setMoveIdx(c.start, false);
        drag(page, c.moves, c.rest, c.moves[0] > 0 ? 200 : 900);
        EXPECT_FALSE(page->m_isTouching);
        EXPECT_FLOAT_EQ(page->m_dstOx, c.slot * widths[c.kind]);
        EXPECT_FLOAT_EQ(page->m_curOx, c.slot * widths[c.kind]);
        EXPECT_EQ(page->getSelect(), c.slot);
        EXPECT_EQ(page->getSkinIdx(), c.slot);   // the shipped snake orders keep table order
        EXPECT_FLOAT_EQ(page->m_speed, 0);
    }
}

TEST_F(CarouselTest, TheGlideSlowsToFivePointsAndTheSelectionFollowsItWithTheFiguresActions) {
    auto* page = static_cast<PreparePage_Sword*>(place(SWORD));
    ASSERT_NE(page, nullptr);
    page->setMoveIdx(0, false);
    EXPECT_EQ(page->getFigure(0)->getCurActionIndex(), 2);
    page->m_dstOx = 1000;
    float prev = page->m_curOx;
    int frames = 0, changes = 0, last = page->getSelect();
    while (page->m_curOx != 1000 && frames < 200) {
        frame(page);
        ++frames;
        const float step = page->m_curOx - prev;
        const float left = 1000 - prev;
        if (left > 100) {
            EXPECT_NEAR(step, left / 20, 1e-3) << frames;
        } else if (left > 5) {
            EXPECT_NEAR(step, 5, 1e-3) << frames;
        } else {
            EXPECT_FLOAT_EQ(page->m_curOx, 1000);   // lands exactly within 5 points
        }
        prev = page->m_curOx;
        // The preview nearest the centre is selected at every moment, and only it plays action 2.
        const int nearest = static_cast<int>(page->m_curOx / 200 + 0.5f);
        EXPECT_EQ(page->getSelect(), nearest);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(page->getFigure(k)->getCurActionIndex(), k == nearest ? 2 : 0) << k;
        changes += page->getSelect() != last;
        last = page->getSelect();
    }
    EXPECT_EQ(page->m_curOx, 1000);
    EXPECT_EQ(changes, 5);
    EXPECT_GT(frames, 40);   // the last 100 points alone take 20 frames

    // The car figures switch between their "stand<i>" and "speed<i>" actions by name.
    auto* cars = static_cast<PreparePage_Car*>(place(CAR));
    cars->setMoveIdx(2, false);
    for (int k = 0; k < 6; ++k) {
        G_AniPlayer* car = cars->getFigure(k);
        EXPECT_EQ(car->getCurActionIndex(), car->getActionIndex((k == 2 ? "speed" : "stand") + std::to_string(k)));
        EXPECT_TRUE(car->isActionLoop());
    }
    // The pair figures: 2i unselected, 2i + 1 selected.
    auto* pair = static_cast<PreparePage_Pair*>(place(PAIR));
    pair->setMoveIdx(1, false);
    EXPECT_EQ(pair->getFigure(0)->getCurActionIndex(), 0);
    EXPECT_EQ(pair->getFigure(1)->getCurActionIndex(), 3);
}

TEST_F(CarouselTest, PreviewsSitOnTheirSlotsAndScaleWithTheirDistance) {
    struct Case {
        int kind;
        float ox;
        int preview;
        float x, y, scale;
    } cases[] = {
        {SNAKE, 0, 0, 512, 190, 0.7f},     // centre
        {SNAKE, 100, 0, 412, 190, 0.55f},  // half a slot away
        {SNAKE, 100, 1, 612, 190, 0.55f},
        {SNAKE, 100, 2, 812, 190, 0.4f},   // beyond one slot
        {SWORD, 400, 2, 512, 190, 0.7f},
        {CAR, 0, 0, 512, 190, 2.1f},       // three times the snake's scale
        {CAR, 0, 1, 712, 190, 1.2f},
        {CAR, 50, 0, 462, 190, 1.875f},
        {PAIR, 0, 0, 512, 160, 0.9f},      // 350 apart, no lift
        {PAIR, 0, 1, 862, 160, 0.5f},
        {PAIR, 175, 1, 687, 160, 0.7f},
    };
    PreparePage_Base* pages[4] = {place(SNAKE), place(SWORD), place(PAIR), place(CAR)};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kKindNames[c.kind] << " at " << c.ox << " preview " << c.preview);
        PreparePage_Base* page = pages[c.kind];
        page->setMoveOx(c.ox, false);
        eng::Node* preview = page->getPreview(c.preview);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->getParent(), page->getTouchPanel());
        EXPECT_FLOAT_EQ(preview->getPosition().x, c.x);
        EXPECT_FLOAT_EQ(preview->getPosition().y, c.y);
        EXPECT_NEAR(preview->getScale(), c.scale, 1e-5);
    }
    // The snake previews are the skins' pictures, row + 1.
    auto* sprite = dynamic_cast<eng::Sprite*>(pages[SNAKE]->getPreview(20));
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->getTexture()->path().find("img/snake/skin_show_21.png"), std::string::npos);
}

TEST_F(CarouselTest, SnakeListOrderRowsOutsideItAndTheSavedSkin) {
    // Orders with ties: a strictly smaller order moves forward, equal orders keep table order.
    G_GC* gc = G_GC::getShared();
    const int orders[] = {5, 1, 1, 0};
    for (int row = 0; row < 4; ++row) static_cast<SkinData*>(gc->get(G_GC::CFG_SKIN_SNAKE, row))->order = orders[row];
    G_GD::getShared()->getSnake()->m_skin = 1;
    auto* page = static_cast<PreparePage_Snake*>(place(SNAKE));
    ASSERT_NE(page, nullptr);
    const std::vector<int> head(page->getSkinList().begin(), page->getSkinList().begin() + 5);
    EXPECT_EQ(head, (std::vector<int>{3, 1, 2, 4, 0}));
    EXPECT_EQ(page->getSkinList().size(), 21u);
    // Entered in the scene: centred on the saved skin's slot.
    EXPECT_EQ(page->getSelect(), 1);
    EXPECT_EQ(page->getSkinIdx(), 1);
    EXPECT_EQ(page->getIndex_skinIdx(0), 4);
    // The enemy row is not in the list: its number comes back unchanged and the offset is clamped.
    EXPECT_EQ(page->getIndex_skinIdx(21), 21);
    page->setMoveIdx(page->getIndex_skinIdx(21), false);
    EXPECT_FLOAT_EQ(page->m_curOx, 4000);
    EXPECT_EQ(page->getSkinIdx(), 20);
    // A selection outside the list has no skin.
    page->m_select = 21;
    EXPECT_EQ(page->getSkinIdx(), -1);
    page->m_select = -1;
    EXPECT_EQ(page->getSkinIdx(), -1);
    // Re-centred by the entry step on a newly saved skin.
    G_GD::getShared()->getSnake()->m_skin = 2;
    page->centreOnSaved();
    EXPECT_EQ(page->getSkinIdx(), 2);
    EXPECT_EQ(page->getSelect(), 2);

    // The figure carousels centre on their saved rows.
    G_GD::getShared()->getCar()->m_skin = 4;
    G_GD::getShared()->getPair()->m_skin = 1;
    EXPECT_EQ(place(CAR)->getSkinIdx(), 4);
    EXPECT_EQ(place(PAIR)->getSkinIdx(), 1);
}

TEST_F(CarouselTest, ACancelledDragStaysWhereItWasLeft) {
    PreparePage_Base* page = place(SNAKE);
    page->setMoveIdx(0, false);
    eng::host::touch(Phase::Began, 1, 600, 300, true);
    frame(page);
    eng::host::touch(Phase::Moved, 1, 530, 300, true);
    frame(page);
    eng::host::touch(Phase::Cancelled, 1, 530, 300, true);
    for (int i = 0; i < 30; ++i) frame(page);
    EXPECT_FLOAT_EQ(page->m_curOx, 70);
    EXPECT_FLOAT_EQ(page->m_dstOx, 70);
    EXPECT_TRUE(page->m_isTouching);
}

TEST_F(CarouselTest, PagesWithoutSkinsAndFiguresThatCannotBeMade) {
    // Static pages: no touch panel, no skin, nothing per frame.
    for (PreparePage_Base* page : {static_cast<PreparePage_Base*>(PreparePage_Fruit::create()),
                                   static_cast<PreparePage_Base*>(PreparePage_Knife::create())}) {
        ASSERT_NE(page, nullptr);
        scene->addChild(page);
        EXPECT_NE(page->getPanel(), nullptr);
        EXPECT_EQ(page->getTouchPanel(), nullptr);
        EXPECT_EQ(page->getSkinIdx(), -1);
        EXPECT_EQ(page->getSlotCnt(), 0);
        page->update(1.0f);
        EXPECT_FLOAT_EQ(page->m_idleTime, 0);
        EXPECT_FLOAT_EQ(page->adjustMoveDst(300), 0);
    }
    // Without their figure files the sword heroes are empty nodes: slots and skins stay aligned.
    eng::testing::TempDir bare;
    ASSERT_TRUE(eng::testing::writeFile(bare.file(PreparePage_Sword::kSceneFile),
                                        eng::Files::shared()->readText(PreparePage_Sword::kSceneFile)));
    eng::Files::shared()->setSearchPaths({bare.path()});
    auto* page = static_cast<PreparePage_Sword*>(place(SWORD));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSlotCnt(), 6);
    for (int k = 0; k < 6; ++k) {
        ASSERT_NE(page->getPreview(k), nullptr);
        EXPECT_EQ(page->getFigure(k), nullptr);
    }
    page->setMoveIdx(3, false);
    EXPECT_EQ(page->getSkinIdx(), 3);
    EXPECT_FLOAT_EQ(page->getPreview(3)->getScale(), 0.7f);
    // A scene file that does not load builds no page.
    EXPECT_EQ(PreparePage_Snake::create(), nullptr);
}
