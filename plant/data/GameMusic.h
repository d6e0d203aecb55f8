// The plant-defence game's sounds: its own table of 29 files (id 0 the background track, ids 1-28
// the effects), played through the engine's audio engine under the plant game's own music and
// effect switches (kept in FileData and read at every play). Every effect has a replay cool-down
// of 0.1 s per sound id, counted down by update(), which the running plant scene calls every frame,
// so a burst of identical events in one frame sounds once. A process-wide singleton, created by
// the app's loading cover, which also preloads every file.
//
// Decisions of this file:
// - A sound id outside 0-28 plays nothing (-1).
#pragma once

namespace eng {
class Audio;
}
class FileData;

class GameMusic {
public:
    static constexpr int kSoundCount = 29;
    static constexpr float kCoolDown = 0.1f;
    static const char* const musicNames[kSoundCount];

    // Binds the instance again to the audio engine and the save data on every call.
    static GameMusic* getInstance();

    void preloadAll_BGM();   // id 0 as background music
    void preloadAll_EFF();   // ids 1-28 as effects, in id order
    void update(float dt);

    void playBGM(int id, bool loop);
    void playBgMusic();
    void playMenuLayerMusic();
    void stopBgMusic();
    int playEffect(int id, bool loop);

    int playLanchBulletEffectMusic(int plantId);
    int playHitEffectMusic(int plantId);
    int playZombiesAttackMusic(int type);
    int playChoosePlantMusic();
    int playPutPlantMusic();
    int playCreateSunEffectMusic();
    int playBoomMusicEffectMusic();
    int playGameLayerEffectMusic();
    int playUpgradeEffectMusic();
    int playTheLastWaveMusic();
    int playCompleteEffectMusic();
    int playFailEffectMusic();
    int playButtonEffectMusic(int kind);

    float getCoolDown(int id) const { return id >= 0 && id < kSoundCount ? m_coolDown[id] : 0.0f; }

private:
    GameMusic();
    GameMusic(const GameMusic&) = delete;
    GameMusic& operator=(const GameMusic&) = delete;

    FileData* m_fileData = nullptr;
    eng::Audio* m_audio = nullptr;
    float m_coolDown[kSoundCount];
};
