// The thrown-fruit world of modes 5 (levels), 6 (60 s, a wave every 2 s) and 7 (60 s, a wave every
// second): waves thrown up from below, cut by taps and swipes; specials (score, frozen, double,
// crazy) and bombs; the cut chain (combo) and the chain of combos (blitz); the juice pool, effect
// overlays and titles; misses; revive; the end of a timed game.
//
// One update, in order: the end phase; the base update; a running bomb explosion (nothing else
// moves; its end offers a revive, run state 7); the start effect (nothing else moves); overlays;
// the fruits (slowed to 2/3 while frozen, the play time standing still); juices; launches (waves,
// or side pairs while crazy); effect timers; chain windows; time up.
//
// Decisions of this file:
// - The fruit list holds a reference on each fruit, so a bomb taken out of its layer into the
//   explosion stays alive until it leaves the list.
// - Effect copies (crit, bonus) hand their creation reference to layer 7 and remove themselves.
// - Every title and overlay stops its running moves and fades before a new show or withdraw.
// - A reset also drops an explosion still running; the end of a timed game (setOver) also stops
//   the crazy sparks and withdraws its title, as every effect ends there.
// - Run state 6 is written once, on the update where the end phase passes 1.5 s.
// - Without the "fruit_effect" figure there is no start effect, no overlays and no crit or bonus
//   copies; the titles still follow the freeze and double timers.
#pragma once
#include <vector>

#include "casual/fruit/G_FruitGame.h"

namespace eng {
class Particles;
class Sprite;
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;
class G_BlitzShow;
class G_BombBoom;
class G_ComboShow;
class G_Fruit;
class G_Juice;

class G_FruitGame_Throw : public G_FruitGame {
public:
    enum LAUNCH_SIDE { LAUNCH_BELOW = 0, LAUNCH_LEFT = 1, LAUNCH_RIGHT = 2 };
    enum COMBO_SLOT { COMBO_CUT = 0, COMBO_BLITZ = 1 };
    static constexpr int kJuiceCnt = 30;
    static constexpr int kTitleCnt = 3;
    static constexpr int kStartMisses = 2;
    static constexpr float kOverDelay = 1.5f;
    static constexpr float kFreezeSlow = 1.5f;

    ENG_CREATE(G_FruitGame_Throw)
    bool init() override;
    void update(float dt) override;
    ~G_FruitGame_Throw() override;

    void reset() override;
    void updateTimers(float dt) override;
    void setTimer(int slot, float seconds) override;
    bool doTouchBegan(const eng::Vec2& p) override;
    bool doTouchMove(const eng::Vec2& p) override;
    bool doTouchEnd(const eng::Vec2& p) override;
    void doRevive() override;
    void setOver() override;
    bool updateOver(float dt) override;

    // Launches one fruit (side 0 from below, 1 from the left, 2 from the right) and returns it;
    // kind -1 draws the type as the waves do.
    G_Fruit* doLaunch(int kind, int side);
    // Cuts a fruit at an angle in degrees; true when it left the list at once (a bomb in modes 5, 8).
    bool doFruitCut(G_Fruit* fruit, float angle);
    void setEffect_readyGo(bool on);
    void setEffect_title(bool show, int i);

    float getLaunchSpaceTime(int wave) const;
    int getLaunchFruitCount(int wave) const;
    float getFruitFlyTime() const;
    static int getFruitType_rd();

    int getMisses() const { return m_misses; }
    int getWave() const { return m_wave; }
    int getLaunched() const { return m_launched; }
    int getCombo(int slot) const { return m_combo[slot]; }
    float getComboTime(int slot) const { return m_comboTime[slot]; }
    const std::vector<G_Fruit*>& getFruits() const { return m_fruits; }
    G_BombBoom* getBombBoom() const { return m_bombBoom; }
    G_ComboShow* getComboShow() const { return m_comboShow; }
    G_BlitzShow* getBlitzShow() const { return m_blitzShow; }
    G_Juice* getJuice(int i) const { return i >= 0 && i < kJuiceCnt ? m_juices[i] : nullptr; }
    eng::Sprite* getTitle(int i) const { return i >= 0 && i < kTitleCnt ? m_titles[i] : nullptr; }
    G_AniPlayer* getEffStart() const { return m_effStart; }

protected:
    G_FruitGame_Throw() = default;

private:
    void initEffects();
    void initJuices();
    void resetEffects();
    void clearFruits();
    void setMisses(int n);
    void updateEffects();
    void updateOverlay(G_AniPlayer* eff, bool& shown, bool running, int actionIn, int title);
    void updateBlitzOverlay();
    void updateFruits(float dt);
    void updateLaunch(float dt);
    void addCombo(int slot, float window);
    void updateCombo(float dt);
    void addJuice(G_Fruit* fruit, float angle);
    bool cutOrStrike(G_Fruit* fruit, float angle, const eng::Vec2* a, const eng::Vec2& p);
    void dropRemoved();
    void stopCrazy();

    std::vector<G_Fruit*> m_fruits;
    int m_wave = 0;
    int m_launched = 0;
    float m_waveTime = 0;
    int m_sideWait = 0;
    int m_misses = kStartMisses;
    int m_combo[2] = {};
    float m_comboTime[2] = {};
    G_BombBoom* m_bombBoom = nullptr;
    G_AniPlayer* m_effFreeze = nullptr;
    G_AniPlayer* m_effBlitz = nullptr;
    G_AniPlayer* m_effDouble = nullptr;
    bool m_freezeShown = false;
    bool m_doubleShown = false;
    eng::Particles* m_crazyFire[2] = {};
    eng::Sprite* m_titles[kTitleCnt] = {};
    G_BlitzShow* m_blitzShow = nullptr;
    G_ComboShow* m_comboShow = nullptr;
    G_AniPlayer* m_effStart = nullptr;
    G_Juice* m_juices[kJuiceCnt] = {};
};

}  // namespace Y_Arcade
