// The plant-defence game's audio object, as far as the app's loading needs it: its table of 29
// sound files (id 0 the background track, ids 1-28 the effects) and the two preloads the loading
// cover page calls once.
#pragma once

class GameMusic {
public:
    static constexpr int kSoundCount = 29;
    static const char* const musicNames[kSoundCount];

    static GameMusic* getInstance();

    void preloadAll_BGM();   // id 0 as background music
    void preloadAll_EFF();   // ids 1-28 as effects, in id order

private:
    GameMusic() = default;
    GameMusic(const GameMusic&) = delete;
    GameMusic& operator=(const GameMusic&) = delete;
};
