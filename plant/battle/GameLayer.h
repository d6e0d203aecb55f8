// The lawn battle: the lawn with its plants, zombies and bullets, and the battle's frame loop in
// its order. Its bars (CardBar, TopBar, SkillBar) show and count, and its lawn input (LawnInput)
// carries out what the player asked; the layer keeps the battle's state (waves, skills, the end)
// and handles every tap. Input never acts at once: the touch layer and the buttons record
// requests in GameData, and the next unpaused frame carries them out (placement, drags, shovel).
// The three lawn lists of GameData hold one retain per object; they are emptied when the next
// battle starts.
//
// Decisions of this file:
// - Once the battle has ended (win or loss) the click flag is off and the battle stays paused:
//   the closers of a gift or the new-plant popup leave both flags alone, so no later frame can
//   build a second end overlay.
// - A new battle clears the input requests left by the last one; the attack rate the frenzy
//   raised stays.
// - A dead zombie (inactive) is never killed again: no second death, no second sun.
// - A bullet is placed at its start before its flight runs.
// - Buttons do nothing while an ad request is outstanding, and a rewarded ad's asker is held until
//   its answer has been handled; an answer that finds the battle left grants nothing.
// - Zombies spawning into one row in the same frame start one cell apart (a zombie standing at
//   the newcomer's x counts as in front of it).
// - The frame keeps its working copies of the lists in members, so a steady frame allocates
//   nothing for them.
#pragma once
#include <vector>

#include "eng/Types.h"
#include "plant/base/LayerBase.h"
#include "plant/battle/BiteListener.h"
#include "plant/battle/CardBar.h"
#include "plant/battle/LawnInput.h"
#include "plant/battle/SkillBar.h"
#include "plant/battle/TopBar.h"

namespace eng {
class Ref;
class Sprite;
namespace db {
class Display;
}
namespace ui {
class Button;
class LoadingBar;
class TextAtlas;
class Widget;
enum class TouchPhase;
}  // namespace ui
}  // namespace eng
class PlantObj;
class ZombiesObj;
class BulletObj;
class ReadData;

class GameLayer : public LayerBase, public BiteListener {
public:
    enum SKILL_INDEX { SKILL_FRENZY = 0, SKILL_BOMB = 1 };
    static constexpr float kCardCd = CardBar::kCardCd;
    static constexpr float kAdSunDelay = 30;
    static constexpr float kFrenzyTime = 20;

    static GameLayer* create();
    // The lawn cell under a layer point (may lie off the lawn).
    static eng::Vec2 cellUnder(eng::Vec2 p);

    bool init() override;
    void initData() override;
    void initView() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    void clickEvent(eng::Ref* sender, eng::ui::TouchPhase type);
    void showSunLightGift();
    void showMoneyGift();

    // Placement.
    void chooseplant();
    PlantObj* buildPlant(int column, int row, int id, int grade);
    void plantMove(PlantObj* plant, int column, int row);
    void removePlant(int column, int row);
    void rafreshCD(float dt);

    // Waves.
    void buildZombies();
    void zombiesListen(float dt);
    void zombiesDie(ZombiesObj* zombie);

    // Attacks.
    void plantListen(float dt);
    void buildBullet(int id, int grade, eng::Vec2 from, eng::Vec2 to, int i, int row);
    void bulletListen();
    void removeBullet(BulletObj* bullet);

    // Sun, skills, ad sun.
    void produceSunlight(eng::Vec2 pos, int amount);
    void updataAdSun(float dt);
    void onAdSunClick();
    void onSkill(int k);

    // Read access for the checks and the overlays.
    bool isEnded() const { return m_isEnded; }
    int getCurrWave() const { return m_currWave; }
    int getMaxWave() const { return m_maxWave; }
    bool isAllSpawned() const { return m_isAllSpawned; }
    float getWaveTime() const { return m_waveTime; }
    bool isSiteTaken(int column, int row) const { return m_input.isSiteTaken(column, row); }
    float getCardCd(int i) const { return m_cards.getCd(i); }
    eng::ui::Button* getCardBtn(int i) const { return m_cards.getButton(i); }
    eng::Sprite* getCardMask(int i) const { return m_cards.getMask(i); }
    eng::ui::LoadingBar* getCardCdBar(int i) const { return m_cards.getCdBar(i); }
    PlantObj* getCardPlant() const { return m_cards.getPicture(); }
    PlantObj* getDragPlant() const { return m_input.getDragPlant(); }
    eng::ui::TextAtlas* getSunLabel() const { return m_topBar.getSunLabel(); }
    eng::ui::TextAtlas* getSkillLabel(int k) const { return m_skills.getLabel(k); }
    eng::ui::Widget* getAdSunWidget() const { return m_adSunWidget; }
    float getAdSunTime() const { return m_adSunTime; }
    bool isFrenzy() const { return m_isFrenzy; }
    bool isBombRunning() const { return m_isBombRunning; }
    eng::db::Display* getWaveBanner() const { return m_waveBanner; }
    eng::Vec2 getSunTargetPos() const { return m_topBar.getSunTargetPos(); }
    int getWinCount() const { return m_winCount; }
    int getFailCount() const { return m_failCount; }

protected:
    friend class LayerBase;
    GameLayer() = default;
    ~GameLayer() override;

private:
    void buildLawnFromSave();
    void buildAdSun();
    void newGradeCheck(int id, int grade);
    ZombiesObj* plantTarget(PlantObj* plant) const;
    void plantAttack(PlantObj* plant, ZombiesObj* target, float dt);
    void plantBurst(PlantObj* plant);
    void hitZombie(BulletObj* bullet, ZombiesObj* zombie);
    void biteCallback(ZombiesObj* zombie, int column, int row) override;
    void endFrenzy();
    void endBattle(bool won);
    void resumeUnlessEnded();

    eng::db::Display* m_waveBanner = nullptr;
    eng::db::Display* m_bombArmature = nullptr;
    bool m_isAllSpawned = false;
    bool m_isBombRunning = false;
    float m_waveTime = 0;
    int m_currWave = 1;
    int m_maxWave = 0;
    bool m_isFrenzy = false;
    float m_frenzyTime = 0;
    float m_adSunTime = kAdSunDelay;
    ReadData* m_readData = nullptr;
    CardBar m_cards;
    TopBar m_topBar;
    SkillBar m_skills;
    LawnInput m_input;
    eng::ui::Widget* m_adSunWidget = nullptr;
    eng::ui::TextAtlas* m_adSunLabel = nullptr;
    int m_adSunAmount = 500;

    bool m_isEnded = false;
    int m_winCount = 0;
    int m_failCount = 0;
    // Working copies of the lists for one pass (reused, so a frame allocates nothing for them).
    std::vector<BulletObj*> m_passBullets;
    std::vector<ZombiesObj*> m_passZombies;
};
