/*
 * Holds the table of sound file names and passes them to the shared audio object for preloading,
 * the first as music and the others as effects.
 */
#include "plant/GameMusic.h"

#include "eng/Audio.h"

// The position in this table is the sound's id, so an entry put in the middle shifts the ids after
// it. With fewer names than kSoundCount the array would still compile, ending in null pointers
// that preloadAll_EFF would pass on.
const char* const GameMusic::musicNames[GameMusic::kSoundCount] = {
    "music/bgmusic.mp3",       "music/plant1_lizi1.mp3", "music/plant2_lizi1.mp3",   "music/plant3_lizi1.mp3",
    "music/plant5_lizi1.mp3",  "music/plant6_lizi1.mp3", "music/plant1_lizi2.mp3",   "music/plant2_lizi2.mp3",
    "music/plant3_lizi2.mp3",  "music/plant5_lizi2.mp3", "music/plant6_lizi2.mp3",   "music/plant_up.mp3",
    "music/plant_down.mp3",    "music/zob_attack1.mp3",  "music/zob_attack2.mp3",    "music/produce.mp3",
    "music/sun.mp3",           "music/explode.mp3",      "music/offensive.mp3",      "music/levelup.mp3",
    "music/host.mp3",          "music/bg_win.mp3",       "music/bg_lose.mp3",        "music/anniu.mp3",
    "music/anniu2.mp3",        "music/line_collect.mp3", "music/line_loot.mp3",      "music/line_zomb_die.mp3",
    "music/line_zomb_hit.mp3",
};

GameMusic* GameMusic::getInstance() {
    // Lives as long as the process.
    static GameMusic* s_instance = new GameMusic();
    return s_instance;
}

void GameMusic::preloadAll_BGM() { eng::Audio::shared()->preloadMusic(musicNames[0]); }

// Starts at 1 because entry 0 is the music track.
void GameMusic::preloadAll_EFF() {
    for (int id = 1; id < kSoundCount; ++id) eng::Audio::shared()->preloadEffect(musicNames[id]);
}
