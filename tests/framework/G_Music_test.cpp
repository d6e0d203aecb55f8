// Audio: the per-effect replay guard, the music and effects switches, the index range, preloads,
// window focus and shutdown.
#include "framework/G_Music.h"

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "eng/Audio.h"
#include "framework/G_SharedPool.h"
#include "framework/SdkNatives.h"

using namespace Y_Arcade;
using State = eng::AudioRecord::State;

namespace {

const eng::AudioRecord& rec() { return eng::Audio::shared()->record(); }
// An id the record does not hold also reads as Stopped, so a check for Stopped passes for a halted
// effect and for one with no entry.
State effectState(int id) {
    const auto* e = rec().effect(static_cast<unsigned>(id));
    return e ? e->state : State::Stopped;
}

}  // namespace

using MusicTest = sdktest::SdkFixture;

// Each case plays one effect, runs ticksBetween updates of 0.02 s and plays the second. Four
// updates make 0.08 s and the repeat is refused; five make 0.1 s and it plays. The guard belongs
// to one effect, so a different one gets through in the same frame.
TEST_F(MusicTest, ReplayGuardSuppressesBurstsOfOneEffect) {
    struct Case {
        const char* name;
        int first, second;
        bool loopSecond;
        int ticksBetween;   // main-tick updates of 0.02 s between the plays
        bool secondPlays;
    } cases[] = {
        {"same frame", MUSIC_EF_UI_BUTTON, MUSIC_EF_UI_BUTTON, false, 0, false},
        {"0.08 s later", MUSIC_EF_UI_BUTTON, MUSIC_EF_UI_BUTTON, false, 4, false},
        {"0.1 s later", MUSIC_EF_UI_BUTTON, MUSIC_EF_UI_BUTTON, false, 5, true},
        {"looping ignores the guard", MUSIC_EF_UI_BUTTON, MUSIC_EF_UI_BUTTON, true, 0, true},
        {"another effect", MUSIC_EF_UI_BUTTON, MUSIC_EF_FRUIT_00, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        G_Music* music = G_Music::getShared();
        // The shared G_Music carries its guards from case to case. Ten updates make 0.2 s, twice
        // the wait that lets a repeat through, so the previous case cannot refuse this case's
        // first play.
        for (int i = 0; i < 10; ++i) music->update(0.02f);   // clear earlier guards
        const int id = music->play_EF(c.first, false);
        EXPECT_GT(id, 0);
        EXPECT_EQ(rec().effect(id)->path, G_Music::getPath(c.first));
        for (int i = 0; i < c.ticksBetween; ++i) music->update(0.02f);
        const int id2 = music->play_EF(c.second, c.loopSecond);
        EXPECT_EQ(id2 > 0, c.secondPlays);
        if (!c.secondPlays) {
            EXPECT_EQ(id2, -1);
        }
    }
    EXPECT_EQ(G_Music::getPath(MUSIC_EF_UI_BUTTON), "music/ef_ui_button.mp3");
    EXPECT_EQ(G_Music::getPath(MUSIC_EF_DIFF_TIME), "music/ef_diff_time.mp3");
    EXPECT_STREQ(G_Music::getName(MUSIC_EF_SNAKE_VIRUS_SPILT), "ef_snake_virus_spilt");
}

TEST_F(MusicTest, MusicSwitchPausesAndResumesTheCurrentTrack) {
    G_Music* music = G_Music::getShared();
    // A track asked for while music is off is still handed to the engine, looped, and left paused.
    // That is why the switch alone can bring it to Playing without another play_BG.
    music->setOpened_BG(false);
    music->play_BG(MUSIC_BG_FRUIT, true);
    EXPECT_EQ(rec().musicPath, "music/bg_fruit.mp3");
    EXPECT_TRUE(rec().musicLoop);
    EXPECT_EQ(rec().musicState, State::Paused);
    music->swapOpened_BG();
    EXPECT_TRUE(music->isOpened_BG());
    EXPECT_EQ(rec().musicState, State::Playing);

    // The record keeps adding lines, so the checks compare with the count taken here instead of a
    // fixed number.
    const int plays = rec().countLines("playMusic");
    music->play_BG(MUSIC_BG_FRUIT, true);   // the current track: nothing
    EXPECT_EQ(rec().countLines("playMusic"), plays);
    // Stopping sets m_curBG back to -1. Without that the next call for the same track would count
    // as the current one and do nothing.
    music->stop_BG(false);
    EXPECT_EQ(music->m_curBG, -1);
    music->play_BG(MUSIC_BG_FRUIT, true);   // plays again after a stop
    EXPECT_EQ(rec().countLines("playMusic"), plays + 1);
    EXPECT_EQ(rec().musicState, State::Playing);
}

TEST_F(MusicTest, EffectsSwitchStopsEffectsAndRefusesPlays) {
    G_Music* music = G_Music::getShared();
    // A looping effect does not end by itself, so the Stopped state below comes from the switch.
    const int loop = music->play_EF(MUSIC_EF_CAR_SPEED1, true);
    ASSERT_GT(loop, 0);
    music->swapOpened_EF();
    EXPECT_FALSE(music->isOpened_EF());
    EXPECT_EQ(effectState(loop), State::Stopped);
    EXPECT_EQ(music->play_EF(MUSIC_EF_UI_CLAIM, false), -1);
    music->setOpened_EF(true);
    // No update runs after the refused play of this same effect, so its success also shows that a
    // refused play does not start the guard.
    const int id = music->play_EF(MUSIC_EF_UI_CLAIM, false);
    EXPECT_GT(id, 0);
    music->stop_EF(id);
    EXPECT_EQ(effectState(id), State::Stopped);
}

TEST_F(MusicTest, IndicesOutsideTheTablePlayNothing) {
    G_Music* music = G_Music::getShared();
    music->play_BG(MUSIC_BG_MAIN, true);
    // The preload test counts 12 tracks and 149 effects, 161 entries from index 0, so 161 is the
    // first index past the end and -1 the last before the start.
    for (int bad : {-1, 161, 1000}) {
        SCOPED_TRACE(bad);
        // An unchanged line count shows that the bad index never reached the engine. The looping
        // play is tried as well because it skips the replay guard, yet it must still respect the
        // range.
        const size_t lines = rec().lines.size();
        EXPECT_EQ(music->play_EF(bad, false), -1);
        EXPECT_EQ(music->play_EF(bad, true), -1);
        music->play_BG(bad, true);
        EXPECT_EQ(rec().lines.size(), lines);
        EXPECT_EQ(music->m_curBG, MUSIC_BG_MAIN);
        EXPECT_EQ(G_Music::getName(bad), nullptr);
    }
}

TEST_F(MusicTest, PreloadsEveryTrackAndEffectInIndexOrder) {
    G_Music* music = G_Music::getShared();
    music->prepareLoad_BG();
    music->prepareLoad_EF();
    ASSERT_EQ(rec().preloadedMusic.size(), 12u);
    ASSERT_EQ(rec().preloadedEffects.size(), 149u);
    EXPECT_EQ(rec().preloadedMusic.front(), "music/bg_main.mp3");
    EXPECT_EQ(rec().preloadedMusic.back(), "music/bg_diff.mp3");
    EXPECT_EQ(rec().preloadedEffects.front(), "music/ef_ui_box_appear.mp3");
    // The effects follow the 12 tracks in the table, so table index 62 sits at position 50 of the
    // effects list.
    EXPECT_EQ(rec().preloadedEffects[62 - 12], "music/ef_fruit_03.mp3");
    EXPECT_EQ(rec().preloadedEffects.back(), "music/ef_diff_time.mp3");
}

TEST_F(MusicTest, RegainedFocusResumesOnlySwitchedOnChannels) {
    G_Music* music = G_Music::getShared();
    music->play_BG(MUSIC_BG_MAIN, true);
    const int ef = music->play_EF(MUSIC_EF_CAR_SPEED1, true);

    sms_windowFocusChanged(0);
    eng::host::step(1);
    EXPECT_EQ(rec().musicState, State::Paused);
    EXPECT_EQ(effectState(ef), State::Paused);
    sms_windowFocusChanged(1);
    eng::host::step(1);
    EXPECT_EQ(rec().musicState, State::Playing);
    EXPECT_EQ(effectState(ef), State::Playing);

    music->setOpened_BG(false);   // the player switched music off
    // Focus is lost and regained before a single frame. The effect plays on afterwards, while the
    // music stays paused because its own switch is off, not because of the focus.
    sms_windowFocusChanged(0);
    sms_windowFocusChanged(1);
    eng::host::step(1);
    EXPECT_EQ(rec().musicState, State::Paused);
    EXPECT_EQ(effectState(ef), State::Playing);
}

TEST_F(MusicTest, FreeingThroughThePoolShutsTheAudioEngineDown) {
    // Creates the shared object if there is none yet, so the pool has something to free. The
    // shutdown count is compared with its earlier value, and the static pointer must end up null
    // so that nobody gets the freed object.
    G_Music::getShared();
    const int before = rec().shutdowns;
    G_SharedPool::releaseShared();
    EXPECT_EQ(rec().shutdowns, before + 1);
    EXPECT_EQ(G_Music::s_pShared, nullptr);
}
