// The common base of the two fruit worlds (thrown fruits, modes 5-7; the grid, mode 8): eight
// drawing layers, the blade trail and its sparks, the play timer and four effect timers, the score
// with its double-score accounting, and the counters the page reads when a game ends. The page
// drives a world only through these virtual operations and hears from it through its listener;
// the engine never schedules a world's update.
//
// Layers (index: z, use): 0: 1 full-screen effect figures; 1: 2 the juice pool; 2: 3 unused;
// 3: 4 grid boxes and task panel; 4: 5 fruits, halves and splashes; 5: 6 blade and sparks;
// 6: 7 emptied at every reset; 7: 8 banners, titles, effects, bomb explosion, start effect.
//
// Double score: while its timer runs, a change of n points changes m_scoreX2 by 2n (never below
// 0) and the score by what m_scoreX2 actually changed.
//
// Decisions of this file:
// - The play timer and the effect timers are held by value, so a world frees nothing by hand.
// - The previous touch point starts at (0, 0).
// - A missing streak texture or spark file leaves the blade or that spark system out.
// - The fruit images and the five splash files are looked up once when the world is made; the
//   halves and splashes of every cut are built from what was found (a splash from its file's
//   duration), so a cut reads no file.
#pragma once
#include "casual/fruit/G_FruitListener.h"
#include "eng/Node.h"
#include "framework/G_Timer.h"

namespace eng {
class Particles;
class Streak;
class Texture;
}  // namespace eng

namespace Y_Arcade {

class G_AniPlayer;
class G_BombBoom;

class G_FruitGame : public eng::Node {
public:
    enum TIMER_SLOT { TIMER_SHIELD = 0, TIMER_DOUBLE = 1, TIMER_CRAZY = 2, TIMER_FREEZE = 3, TIMER_CNT = 4 };
    static constexpr int kLayerCnt = 8;
    static constexpr int kSparkCnt = 3;
    static constexpr int kCutTypeCnt = 16;

    bool init() override;
    void update(float dt) override;

    virtual void reset();
    virtual void initLight();
    virtual void setLight(int n);
    virtual bool isLightPsqShow(int i);
    virtual void setPlayTime(int seconds);
    virtual G_Timer* getPlayTimer();
    virtual void addStage(int n);
    virtual int getStage();
    virtual void setScore(int n);
    virtual void addScore(int n);
    virtual int getScore();
    virtual int getScore_x2();
    virtual void addCount_cut(int n);
    virtual int getCount_cut();
    virtual void addCount_miss(int n);
    virtual int getCount_miss();
    virtual void setCombo1_max(int n);
    virtual int getCombo1_max();
    virtual void addCombo2_times(int n);
    virtual int getCombo2_times();
    virtual void addCuts(int type);
    virtual int getCuts(int type);
    virtual void addTasks();
    virtual int getTasks();
    virtual void initTimers();
    virtual void freeTimers();
    virtual void resetTimers();
    virtual void updateTimers(float dt);
    virtual void setTimer(int slot, float seconds);
    virtual G_Timer* getTimer(int slot);
    virtual bool isTimeOver(int slot);
    virtual bool doTouchBegan(const eng::Vec2& p);
    virtual bool doTouchMove(const eng::Vec2& p);
    virtual bool doTouchEnd(const eng::Vec2& p);
    virtual void doRevive();
    virtual void setOver();
    virtual bool isOver();
    virtual bool updateOver(float dt);

    void setListener(G_FruitListener* l) { m_listener = l; }
    eng::Node* getLayer(int i) const { return i >= 0 && i < kLayerCnt ? m_layers[i] : nullptr; }
    eng::Streak* getBlade() const { return m_blade; }
    eng::Particles* getBladeFire(int i) const { return i >= 0 && i < kSparkCnt ? m_bladeFire[i] : nullptr; }
    const eng::Vec2& getLastTouch() const { return m_lastTouch; }
    int getLight() const { return m_light; }
    float getSlashCooldown() const { return m_slashCooldown; }
    float getOverTime() const { return m_overTime; }

protected:
    G_FruitGame() = default;
    ~G_FruitGame() override;

    // Writes the outcome into the game-run state and tells the listener.
    void writeRunState(int state);
    static int currentMode();
    static void playEffect(int id);
    // The two falling halves of a cut fruit of that kind at pos, in layer 4, stepped by the engine.
    void addCutFruit(int kind, const eng::Vec2& pos);
    // The juice splash of a colour at pos (layer 4, z 1), gone when it has finished.
    void addSplash(int colour, const eng::Vec2& pos);
    // Starts the explosion of a bomb node at pos in layer 7 (z 1000); the world holds a reference.
    G_BombBoom* startBombBoom(eng::Node* bomb, const eng::Vec2& pos);
    // Takes a finished or abandoned explosion out of its layer and lets go of the world's reference.
    static void dropBombBoom(G_BombBoom*& boom);
    // A one-shot copy of an effect figure at pos in layer 7 that removes itself when done.
    void playEffectCopy(G_AniPlayer* figure, int action, const eng::Vec2& pos);

    // Looks up once what every cut needs again: the fruit images and the splash durations.
    void initCutResources();

    eng::Node* m_layers[kLayerCnt] = {};
    eng::Texture* m_fruitTex[11][3] = {};   // kind, part; held while the world lives
    float m_splashDuration[5] = {};         // by colour; < -1 when the file is missing
    eng::Streak* m_blade = nullptr;
    eng::Particles* m_bladeFire[kSparkCnt] = {};
    eng::Vec2 m_lastTouch;
    int m_light = 0;
    G_Timer m_playTimer;
    int m_stage = 0;
    int m_score = 0;
    int m_scoreX2 = 0;
    int m_scoreHigh = 0;
    int m_countCut = 0;
    int m_countMiss = 0;
    int m_combo1Max = 0;
    int m_combo2Times = 0;
    int m_cuts[kCutTypeCnt] = {};
    int m_tasks = 0;
    G_Timer m_timers[TIMER_CNT];
    float m_overTime = -1;
    float m_slashCooldown = 0;
    G_FruitListener* m_listener = nullptr;
};

}  // namespace Y_Arcade
