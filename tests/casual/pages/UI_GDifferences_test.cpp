// The differences page played through the engine's touch entry the way a player plays it: taps
// on the areas and between them, the hint button answered by ad 13, the clock, the tutorial of
// level 0, the run states, the results formula and the round's records. The round popups are
// probe screens behind the page's roles (or absent, as in a build without them).
#include <algorithm>
#include <string>
#include <vector>

#include "casual/differences/DiffEnv.h"
#include "casual/differences/DifferencesNode.h"
#include "casual/differences/TeachDifferNode.h"
#include "framework/G_RoundScreens.h"
#include "casual/pages/UI_GDifferences.h"
#include "eng/Audio.h"
#include "eng/Log.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_AdReward.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/ScreenTestEnv.h"
#include "framework/SdkFixture.h"
#include "framework/data/DataTestSupport.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDMode.h"

using Y_Arcade::DifferencesNode;
using Y_Arcade::G_GameRun;
using Y_Arcade::G_GDMode;
using Y_Arcade::G_RoundScreens;
using Y_Arcade::UI_GDifferences;

namespace {

class DifferencesPageTest : public difftest::DiffEnv {
protected:
    void SetUp() override {
        difftest::DiffEnv::SetUp();
        link("ui/ui28hongbaoScene.csb");   // the probe popups' scene
        scene->addChild(Y_Arcade::G_UIMgr::getShared());
        G_RoundScreens::clear();
        gd()->reset(-1);   // a fresh player: level 0 never won
        // The main tick's part: the effects' replay guards run down with the frames.
        Y_Arcade::G_Music* music = Y_Arcade::G_Music::getShared();
        std::fill(std::begin(music->m_replayGuard), std::end(music->m_replayGuard), 0.0f);
        tick = [music](float dt) { music->update(dt); };
        // An ad is ready and the rewarded request waits for its answer.
        for (const char* sig : {"isAdReady (I)I", "playAds_reward (II)V"}) {
            std::string s = sig;
            const std::string name = s.substr(0, s.find(' '));
            const jint result = name == "isAdReady" ? 1 : 0;
            eng::jni::addStandIn(sdktest::kSdk, name, s.substr(s.find(' ') + 1),
                                 [result](const std::vector<jint>&) { return result; });
        }
    }
    void TearDown() override {
        G_RoundScreens::clear();
        difftest::DiffEnv::TearDown();
    }

    // A popup standing in for a round popup; it stays up until the test closes it.
    screens_test::ProbeScreen* addPopup(G_RoundScreens::SCREEN_ID id) {
        screens_test::ProbeScreen* pop = screens_test::ProbeScreen::build("ui28hongbaoScene.csb", true);
        EXPECT_NE(pop, nullptr);
        G_RoundScreens::set(id, [pop] { return pop; });
        return pop;
    }

    // The round of level lv, started the way the level selection starts it.
    UI_GDifferences* start(int lv) {
        run()->reset();
        run()->m_stageIdx = lv;
        run()->m_modeIdx = 13;
        UI_GDifferences* page = UI_GDifferences::getShared();
        EXPECT_NE(page, nullptr);
        page->setIn(0, false);
        step();
        return page;
    }
    void tap(eng::Vec2 p) {
        eng::host::tap(1, p.x, p.y);
        step();
    }
    void tapArea(UI_GDifferences* page, int i, int picture = 0) { tap(areaPoint(page->getPicture(picture), i)); }
    void tapGap(UI_GDifferences* page, int picture = 0) { tap(gapPoint(page->getPicture(picture))); }
    void tapButton(eng::ui::Button* b) {
        eng::Vec2 p = b->getWorldPosition();
        tap(p);
    }
    // Steps until the run state is s (at most n frames); the frames it took.
    int stepUntilState(int s, int n = 400) {
        int f = 0;
        while (run()->m_runState != s && f < n) {
            step();
            ++f;
        }
        return f;
    }
    static int count(const std::string& effect) {
        std::vector<std::string> names = effectNames();
        return static_cast<int>(std::count(names.begin(), names.end(), effect));
    }
    static eng::AudioRecord::State lastState(const std::string& effect) {
        const auto& effects = eng::Audio::shared()->record().effects;
        for (auto it = effects.rbegin(); it != effects.rend(); ++it)
            if (it->path == "music/" + effect + ".mp3") return it->state;
        return eng::AudioRecord::State::Stopped;
    }
    static std::string text(eng::ui::Text* t) { return t ? t->getString() : "?"; }
    static G_GDMode* mode() { return gd()->getMode(); }
    static int ticksLit(UI_GDifferences* page) {
        int n = 0;
        for (int k = 0; k < UI_GDifferences::kMarkerCnt; ++k)
            if (page->getMarkerTick(k) && page->getMarkerTick(k)->isVisible()) ++n;
        return n;
    }
    void markLevel0Won() { mode()->setStage(13, 1); }
};

TEST_F(DifferencesPageTest, ARoundStartsWithTheLevelsAreasClockAndMarkers) {
    markLevel0Won();
    UI_GDifferences* page = start(1);   // row 1: picture 2, areas 2-5
    EXPECT_EQ(page->getDiffTotal(), 4);
    EXPECT_EQ(page->getDiffFound(), 0);
    EXPECT_EQ(text(page->getLvText()), "2");
    EXPECT_EQ(text(page->getTimeText()), "2:00");
    for (int k = 0; k < UI_GDifferences::kMarkerCnt; ++k) {
        EXPECT_EQ(page->getMarker(k)->isVisible(), k < 4) << k;
        EXPECT_FALSE(page->getMarkerTick(k)->isVisible()) << k;
    }
    EXPECT_TRUE(page->getPicture(0)->isFirst());
    EXPECT_FALSE(page->getPicture(1)->isFirst());
    EXPECT_TRUE(page->getPicture(0)->isAreaShown(2));
    EXPECT_EQ(page->getTeach(), nullptr);
    EXPECT_TRUE(page->getTipButton()->isVisible());
    EXPECT_EQ(eng::Audio::shared()->record().musicPath, "music/bg_diff.mp3");
    step(50);   // one second off the clock
    EXPECT_EQ(text(page->getTimeText()), "1:59");
}

TEST_F(DifferencesPageTest, TheResultsFormulaAndTheRecords) {
    struct Case {
        float timeLeft;
        bool won;
        int resultTime, resultScore;
    };
    const Case cases[] = {
        {95.5f, true, 24, 2510},    // won with 95.5 s left
        {-15.0f, false, 135, 300},  // a wrong tap at 5 s, then the time-out
        {0.0f, false, 120, 600},    // the clock ran out
        {60.25f, true, 59, 1805},   // truncated toward zero
    };
    markLevel0Won();
    int plays = 0, wins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLeft);
        UI_GDifferences* page = start(3);
        page->setTimeLeft(c.timeLeft);
        const int rounds = gd()->getAchi()->getValue(Y_Arcade::ACHI_ROUND_2);
        page->doGameOver(c.won);
        ++plays;
        if (c.won) ++wins;
        EXPECT_EQ(run()->m_resultTime, c.resultTime);
        EXPECT_EQ(run()->m_resultScore, c.resultScore);
        EXPECT_EQ(run()->m_resultStage, 3);
        EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_PLAYS), plays);
        EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_WINS), wins);
        EXPECT_EQ(gd()->getAchi()->getValue(Y_Arcade::ACHI_ROUND_2), rounds + 1);
        EXPECT_TRUE(played("ef_knife_statistic"));
    }
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_STAGE_BEST), 4);   // level 3 passed
}

TEST_F(DifferencesPageTest, ALevelOneRoundWithAHintThreeWrongTapsATimeOutAReviveAndTheWin) {
    markLevel0Won();
    screens_test::ProbeScreen* revive = addPopup(G_RoundScreens::POP_REVIVE);
    screens_test::ProbeScreen* stats = addPopup(G_RoundScreens::POP_OVER_STATISTICS);
    UI_GDifferences* page = start(1);

    // The hint: the request waits for its ad; nothing is marked before the answer.
    tapButton(page->getTipButton());
    EXPECT_EQ(run()->m_buyState, 1);
    EXPECT_EQ(run()->m_buyType, Y_Arcade::ADS_DIFF_HINT);
    step(5);
    EXPECT_FALSE(page->getPicture(0)->getMark(2)->isVisible());
    Y_Arcade::G_AdReward::onAdResult(13);
    step();
    for (int p = 0; p < 2; ++p) {
        EXPECT_TRUE(page->getPicture(p)->getMark(2)->isVisible()) << p;   // the lowest unfound area
        EXPECT_EQ(page->getPicture(p)->getMark(2)->animation()->current(), "tip1");
        EXPECT_FALSE(page->getPicture(p)->getMark(3)->isVisible());
    }
    EXPECT_EQ(run()->m_buyState, 0);

    // Two finds (one per picture), three wrong taps: 60 s off.
    tapArea(page, 2, 0);
    tapArea(page, 3, 1);
    EXPECT_EQ(page->getDiffFound(), 2);
    EXPECT_EQ(page->getPicture(1)->getFound(2), DifferencesNode::FOUND_NEW);
    EXPECT_EQ(page->getPicture(0)->getFound(3), DifferencesNode::FOUND_NEW);
    tapArea(page, 2, 1);   // already found: nothing
    EXPECT_EQ(page->getDiffFound(), 2);
    const float before = page->getTimeLeft();
    for (int p : {0, 1, 0}) {
        tapGap(page, p);
        step(5);   // past the effect's replay guard
    }
    EXPECT_NEAR(page->getTimeLeft(), before - 60 - 18 * casualtest::kDt, 1e-3);
    EXPECT_EQ(count("ef_diff_false"), 3);

    // The clock runs out: revive offered, popup opened, the clock frozen meanwhile.
    page->setTimeLeft(0.5f);
    stepUntilState(G_GameRun::RUN_REVIVE_OFFER);
    EXPECT_EQ(text(page->getTimeText()), "0:00");
    step();
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_WAIT_POP);
    EXPECT_TRUE(revive->isShowing());
    // The revive is taken.
    run()->m_runState = G_GameRun::RUN_REVIVE;
    revive->setOut(false);
    step(2);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_PLAYING);
    EXPECT_EQ(text(page->getTimeText()), "2:00");
    EXPECT_EQ(page->getDiffFound(), 2);   // the finds are kept

    // The last two finds; the win waits for the last sparkle, taps are blocked meanwhile.
    tapArea(page, 4, 0);
    tapArea(page, 5, 1);
    EXPECT_EQ(page->getDiffFound(), 4);
    EXPECT_TRUE(played("ef_diff_finish"));
    const float left = page->getTimeLeft();
    tapGap(page, 0);
    EXPECT_FLOAT_EQ(page->getTimeLeft(), left);   // no penalty after the last find
    const int frames = stepUntilState(G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_GE(frames, 55);   // 0.1 s + the flight + 1.0 s
    EXPECT_EQ(page->getEffectLayer()->getChildrenCount(), 0u);
    EXPECT_EQ(ticksLit(page), 4);
    step();
    EXPECT_TRUE(stats->isShowing());
    EXPECT_EQ(stats->getShowIndex(), 1);
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(run()->m_resultStage, 1);
}

TEST_F(DifferencesPageTest, AnotherAdsAnswerOrAnEarnedHintWithNothingLeftMarksNothing) {
    markLevel0Won();
    UI_GDifferences* page = start(0);   // areas 0-2
    run()->setBuyStart(2, 3, 0);         // another screen's request
    Y_Arcade::G_AdReward::onAdResult(3);
    step();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(page->getPicture(0)->getMark(i)->isVisible());
    EXPECT_EQ(run()->m_buyState, 2);   // left to the screen that asked for it
    run()->setBuyOver();
    // A second hint marks the same area again while it stays unfound.
    for (int round = 0; round < 2; ++round) {
        run()->setBuyStart(2, 13, 0);
        Y_Arcade::G_AdReward::onAdResult(13);
        step();
        EXPECT_TRUE(page->getPicture(1)->getMark(0)->isVisible());
        EXPECT_FALSE(page->getPicture(1)->getMark(1)->isVisible());
    }
}

TEST_F(DifferencesPageTest, TheTutorialGatesTheFirstFindsAndItsEarlyWrongTapsAreFree) {
    UI_GDifferences* page = start(0);
    ASSERT_NE(page->getTeach(), nullptr);
    EXPECT_EQ(page->getTeach()->getIndex(), 0);
    EXPECT_FALSE(page->getTipButton()->isVisible());
    const auto free = [&](int stepNow) {
        const float t = page->getTimeLeft();
        tapGap(page);
        EXPECT_NEAR(page->getTimeLeft(), t - casualtest::kDt, 1e-4) << stepNow;
        EXPECT_EQ(count("ef_diff_false"), 0);
        EXPECT_EQ(page->getTeach()->getIndex(), stepNow);
    };
    free(0);
    tapArea(page, 1);   // area 1 before area 0: ignored, stays unfound
    EXPECT_EQ(page->getDiffFound(), 0);
    EXPECT_EQ(page->getPicture(0)->getFound(1), DifferencesNode::FOUND_NONE);
    tapArea(page, 0);
    EXPECT_EQ(page->getTeach()->getIndex(), 1);
    free(1);
    tapArea(page, 2);   // not area 1: ignored
    EXPECT_EQ(page->getDiffFound(), 1);
    tapArea(page, 1);
    EXPECT_EQ(page->getTeach()->getIndex(), 2);
    // At step 2 a wrong tap moves on to the last clip and costs its 20 s.
    const float t = page->getTimeLeft();
    tapGap(page);
    EXPECT_EQ(page->getTeach()->getIndex(), 3);
    EXPECT_NEAR(page->getTimeLeft(), t - 20 - casualtest::kDt, 1e-3);
    // The tutorial goes once its last clip has ended; the hint button comes back.
    step(70);
    EXPECT_EQ(page->getTeach(), nullptr);
    EXPECT_TRUE(page->getTipButton()->isVisible());
    tapArea(page, 2);
    EXPECT_EQ(page->getDiffFound(), 3);
    stepUntilState(G_GameRun::RUN_OVER_WIN);
    step();   // booked; without the statistics popup the results count as done
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_STAGE_BEST), 1);

    // Level 0 again, once won: no tutorial, the hint button from the start.
    page = start(0);
    EXPECT_EQ(page->getTeach(), nullptr);
    EXPECT_TRUE(page->getTipButton()->isVisible());
}

TEST_F(DifferencesPageTest, TheLowTimeWarningPlaysOnceAndStopsAtTheTimeOut) {
    markLevel0Won();
    screens_test::ProbeScreen* revive = addPopup(G_RoundScreens::POP_REVIVE);
    UI_GDifferences* page = start(2);
    page->setTimeLeft(10.1f);
    step(3);
    EXPECT_EQ(count("ef_diff_time"), 0);
    step(20);
    EXPECT_EQ(count("ef_diff_time"), 1);
    EXPECT_EQ(lastState("ef_diff_time"), eng::AudioRecord::State::Playing);
    EXPECT_GE(page->getLowTimeSound(), 0);
    stepUntilState(G_GameRun::RUN_WAIT_POP, 600);
    EXPECT_EQ(count("ef_diff_time"), 1);   // not restarted every frame
    EXPECT_EQ(lastState("ef_diff_time"), eng::AudioRecord::State::Stopped);
    EXPECT_EQ(page->getLowTimeSound(), -1);
    run()->m_runState = G_GameRun::RUN_REVIVE;
    revive->setOut(false);
    step(3);
    EXPECT_EQ(text(page->getTimeText()), "1:59");
    EXPECT_EQ(count("ef_diff_time"), 1);
    // A round that ends while the warning plays leaves none for the next.
    page->setTimeLeft(5);
    step(2);
    EXPECT_EQ(count("ef_diff_time"), 2);
    page->resetShowGame();
    EXPECT_EQ(page->getLowTimeSound(), -1);
    EXPECT_EQ(lastState("ef_diff_time"), eng::AudioRecord::State::Stopped);
    step(6);
    page->setTimeLeft(5);
    step(2);
    EXPECT_EQ(count("ef_diff_time"), 3);
}

TEST_F(DifferencesPageTest, WithoutTheRoundPopupsTheRoundIsBookedOnceAndThePageLeaves) {
    markLevel0Won();
    UI_GDifferences* page = start(2);
    page->setTimeLeft(0.01f);
    step(10);
    // No revive to offer: lost, booked once, then the level selection (absent here as well).
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_WINS), 0);
    EXPECT_EQ(run()->m_resultTime, 120);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_PLAYING);
    EXPECT_NE(page->getUIState(), UI_GDifferences::UI_SHOWN);
    int said = 0;
    for (const std::string& l : eng::logLines())
        if (l.find("Pop_Revive is not in this build") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
    // The pause button with no pause popup does nothing else.
    page = start(2);
    tapButton(page->getPauseButton());
    step(5);
    EXPECT_EQ(page->getUIState(), UI_GDifferences::UI_SHOWN);
}

TEST_F(DifferencesPageTest, LeftoverSparklesAndANinthFindNeitherBlockNorOverrunTheRound) {
    markLevel0Won();
    // A row of nine differences: the ninth find counts but has no marker.
    datatest::Bytes rows;
    rows.i(0).i(1).i(0).i(9).i(0).i(0);
    replaceTable("differences_level0.bin", rows.v);
    UI_GDifferences* page = start(0);
    tapArea(page, 0);
    EXPECT_EQ(page->getEffectLayer()->getChildrenCount(), 1u);
    // A new round empties the sparkles of the last one.
    page->resetShowGame();
    EXPECT_EQ(page->getEffectLayer()->getChildrenCount(), 0u);
    for (int i = 0; i < 9; ++i) tapArea(page, i, i % 2);
    EXPECT_EQ(page->getDiffFound(), 9);
    stepUntilState(G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(run()->m_runState, G_GameRun::RUN_OVER_WIN);
    EXPECT_EQ(ticksLit(page), 8);
}

}  // namespace

TEST_F(DifferencesPageTest, AnEndStateLeftStandingBooksTheRoundOnce) {
    markLevel0Won();
    UI_GDifferences* page = start(3);
    for (int i = 0; i < 4; ++i) {   // the state written again, as a popup gone without its answer leaves it
        run()->m_runState = G_GameRun::RUN_OVER_WIN;
        EXPECT_TRUE(page->checkRunState());
    }
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_WINS), 1);
    run()->m_runState = G_GameRun::RUN_LOST;
    EXPECT_TRUE(page->checkRunState());
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_PLAYS), 1);
    // The next round books again.
    page = start(3);
    run()->m_runState = G_GameRun::RUN_LOST;
    EXPECT_TRUE(page->checkRunState());
    EXPECT_EQ(mode()->getValue(13, G_GDMode::VALUE_PLAYS), 2);
}
