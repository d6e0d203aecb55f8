// The sword page over the shipped scene and popups: the joystick's dead zone and knob clamp, the
// speed button's boost and cool-down, the kill digits, the round time with its 180 s time-up, the
// run-state table, booking a round once, kill banners with their announcer and the rank board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/pages/UI_GSword.h"
#include "arena/sword/G_PlayerSword.h"
#include "arena/sword/G_SwordGame.h"
#include "casual/pages/RoundRoles.h"
#include "eng/Audio.h"
#include "eng/ProgressTimer.h"
#include "eng/Sprite.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDEvent.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"
#include "framework/data/ModeData.h"
#include "frontend/popups/PopupTestEnv.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Rank.h"

namespace {

using Y_Arcade::G_GameRun;
using Y_Arcade::G_GDMode;
using Y_Arcade::G_PlayerSword;
using Y_Arcade::UI_GSword;

class SwordPageTest : public fronttest::FrontEnv {
protected:
    void SetUp() override {
        FrontEnv::SetUp();
        run = G_GameRun::getShared();
        mode = Y_Arcade::G_GD::getShared()->getMode();
        pagetest::fillRoundPopups();
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_PREPARE, [this] { ++toPrepare; });
        pagetest::recordLeave(Y_Arcade::G_RoundScreens::PAGE_MENU, [this] { ++toMenu; });
    }
    void TearDown() override {
        Y_Arcade::G_RoundScreens::clear();
        FrontEnv::TearDown();
    }
    void closePopups() {
        for (eng::Node* n : std::vector<eng::Node*>(mgr->getPopLayer()->getChildren()))
            if (auto* pop = dynamic_cast<Y_Arcade::G_UINode*>(n)) pop->setOut(false);
    }
    // A new sword round, the page shown (no enter clip) and one frame run; the hero shielded so
    // that rivals never end a round the test did not ask to end.
    void start(bool shielded = true) {
        closePopups();
        run->reset();
        run->m_modeIdx = UI_GSword::kMode;
        page = UI_GSword::getShared();
        ASSERT_NE(page, nullptr);
        if (page->isShowing()) page->setOut(false);
        page->setIn(0, false);
        hero = page->getHero();
        ASSERT_NE(hero, nullptr);
        if (shielded) hero->setTimer(G_PlayerSword::TIMER_SHIELD, 100000);
        eng::host::step();
    }
    // A touch on the screen, taken in the next frame.
    void touch(eng::ui::TouchPhase phase, float x, float y) {
        eng::host::touch(phase, 0, x, y, true);
        eng::host::step();
    }
    int value(int v) const { return mode->getValue(UI_GSword::kMode, v); }
    // The effect was asked for, at or after position `from` of the audio record.
    static bool played(const std::string& effect, int from = 0) {
        const auto& effects = eng::Audio::shared()->record().effects;
        for (size_t i = size_t(from); i < effects.size(); ++i)
            if (effects[i].path == "music/" + effect + ".mp3") return true;
        return false;
    }
    static int effectCount() { return int(eng::Audio::shared()->record().effects.size()); }
    std::string shownPopup() const {
        const auto& pops = mgr->getPopLayer()->getChildren();
        return pops.empty() ? "" : static_cast<Y_Arcade::G_UINode*>(pops.back())->screenName();
    }

    G_GameRun* run = nullptr;
    G_GDMode* mode = nullptr;
    UI_GSword* page = nullptr;
    G_PlayerSword* hero = nullptr;
    int toPrepare = 0, toMenu = 0;
};

TEST_F(SwordPageTest, JoystickDeadZoneKnobClampAndRelease) {
    start();
    struct Row {
        float dx, dy;
        float rate;      // the hero's move rate
        float knob;      // the knob's distance from the centre
        bool headsTo;    // the target heading is the touch's direction (else the current heading)
    };
    const Row rows[] = {
        {8, 0, 0.0f, 20, false},    // inside the dead zone: stop, heading kept, knob at its least
        {0, -10, 0.0f, 20, false},  // exactly 10: still dead
        {0, 15, 3.0f, 20, true},    // just out: runs, knob clamped up to 20
        {-60, 0, 3.0f, 60, true},
        {200, 0, 3.0f, 120, true},  // far out: knob clamped to 120
        {-150, -150, 3.0f, 120, true},
    };
    const eng::Vec2 c{200, 150};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.dx) + "," + std::to_string(r.dy));
        const float heading = hero->getAngle();
        touch(eng::ui::TouchPhase::Began, c.x + r.dx, c.y + r.dy);
        EXPECT_TRUE(page->isStickOn());
        EXPECT_FLOAT_EQ(hero->m_moveRate, r.rate);
        const float want = r.headsTo ? std::atan2(r.dy, r.dx) : heading;
        EXPECT_NEAR(std::cos(hero->getAngleDst()), std::cos(want), 1e-4);
        EXPECT_NEAR(std::sin(hero->getAngleDst()), std::sin(want), 1e-4);
        const eng::Vec2 o = page->getStickOffset();
        EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y), r.knob, 1e-3);
        // A move from the began point takes the same rule.
        touch(eng::ui::TouchPhase::Moved, c.x + 2 * r.dx, c.y + 2 * r.dy);
        touch(eng::ui::TouchPhase::Ended, c.x, c.y);
        EXPECT_FALSE(page->isStickOn());
        EXPECT_FLOAT_EQ(hero->m_moveRate, 0.0f);
    }
    // One step at rate 3 moves the hero 3 points along its heading.
    touch(eng::ui::TouchPhase::Began, c.x + 200, c.y);
    for (int i = 0; i < 30; ++i) eng::host::step();   // turned fully to heading 0
    const eng::Vec2 p0 = hero->getPosition();
    eng::host::step();
    EXPECT_NEAR(hero->getPosition().x - p0.x, 3.0f, 1e-3);

    // A release while the page takes no touches (an SDK request outstanding) still stops the
    // hero; a press then is refused.
    Y_Arcade::SMS_Charge::sms_isDoing = 1;
    touch(eng::ui::TouchPhase::Ended, c.x + 200, c.y);
    EXPECT_FLOAT_EQ(hero->m_moveRate, 0.0f);
    touch(eng::ui::TouchPhase::Began, c.x + 200, c.y);
    EXPECT_FALSE(page->isStickOn());
    EXPECT_FLOAT_EQ(hero->m_moveRate, 0.0f);
    Y_Arcade::SMS_Charge::sms_isDoing = 0;
}

TEST_F(SwordPageTest, SpeedButtonBoostsFiveSecondsAndCoolsFifteen) {
    start();
    eng::ui::Button* speed = page->getSpeedButton();
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(page->getCoolRing(), nullptr);
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_FALSE(page->getCoolRing()->isVisible());
    page->doTouchAction_btn(1);
    EXPECT_TRUE(played("ef_snake_speed"));
    eng::host::step();
    EXPECT_TRUE(hero->isTimerRunning(G_PlayerSword::TIMER_BOOST));
    EXPECT_TRUE(page->getBoostLight()->isVisible());
    EXPECT_TRUE(page->getCoolRing()->isVisible());
    EXPECT_FALSE(speed->isEnabled());
    // A second press within the cool-down changes nothing: the boost is not restarted.
    eng::host::step(100);
    const double boosted = hero->getTimer(G_PlayerSword::TIMER_BOOST)->m_elapsed;
    const int sounds = effectCount();
    page->doTouchAction_btn(1);
    EXPECT_DOUBLE_EQ(hero->getTimer(G_PlayerSword::TIMER_BOOST)->m_elapsed, boosted);
    EXPECT_EQ(effectCount(), sounds);
    // The boost ends at 5 s; the ring empties over 15 s and the button comes back when it is empty.
    eng::host::step(152);   // 253 updates; the display shows the 252nd, 5.04 s
    EXPECT_FALSE(hero->isTimerRunning(G_PlayerSword::TIMER_BOOST));
    EXPECT_FALSE(page->getBoostLight()->isVisible());
    EXPECT_NEAR(page->getCoolRing()->getPercentage(), 100.0f * (15 - 5.04f) / 15, 0.5f);
    EXPECT_FALSE(speed->isEnabled());
    eng::host::step(495);   // 748 updates: still cooling
    EXPECT_FALSE(speed->isEnabled());
    eng::host::step(4);   // 752: 15.02 s
    EXPECT_TRUE(speed->isEnabled());
    EXPECT_FALSE(page->getCoolRing()->isVisible());
    page->doTouchAction_btn(1);
    EXPECT_TRUE(hero->isTimerRunning(G_PlayerSword::TIMER_BOOST));
}

TEST_F(SwordPageTest, KillDigitsShowOnTheKillCounter) {
    start();
    Y_Arcade::G_AniPlayer* counter = page->getKillCounter();
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->isVisible());
    auto* arm = dynamic_cast<eng::arm::Armature*>(counter->getDisplay());
    ASSERT_NE(arm, nullptr);
    struct Row {
        int kills, d1, d2, d3;
    };
    const Row rows[] = {{3, 3, 10, 10}, {12, 2, 1, 10}, {40, 0, 4, 10}, {105, 5, 0, 1}, {999, 9, 9, 9}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kills);
        hero->addKills(r.kills - hero->getKills());
        eng::host::step();
        EXPECT_TRUE(counter->isVisible());
        EXPECT_EQ(arm->bone("score1")->displayIndex(), r.d1);
        EXPECT_EQ(arm->bone("score2")->displayIndex(), r.d2);
        EXPECT_EQ(arm->bone("score3")->displayIndex(), r.d3);
        EXPECT_EQ(counter->getCurActionIndex(), 5);
        EXPECT_FALSE(counter->isActionLoop());
    }
    // A new round hides the counter again.
    start();
    EXPECT_FALSE(page->getKillCounter()->isVisible());
}

TEST_F(SwordPageTest, TimeUpAt180SecondsBooksAWin) {
    start();
    const int plays = value(G_GDMode::VALUE_PLAYS), wins = value(G_GDMode::VALUE_WINS);
    const int rounds = Y_Arcade::G_GD::getShared()->getAchi()->getValue(Y_Arcade::ACHI_ROUND_2);
    EXPECT_EQ(page->getTimeText()->getString(), "03:00");
    int frames = 1;
    std::string before;
    while (run->m_runState == 0 && frames < 9100) {
        before = page->getTimeText()->getString();
        eng::host::step();
        ++frames;
    }
    ASSERT_EQ(run->m_runState, G_GameRun::RUN_TIME_UP);
    EXPECT_NEAR(frames, 9001, 2);
    EXPECT_EQ(before, "00:01");
    EXPECT_EQ(page->getTimeText()->getString(), "00:00");
    eng::host::step();   // the next frame: the rank banner
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(shownPopup(), "Pop_Rank");
    EXPECT_EQ(value(G_GDMode::VALUE_PLAYS), plays);
    for (int i = 0; i < 400 && value(G_GDMode::VALUE_PLAYS) == plays; ++i) eng::host::step();
    EXPECT_EQ(value(G_GDMode::VALUE_PLAYS), plays + 1);
    EXPECT_EQ(value(G_GDMode::VALUE_WINS), wins + 1);
    EXPECT_EQ(value(G_GDMode::VALUE_STAGE_LAST), 1);
    EXPECT_EQ(run->m_resultTime, 180);
    EXPECT_EQ(run->m_resultScore, hero->getScoreTotal() / 200);
    EXPECT_EQ(run->m_resultStats[0], hero->getKills());
    EXPECT_EQ(run->m_resultStats[1], hero->getFoods());
    EXPECT_EQ(shownPopup(), "Pop_OverStatistics");
    EXPECT_TRUE(played("ef_sword_statistic"));
    EXPECT_EQ(Y_Arcade::G_GD::getShared()->getAchi()->getValue(Y_Arcade::ACHI_ROUND_2), rounds + 1);
}

TEST_F(SwordPageTest, ATimeLimitOfZeroCountsUp) {
    auto* row = static_cast<Y_Arcade::ModeData*>(Y_Arcade::G_GC::getShared()->get(Y_Arcade::G_GC::CFG_MODE, UI_GSword::kMode));
    ASSERT_NE(row, nullptr);
    const int keep = row->timeLimit;
    row->timeLimit = 0;
    start();
    EXPECT_EQ(page->getTimeText()->getString(), "00:00");
    eng::host::step(3060);
    EXPECT_EQ(page->getTimeText()->getString(), "01:01");
    EXPECT_EQ(run->m_runState, 0);
    row->timeLimit = keep;
}

TEST_F(SwordPageTest, RunStateTable) {
    struct Row {
        int state;
        bool holds;          // checkRunState's answer
        int after;           // the run state afterwards
        bool booked, won;
        const char* popup;   // the popup now shown, or ""
        int leaves;          // 0 stays, 1 pre-game page, 2 head menu
    };
    const Row rows[] = {
        {0, false, 0, false, false, "", 0},   {1, false, 1, false, false, "", 0},
        {4, false, 4, false, false, "", 0},   {10, false, 10, false, false, "", 0},
        {14, false, 14, false, false, "", 0},
        {2, true, 3, false, false, "Pop_Rank", 0},
        {3, true, 3, true, false, "Pop_OverStatistics", 0},
        {5, true, 6, false, false, "Pop_Rank", 0},
        {6, true, 6, true, true, "Pop_OverStatistics", 0},
        {7, true, 8, false, false, "Pop_Revive", 0},
        {8, true, 8, false, false, "", 0},
        {9, true, 0, false, false, "", 0},
        {11, false, 0, false, false, "", 1},
        {12, false, 0, false, false, "", 1},
        {13, false, 0, false, false, "", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("run state " + std::to_string(r.state));
        start();
        const int plays = value(G_GDMode::VALUE_PLAYS), wins = value(G_GDMode::VALUE_WINS);
        const int stage = value(G_GDMode::VALUE_STAGE_LAST);
        const int events = fronttest::countCalls("firebaseEvents");
        const int before = toPrepare + toMenu * 10;
        run->m_runState = r.state;
        EXPECT_EQ(page->checkRunState(), r.holds);
        EXPECT_EQ(run->m_runState, r.after);
        EXPECT_EQ(value(G_GDMode::VALUE_PLAYS), plays + (r.booked ? 1 : 0));
        EXPECT_EQ(value(G_GDMode::VALUE_WINS), wins + (r.won ? 1 : 0));
        EXPECT_EQ(value(G_GDMode::VALUE_STAGE_LAST), r.won ? 1 : stage);   // a loss advances nothing
        EXPECT_EQ(fronttest::countCalls("firebaseEvents"), events + (r.won || r.state == 7 ? 1 : 0));
        EXPECT_EQ(shownPopup(), r.popup);
        eng::host::step(fronttest::kClipSteps + 2);   // the page's exit clip, if it leaves
        EXPECT_EQ(toPrepare + toMenu * 10 - before, r.leaves == 1 ? 1 : r.leaves == 2 ? 10 : 0);
        EXPECT_EQ(page->isShowing(), r.leaves == 0);
    }
    // An exit the wiring did not fill is logged.
    Y_Arcade::G_RoundScreens::set(Y_Arcade::G_RoundScreens::PAGE_PREPARE, nullptr);
    start();
    run->m_runState = G_GameRun::RUN_RESULT_DONE;
    eng::host::step(fronttest::kClipSteps + 3);
    EXPECT_FALSE(page->isShowing());
    EXPECT_TRUE(fronttest::logged("UI_Prepare is not in this build"));
}

TEST_F(SwordPageTest, ARoundIsBookedOnceUntilTheNextPlay) {
    start();
    const int plays = value(G_GDMode::VALUE_PLAYS), wins = value(G_GDMode::VALUE_WINS);
    run->m_runState = G_GameRun::RUN_OVER_LOSE;
    eng::host::step();
    EXPECT_EQ(value(G_GDMode::VALUE_PLAYS), plays + 1);
    EXPECT_TRUE(page->isBooked());
    // The statistics popup gone without its answer: the same end state books nothing more and
    // the round goes on to its end.
    closePopups();
    eng::host::step();
    EXPECT_EQ(value(G_GDMode::VALUE_PLAYS), plays + 1);
    EXPECT_EQ(run->m_runState, G_GameRun::RUN_RESULT_DONE);
    // A revive in the same round (back to 0) lets a later end be booked again.
    start();
    run->m_runState = G_GameRun::RUN_OVER_WIN;
    EXPECT_TRUE(page->checkRunState());
    closePopups();
    run->m_runState = G_GameRun::RUN_PLAYING;
    EXPECT_FALSE(page->checkRunState());
    EXPECT_FALSE(page->isBooked());
    run->m_runState = G_GameRun::RUN_OVER_WIN;
    page->checkRunState();
    EXPECT_EQ(value(G_GDMode::VALUE_PLAYS), plays + 3);
    EXPECT_EQ(value(G_GDMode::VALUE_WINS), wins + 2);
}

TEST_F(SwordPageTest, KillBannersAndTheAnnouncer) {
    start();
    Y_Arcade::G_SwordGame* world = page->getWorld();
    G_PlayerSword* rival = world->getPlayer(1);
    G_PlayerSword* other = world->getPlayer(2);
    ASSERT_NE(rival, nullptr);
    ASSERT_NE(other, nullptr);
    // The announcer is read from the effects' replay guards: an effect asked for this frame has
    // its guard freshly set.
    struct Row {
        int kills;
        int sound;   // -1 for none
    };
    const Row rows[] = {{1, Y_Arcade::MUSIC_EF_SNAKE_KILL1},   {5, Y_Arcade::MUSIC_EF_SNAKE_KILL5}, {7, -1},
                        {10, Y_Arcade::MUSIC_EF_SNAKE_KILL10}, {15, Y_Arcade::MUSIC_EF_SNAKE_KILL15},
                        {20, Y_Arcade::MUSIC_EF_SNAKE_KILL20}, {25, Y_Arcade::MUSIC_EF_SNAKE_KILL25},
                        {30, Y_Arcade::MUSIC_EF_SNAKE_KILL25}, {31, -1}};
    eng::Node* holder = page->getBannerHolder();
    ASSERT_NE(holder, nullptr);
    Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kills);
        rival->addKills(r.kills - rival->getKills());
        music->update(1.0f);   // every replay guard over (this fixture runs no game layer)
        const size_t banners = holder->getChildren().size();
        page->addKillEffect(rival, other);
        EXPECT_EQ(holder->getChildren().size(), banners + 1);
        for (int i = Y_Arcade::MUSIC_EF_SNAKE_KILL1; i <= Y_Arcade::MUSIC_EF_SNAKE_KILL25; ++i)
            EXPECT_EQ(music->getReplayGuard(i) > 0, i == r.sound) << "effect " << i;
    }
    // Each banner removes itself at the end of its clip (90 frames at 60 fps).
    eng::host::step(77);
    EXPECT_TRUE(holder->getChildren().empty());
    // Banners left from a round do not come back with the next one.
    page->addKillEffect(rival, other);
    start();
    EXPECT_TRUE(holder->getChildren().empty());
}

TEST_F(SwordPageTest, RankBoardShowsTheNumberFromFourthAndTheMedalAbove) {
    start();
    Y_Arcade::G_SwordGame* world = page->getWorld();
    hero->addScore(2000000);
    eng::host::step();
    ASSERT_EQ(world->getRank_player(0), 0);
    EXPECT_TRUE(page->getRankMedal()->isVisible());
    EXPECT_FALSE(page->getRankNumber()->isVisible());
    for (int id = 1; id <= 3; ++id) world->getPlayer(id)->addScore(8000000);
    eng::host::step();
    ASSERT_EQ(world->getRank_player(0), 3);
    EXPECT_FALSE(page->getRankMedal()->isVisible());
    EXPECT_TRUE(page->getRankNumber()->isVisible());
    EXPECT_EQ(page->getRankNumber()->getString(), "4");
}

}  // namespace
