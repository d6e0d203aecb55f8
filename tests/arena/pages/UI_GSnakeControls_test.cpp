// The snake page's controls and what it shows around the world: the joystick's heading and knob,
// the boost (never under a popup), releases taken while the page cannot be touched, kill banners
// (removed at the next round), streak sounds and gold for the hero's kills only, the item buttons,
// the background track of every mode.
#include <gtest/gtest.h>

#include <cmath>

#include "SnakePageEnv.h"
#include "eng/Audio.h"
#include "eng/ui/Button.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDSnake.h"
#include "frontend/popups/Pop_Pause.h"

namespace {

using eng::ui::TouchPhase;

class SnakeControlsTest : public snakepage::SnakePageEnv {
protected:
    void touchAt(TouchPhase phase, int id, eng::Vec2 p) { eng::host::touch(phase, id, p.x, p.y, true); }
    eng::Vec2 buttonAt(int i) { return page->getButton(i)->getWorldPosition(); }
};

TEST_F(SnakeControlsTest, TheJoystickTurnsTheHeroAndHoldsTheKnobBetweenItsLimits) {
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    const float h = hero()->getHeadHeight();
    const eng::Vec2 start(200, 200);
    touchAt(TouchPhase::Began, 1, start);
    frames(1);
    ASSERT_TRUE(page->isTouching());
    EXPECT_FALSE(page->getGamePanel()->isEnabled());
    struct Drag {
        eng::Vec2 by;
        float len;   // expected knob distance less the head height
        bool turns;
    };
    const Drag drags[] = {{{6, 5}, 20, false}, {{0, 60}, 60, true}, {{-300, 0}, 100, true}, {{3, -4}, 20, false}};
    for (const Drag& d : drags) {
        SCOPED_TRACE(std::to_string(d.by.x) + "," + std::to_string(d.by.y));
        const float before = hero()->getAngle();
        touchAt(TouchPhase::Moved, 1, start + d.by);
        frames(1);   // the move reaches the page in this frame
        const float heading = d.turns ? std::atan2(d.by.y, d.by.x) : before;
        const eng::Vec2 off = page->getArrowOffset();
        EXPECT_NEAR(std::sqrt(off.x * off.x + off.y * off.y), d.len + h, 1e-3);
        if (d.turns) {
            EXPECT_NEAR(std::remainder(hero()->getTargetAngle() - heading, 2 * 3.14159265f), 0, 1e-4);
        } else {   // within 10 points: the hero keeps its own heading
            EXPECT_NEAR(std::remainder(hero()->getTargetAngle() - heading, 2 * 3.14159265f), 0, 1e-4);
        }
        EXPECT_NEAR(std::remainder(std::atan2(off.y, off.x) - hero()->getTargetAngle(), 2 * 3.14159265f), 0, 1e-3);
    }
    touchAt(TouchPhase::Ended, 1, start);
    frames(1);
    EXPECT_FALSE(page->isTouching());
    EXPECT_TRUE(page->getGamePanel()->isEnabled());
}

// A release while the page is not touchable (an ad pending) still clears the joystick; a press is
// refused then.
TEST_F(SnakeControlsTest, ReleasesAreTakenWhileThePageCannotBeTouched) {
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    touchAt(TouchPhase::Began, 1, {300, 300});
    frames(1);
    ASSERT_TRUE(page->isTouching());
    Y_Arcade::SMS_Charge::sms_isDoing = 1;
    touchAt(TouchPhase::Ended, 1, {300, 300});
    frames(1);
    EXPECT_FALSE(page->isTouching());
    EXPECT_TRUE(page->getGamePanel()->isEnabled());
    touchAt(TouchPhase::Began, 2, {300, 300});
    frames(1);
    EXPECT_FALSE(page->isTouching());
    touchAt(TouchPhase::Cancelled, 2, {300, 300});
    Y_Arcade::SMS_Charge::sms_isDoing = 0;
    // A panel left disabled is enabled again by the next round.
    page->getGamePanel()->setEnabled(false);
    ASSERT_NE(enter(0), nullptr);
    EXPECT_TRUE(page->getGamePanel()->isEnabled());
}

// Holding the boost costs score each frame while the round runs, and nothing while the pause
// popup shows; the boost mark keeps following the finger under the popup.
TEST_F(SnakeControlsTest, TheBoostPaysOnlyWhileNoPopupShows) {
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    hero()->setScore(30000);
    touchAt(TouchPhase::Began, 2, buttonAt(0));
    frames(1);
    const int effects = fronttest::effectCount("ef_snake_speed");
    EXPECT_TRUE(page->getMark(0)->isVisible());
    int score = hero()->getScore();
    frames(5);
    EXPECT_LT(hero()->getScore(), score);
    EXPECT_EQ(fronttest::effectCount("ef_snake_speed"), effects);   // once, when the press began
    Y_Arcade::Pop_Pause::getShared()->setIn(0, false);
    frames(1);
    score = hero()->getScore();
    frames(20);
    EXPECT_EQ(hero()->getScore(), score);
    EXPECT_TRUE(page->getMark(0)->isVisible());
    touchAt(TouchPhase::Ended, 2, buttonAt(0));
    frames(1);
    EXPECT_FALSE(page->getMark(0)->isVisible());
}

TEST_F(SnakeControlsTest, KillsShowBannersSoundsAndGoldForTheHerosOwnOnly) {
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    Y_Arcade::G_SnakeGame* world = page->getWorld();
    Y_Arcade::G_PlayerSnake* rival = world->getPlayer(1);
    Y_Arcade::G_PlayerSnake* other = world->getPlayer(2);
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    Y_Arcade::G_GD::getShared()->getSnake()->m_level = 3;
    const int gold = base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD);
    // A rival's first kill: banner and "kill1", no gold.
    rival->addKills(1);
    page->addKillEffect(rival, other);
    EXPECT_EQ(page->getBannerBox()->getChildrenCount(), 1u);
    EXPECT_EQ(fronttest::effectCount("ef_snake_kill1"), 1);
    frames(1);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), gold);
    // The streak sounds by the killer's count: 10, 25, 30 sound; 7 does not.
    struct Streak {
        int kills;
        const char* effect;
    };
    for (const Streak& s : {Streak{10, "ef_snake_kill10"}, Streak{25, "ef_snake_kill25"}, Streak{30, "ef_snake_kill25"}}) {
        const int n = fronttest::effectCount(s.effect);
        rival->addKills(s.kills - rival->getKills());
        page->addKillEffect(rival, other);
        EXPECT_EQ(fronttest::effectCount(s.effect), n + 1) << s.kills;
        Y_Arcade::G_Music::getShared()->update(1.0f);
    }
    // The hero's two kills: two coins of the snake level, credited at once.
    hero()->addKills(2);
    frames(1);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), gold + 2 * 3);
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 2u);
    EXPECT_EQ(page->getKillsShown(), 2);
    frames(100);   // the coins reach the gold icon and go
    EXPECT_EQ(page->getFlyLayer()->getChildrenCount(), 0u);
    // A banner removes itself after its clip; the ones still up go with the next round.
    page->addKillEffect(rival, other);
    EXPECT_GE(page->getBannerBox()->getChildrenCount(), 1u);
    ASSERT_NE(enter(0), nullptr);
    EXPECT_EQ(page->getBannerBox()->getChildrenCount(), 0u);
}

TEST_F(SnakeControlsTest, AnItemWorksForItsTimeAndAMissingOneAsksNothingWithoutTheShop) {
    ASSERT_NE(enter(0), nullptr);
    frames(2);
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    base->m_items[Y_Arcade::G_GDBase::ITEM_SNAKE_MAGNET] = 1;
    page->doUseItem(Y_Arcade::G_GDBase::ITEM_SNAKE_MAGNET, true);
    EXPECT_EQ(base->getItem(Y_Arcade::G_GDBase::ITEM_SNAKE_MAGNET), 0);
    EXPECT_EQ(fronttest::effectCount("ef_snake_magnet"), 1);
    frames(1);
    EXPECT_TRUE(page->getMark(3)->isVisible());
    EXPECT_FALSE(page->getButton(3)->isEnabled());   // not again while it works
    hero()->getTimer(Y_Arcade::G_PlayerSnake::TIMER_MAGNET)->m_elapsed = 19.99;   // near its end
    frames(2);
    EXPECT_FALSE(page->getMark(3)->isVisible());
    EXPECT_TRUE(page->getButton(3)->isEnabled());
    // None left: nothing is used; the shop is not in this build, so nothing opens.
    page->doUseItem(Y_Arcade::G_GDBase::ITEM_SNAKE_MAGNET, true);
    frames(1);
    EXPECT_FALSE(page->getMark(3)->isVisible());
    EXPECT_FALSE(hasPop());
}

TEST_F(SnakeControlsTest, EachModePlaysItsTrackAndTheTeamsPlayTheFirst) {
    const struct {
        int mode;
        const char* track;
    } cases[] = {{0, "bg_snake0"}, {1, "bg_snake1"}, {2, "bg_snake2"}, {3, "bg_snake3"}, {17, "bg_snake0"}};
    for (const auto& c : cases) {
        Y_Arcade::G_Music::getShared()->play_BG(0, true);   // another page's track before
        ASSERT_NE(enter(c.mode), nullptr);
        closePops();
        EXPECT_EQ(eng::Audio::shared()->record().musicPath, std::string("music/") + c.track + ".mp3") << c.mode;
        page->setOut(false);
    }
}

}  // namespace
