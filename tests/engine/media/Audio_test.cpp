// The audio stand-in: fresh ids, per-id and global effect control, the background track's
// states, and the call record.
#include <gtest/gtest.h>

#include <set>

#include "eng/Audio.h"
#include "eng/host.h"

using eng::Audio;
using State = eng::AudioRecord::State;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void TearDown() override { eng::host::resetAll(); }
    Audio* a = Audio::shared();
};

TEST_F(AudioTest, EffectIdsAreFreshForEveryPlayIncludingMissingFiles) {
    std::set<unsigned> ids;
    // The repeated path and the empty one must each get an id of their own: a set drops
    // duplicates, so a reused id would leave fewer than four entries.
    const char* files[] = {"music/ef_ui_button.mp3", "music/ef_ui_button.mp3", "music/none_such.mp3", ""};
    for (const char* f : files) ids.insert(a->playEffect(f));
    EXPECT_EQ(ids, (std::set<unsigned>{1, 2, 3, 4}));
    a->stopAllEffects();
    a->shutdown();
    EXPECT_EQ(a->playEffect("music/ef_ui_button.mp3"), 5u);   // ids never repeat within a run
    // Four plays, stopAllEffects, shutdown and the fifth play give one line apiece: 4 + 1 + 1 + 1
    // = 7.
    ASSERT_EQ(a->record().lines.size(), 7u);
    EXPECT_EQ(a->record().lines[0], "playEffect music/ef_ui_button.mp3 loop=0 id=1");
    EXPECT_EQ(a->record().lines[2], "playEffect music/none_such.mp3 loop=0 id=3");
}

TEST_F(AudioTest, PauseAndResumeByIdTouchOnlyThatEffect) {
    const unsigned loop = a->playEffect("music/ef_snake_magnet.mp3", true);
    const unsigned once = a->playEffect("music/ef_ui_claim.mp3");
    a->pauseEffect(loop);
    EXPECT_EQ(a->record().effect(loop)->state, State::Paused);
    EXPECT_EQ(a->record().effect(once)->state, State::Playing);
    EXPECT_TRUE(a->record().effect(loop)->loop);

    a->resumeEffect(once);   // not paused: stays playing
    a->resumeEffect(loop);
    EXPECT_TRUE(a->isEffectPlaying(loop));
    a->stopEffect(loop);
    a->resumeEffect(loop);   // a stopped effect does not come back
    EXPECT_EQ(a->record().effect(loop)->state, State::Stopped);
    EXPECT_TRUE(a->isEffectPlaying(once));

    a->stopEffect(999);      // unknown ids are harmless
    a->pauseEffect(999);
    EXPECT_EQ(a->record().effect(999), nullptr);
    EXPECT_EQ(a->record().lines[2], "pauseEffect 1");
    EXPECT_EQ(a->record().lines.back(), "pauseEffect 999");
}

TEST_F(AudioTest, AllEffectsPauseResumeAndStop) {
    const unsigned x = a->playEffect("music/a.mp3");
    const unsigned y = a->playEffect("music/b.mp3");
    a->pauseEffect(y);
    a->pauseAllEffects();
    EXPECT_EQ(a->record().effect(x)->state, State::Paused);
    a->stopEffect(x);
    // Resuming everything also wakes y, which was paused by its own id before the global pause; no
    // memory is kept of who paused it. Only paused effects come back, so x, stopped in between,
    // stays stopped.
    a->resumeAllEffects();
    EXPECT_EQ(a->record().effect(x)->state, State::Stopped);
    EXPECT_EQ(a->record().effect(y)->state, State::Playing);
    a->stopAllEffects();
    EXPECT_FALSE(a->isEffectPlaying(y));
}

TEST_F(AudioTest, BackgroundTrackReplacePauseResumeStop) {
    a->pauseMusic();    // nothing playing: harmless
    a->resumeMusic();
    EXPECT_FALSE(a->isMusicPlaying());
    EXPECT_EQ(a->record().musicState, State::Stopped);

    a->playMusic("music/bg_main.mp3", true);
    a->pauseMusic();
    a->playMusic("music/bg_fruit.mp3", true);   // replaces the paused track and plays
    EXPECT_EQ(a->record().musicPath, "music/bg_fruit.mp3");
    EXPECT_TRUE(a->isMusicPlaying());
    a->pauseMusic();
    EXPECT_FALSE(a->isMusicPlaying());
    a->resumeMusic();
    EXPECT_TRUE(a->isMusicPlaying());
    a->stopMusic(true);
    EXPECT_EQ(a->record().musicPath, "");
    a->resumeMusic();   // a stopped track stays stopped
    EXPECT_FALSE(a->isMusicPlaying());
    EXPECT_EQ(a->record().countLines("playMusic "), 2);
    // The record logs calls, not their results: this last resume changed nothing and still has its
    // line.
    EXPECT_EQ(a->record().lines.back(), "resumeMusic");
}

TEST_F(AudioTest, PreloadsVolumesAndShutdownAreRecorded) {
    a->preloadMusic("music/bg_main.mp3");
    a->preloadEffect("music/ef_ui_button.mp3");
    a->setMusicVolume(0.5f);
    a->setEffectsVolume(0.25f);
    a->playMusic("music/bg_main.mp3", false);
    const unsigned e = a->playEffect("music/ef_ui_button.mp3", true);
    EXPECT_EQ(a->record().preloadedMusic, std::vector<std::string>{"music/bg_main.mp3"});
    EXPECT_EQ(a->record().preloadedEffects, std::vector<std::string>{"music/ef_ui_button.mp3"});
    EXPECT_FLOAT_EQ(a->getMusicVolume(), 0.5f);
    EXPECT_EQ(a->record().lines[2], "setMusicVolume 0.50");

    a->shutdown();
    EXPECT_EQ(a->record().shutdowns, 1);
    EXPECT_FALSE(a->isMusicPlaying());
    EXPECT_FALSE(a->isEffectPlaying(e));
    // Shutdown puts the effects volume back from 0.25 to full.
    EXPECT_FLOAT_EQ(a->getEffectsVolume(), 1.0f);
    a->playMusic("music/bg_main.mp3", true);   // still works after shutdown
    EXPECT_TRUE(a->isMusicPlaying());
}

TEST_F(AudioTest, FullResetClearsTheRecordAndRestartsIds) {
    a->playEffect("music/a.mp3");
    a->playMusic("music/bg.mp3", true);
    // Unlike shutdown, after which ids go on counting, the full reset starts them again at 1. The
    // pointer held by the fixture stays usable across it.
    eng::host::resetAll();
    EXPECT_TRUE(a->record().lines.empty());
    EXPECT_TRUE(a->record().effects.empty());
    EXPECT_FALSE(a->isMusicPlaying());
    EXPECT_EQ(a->playEffect("music/a.mp3"), 1u);
}

TEST_F(AudioTest, ManyEffectsKeepTheLiveOnesAndDropStoppedRecords) {
    const unsigned keep = a->playEffect("music/loop.mp3", true);
    // With the loop, 10001 effects are started, so the bound below holds only if stopped records
    // are dropped. The loop has the oldest id and must survive because it still plays.
    for (int i = 0; i < 10000; ++i) a->stopEffect(a->playEffect("music/x.mp3"));
    EXPECT_TRUE(a->isEffectPlaying(keep));
    EXPECT_LE(a->record().effects.size(), 4097u);
}

}  // namespace
