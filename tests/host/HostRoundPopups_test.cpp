// The round popups played by a host input script on the shipped set, asserted on the printed
// lines and the saved files: a lost round's revive offer taken by an ad, then the round's
// statistics and reward with its ad bonus. Every ad answer is sent once more, and once with no
// request or to the wrong request: each offer pays once and then nothing.
//
// No in-game page is in this build yet, so two verbs of this test stand in for what a page does:
//   round MODE SCORE KILLS REVIVES   the results a page's end of round writes into the game-run
//                                    state (mode, score, first statistic, revive count)
//   show-pop revive|stats            the page showing the revive offer (run state 8 while it
//                                    waits) or the statistics
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "eng/Files.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "frontend/popups/Pop_OverStatistics.h"
#include "frontend/popups/Pop_Revive.h"
#include "host/RoundScript.h"
#include "host/TestVerbs.h"
#include "host/Timeline.h"
#include "testing/TempDir.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

using Y_Arcade::G_GameRun;

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

void registerPageVerbs() {
    hosttest::registerTestVerb("round", "MODE SCORE KILLS REVIVES", [](const hosttest::VerbArgs& a) {
        G_GameRun* run = G_GameRun::getShared();
        run->m_modeIdx = a.numbers[0];
        run->m_resultScore = a.numbers[1];
        run->m_resultStats[0] = a.numbers[2];
        run->m_reviveTimes = a.numbers[3];
    });
    hosttest::registerTestVerb("show-pop", "revive|stats", [](const hosttest::VerbArgs& a) {
        if (a.words[0] == "revive") {
            G_GameRun::getShared()->m_runState = G_GameRun::RUN_WAIT_POP;
            if (auto* pop = Y_Arcade::Pop_Revive::getShared()) pop->setIn(0, true);
        } else if (auto* pop = Y_Arcade::Pop_OverStatistics::getShared()) {
            pop->setIn(1, true);
        }
    });
}

using hostround::count;
using hostround::has;
using hostround::HostRun;

// 700 frames of the script with the page verbs.
HostRun runScript(const eng::testing::TempDir& dir, const std::string& script) {
    registerPageVerbs();
    return hostround::run(dir, script, 700);
}

}  // namespace

TEST(HostRoundPopupsTest, EveryOfferPaysOnceWhateverTheAnswersSay) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    // The head menu is up from frame 307. Buttons: revive ad (512, 180), reward display close,
    // statistics continue and reward ad (512, 120).
    const HostRun r = runScript(dir,
                                "320 round 0 5000 7 1\n"   // a snake round revived once: 500 > the purse of 300
                                "321 ad 2\n"               // no request: pays nothing
                                "322 show-pop revive\n"
                                "340 tap 512 180\n"        // the revive ad
                                "350 ad 2\n"               // earned: revive and one diamond
                                "360 ad 2\n"               // again: nothing
                                "380 tap 512 120\n"        // closes the reward display
                                "400 show-pop stats\n"
                                "420 ad 1\n"               // the statistics' interstitial ends
                                "425 tap 512 120\n"        // continue: the reward popup
                                "460 ad 3\n"               // the reward's interstitial answered with 3: not earned
                                "470 tap 512 120\n"        // the ad bonus
                                "480 ad 3\n"               // earned: 500, and the round's gold is claimed
                                "490 ad 3\n");             // again: nothing
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(has(r.out, "sdk: ad request kind 2 id 2 waits for 'ad N'")) << r.out;
    EXPECT_TRUE(has(r.out, "sdk: ad 2 answers kind 2 id 2"));
    EXPECT_TRUE(has(r.out, "sdk: ad 3 answers kind 1 id 1"));
    EXPECT_TRUE(has(r.out, "sdk: ad 3 answers kind 2 id 3"));
    EXPECT_EQ(count(r.out, "sdk: ad 2 answers no request\n"), 2);
    EXPECT_EQ(count(r.out, "sdk: ad 3 answers no request\n"), 1);
    const hosttest::Timeline when(r.out);
    EXPECT_EQ(when.after("screen Pop_Revive", 322), 0);   // in the frame of the show-pop verb
    // A state written by a verb is the state of its own frame; one written during frame F is first
    // printed as the state of frame F + 1.
    EXPECT_EQ(when.after("run state 8", 322), 0);
    EXPECT_EQ(when.after("run state 9", 350), 1);   // the revive ad's answer
    EXPECT_EQ(when.after("screen Pop_GotShow", 350), 0);
    EXPECT_EQ(when.after("screen Pop_OverStatistics", 400), 0);
    EXPECT_EQ(when.after("screen Pop_OverReward", 425), 13);   // after the statistics' continue
    EXPECT_EQ(when.after("run state 12", 480), 1);             // the reward ad's answer
    EXPECT_EQ(count(r.out, "run state 9 at frame"), 1);
    EXPECT_EQ(count(r.out, "screen Pop_OverReward at frame"), 1);

    // The saved records: one revive (one diamond, achievements 39-41), 500 gold of the ad and the
    // round's 100 (2 % of 5000), each once.
    eng::Files::shared()->setWritablePath(dir.file("w/"));
    Y_Arcade::G_GDBase* base = Y_Arcade::G_GD::getShared()->getBase();
    base->load();
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300 + 500 + 100);
    EXPECT_EQ(base->getMoney(Y_Arcade::G_GDBase::MONEY_DIAMOND), 1);
    Y_Arcade::G_GDAchi* achi = Y_Arcade::G_GD::getShared()->getAchi();
    achi->load();
    for (int id : {39, 40, 41}) EXPECT_EQ(achi->getValue(id), 1) << id;
}
