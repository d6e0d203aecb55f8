// The audio singleton: one background track at a time and any number of short effects, chosen by
// MUSIC_INDEX (file "music/" + name + ".mp3"; 0-11 background tracks, 12-160 effects), with a music
// switch, an effects switch and a 0.1 s replay guard per effect so that a burst of the same effect
// sounds once per guard time. A thin layer over eng::Audio; main thread only.
//
// Decisions of this file:
// - An index outside 0-160 plays nothing: play_EF returns -1, play_BG leaves everything as it was.
// - On regaining window focus (resumeOnFocus) only the switched-on channels resume.
#pragma once
#include "framework/Export.h"

#include <string>

#include "framework/G_SharedClass.h"

namespace Y_Arcade {

// The values index the name list, the path table and the replay guards, so they must run from 0
// without gaps and in the order of kNames. Background tracks come first and effects after them; a
// new track in the first block shifts every later value and needs kBgCnt raised as well.
enum MUSIC_INDEX {
    MUSIC_BG_MAIN = 0,
    MUSIC_BG_SNAKE = 1,
    MUSIC_BG_SNAKE0 = 2,
    MUSIC_BG_SNAKE1 = 3,
    MUSIC_BG_SNAKE2 = 4,
    MUSIC_BG_SNAKE3 = 5,
    MUSIC_BG_SWORD = 6,
    MUSIC_BG_FRUIT = 7,
    MUSIC_BG_KNIFE = 8,
    MUSIC_BG_PAIR = 9,
    MUSIC_BG_CAR = 10,
    MUSIC_BG_DIFF = 11,
    // The first effect: its value must equal kBgCnt, where prepareLoad_BG stops and prepareLoad_EF
    // begins.
    MUSIC_EF_UI_BOX_APPEAR = 12,
    MUSIC_EF_UI_BOX_OPEN = 13,
    MUSIC_EF_UI_BUTTON = 14,
    MUSIC_EF_UI_CLAIM = 15,
    MUSIC_EF_UI_COMPLETE = 16,
    MUSIC_EF_UI_CONTIUNE = 17,
    MUSIC_EF_UI_CONTIUNE_TIMER = 18,
    MUSIC_EF_UI_GOLD_APPEAR = 19,
    MUSIC_EF_UI_GOLD_OVER = 20,
    MUSIC_EF_UI_REWARD = 21,
    MUSIC_EF_UI_STATISTIC = 22,
    MUSIC_EF_UI_SWITCH = 23,
    MUSIC_EF_UI_UNLOCK = 24,
    MUSIC_EF_UI_VIP_UPGRADE = 25,
    MUSIC_EF_SNAKE_BOX_HIT = 26,
    MUSIC_EF_SNAKE_BOX_OPEN = 27,
    MUSIC_EF_SNAKE_EAT = 28,
    MUSIC_EF_SNAKE_GROWTH = 29,
    MUSIC_EF_SNAKE_KILL = 30,
    MUSIC_EF_SNAKE_LIST = 31,
    MUSIC_EF_SNAKE_MAGNET = 32,
    MUSIC_EF_SNAKE_SHIELD = 33,
    MUSIC_EF_SNAKE_SOUND1 = 34,
    MUSIC_EF_SNAKE_SOUND2 = 35,
    MUSIC_EF_SNAKE_SOUND3 = 36,
    MUSIC_EF_SNAKE_SOUND4 = 37,
    MUSIC_EF_SNAKE_SOUND5 = 38,
    MUSIC_EF_SNAKE_SPEED = 39,
    MUSIC_EF_SNAKE_STATISTIC = 40,
    MUSIC_EF_SNAKE_VIRUS_DIE0 = 41,
    MUSIC_EF_SNAKE_VIRUS_DIE1 = 42,
    MUSIC_EF_SNAKE_VIRUS_HIT = 43,
    MUSIC_EF_SNAKE_VIRUS_SPILT = 44,
    MUSIC_EF_SNAKE_WARN = 45,
    MUSIC_EF_SNAKE_KILL1 = 46,
    MUSIC_EF_SNAKE_KILL2 = 47,
    MUSIC_EF_SNAKE_KILL3 = 48,
    MUSIC_EF_SNAKE_KILL4 = 49,
    MUSIC_EF_SNAKE_KILL5 = 50,
    MUSIC_EF_SNAKE_KILL10 = 51,
    MUSIC_EF_SNAKE_KILL15 = 52,
    MUSIC_EF_SNAKE_KILL20 = 53,
    MUSIC_EF_SNAKE_KILL25 = 54,
    MUSIC_EF_SNAKE_SKILL1 = 55,
    MUSIC_EF_SNAKE_SKILL2 = 56,
    MUSIC_EF_SWORD_KILL = 57,
    MUSIC_EF_SWORD_STATISTIC = 58,
    MUSIC_EF_FRUIT_00 = 59,
    MUSIC_EF_FRUIT_01 = 60,
    MUSIC_EF_FRUIT_02 = 61,
    MUSIC_EF_FRUIT_03 = 62,
    MUSIC_EF_FRUIT_04 = 63,
    MUSIC_EF_FRUIT_05 = 64,
    MUSIC_EF_FRUIT_06 = 65,
    MUSIC_EF_FRUIT_07 = 66,
    MUSIC_EF_FRUIT_08 = 67,
    MUSIC_EF_FRUIT_09 = 68,
    MUSIC_EF_FRUIT_10 = 69,
    MUSIC_EF_FRUIT_BLITZ = 70,
    MUSIC_EF_FRUIT_BLITZ_END = 71,
    MUSIC_EF_FRUIT_BLITZ1 = 72,
    MUSIC_EF_FRUIT_BLITZ2 = 73,
    MUSIC_EF_FRUIT_BLITZ3 = 74,
    MUSIC_EF_FRUIT_BLITZ4 = 75,
    MUSIC_EF_FRUIT_BLITZ5 = 76,
    MUSIC_EF_FRUIT_BLITZ6 = 77,
    MUSIC_EF_FRUIT_BOOM0 = 78,
    MUSIC_EF_FRUIT_BOOM1 = 79,
    MUSIC_EF_FRUIT_COMBO1 = 80,
    MUSIC_EF_FRUIT_COMBO2 = 81,
    MUSIC_EF_FRUIT_COMBO3 = 82,
    MUSIC_EF_FRUIT_COMBO4 = 83,
    MUSIC_EF_FRUIT_COMBO5 = 84,
    MUSIC_EF_FRUIT_COMBO6 = 85,
    MUSIC_EF_FRUIT_CRAZY = 86,
    MUSIC_EF_FRUIT_CRIT = 87,
    MUSIC_EF_FRUIT_FREEZE = 88,
    MUSIC_EF_FRUIT_LIGTH1 = 89,
    MUSIC_EF_FRUIT_LIGTH2 = 90,
    MUSIC_EF_FRUIT_LIGTH3 = 91,
    MUSIC_EF_FRUIT_LIGTH4 = 92,
    MUSIC_EF_FRUIT_LIGTH5 = 93,
    MUSIC_EF_FRUIT_LIGTH6 = 94,
    MUSIC_EF_FRUIT_OVER = 95,
    MUSIC_EF_FRUIT_PRO = 96,
    MUSIC_EF_FRUIT_SCORE0 = 97,
    MUSIC_EF_FRUIT_SCORE1 = 98,
    MUSIC_EF_FRUIT_START = 99,
    MUSIC_EF_FRUIT_STATISTIC = 100,
    MUSIC_EF_FRUIT_THROW = 101,
    MUSIC_EF_FRUIT_THROW_BOMB = 102,
    MUSIC_EF_FRUIT_TIME = 103,
    MUSIC_EF_FRUIT_TIME_END = 104,
    MUSIC_EF_FRUIT_X2 = 105,
    MUSIC_EF_KNIFE_ERRORHIT = 106,
    MUSIC_EF_KNIFE_FRUIT1 = 107,
    MUSIC_EF_KNIFE_FRUIT2 = 108,
    MUSIC_EF_KNIFE_FRUIT3 = 109,
    MUSIC_EF_KNIFE_HIT_LAST = 110,
    MUSIC_EF_KNIFE_HIT_LAST_BOSS = 111,
    MUSIC_EF_KNIFE_PASS_BOSS = 112,
    MUSIC_EF_KNIFE_START = 113,
    MUSIC_EF_KNIFE_START_BOSS = 114,
    MUSIC_EF_KNIFE_STATISTIC = 115,
    MUSIC_EF_KNIFE_TARGET0_1 = 116,
    MUSIC_EF_KNIFE_TARGET0_2 = 117,
    MUSIC_EF_KNIFE_TARGET0_3 = 118,
    MUSIC_EF_KNIFE_TARGET1_1 = 119,
    MUSIC_EF_KNIFE_TARGET1_2 = 120,
    MUSIC_EF_KNIFE_TARGET1_3 = 121,
    MUSIC_EF_KNIFE_TARGET2_1 = 122,
    MUSIC_EF_KNIFE_TARGET2_2 = 123,
    MUSIC_EF_KNIFE_TARGET2_3 = 124,
    MUSIC_EF_KNIFE_TARGET3_1 = 125,
    MUSIC_EF_KNIFE_TARGET3_2 = 126,
    MUSIC_EF_KNIFE_TARGET3_3 = 127,
    MUSIC_EF_KNIFE_TARGET4_1 = 128,
    MUSIC_EF_KNIFE_TARGET4_2 = 129,
    MUSIC_EF_KNIFE_TARGET4_3 = 130,
    MUSIC_EF_KNIFE_TARGET5_1 = 131,
    MUSIC_EF_KNIFE_TARGET5_2 = 132,
    MUSIC_EF_KNIFE_TARGET5_3 = 133,
    MUSIC_EF_KNIFE_THROW_1 = 134,
    MUSIC_EF_KNIFE_THROW_2 = 135,
    MUSIC_EF_KNIFE_THROW_3 = 136,
    MUSIC_EF_PAIR_COMBO1 = 137,
    MUSIC_EF_PAIR_COMBO2 = 138,
    MUSIC_EF_PAIR_COMBO3 = 139,
    MUSIC_EF_PAIR_COMBO4 = 140,
    MUSIC_EF_PAIR_PAIRING = 141,
    MUSIC_EF_PAIR_PRO = 142,
    MUSIC_EF_PAIR_REWARD = 143,
    MUSIC_EF_PAIR_SELECT = 144,
    MUSIC_EF_PAIR_SP_APPEAR = 145,
    MUSIC_EF_PAIR_SP_DIAMOND = 146,
    MUSIC_EF_PAIR_SP_TIME = 147,
    MUSIC_EF_PAIR_START = 148,
    MUSIC_EF_PAIR_STATISTIC = 149,
    MUSIC_EF_PAIR_TIME = 150,
    MUSIC_EF_PAIR_TIME_END = 151,
    MUSIC_EF_CAR_BOOM = 152,
    MUSIC_EF_CAR_ENEMY_APPEAR = 153,
    MUSIC_EF_CAR_GETICON = 154,
    MUSIC_EF_CAR_SPEED1 = 155,
    MUSIC_EF_CAR_SPEED2 = 156,
    MUSIC_EF_DIFF_FALSE = 157,
    MUSIC_EF_DIFF_TRUE = 158,
    MUSIC_EF_DIFF_FINISH = 159,
    MUSIC_EF_DIFF_TIME = 160,
    // One past the last index (160 + 1), used as the array size and as the upper bound of the
    // range check. It has to stay last and be raised with each entry added.
    MUSIC_CNT = 161
};

// Holds the switches, the current track and the replay guards, while the sounding itself is left
// to eng::Audio. The constructor is private, so instances come from getShared.
class TAZZLE_EXPORT G_Music : public G_SharedClass {
public:
    // Only the preloading splits on this number; play_BG and play_EF accept any valid index and do
    // not check which block it belongs to.
    static constexpr int kBgCnt = 12;            // indices 0-11 are background tracks
    // Measured in the dt given to update, not in real time, so guards stand still while update is
    // not called.
    static constexpr float kReplayGuard = 0.1f;  // seconds before an effect may start again

    static G_Music* getShared();
    ~G_Music() override;

    // Does nothing when index is already the current track. With the music switch off the track is
    // still loaded and remembered, but paused.
    void play_BG(int index, bool loop);
    // Clears the current track whether or not one was playing; release is handed on to eng::Audio.
    void stop_BG(bool release);
    // Pauses or resumes without touching m_curBG, so the choice of track survives the switch.
    void setOpened_BG(bool on);
    void swapOpened_BG();
    bool isOpened_BG() const { return m_openBG; }

    // Returns the id to give to stop_EF, or -1 when the effects switch is off, the index is
    // invalid or a one-shot effect is still guarded. A looping effect needs its id kept, as it is
    // otherwise ended only by stopping all effects.
    int play_EF(int index, bool loop);
    void stop_EF(int soundId);
    void stopAll_EF();
    // Switching off also stops what is sounding; switching on starts nothing by itself.
    void setOpened_EF(bool on);
    void swapOpened_EF();
    bool isOpened_EF() const { return m_openEF; }

    void update(float dt);   // lowers every running replay guard
    // Together the two preload calls cover each index once: 0-11 as music, 12-160 as effects.
    void prepareLoad_BG();
    void prepareLoad_EF();

    // Window focus: pause both channels, or resume the channels whose switch is on.
    void pauseOnFocusLost();
    void resumeOnFocus();

    // Static like getPath, so looking up a name or path does not create the singleton or touch the
    // audio engine.
    static const char* getName(int index);        // null outside 0-160
    static const std::string& getPath(int index); // "music/<name>.mp3"; "" outside 0-160
    // Seconds left before a one-shot effect may start again; zero or less means ready, and an
    // invalid index gives 0.
    float getReplayGuard(int index) const;

    // Index of the track last started, -1 after stop_BG or before the first one. It is set even
    // while music is switched off.
    int m_curBG = -1;
    bool m_openBG = true;
    bool m_openEF = true;
    // One countdown per index, in seconds. All start at 0, so the first request for an effect is
    // not held back.
    float m_replayGuard[MUSIC_CNT] = {};

    // Set by getShared and reset by the destructor of the instance it points to.
    static G_Music* s_pShared;

private:
    // Sets music and effects volume to full on the shared audio engine.
    G_Music();
};

}  // namespace Y_Arcade
