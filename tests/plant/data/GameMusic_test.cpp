// The plant game's sounds: preloads, the per-id cool-down, the two switches of the save data and
// the named wrappers' sound ids.
#include "eng/Audio.h"
#include "plant/PlantTestSupport.h"
#include "plant/data/FileData.h"
#include "plant/data/GameMusic.h"

namespace {

// Plays sounds through GameMusic and reads back what reached the engine's audio record, so nothing
// has to be heard. A play passes the switch in FileData and the cool-down of its id before it is
// recorded, and a refused one returns -1. Cool-downs run down only through update(), which the
// tests call by hand, so the time between two plays is exact.
class GameMusicTest : public planttest::PlantFixture {
protected:
    GameMusic* gm = GameMusic::getInstance();
    const eng::AudioRecord& rec() { return eng::Audio::shared()->record(); }
    // Calling back() on an empty list is undefined, so a record without effects answers with an
    // empty string.
    std::string lastEffect() { return rec().effects.empty() ? "" : rec().effects.back().path; }
    // Lets every cool-down run out.
    void later() { gm->update(1.0f); }
};

TEST_F(GameMusicTest, PreloadsTheTrackThenTheEffectsInIdOrder) {
    gm->preloadAll_BGM();
    gm->preloadAll_EFF();
    ASSERT_EQ(rec().preloadedMusic, std::vector<std::string>{"music/bgmusic.mp3"});
    ASSERT_EQ(rec().preloadedEffects.size(), 28u);
    // Effect ids start at 1 while the record counts from 0, so id 1 is found in slot 0 and id 28
    // in slot 27. Entry 0 of musicNames is not among the effects.
    for (int id = 1; id < 29; ++id) EXPECT_EQ(rec().preloadedEffects[id - 1], GameMusic::musicNames[id]);
    EXPECT_EQ(rec().preloadedEffects.back(), "music/line_zomb_hit.mp3");
}

TEST_F(GameMusicTest, AnEffectSoundsOncePerCoolDown) {
    const int first = gm->playCreateSunEffectMusic();
    EXPECT_GT(first, 0);
    EXPECT_EQ(gm->playCreateSunEffectMusic(), -1);   // the same frame
    EXPECT_GT(gm->playPutPlantMusic(), 0);           // another id has its own cool-down
    // 0.06 s leaves part of the 0.1 s cool-down, so the next play is still refused. The refusal
    // must not restart the clock, because 0.06 + 0.05 = 0.11 s is then enough.
    gm->update(0.06f);
    EXPECT_EQ(gm->playCreateSunEffectMusic(), -1);
    gm->update(0.05f);                               // past 0.1 s
    EXPECT_GT(gm->playCreateSunEffectMusic(), first);
    // Four plays were asked for and two passed; the refused ones leave no line in the record.
    EXPECT_EQ(rec().countLines("playEffect music/produce.mp3"), 2);
    // A looping play ignores the cool-down.
    EXPECT_GT(gm->playEffect(15, true), 0);
    // The cool-down may fall below zero; it only matters while above it.
    gm->update(5.0f);
    // update() keeps subtracting without stopping at 0, so code that reads the cool-down has to
    // treat every value up to 0 as ready.
    EXPECT_LT(gm->getCoolDown(15), 0.0f);
    EXPECT_GT(gm->playEffect(15, false), 0);
}

TEST_F(GameMusicTest, SwitchesAreReadAtEveryPlay) {
    FileData* fd = FileData::getInstance();
    // The members are written directly, which takes effect on the next call because GameMusic
    // looks at the switch each time it plays.
    fd->m_isOpenMusicEffect = false;
    EXPECT_EQ(gm->playButtonEffectMusic(0), -1);
    EXPECT_EQ(gm->playEffect(25, false), -1);
    // A play refused by the switch must not start a cool-down. Otherwise the click after switching
    // the effects back on, with no update() in between, would be silent.
    EXPECT_EQ(gm->getCoolDown(23), 0.0f);   // untouched
    EXPECT_TRUE(rec().effects.empty());
    fd->m_isOpenMusicEffect = true;
    EXPECT_GT(gm->playButtonEffectMusic(0), 0);

    fd->m_isOpenMusic = false;
    gm->playBgMusic();
    // An empty path shows that no track was started while the music switch was off.
    EXPECT_EQ(rec().musicPath, "");
    fd->m_isOpenMusic = true;
    gm->playMenuLayerMusic();
    EXPECT_EQ(rec().musicPath, "music/bgmusic.mp3");
    EXPECT_TRUE(rec().musicLoop);
    fd->m_isOpenMusic = false;   // switching off does not stop the track
    EXPECT_EQ(rec().musicState, eng::AudioRecord::State::Playing);
    // Stopping works with the switch off; the switch guards the start of the track only.
    gm->stopBgMusic();
    EXPECT_EQ(rec().musicState, eng::AudioRecord::State::Stopped);
}

TEST_F(GameMusicTest, WrappersPlayTheirSounds) {
    struct Case {
        const char* what;
        // A plain function pointer taking the GameMusic, so wrappers with different arguments fit
        // one table; each lambda fixes its own argument.
        int (*play)(GameMusic*);
        const char* file;   // null: plays nothing
    };
    const Case cases[] = {
        {"launch 0", [](GameMusic* g) { return g->playLanchBulletEffectMusic(0); }, "music/plant1_lizi1.mp3"},
        {"launch 2", [](GameMusic* g) { return g->playLanchBulletEffectMusic(2); }, "music/plant3_lizi1.mp3"},
        {"launch 3", [](GameMusic* g) { return g->playLanchBulletEffectMusic(3); }, nullptr},
        {"launch 4", [](GameMusic* g) { return g->playLanchBulletEffectMusic(4); }, "music/plant5_lizi1.mp3"},
        {"launch 5", [](GameMusic* g) { return g->playLanchBulletEffectMusic(5); }, "music/plant6_lizi1.mp3"},
        {"launch -1", [](GameMusic* g) { return g->playLanchBulletEffectMusic(-1); }, nullptr},
        {"hit 1", [](GameMusic* g) { return g->playHitEffectMusic(1); }, "music/plant2_lizi2.mp3"},
        {"hit 3", [](GameMusic* g) { return g->playHitEffectMusic(3); }, nullptr},
        {"hit 5", [](GameMusic* g) { return g->playHitEffectMusic(5); }, "music/plant6_lizi2.mp3"},
        {"hit 6", [](GameMusic* g) { return g->playHitEffectMusic(6); }, nullptr},
        {"bite 1", [](GameMusic* g) { return g->playZombiesAttackMusic(1); }, "music/zob_attack1.mp3"},
        {"bite 4", [](GameMusic* g) { return g->playZombiesAttackMusic(4); }, "music/zob_attack1.mp3"},
        {"bite 6", [](GameMusic* g) { return g->playZombiesAttackMusic(6); }, "music/zob_attack2.mp3"},
        {"bite 0", [](GameMusic* g) { return g->playZombiesAttackMusic(0); }, nullptr},
        {"bite 7", [](GameMusic* g) { return g->playZombiesAttackMusic(7); }, nullptr},
        {"choose", [](GameMusic* g) { return g->playChoosePlantMusic(); }, "music/plant_up.mp3"},
        {"put", [](GameMusic* g) { return g->playPutPlantMusic(); }, "music/plant_down.mp3"},
        {"boom", [](GameMusic* g) { return g->playBoomMusicEffectMusic(); }, "music/explode.mp3"},
        {"start", [](GameMusic* g) { return g->playGameLayerEffectMusic(); }, "music/offensive.mp3"},
        {"upgrade", [](GameMusic* g) { return g->playUpgradeEffectMusic(); }, "music/levelup.mp3"},
        {"last wave", [](GameMusic* g) { return g->playTheLastWaveMusic(); }, "music/host.mp3"},
        {"complete", [](GameMusic* g) { return g->playCompleteEffectMusic(); }, "music/bg_win.mp3"},
        {"fail", [](GameMusic* g) { return g->playFailEffectMusic(); }, "music/bg_lose.mp3"},
        {"button 0", [](GameMusic* g) { return g->playButtonEffectMusic(0); }, "music/anniu.mp3"},
        {"button 1", [](GameMusic* g) { return g->playButtonEffectMusic(1); }, "music/anniu.mp3"},
        {"button 2", [](GameMusic* g) { return g->playButtonEffectMusic(2); }, "music/anniu2.mp3"},
        {"id 29", [](GameMusic* g) { return g->playEffect(29, false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neighbouring cases can share a sound, such as button 0 and button 1. Without running the
        // cool-downs out, the second would be refused and its case would fail.
        later();
        const size_t before = rec().effects.size();
        const int id = c.play(gm);
        if (c.file) {
            EXPECT_GT(id, 0);
            // Checked with ASSERT because the lines below read the last entry, which would belong
            // to an earlier case if nothing had been added.
            ASSERT_EQ(rec().effects.size(), before + 1);
            EXPECT_EQ(lastEffect(), c.file);
            EXPECT_FALSE(rec().effects.back().loop);
        } else {
            // A silent case needs both checks: the id must be -1, and the count must stand still.
            // The last path can't tell, as it still names the sound of an earlier case.
            EXPECT_EQ(id, -1);
            EXPECT_EQ(rec().effects.size(), before);
        }
    }
}

}  // namespace
