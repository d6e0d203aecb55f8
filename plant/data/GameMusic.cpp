/*
 * Turns game events into sound ids and plays them if the player's switches allow it. The named
 * play methods pick a row of musicNames and end in playBGM() or playEffect(), which check the id
 * and the switch before pathOf() supplies the path. Effects also pass through m_coolDown, which
 * playEffect() arms and update() runs down, so update() has to keep being called or a played
 * effect stays blocked.
 */
#include "plant/data/GameMusic.h"

#include <string>
#include <vector>

#include "eng/Audio.h"
#include "plant/data/FileData.h"

// A sound's id is its position here, and the methods below use those positions as literals, so
// inserting or reordering rows changes which sound they play. The row count must match
// kSoundCount: a missing row would be a null pointer, from which pathOf() cannot build a string.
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

namespace {

// The table as strings, made once: the audio engine takes its paths as strings, and the longer
// names would otherwise be copied to the heap on every play.
const std::string& pathOf(int id) {
    static const std::vector<std::string> kPaths(GameMusic::musicNames, GameMusic::musicNames + GameMusic::kSoundCount);
    // No range check here; both callers have already rejected ids outside the table.
    return kPaths[static_cast<size_t>(id)];
}

// Launch and hit sounds by plant id; the plant of id 3 fires no animated shot and has none.
int shotSound(int plantId, int firstId) {
    // Offsets close the gap left by id 3. Plant 4 has offset 3, so its launch sound is 1 + 3 = 4
    // and its hit sound 6 + 3 = 9, the two plant5 files.
    static const int kOffset[6] = {0, 1, 2, -1, 3, 4};
    if (plantId < 0 || plantId > 5 || kOffset[plantId] < 0) return -1;
    return firstId + kOffset[plantId];
}

}  // namespace

GameMusic::GameMusic() {
    // The array has no initializer in the class, so without this loop the first plays would
    // compare against indeterminate values.
    for (float& c : m_coolDown) c = 0;
}

GameMusic* GameMusic::getInstance() {
    // Lives as long as the process.
    static GameMusic* s_instance = new GameMusic();
    // Both pointers are set before the instance is handed out, so the methods use them without a
    // null test.
    s_instance->m_audio = eng::Audio::shared();
    s_instance->m_fileData = FileData::getInstance();
    return s_instance;
}

void GameMusic::preloadAll_BGM() { m_audio->preloadMusic(musicNames[0]); }

void GameMusic::preloadAll_EFF() {
    for (int id = 1; id < kSoundCount; ++id) m_audio->preloadEffect(musicNames[id]);
}

void GameMusic::update(float dt) {
    // A timer stops once it is at or below zero and may rest slightly negative, which is why
    // playEffect() tests for > 0.
    for (float& c : m_coolDown)
        if (c > 0) c -= dt;
}

void GameMusic::playBGM(int id, bool loop) {
    // The switch is consulted only when a track starts; turning music off does not silence a
    // running one, which takes stopBgMusic().
    if (id < 0 || id >= kSoundCount || !m_fileData->getIsOpenMusic()) return;
    m_audio->playMusic(pathOf(id), loop);
}

void GameMusic::playBgMusic() { playBGM(0, true); }

void GameMusic::playMenuLayerMusic() { playBGM(0, true); }

void GameMusic::stopBgMusic() { m_audio->stopMusic(); }

int GameMusic::playEffect(int id, bool loop) {
    if (id < 0 || id >= kSoundCount || !m_fileData->getIsOpenMusicEffect()) return -1;
    // A looping request ignores the cool-down, yet still arms it for the one-shot plays that
    // follow.
    if (m_coolDown[id] > 0 && !loop) return -1;
    m_coolDown[id] = kCoolDown;
    // The result is the engine's own handle as an int, while -1 means that nothing was started.
    return static_cast<int>(m_audio->playEffect(pathOf(id), loop, 1.0f, 0.0f, 1.0f));
}

int GameMusic::playLanchBulletEffectMusic(int plantId) {
    const int id = shotSound(plantId, 1);
    return id < 0 ? -1 : playEffect(id, false);
}

int GameMusic::playHitEffectMusic(int plantId) {
    const int id = shotSound(plantId, 6);
    return id < 0 ? -1 : playEffect(id, false);
}

// Types 1-4 share one attack sound and types 5 and 6 another; other types stay silent.
int GameMusic::playZombiesAttackMusic(int type) {
    if (type >= 1 && type <= 4) return playEffect(13, false);
    if (type == 5 || type == 6) return playEffect(14, false);
    return -1;
}

int GameMusic::playChoosePlantMusic() { return playEffect(11, false); }
int GameMusic::playPutPlantMusic() { return playEffect(12, false); }
int GameMusic::playCreateSunEffectMusic() { return playEffect(15, false); }
int GameMusic::playBoomMusicEffectMusic() { return playEffect(17, false); }
int GameMusic::playGameLayerEffectMusic() { return playEffect(18, false); }
int GameMusic::playUpgradeEffectMusic() { return playEffect(19, false); }
int GameMusic::playTheLastWaveMusic() { return playEffect(20, false); }
int GameMusic::playCompleteEffectMusic() { return playEffect(21, false); }
int GameMusic::playFailEffectMusic() { return playEffect(22, false); }
// Only kind 2 selects the second button sound; every other value falls back to the first.
int GameMusic::playButtonEffectMusic(int kind) { return playEffect(kind == 2 ? 24 : 23, false); }
