/*
 * Turns a sound index into a file path and passes it to eng::Audio, keeping the state that decides
 * whether a request goes through. Music requests are filtered by m_curBG, so asking for the
 * current track again does nothing, while the music switch only pauses or resumes. Effect requests
 * are filtered by the effects switch and by a countdown per index, which play_EF arms and update
 * runs down. The paths come from a table built on first use.
 */
#include "framework/G_Music.h"

#include "eng/Audio.h"

namespace Y_Arcade {

G_Music* G_Music::s_pShared = nullptr;

namespace {
// The position in this list is the MUSIC_INDEX value, so a name must be added, moved or removed
// here and in the enum together. Too few names would still compile, leaving null pointers at the
// end that PathTable would then turn into strings.
const char* const kNames[MUSIC_CNT] = {
    "bg_main",
    "bg_snake",
    "bg_snake0",
    "bg_snake1",
    "bg_snake2",
    "bg_snake3",
    "bg_sword",
    "bg_fruit",
    "bg_knife",
    "bg_pair",
    "bg_car",
    "bg_diff",
    "ef_ui_box_appear",
    "ef_ui_box_open",
    "ef_ui_button",
    "ef_ui_claim",
    "ef_ui_complete",
    "ef_ui_contiune",
    "ef_ui_contiune_timer",
    "ef_ui_gold_appear",
    "ef_ui_gold_over",
    "ef_ui_reward",
    "ef_ui_statistic",
    "ef_ui_switch",
    "ef_ui_unlock",
    "ef_ui_vip_upgrade",
    "ef_snake_box_hit",
    "ef_snake_box_open",
    "ef_snake_eat",
    "ef_snake_growth",
    "ef_snake_kill",
    "ef_snake_list",
    "ef_snake_magnet",
    "ef_snake_shield",
    "ef_snake_sound1",
    "ef_snake_sound2",
    "ef_snake_sound3",
    "ef_snake_sound4",
    "ef_snake_sound5",
    "ef_snake_speed",
    "ef_snake_statistic",
    "ef_snake_virus_die0",
    "ef_snake_virus_die1",
    "ef_snake_virus_hit",
    "ef_snake_virus_spilt",
    "ef_snake_warn",
    "ef_snake_kill1",
    "ef_snake_kill2",
    "ef_snake_kill3",
    "ef_snake_kill4",
    "ef_snake_kill5",
    "ef_snake_kill10",
    "ef_snake_kill15",
    "ef_snake_kill20",
    "ef_snake_kill25",
    "ef_snake_skill1",
    "ef_snake_skill2",
    "ef_sword_kill",
    "ef_sword_statistic",
    "ef_fruit_00",
    "ef_fruit_01",
    "ef_fruit_02",
    "ef_fruit_03",
    "ef_fruit_04",
    "ef_fruit_05",
    "ef_fruit_06",
    "ef_fruit_07",
    "ef_fruit_08",
    "ef_fruit_09",
    "ef_fruit_10",
    "ef_fruit_blitz",
    "ef_fruit_blitz_end",
    "ef_fruit_blitz1",
    "ef_fruit_blitz2",
    "ef_fruit_blitz3",
    "ef_fruit_blitz4",
    "ef_fruit_blitz5",
    "ef_fruit_blitz6",
    "ef_fruit_boom0",
    "ef_fruit_boom1",
    "ef_fruit_combo1",
    "ef_fruit_combo2",
    "ef_fruit_combo3",
    "ef_fruit_combo4",
    "ef_fruit_combo5",
    "ef_fruit_combo6",
    "ef_fruit_crazy",
    "ef_fruit_crit",
    "ef_fruit_freeze",
    "ef_fruit_ligth1",
    "ef_fruit_ligth2",
    "ef_fruit_ligth3",
    "ef_fruit_ligth4",
    "ef_fruit_ligth5",
    "ef_fruit_ligth6",
    "ef_fruit_over",
    "ef_fruit_pro",
    "ef_fruit_score0",
    "ef_fruit_score1",
    "ef_fruit_start",
    "ef_fruit_statistic",
    "ef_fruit_throw",
    "ef_fruit_throw_bomb",
    "ef_fruit_time",
    "ef_fruit_time_end",
    "ef_fruit_x2",
    "ef_knife_errorhit",
    "ef_knife_fruit1",
    "ef_knife_fruit2",
    "ef_knife_fruit3",
    "ef_knife_hit_last",
    "ef_knife_hit_last_boss",
    "ef_knife_pass_boss",
    "ef_knife_start",
    "ef_knife_start_boss",
    "ef_knife_statistic",
    "ef_knife_target0_1",
    "ef_knife_target0_2",
    "ef_knife_target0_3",
    "ef_knife_target1_1",
    "ef_knife_target1_2",
    "ef_knife_target1_3",
    "ef_knife_target2_1",
    "ef_knife_target2_2",
    "ef_knife_target2_3",
    "ef_knife_target3_1",
    "ef_knife_target3_2",
    "ef_knife_target3_3",
    "ef_knife_target4_1",
    "ef_knife_target4_2",
    "ef_knife_target4_3",
    "ef_knife_target5_1",
    "ef_knife_target5_2",
    "ef_knife_target5_3",
    "ef_knife_throw_1",
    "ef_knife_throw_2",
    "ef_knife_throw_3",
    "ef_pair_combo1",
    "ef_pair_combo2",
    "ef_pair_combo3",
    "ef_pair_combo4",
    "ef_pair_pairing",
    "ef_pair_pro",
    "ef_pair_reward",
    "ef_pair_select",
    "ef_pair_sp_appear",
    "ef_pair_sp_diamond",
    "ef_pair_sp_time",
    "ef_pair_start",
    "ef_pair_statistic",
    "ef_pair_time",
    "ef_pair_time_end",
    "ef_car_boom",
    "ef_car_enemy_appear",
    "ef_car_geticon",
    "ef_car_speed1",
    "ef_car_speed2",
    "ef_diff_false",
    "ef_diff_true",
    "ef_diff_finish",
    "ef_diff_time",
};

bool validIndex(int index) { return index >= 0 && index < MUSIC_CNT; }

// The file paths, built once, so playing a sound builds no string.
struct PathTable {
    std::string paths[MUSIC_CNT];
    PathTable() {
        for (int i = 0; i < MUSIC_CNT; ++i) paths[i] = std::string("music/") + kNames[i] + ".mp3";
    }
};
// Built on the first call and kept until the program ends, so the references getPath returns stay
// valid.
const PathTable& pathTable() {
    static const PathTable table;
    return table;
}
}  // namespace

// Creates the instance on first use and registers it with add2SharedPool. The destructor clears
// s_pShared, so a call after destruction makes a new instance with default switches and full
// volumes.
G_Music* G_Music::getShared() {
    if (!s_pShared) {
        s_pShared = new G_Music();
        s_pShared->add2SharedPool();
    }
    return s_pShared;
}

G_Music::G_Music() {
    eng::Audio::shared()->setMusicVolume(1.0f);
    eng::Audio::shared()->setEffectsVolume(1.0f);
}

// Shuts down the shared audio engine, not just the sounds started here. The pointer is cleared
// only if it still refers to this object, so a different current instance would keep its place.
G_Music::~G_Music() {
    eng::Audio::shared()->shutdown();
    if (s_pShared == this) s_pShared = nullptr;
}

const char* G_Music::getName(int index) { return validIndex(index) ? kNames[index] : nullptr; }

// An index out of range gets a reference to a static empty string, so the result may be held in
// either case.
const std::string& G_Music::getPath(int index) {
    static const std::string kNone;
    return validIndex(index) ? pathTable().paths[index] : kNone;
}

float G_Music::getReplayGuard(int index) const { return validIndex(index) ? m_replayGuard[index] : 0.0f; }

// A repeat of the current index is ignored even when loop differs, so the track is not restarted.
// As m_curBG is not reset when a track ends by itself, playing the same one again needs stop_BG
// first.
void G_Music::play_BG(int index, bool loop) {
    if (!validIndex(index) || index == m_curBG) return;
    m_curBG = index;
    eng::Audio* audio = eng::Audio::shared();
    audio->playMusic(getPath(index), loop);
    // Switched off: keep the track loaded but paused, so switching music on resumes it.
    if (!m_openBG) audio->pauseMusic();
}

// Forgetting the index lets the next play_BG start the same track again.
void G_Music::stop_BG(bool release) {
    m_curBG = -1;
    eng::Audio::shared()->stopMusic(release);
}

void G_Music::setOpened_BG(bool on) {
    m_openBG = on;
    if (on)
        eng::Audio::shared()->resumeMusic();
    else
        eng::Audio::shared()->pauseMusic();
}

void G_Music::swapOpened_BG() { setOpened_BG(!m_openBG); }

int G_Music::play_EF(int index, bool loop) {
    // The -1 for a refused effect can go straight to stop_EF, which ignores negative ids.
    if (!m_openEF || !validIndex(index)) return -1;
    // A looping effect passes a running guard, yet still arms it for later one-shot requests. With
    // updates of 0.016 s, a guard of 0.1 is used up after seven of them (0.1 - 0.112 < 0), and the
    // effect can start again.
    if (m_replayGuard[index] > 0 && !loop) return -1;
    m_replayGuard[index] = kReplayGuard;
    return static_cast<int>(eng::Audio::shared()->playEffect(getPath(index), loop, 1.0f, 0.0f, 1.0f));
}

void G_Music::stop_EF(int soundId) {
    if (soundId < 0) return;
    eng::Audio::shared()->stopEffect(static_cast<unsigned>(soundId));
}

void G_Music::stopAll_EF() { eng::Audio::shared()->stopAllEffects(); }

// Switching off ends looping effects too; unlike music, they are stopped rather than paused, so
// switching on does not bring them back.
void G_Music::setOpened_EF(bool on) {
    m_openEF = on;
    if (!on) stopAll_EF();
}

void G_Music::swapOpened_EF() { setOpened_EF(!m_openEF); }

// This must run regularly: without it a guard never falls, and a one-shot effect would play once
// and then be refused. A guard may end slightly below zero, which counts as free.
void G_Music::update(float dt) {
    for (float& g : m_replayGuard)
        if (g > 0) g -= dt;
}

void G_Music::prepareLoad_BG() {
    for (int i = 0; i < kBgCnt; ++i) eng::Audio::shared()->preloadMusic(getPath(i));
}

void G_Music::prepareLoad_EF() {
    for (int i = kBgCnt; i < MUSIC_CNT; ++i) eng::Audio::shared()->preloadEffect(getPath(i));
}

// Leaves both switches as they are, since resumeOnFocus reads them to decide what to resume.
void G_Music::pauseOnFocusLost() {
    eng::Audio::shared()->pauseMusic();
    eng::Audio::shared()->pauseAllEffects();
}

void G_Music::resumeOnFocus() {
    if (m_openBG) eng::Audio::shared()->resumeMusic();
    if (m_openEF) eng::Audio::shared()->resumeAllEffects();
}

}  // namespace Y_Arcade
