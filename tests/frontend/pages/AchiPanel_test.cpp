// The achievement rows and the completion banner: a row's texts from the achievement table, its
// look in each state (bar picture and percent, buttons; the compact row's bar cut to the
// progress), changing only when refreshed; the full row's buttons acting through their owner,
// only while it is touchable; the banner's slide, its particles and its restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Particles.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "eng/ui/Widget.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "frontend/pages/AchiPanel.h"
#include "frontend/pages/AchiPanel2.h"
#include "frontend/pages/G_AchiCmptShow.h"
#include "frontend/pages/PageTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

namespace {
G_GDAchi* achi() { return G_GD::getShared()->getAchi(); }
}  // namespace

class AchiRowTest : public fronttest::PageEnv {};

TEST_F(AchiRowTest, RowsShowTheirAchievementInEachState) {
    struct Case {
        int id;
        int value;
        bool claimed;
        const char* bar;
        float percent;     // full row's bar
        float width;       // compact row's bar holder (full width 400)
        bool buttons[5];   // 300 doubled claim, 301 claim, 302, 303 go-to, 304 claimed mark
    } cases[] = {
        {0, 0, false, "img/achi/ach_bar0.png", 0, 0, {false, false, false, true, false}},      // 0 of 20
        {0, 10, false, "img/achi/ach_bar0.png", 50, 200, {false, false, false, true, false}},  // half way
        {0, 20, false, "img/achi/ach_bar1.png", 100, 400, {true, true, false, false, false}},  // claimable
        {0, 20, true, "img/achi/ach_bar2.png", 100, 400, {false, false, false, false, true}},  // claimed
        {45, 1, false, "img/achi/ach_bar0.png", 100.0f / 3, 400.0f / 3, {false, false, false, true, false}},
    };
    AchiPanel* row = AchiPanel::create();
    AchiPanel2* compact = AchiPanel2::create();
    ASSERT_TRUE(row && compact);
    EXPECT_FALSE(fronttest::logged("ui03chengjiuNode"));   // every widget found
    EXPECT_EQ(compact->getFullBarSize().width, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.value << (c.claimed ? " claimed" : ""));
        achi()->m_values[c.id] = c.value;
        achi()->m_claimed[c.id] = c.claimed;
        row->setIndex(c.id);
        compact->setIndex(c.id);
        EXPECT_EQ(row->getBar()->textureFile(), c.bar);
        EXPECT_NEAR(row->getBar()->getPercent(), c.percent, 1e-3);
        for (int b = 0; b < 5; ++b) EXPECT_EQ(row->getButton(b)->isVisible(), c.buttons[b]) << 300 + b;
        EXPECT_EQ(compact->getBarImage()->textureFile(), c.bar);
        EXPECT_NEAR(compact->getBarHolder()->getContentSize().width, c.width, 1e-3);
        EXPECT_FLOAT_EQ(compact->getBarHolder()->getContentSize().height, 20);
    }
    // Texts and icon of the row (table 0, row 4: "|0|", icon achi_01, reward 200).
    row->setIndex(4);
    compact->setIndex(4);
    for (AchiRowNode* r : {static_cast<AchiRowNode*>(row), static_cast<AchiRowNode*>(compact)}) {
        EXPECT_EQ(r->getIndex(), 4);
        EXPECT_EQ(r->getGroup(), 1);
        EXPECT_EQ(r->getIcon()->textureFile(), "img/achi/achi_01.png");
        EXPECT_TRUE(r->getIcon()->hasTexture());
        EXPECT_FALSE(r->getTitle()->getString().empty());
        EXPECT_FALSE(r->getDesc()->getString().empty());
        EXPECT_EQ(r->getReward()->getString(), "200");
    }
    // The state changes only when the row is refreshed.
    achi()->m_values[4] = 1000;
    EXPECT_TRUE(row->getButton(3)->isVisible());
    row->refreshShow();
    EXPECT_TRUE(row->getButton(1)->isVisible());
    EXPECT_FALSE(row->getButton(3)->isVisible());
}

TEST_F(AchiRowTest, TheFullRowsButtonsActThroughTheirOwnerWhileItIsTouchable) {
    AchiPanel* row = AchiPanel::create();
    ASSERT_NE(row, nullptr);
    scene->addChild(row);
    // The row widget was taken out of its file and goes where the page puts it; the node moves
    // and hides it with itself.
    eng::ui::Widget* widget = row->getRow();
    EXPECT_EQ(widget->getParent(), nullptr);
    scene->addChild(widget, 5);
    row->setPosition(512, 300);
    EXPECT_EQ(widget->getPosition(), eng::Vec2(512, 300));
    row->setVisible(false);
    EXPECT_FALSE(widget->isVisible());
    row->setVisible(true);
    EXPECT_FALSE(row->getButton(4)->isEnabled());   // the claimed mark never acts
    for (int b = 0; b < 5; ++b) EXPECT_FLOAT_EQ(row->getButton(b)->getZoomScale(), -0.1f);

    achi()->m_values[0] = 20;   // claimable: 300 and 301 show
    row->setIndex(0);
    std::vector<std::pair<int, int>> touched;
    auto tap = [&](int b) {
        const eng::Vec2 p = row->getButton(b)->getWorldPosition();
        eng::host::tap(1, p.x, p.y);
        eng::host::step();
    };
    // No owner: nothing.
    tap(1);
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 0);
    // An owner that is not shown yet: nothing.
    fronttest::ProbeScreen* owner = probe(FrontScreens::PAGE_ACHI);
    row->setOwner(owner, [&](int id, int button) { touched.push_back({id, button}); });
    tap(1);
    EXPECT_TRUE(touched.empty());
    // Shown: the click on touch-down, the owner's action with (id, tag - 300) on release.
    owner->setIn(0, false);
    tap(1);
    tap(0);
    EXPECT_EQ(touched, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}}));
    EXPECT_EQ(fronttest::effectCount("ef_ui_button"), 1);   // the second click within 0.1 s is muted
    // While an SDK request is outstanding: nothing.
    SMS_Charge::sms_isDoing = 1;
    tap(1);
    EXPECT_EQ(touched.size(), 2u);
}

TEST_F(AchiRowTest, TheCompletionBannerSlidesInStaysAndSlidesOut) {
    G_AchiCmptShow* banner = G_AchiCmptShow::create();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    EXPECT_FALSE(banner->isVisible());
    ASSERT_NE(banner->getParticles(), nullptr);
    EXPECT_FALSE(banner->getParticles()->isActive());
    EXPECT_EQ(banner->getChildByTag(100), banner->getParticles());
    EXPECT_EQ(banner->getChildByTag(200), banner->getRow());
    EXPECT_EQ(banner->getRow()->getLocalZOrder(), 10);
    const float h = banner->getRow()->getRow()->getContentSize().height;   // 90
    ASSERT_FLOAT_EQ(h, 90);

    banner->showAchi(true, 7);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getRow()->getIndex(), 7);
    EXPECT_EQ(banner->getRow()->getPosition(), eng::Vec2(0, h));
    EXPECT_TRUE(banner->getParticles()->isActive());
    EXPECT_EQ(banner->getParticles()->restartCount(), 1);
    EXPECT_EQ(fronttest::effectCount("ef_ui_complete"), 1);
    struct Step {
        int frames;   // after the previous step
        float y;
        bool particles, shown;
    } steps[] = {
        {20, -h / 2 - 40, true, true},    // in, 0.4 s
        {10, -h / 2 - 20, true, true},    // settles, 0.2 s
        {149, -h / 2 - 20, false, true},  // stays 3 s (the 1 s burst is over)
        {11, -h / 2 - 40, false, true},
        {20, h, false, false},            // out after 0.4 s, and hidden
    };
    for (const Step& s : steps) {
        eng::host::step(s.frames);
        EXPECT_NEAR(banner->getRow()->getPosition().y, s.y, 1e-3);
        EXPECT_EQ(banner->getParticles()->isActive(), s.particles);
        EXPECT_EQ(banner->isVisible(), s.shown);
    }
    // Shown again while it runs: from the top, once.
    banner->showAchi(true, 8);
    eng::host::step(25);
    banner->showAchi(true, 9);
    EXPECT_EQ(banner->getRow()->getPosition(), eng::Vec2(0, h));
    EXPECT_EQ(banner->getRow()->runningActionCount(), 1);
    EXPECT_EQ(banner->getRow()->getIndex(), 9);
    // Hidden on request: actions and particles stop.
    banner->showAchi(false, 0);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getRow()->runningActionCount(), 0);
    EXPECT_FALSE(banner->getParticles()->isActive());
}
