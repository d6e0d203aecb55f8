/*
 * Runs one battle. Set-up reads the wave table, empties the shared lists of zombies, plants and
 * bullets in GameData and rebuilds the saved lawn. Each unpaused frame then carries out touch
 * requests, spawns zombies, and lets plants attack, zombies walk or bite and bullets hit, in that
 * order. An object's place in a shared list is backed by a hold that is released when it is taken
 * out, and loops that may kill work on retained copies. Popups stop the battle through the shared
 * pause and click flags; once endBattle has set m_isEnded, closing a popup no longer resumes it.
 */
#include "plant/battle/GameLayer.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/EaseQuinticIn.h"
#include "eng/JumpTo.h"
#include "eng/MoveTo.h"
#include "eng/RemoveSelf.h"
#include "eng/SceneFile.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "eng/db/Display.h"
#include "eng/ui/Button.h"
#include "eng/ui/TextAtlas.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "plant/base/PlantNodes.h"
#include "plant/battle/FailLayer.h"
#include "plant/battle/PauseLayer.h"
#include "plant/battle/WinLayer.h"
#include "plant/battle/ZombieBite.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/data/ReadData.h"
#include "plant/lawn/BulletObj.h"
#include "plant/lawn/PlantObj.h"
#include "plant/lawn/ZombiesObj.h"
#include "plant/popups/MoneyGift.h"
#include "plant/popups/NewPlantLayer.h"
#include "plant/popups/SunShineGift.h"

using Y_Arcade::G_Tools;
using eng::ui::TouchPhase;
using Y_Arcade::SMS_Charge;
using Y_Arcade::G_GameRun;

namespace {

// Given to a wave entry once it is used. A battle's m_waveTime does not get near 1e11 seconds, so
// the entry's time test fails from then on.
constexpr float kSpawnedDelay = 1e11f;

void play(eng::db::Display* d, const char* name, int times) {
    if (d) d->animation()->play(name, times);
}
float timeScale(eng::db::Display* d) { return d ? d->animation()->getTimeScale() : 1.0f; }
// A missing figure has length 0, so delays built on it end at once instead of blocking what
// follows.
float animLen(eng::db::Display* d, const std::string& name) {
    return d ? static_cast<float>(d->animation()->duration(name)) : 0.0f;
}
// Sites keep column and row as floats, so 1.999 must become 2 rather than 1. A value that is not
// finite gives -1, which matches none of the rows 0 to 2 that zombies spawn in.
int roundi(float v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : -1; }

void scaleTime(eng::db::Display* d, float s) {
    if (d) d->animation()->setTimeScale(s);
}

// Removes the first match and gives back the list's hold. That release may free the object, so a
// caller that still needs it retains it first. An object not in the list is left alone and the
// result is false.
template <class T>
bool takeOut(std::vector<T*>& list, T* obj) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == obj) {
            list.erase(it);
            obj->release();
            return true;
        }
    return false;
}

template <class T>
void releaseAll(std::vector<T*>& list) {
    std::vector<T*> old;
    // The list is emptied before the releases, so code run by an object's destruction finds an
    // empty list and no dangling pointers.
    old.swap(list);
    for (T* o : old) o->release();
}

}  // namespace

GameLayer* GameLayer::create() { return LayerBase::make<GameLayer>(); }

// Both pass lists are drained at the end of each pass, so there is something to release here only
// if the layer goes in the middle of one.
GameLayer::~GameLayer() {
    for (ZombiesObj* z : m_passZombies) z->release();
    for (BulletObj* b : m_passBullets) b->release();
}

bool GameLayer::init() { return initSteps(); }

void GameLayer::initData() {
    m_gameMusic->stopBgMusic();
    m_gameMusic->playBgMusic();
    m_gameMusic->playGameLayerEffectMusic();
    // The parts get their pointers before initView builds them: CardBar, for one, reads the sun
    // and the grades without a null check.
    m_cards.attach(m_fileData, m_gameData, m_gameMusic);
    m_topBar.attach(m_fileData);
    m_skills.attach(m_fileData);
    m_input.attach(this, m_gameData, m_fileData, m_gameMusic, &m_cards, [this](int id, int grade) { newGradeCheck(id, grade); });
    m_cards.reset();
    m_input.reset();
    m_waveTime = 0;
    // Waves count from 1 because 0 marks a used entry in the wave table. m_maxWave starts at 0 and
    // is raised while buildZombies scans the table.
    m_currWave = 1;
    m_maxWave = 0;
    m_isFrenzy = false;
    m_frenzyTime = 0;
    m_adSunTime = kAdSunDelay;
    m_isAllSpawned = false;
    m_isBombRunning = false;
    // Input requests a last battle left behind (a restart does not reset the state).
    m_gameData->setIsChoosePlant(false);
    m_gameData->setIsBuildPlant(false);
    m_gameData->setIsCheckDrag(false);
    m_gameData->setIsDragPlant(false);
    m_gameData->setIsChooseRemove(false);
    m_gameData->setIsRemovePlant(false);
    // The attack rate is not touched: the frenzy's rate holds for the rest of the process.

    m_readData = ReadData::getInstance();
    // Spawning overwrites the delay and wave of the entries, so the table is emptied and read
    // again for each battle.
    m_readData->getZombiesDataMap().clear();
    // These lists are static and outlive the layer. They must be empty before initView puts the
    // saved plants in, or objects of the last battle would be aimed at in this one.
    releaseAll(GameData::Zombies);
    releaseAll(GameData::Plants);
    releaseAll(GameData::Bullets);
    m_readData->readZombiesLevelData();
    // Room for ordinary battles, so that the per-frame copies seldom allocate; the vectors still
    // grow beyond it.
    m_passZombies.reserve(64);
    m_passBullets.reserve(256);
}

void GameLayer::initView() {
    m_rootNode = eng::SceneFile::loadNode("Game.csb");
    if (m_rootNode) {
        m_rootNode->setContentSize(m_layerSize);
        m_rootNode->setPosition(eng::Vec2{0, 0});
        addChild(m_rootNode);
    }
    // Without the scene file m_rootNode stays null, and each lookup below then yields null as
    // well.
    auto onTouch = [this](eng::Ref* s, TouchPhase p) { clickEvent(s, p); };
    m_cards.build(PlantNodes::child<eng::Node>(m_rootNode, 101), m_layerSize.height, onTouch);
    m_topBar.build(PlantNodes::child<eng::Node>(m_rootNode, 102), m_layerSize, onTouch);
    m_skills.build(PlantNodes::child<eng::Node>(m_rootNode, 103), m_layerSize.width, onTouch);
    m_cards.buildPicture(this);

    auto banner = [this](const char* name, const char* anim) {
        eng::db::Display* d = BasicObj::buildFigure(name, anim, 1);
        if (d) {
            // Order 2000 puts the banner above the gifts (200), the sun pictures (1001) and the
            // popups (1000), but below the result layers (10000).
            addChild(d, 2000);
            d->setPosition(eng::Vec2{480, 270});
            d->setVisible(false);
        }
        return d;
    };
    m_waveBanner = banner("jingjie", "newAnimation");
    m_bombArmature = banner("baozha", "baozha_02");
    buildLawnFromSave();
    buildAdSun();
}

// Cells holding -1 are empty. A rebuilt plant starts in STATE_APPEAR, and plantListen moves it on
// to standing when its clip has ended or to attacking when a zombie is in reach.
void GameLayer::buildLawnFromSave() {
    for (int c = 0; c < GameData::kColumns; ++c)
        for (int r = 0; r < GameData::kRows; ++r) {
            const int id = m_fileData->getMapPlantId(c, r);
            if (id == -1) continue;
            PlantObj* p = buildPlant(c, r, id, m_fileData->getMapPlantLevel(c, r));
            if (!p) continue;
            play(p->getArmature(), "appear", 1);
            if (p->getArmature()) p->getArmature()->scheduleUpdate();
            p->setState(PlantObj::STATE_APPEAR);
        }
}

// Prepares the offer hidden; updataAdSun shows it when its time is up. The amount on the label is
// the same field that onAdSunClick pays out.
void GameLayer::buildAdSun() {
    m_adSunWidget = PlantNodes::child<eng::ui::Widget>(m_rootNode, 104);
    if (m_adSunWidget) {
        m_adSunLabel = PlantNodes::child<eng::ui::TextAtlas>(m_adSunWidget, 101);
        m_adSunAmount = 500;
        PlantNodes::setNumber(m_adSunLabel, m_adSunAmount);
        if (eng::Node* holder = m_adSunWidget->getChildByTag(100))
            if (eng::db::Display* sunFig = BasicObj::buildFigure("tx_sun", "stand", 0)) {
                sunFig->setPosition(eng::Vec2{0, 0});
                holder->addChild(sunFig);
            }
        m_adSunWidget->setClickListener([this](eng::Ref*) { onAdSunClick(); });
        m_adSunWidget->setVisible(false);
    }
}

// The frame update starts only now, so no wave time passes during the scene transition.
void GameLayer::onEnterTransitionDidFinish() {
    LayerBase::onEnterTransitionDidFinish();
    scheduleUpdate();
    m_gameData->setIsPause(false);
}

eng::Vec2 GameLayer::cellUnder(eng::Vec2 p) { return LawnInput::cellUnder(p); }

// ---- buttons ------------------------------------------------------------------------------

void GameLayer::clickEvent(eng::Ref* sender, TouchPhase type) {
    // Drops touches while a popup has cleared the click flag or an ad request is out.
    if (!m_gameData->getIsCanClick() || SMS_Charge::sms_isDoing) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    const int parentTag = node->getParent() ? node->getParent()->getTag() : 0;
    const bool ended = type == TouchPhase::Ended;
    // Tag 101 occurs in several bars, so the parent decides: under 101 it is the second card (101
    // - 100 = 1), under 102 it opens the sun gift and under 103 the money gift.
    if (tag >= 100 && tag <= 105 && parentTag == 101 && node->getParent() != m_rootNode) {
        const int i = tag - 100;
        // Tests no phase: the first one to arrive opens the gift. That clears the click flag, so
        // the rest of the same touch is dropped at the top.
        if (m_cards.isShort(i)) {
            showSunLightGift();
            return;
        }
        m_cards.press(i, type);
        return;
    }
    if (tag == 101 && parentTag == 102 && ended) return showSunLightGift();
    if (tag == 101 && parentTag == 103 && ended) return showMoneyGift();
    switch (tag) {
    case 221:
        if (!ended) return;
        m_gameData->setIsCanClick(false);
        m_gameData->setIsPause(true);
        if (PauseLayer* pause = PauseLayer::create()) {
            // Passes a question, not a value, so that the pause layer reads m_isEnded as it stands
            // when it asks.
            pause->setBattleEnded([this] { return m_isEnded; });
            addChild(pause, 1000);
        }
        SMS_Charge::sms_playAds_reward(1, 1);
        return;
    case 225:
        // Ended does not change the flag here; only a cancelled touch takes the request back.
        if (type == TouchPhase::Began || type == TouchPhase::Moved) m_gameData->setIsChooseRemove(true);
        else if (type == TouchPhase::Cancelled) m_gameData->setIsChooseRemove(false);
        return;
    case 224:
    case 223:
        // Tags 223 and 224 become skill numbers 0 and 1.
        if (ended) onSkill(tag - 223);
        return;
    default:
        return;
    }
}

// The common way back from a popup. The pause flag is tested once per frame, so a popup opened
// early in update lets that frame run on, and the battle may end in it; the flags must then stay
// as endBattle left them.
void GameLayer::resumeUnlessEnded() {
    if (m_isEnded) return;
    m_gameData->setIsCanClick(true);
    m_gameData->setIsPause(false);
}

// The flags are set before the gift is made, so a failed creation has to undo them at once.
// Otherwise the close listener gives them back and shows the new sun figure.
void GameLayer::showSunLightGift() {
    m_gameData->setIsCanClick(false);
    m_gameData->setIsPause(true);
    SunShineGift* gift = SunShineGift::create();
    if (!gift) return resumeUnlessEnded();
    addChild(gift, 200);
    gift->setCloseListener([this]() {
        resumeUnlessEnded();
        m_topBar.showSun();
    });
}

// Works like showSunLightGift, except that closing refreshes the money figure.
void GameLayer::showMoneyGift() {
    m_gameData->setIsCanClick(false);
    m_gameData->setIsPause(true);
    MoneyGift* gift = MoneyGift::create();
    if (!gift) return resumeUnlessEnded();
    addChild(gift, 200);
    gift->setCloseListener([this]() {
        resumeUnlessEnded();
        m_topBar.showMoney();
    });
}

// ---- frame --------------------------------------------------------------------------------

void GameLayer::update(float dt) {
    // The shared timer and the sun figure go on while the battle is paused, so they come before
    // the pause test.
    G_GameRun::getShared()->updateTimer(dt);
    m_topBar.followSun();
    // Tested once: whatever pauses the battle further down still lets the rest of this frame run.
    if (m_gameData->getIsPause()) return;
    chooseplant();
    rafreshCD(dt);
    m_waveTime += dt;
    buildZombies();
    // The stored site is passed on in each unpaused frame; whether a removal was asked for is not
    // tested here.
    const eng::Vec2 rs = m_gameData->getRemoveSite();
    removePlant(static_cast<int>(rs.x), static_cast<int>(rs.y));
    if (m_isFrenzy) {
        m_frenzyTime -= dt;
        if (m_frenzyTime <= 0) endFrenzy();
    }
    // buildZombies declares a win only when no zombie is left, so zombiesListen finds none in that
    // frame and cannot declare a loss as well.
    plantListen(dt);
    zombiesListen(dt);
    bulletListen();
    updataAdSun(dt);
}

void GameLayer::endFrenzy() {
    m_isFrenzy = false;
    for (PlantObj* p : GameData::Plants) {
        if (p->getUpgradeEffect()) p->getUpgradeEffect()->setVisible(false);
        // Sets the plain speed instead of dividing by the frenzy's 5, so the result is right
        // whether or not this plant had been sped up.
        scaleTime(p->getArmature(), 1);
    }
}

// Freezes the battle and sets m_isEnded before the result layer exists, so any later
// resumeUnlessEnded leaves the flags alone. Order 10000 puts the result over everything else this
// layer adds.
void GameLayer::endBattle(bool won) {
    if (won) {
        m_gameMusic->playCompleteEffectMusic();
    } else {
        m_gameMusic->playFailEffectMusic();
    }
    m_gameData->setIsPause(true);
    m_gameData->setIsCanClick(false);
    m_isEnded = true;
    if (won) {
        ++m_winCount;
        if (WinLayer* w = WinLayer::create()) addChild(w, 10000);
    } else {
        ++m_failCount;
        if (FailLayer* f = FailLayer::create()) addChild(f, 10000);
    }
}

// ---- placement ----------------------------------------------------------------------------

void GameLayer::newGradeCheck(int id, int grade) {
    // A false result ends the check without a popup; otherwise the battle stands still until the
    // popup calls back.
    if (!m_fileData->setPlantGradeUnlocked(id, grade)) return;
    m_gameData->setIsCanClick(false);
    m_gameData->setIsPause(true);
    NewPlantLayer* popup = NewPlantLayer::create();
    if (!popup) return resumeUnlessEnded();
    addChild(popup, 1000);
    popup->setUnlockedPlant(id, grade, [this]() { resumeUnlessEnded(); });
}

void GameLayer::chooseplant() { m_input.carryOut(); }

PlantObj* GameLayer::buildPlant(int column, int row, int id, int grade) { return m_input.buildPlant(column, row, id, grade); }

void GameLayer::plantMove(PlantObj* plant, int column, int row) { m_input.plantMove(plant, column, row); }

void GameLayer::removePlant(int column, int row) { m_input.removePlant(column, row); }

void GameLayer::rafreshCD(float dt) { m_cards.refresh(dt); }

// ---- waves --------------------------------------------------------------------------------

void GameLayer::buildZombies() {
    auto& table = m_readData->getZombiesDataMap();
    const int n = static_cast<int>(table.size());
    const float W = m_layerSize.width;
    // An entry of wave 2 with delay 3 spawns in the first frame in which m_currWave is 2 and
    // m_waveTime has reached 3. Its wave then becomes 0, which takes it out of waiting and adds it
    // to spawned.
    int spawned = 0;
    bool waiting = false;
    for (auto it = table.begin(); it != table.end(); ++it) {
        ZombiesLevelData* e = it->second;
        // Has to be read before a used entry's wave is zeroed below; the maximum is kept from
        // frame to frame.
        m_maxWave = std::max(m_maxWave, e->wave);
        if (m_waveTime >= e->delay && e->wave == m_currWave) {
            const int r = std::rand() % 3;
            if (ZombiesObj* z = ZombiesObj::createZombies(e->type)) {
                const float y = m_gameData->convertPosition(0, r).y;
                // Rows 0, 1 and 2 get orders 101, 91 and 81. Bullets use 102 - 10 * row, so a
                // bullet lies just above the zombies of its own row and below those of the row in
                // front.
                addChild(z, 101 - 10 * r);
                z->setPosition(eng::Vec2{W, y - 20});
                z->m_row = r;
                // A zombie of the row not right of the newcomer (one spawned in this frame stands
                // at its very x) pushes it one cell further right.
                for (ZombiesObj* other : GameData::Zombies)
                    if (other->m_row == r && other->getPositionX() <= z->getPositionX())
                        z->setPositionX(z->getPositionX() + m_gameData->getBlockSize().width);
                if (eng::Sprite* shadow = eng::Sprite::create("imgs/shadow.png")) {
                    shadow->setPosition(eng::Vec2{W, y - 20});
                    shadow->setScale(e->type == 6 ? 2.0f : 1.0f);
                    // Order 60 is below every row of zombies. The shadow is the layer's child, not
                    // the zombie's, so zombiesListen has to move it and zombiesDie has to remove
                    // it.
                    addChild(shadow, 60);
                    z->m_shadow = shadow;
                }
                // The hold that belongs to the list; takeOut or releaseAll gives it back. The
                // zombie joins the list after the loop above, so it is not compared with itself.
                z->retain();
                GameData::Zombies.push_back(z);
            }
            // Done even if no zombie could be created; otherwise the entry would keep its wave
            // waiting for good.
            e->delay = kSpawnedDelay;
            e->wave = 0;
        }
        if (e->wave == m_currWave) waiting = true;
        if (e->wave == 0) ++spawned;
    }
    // An empty table also counts as all spawned.
    if (spawned == n) m_isAllSpawned = true;
    // The next wave starts when this one has no entry left to spawn and no zombie is alive. Delays
    // count from the wave's start, hence the reset of m_waveTime.
    if (waiting || !GameData::Zombies.empty()) return;
    m_waveTime = 0;
    ++m_currWave;
    // With three waves, clearing the second raises m_currWave to 3 and announces the last one.
    // Clearing the third raises it to 4 with everything spawned, so no banner shows and the battle
    // is won.
    if (m_currWave == m_maxWave && !m_isAllSpawned && m_waveBanner) {
        m_waveBanner->setVisible(true);
        play(m_waveBanner, "newAnimation", 1);
        m_waveBanner->scheduleUpdate();
        eng::db::Display* banner = m_waveBanner;
        // Hides the banner half a second before its clip ends; a clip shorter than that gives a
        // delay of 0.
        m_waveBanner->runAction(eng::Sequence::create(
            {eng::Delay::create(std::max(0.0f, animLen(banner, "newAnimation") - 0.5f)),
             eng::CallFunc::create([banner]() { banner->setVisible(false); })}));
        m_gameMusic->playTheLastWaveMusic();
    } else if (m_currWave == m_maxWave && !m_isAllSpawned) {
        m_gameMusic->playTheLastWaveMusic();
    }
    if (m_isAllSpawned) endBattle(true);
}

void GameLayer::zombiesListen(float dt) {
    for (size_t k = 0; k < GameData::Zombies.size(); ++k) {
        ZombiesObj* z = GameData::Zombies[k];
        if (z->getSlowTime() > 0) z->setSlowTime(z->getSlowTime() - dt);
        if (z->getDizzyTime() >= 0) z->setDizzyTime(z->getDizzyTime() - dt);
        // A dizzy zombie neither walks nor bites and its bite timer stands still, but its slow
        // time, counted above, keeps running out.
        if (z->getDizzyTime() > 0 || !z->getIsActivate()) continue;
        const float zx = z->getPositionX();
        PlantObj* target = nullptr;
        for (PlantObj* p : GameData::Plants) {
            if (!p->getIsActivate() || roundi(p->getSite().y) != z->m_row) continue;
            const float d = zx - p->getPositionX();
            // Takes the first plant in list order that stands left of the zombie within its range,
            // which need not be the nearest.
            if (d > 0 && d < z->getAttackRange()) {
                target = p;
                break;
            }
        }
        if (target) {
            if (z->getState() != ZombiesObj::STATE_BITE) {
                z->setState(ZombiesObj::STATE_BITE);
                // A zombie that has just reached a plant strikes in this same frame.
                z->m_biteTime = 0;
            }
            z->m_biteTime -= dt;
            if (z->m_biteTime > 0) continue;
            m_gameMusic->playZombiesAttackMusic(z->getZombiesId());
            play(z->getArmature(), "attack01", 1);
            // A faster figure bites more often: a clip of 1.2 seconds at time scale 2 repeats
            // after 0.6 seconds.
            z->m_biteTime = animLen(z->getArmature(), "attack01") / timeScale(z->getArmature());
            // The bite lands 0.9 seconds later, when the plant may be gone. It therefore carries
            // the cell instead of the plant, and biteCallback looks the cell up again.
            const int column = roundi(target->getSite().x), row = roundi(target->getSite().y);
            z->runAction(eng::Sequence::create(
                {eng::Delay::create(0.9), ZombieBite::create(this, z, column, row)}));
            continue;
        }
        if (z->getState() != ZombiesObj::STATE_WALK) {
            z->setState(ZombiesObj::STATE_WALK);
            play(z->getArmature(), "run01", 0);
        }
        float v = z->getCurrSpeed();
        if (z->getSlowTime() > 0) v /= 2;
        // A speed of 40 covers 40 units a second, or 20 while slowed, times the figure's time
        // scale so that the steps match the walk.
        const float nx = zx - v * dt * timeScale(z->getArmature());
        z->setPositionX(nx);
        if (z->m_shadow) z->m_shadow->setPosition(z->getPosition());
        // One zombie past the lawn's left edge loses the battle, and the zombies after it in the
        // list are not moved any more.
        if (nx < m_gameData->getOriginPos().x) {
            endBattle(false);
            return;
        }
    }
}

// Runs some time after the bite began, so it checks again that the zombie is active and the cell
// still holds an active plant; if not, the bite is lost.
void GameLayer::biteCallback(ZombiesObj* z, int column, int row) {
    if (!z->getIsActivate() || !isSiteTaken(column, row)) return;
    PlantObj* p = m_gameData->getPlant(column, row);
    if (!p || !p->getIsActivate()) return;
    p->setCurrHp(p->getCurrHp() - m_gameData->getZombiesAttackPower(z->getZombiesId()));
    // Plant 3 up to grade 6, which plantTarget never lets aim, strikes back here if it survives
    // the bite. The bonus comes from the saved grade and the power from the planted one: power 50
    // with a bonus of 20 gives 50 * 120 / 100 = 60.
    if (p->getCurrHp() >= 1 && p->getPlantId() == 3 && p->getPlantGrade() <= 6) {
        const double add = m_gameData->getPlantAddition(3, m_fileData->getPlantGrade(3));
        const int damage = static_cast<int>(std::floor(m_gameData->getPlantAttackPower(3, p->getPlantGrade()) * (add + 100) / 100));
        z->setCurrHp(z->getCurrHp() - damage);
        if (z->getCurrHp() <= 0) zombiesDie(z);
        z->playBeHit();
    }
}

void GameLayer::zombiesDie(ZombiesObj* z) {
    if (!z || !z->getIsActivate()) return;   // already dead: no second death, no second sun
    // takeOut gives back the list's hold, so this one keeps the zombie valid until the method
    // ends. Out of the list at once, it no longer holds up the next wave, while its figure stays
    // on the layer for the death clip.
    z->retain();
    takeOut(GameData::Zombies, z);
    z->setIsActivate(false);
    play(z->getArmature(), "die", 1);
    eng::Sprite* shadow = z->m_shadow;
    z->runAction(eng::Sequence::create({eng::Delay::create(animLen(z->getArmature(), "die")), eng::CallFunc::create([z, shadow]() {
                                            if (shadow) shadow->removeFromParent();
                                            z->removeFromParent();
                                        })}));
    produceSunlight(z->getPosition(), z->getZombiesId() >= 5 ? 100 : 20);
    z->release();
}

// ---- attacks ------------------------------------------------------------------------------

void GameLayer::plantListen(float dt) {
    for (size_t k = 0; k < GameData::Plants.size(); ++k) {
        PlantObj* p = GameData::Plants[k];
        if (!p->getIsActivate()) continue;
        if (ZombiesObj* target = plantTarget(p)) {
            plantAttack(p, target, dt);
            continue;
        }
        eng::db::Display* arm = p->getArmature();
        // A plant without a figure has no clip to wait for and counts as appeared.
        const bool appeared = p->getState() == PlantObj::STATE_APPEAR && (!arm || arm->animation()->isCompleted());
        // A plant already standing is left alone, so its looping clip is not restarted in each
        // frame.
        if (appeared || p->getState() == PlantObj::STATE_ATTACK) {
            play(arm, "stand01", 0);
            if (arm) arm->scheduleUpdate();
            p->setState(PlantObj::STATE_STAND);
        }
    }
}

// The nearest active zombie of the plant's row right of it (for plant 3 within the zombie's reach;
// plant 3 below grade 7 never aims).
ZombiesObj* GameLayer::plantTarget(PlantObj* p) const {
    const int id = p->getPlantId();
    if (id == 3 && p->getPlantGrade() < 7) return nullptr;
    const float W = m_layerSize.width;
    const float px = p->getPositionX();
    const int row = roundi(p->getSite().y);
    ZombiesObj* target = nullptr;
    for (ZombiesObj* z : GameData::Zombies) {
        if (z->m_row != row || !z->getIsActivate()) continue;
        const float zx = z->getPositionX();
        // With a reach of 120, plant 3 at x 300 aims up to x 420. The others aim up to the layer's
        // width of 1280, so a zombie pushed beyond the right edge at its spawn is no target until
        // it has walked in.
        const float limit = id == 3 ? px + m_gameData->getZombiesAttackRange(z->getZombiesId()) : W;
        if (px < zx && zx <= limit && (!target || zx < target->getPositionX())) target = z;
    }
    return target;
}

// A volley starts when the last one's time is up; its shots leave at their delays (plant 3 strikes
// its whole reach instead of shooting).
void GameLayer::plantAttack(PlantObj* p, ZombiesObj* target, float dt) {
    const int id = p->getPlantId(), grade = p->getPlantGrade();
    eng::db::Display* arm = p->getArmature();
    if (p->getState() != PlantObj::STATE_ATTACK) {
        p->setState(PlantObj::STATE_ATTACK);
        // A plant that has just found a target starts its volley in this frame.
        p->m_attackTime = 0;
    }
    p->m_attackTime -= dt;
    const float s = timeScale(arm);
    if (p->m_attackTime <= 0) {
        play(arm, "attack01", 1);
        if (arm) arm->scheduleUpdate();
        // Clip length and shot delays are both divided by the figure's speed. At the frenzy's
        // scale of 5 a clip of 1 second takes 0.2 and a shot due after 0.5 seconds leaves after
        // 0.1.
        p->m_attackTime = animLen(arm, "attack01") / s;
        for (int i = 0; i < m_gameData->getBulletNum(id, grade); ++i) {
            p->m_shotTimes.push_back(m_gameData->getBulletTime(id, grade, i) / s);
            p->m_shotIndexes.push_back(i);
        }
    }
    // Goes backwards because erasing shifts the later entries; both vectors must lose the same
    // index to stay paired. Shots count down here, so they wait while the plant has no target, and
    // they aim at the target of the frame they leave in.
    for (size_t q = p->m_shotTimes.size(); q-- > 0;) {
        p->m_shotTimes[q] -= dt;
        if (p->m_shotTimes[q] > 0) continue;
        const int i = p->m_shotIndexes[q];
        p->m_shotTimes.erase(p->m_shotTimes.begin() + q);
        p->m_shotIndexes.erase(p->m_shotIndexes.begin() + q);
        if (id == 3) plantBurst(p);
        else buildBullet(id, grade, p->getPosition(), target->getPosition(), i, roundi(p->getSite().y));
    }
}

// Plant 3's strike: every active zombie of its row within the zombie's reach right of it is hit.
void GameLayer::plantBurst(PlantObj* p) {
    const float px = p->getPositionX();
    const int row = roundi(p->getSite().y);
    // zombiesDie takes zombies out of the shared list, so the strike walks a retained copy
    // instead.
    m_passZombies.clear();
    for (ZombiesObj* z : GameData::Zombies) {
        z->retain();
        m_passZombies.push_back(z);
    }
    for (size_t m = m_passZombies.size(); m-- > 0;) {
        ZombiesObj* z = m_passZombies[m];
        const float d = z->getPositionX() - px;
        if (!z->getIsActivate() || z->m_row != row || !(d > 0 && d <= m_gameData->getZombiesAttackRange(z->getZombiesId())))
            continue;
        z->setCurrHp(z->getCurrHp() - m_gameData->getPlantAttackPower(3, p->getPlantGrade()));
        z->playBeHit();
        if (z->getCurrHp() <= 0) zombiesDie(z);
    }
    for (ZombiesObj* z : m_passZombies) z->release();
    m_passZombies.clear();
}

void GameLayer::buildBullet(int id, int grade, eng::Vec2 from, eng::Vec2 to, int i, int row) {
    const float W = m_layerSize.width, H = m_layerSize.height;
    m_gameMusic->playLanchBulletEffectMusic(id);
    BulletObj* b = BulletObj::createBullet(id, grade);
    // Without a bullet nothing is listed or flown, though the launch sound has already played.
    if (!b) return;
    b->m_row = row;
    addChild(b, 102 - 10 * row);
    b->retain();
    GameData::Bullets.push_back(b);
    b->setAttackPower(m_gameData->getPlantAttackPower(id, grade));
    const eng::Vec2 q = from + m_gameData->getBulletPos(id, grade, i);
    eng::IntervalAction* flight = nullptr;
    eng::Vec2 start = q;
    if (id == 4) {
        // The shots come down from the upper left, each 5 degrees more slanted than the last. The
        // first has angle 15, so it is turned to 75 and starts 720 above the target and 720 *
        // tan(15), about 193, to its left.
        const float a = 5.0f * i + 15;
        const float rad = a * 3.14159265f / 180;
        b->setRotation(90 - a);
        start = eng::Vec2{to.x - H * std::tan(rad), to.y + H};
        flight = eng::MoveTo::create(0.5, eng::Vec2{to.x, q.y});
    } else if (id == 2) {
        // Lands 70 units short of the target's place at launch, which the zombie keeps walking
        // towards.
        const eng::Vec2 t{to.x - 70, q.y};
        const float h = grade >= 8 ? 200.0f : 150.0f;
        const eng::Vec2 m{(q.x + t.x) / 2, h};
        // The flight time comes from two straight legs over the middle point m, at 1500 units a
        // second: legs of 750 in all take half a second.
        const double len = std::hypot(m.x - q.x, m.y - q.y) + std::hypot(t.x - m.x, t.y - m.y);
        flight = eng::JumpTo::create(len / 1500, t, h, 1);
    } else {
        // A level shot flies 500 units a second to the right edge: from x 280 to 1280 it takes 2
        // seconds. A start beyond the edge gives 0 instead of a negative time.
        flight = eng::MoveTo::create(std::max(0.0f, (W - q.x) / 500), eng::Vec2{W, q.y});
    }
    // Placed first, then flown: the flight takes its start point from the bullet.
    b->setPosition(start);
    // Arriving only raises a flag; bulletListen deals the damage of landing shots and removes the
    // bullet.
    b->runAction(eng::Sequence::create({flight,
                                        eng::CallFunc::create([b]() { b->setIsToTarget(true); })}));
}

void GameLayer::hitZombie(BulletObj* b, ZombiesObj* z) {
    const int id = b->getKind();
    m_gameMusic->playHitEffectMusic(id);
    z->setCurrHp(z->getCurrHp() - b->getAttackPower());
    z->playBeHit();
    // A killing hit brings no side effect, as the zombie is already out of play.
    if (z->getCurrHp() <= 0) {
        zombiesDie(z);
    } else if (id == 2) {
        // The values 0 to 19 pass, so 20 of 100 hits stun. Setting the time restarts the 2 seconds
        // and does not add to what is left.
        if (std::rand() % 100 <= 19) z->setDizzyTime(2);
    } else if (id == 1) {
        // The values 0 to 29 pass, so 30 of 100 hits slow the zombie.
        if (std::rand() % 100 <= 29) z->setSlowTime(2);
    }
}

void GameLayer::bulletListen() {
    m_passBullets.clear();
    m_passZombies.clear();
    // Hits take bullets and zombies out of the shared lists, so the pass walks copies whose holds
    // keep each object valid to the end. A zombie killed by an earlier bullet is still in the
    // copy; its cleared active flag makes later bullets skip it.
    for (BulletObj* b : GameData::Bullets) {
        b->retain();
        m_passBullets.push_back(b);
    }
    for (ZombiesObj* z : GameData::Zombies) {
        z->retain();
        m_passZombies.push_back(z);
    }
    for (size_t k = m_passBullets.size(); k-- > 0;) {
        BulletObj* b = m_passBullets[k];
        const int id = b->getKind();
        const float bx = b->getPositionX();
        if (b->getIsToTarget()) {
            // Kinds 2 and 4 do harm only on landing, to all zombies of the row within r. Any other
            // kind that arrives has reached the right edge and is just removed.
            if (id == 2 || id == 4) {
                const float r = id == 4 ? 50.0f : (b->getGrade() == 3 || b->getGrade() == 4) ? 100.0f : 60.0f;
                for (size_t m = m_passZombies.size(); m-- > 0;) {
                    ZombiesObj* z = m_passZombies[m];
                    if (z->getIsActivate() && z->m_row == b->m_row && std::fabs(bx - z->getPositionX()) < r) hitZombie(b, z);
                }
            }
            removeBullet(b);
            continue;
        }
        if (id != 0 && id != 1 && id != 5) continue;
        for (size_t m = m_passZombies.size(); m-- > 0;) {
            ZombiesObj* z = m_passZombies[m];
            if (!z->getIsActivate() || z->m_row != b->m_row) continue;
            // The hit point lies 20 left of the zombie's position: one at x 600 is hit by a bullet
            // between 560 and 600, both ends excluded.
            if (!(std::fabs(bx - (z->getPositionX() - 20)) < 20)) continue;
            if (id == 5) {
                // This kind flies on through its targets and overlaps a zombie for several frames,
                // so the noted hit keeps it from being hurt twice.
                if (b->isAttacked(z)) continue;
                b->addHit(z);
                hitZombie(b, z);
                continue;
            }
            hitZombie(b, z);
            // Moved to the hit point so that the end clip plays there. The break is needed because
            // the bullet is spent and must not hit a second zombie.
            b->setPositionX(z->getPositionX() - 20);
            removeBullet(b);
            break;
        }
    }
    for (BulletObj* b : m_passBullets) b->release();
    for (ZombiesObj* z : m_passZombies) z->release();
    m_passBullets.clear();
    m_passZombies.clear();
}

void GameLayer::removeBullet(BulletObj* b) {
    // Keeps the bullet valid after takeOut gives back the list's hold. Out of the list it can hit
    // nothing more, while the figure stays on the layer until its end clip is over.
    b->retain();
    takeOut(GameData::Bullets, b);
    // Also cancels the pending arrival callback when the bullet hit something in flight.
    b->stopAllActions();
    b->setRotation(0);
    static const std::string kDie[] = {"die1", "die2", "die3", "die4", "die5", "die6", "die7", "die8", "die9", "die10"};
    const int g = b->getGrade();
    const std::string die = g >= 1 && g <= 10 ? kDie[g - 1] : G_Tools::makeStr("die%d", g);
    play(b->getArmature(), die.c_str(), 1);
    b->runAction(eng::Sequence::create({eng::Delay::create(animLen(b->getArmature(), die)), eng::RemoveSelf::create()}));
    b->release();
}

// ---- sun, skills, ad sun ------------------------------------------------------------------

void GameLayer::produceSunlight(eng::Vec2 pos, int amount) {
    m_gameMusic->playCreateSunEffectMusic();
    eng::ui::Button* sun = eng::ui::Button::create("imgs/sun.png");
    if (!sun) {
        // Without the picture the sun is credited at once, so the reward is not lost.
        m_fileData->addSunShine(amount);
        return;
    }
    addChild(sun, 1001);
    sun->setPosition(eng::Vec2{pos.x + 50, pos.y});
    sun->setTouchEnabled(false);
    FileData* fd = m_fileData;
    // The amount is added when the picture reaches the top bar, 1 second after it appeared.
    sun->runAction(eng::Sequence::create({eng::Delay::create(0.5), eng::MoveTo::create(0.5, m_topBar.getSunTargetPos()),
                                          eng::CallFunc::create([fd, amount]() { fd->addSunShine(amount); }),
                                          eng::RemoveSelf::create()}));
}

void GameLayer::onSkill(int k) {
    // Tested before spend, so a tap during a running skill costs nothing.
    if (k == SKILL_FRENZY && m_isFrenzy) return;
    if (k == SKILL_BOMB && m_isBombRunning) return;
    // With none left an ad is offered. Its reward adds one use but does not start the skill; that
    // takes another tap.
    if (!m_skills.spend(k)) {
        askAd([this, k]() { m_skills.grantOne(k); });
        return;
    }
    if (k == SKILL_FRENZY) {
        for (PlantObj* p : GameData::Plants) {
            if (eng::db::Display* fx = p->getUpgradeEffect()) {
                fx->animation()->play("shengji01", 0);
                fx->scheduleUpdate();
                fx->setVisible(true);
            }
            // plantAttack divides its times by this scale, so the speed-up shortens volleys as
            // well as the look.
            scaleTime(p->getArmature(), 5);
        }
        m_isFrenzy = true;
        m_frenzyTime = kFrenzyTime;
        m_gameData->setAttackRate(2);
        return;
    }
    m_gameMusic->playBoomMusicEffectMusic();
    m_isBombRunning = true;
    if (m_bombArmature) {
        m_bombArmature->setVisible(true);
        play(m_bombArmature, "baozha_02", 1);
        m_bombArmature->scheduleUpdate();
    }
    const float d = animLen(m_bombArmature, "baozha_02");
    // The bomb strikes halfway through its clip and can be used again when the clip is over.
    // Without the figure both delays are 0.
    runAction(eng::Sequence::create({eng::Delay::create(d / 2), eng::CallFunc::create([this]() {
                                         // Reads the list at the moment of the strike, so zombies
                                         // that spawned since the tap die too. It goes backwards
                                         // because zombiesDie shortens the list.
                                         for (size_t i = GameData::Zombies.size(); i-- > 0;)
                                             if (i < GameData::Zombies.size()) zombiesDie(GameData::Zombies[i]);
                                     }),
                                     eng::Delay::create(d / 2), eng::CallFunc::create([this]() {
                                         if (m_bombArmature) m_bombArmature->setVisible(false);
                                         m_isBombRunning = false;
                                     })}));
}

void GameLayer::updataAdSun(float dt) {
    // Once run out, the timer stays there until a granted ad resets it, so the offer slides in
    // once for each countdown.
    if (m_adSunTime <= 0) return;
    m_adSunTime -= dt;
    if (m_adSunTime > 0 || !m_adSunWidget) return;
    const float W = m_layerSize.width, H = m_layerSize.height;
    const eng::Size sz = m_adSunWidget->getContentSize();
    m_adSunWidget->setVisible(true);
    // Starts just above the upper edge, 50 in from the right, and drops to y 200: a widget 100
    // wide has its x at 1280 - 50 - 50 = 1180.
    m_adSunWidget->setPosition(eng::Vec2{W - sz.width / 2 - 50, H + sz.height / 2});
    m_adSunWidget->stopAllActions();
    m_adSunWidget->runAction(eng::EaseQuinticIn::create(eng::MoveTo::create(1, eng::Vec2{W - sz.width / 2 - 50, 200})));
}

void GameLayer::onAdSunClick() {
    // Runs only when the ad is granted. After a refusal the offer stays in view and can be tapped
    // again, and the countdown to the next one does not start.
    askAd([this]() {
        produceSunlight(m_adSunWidget->getPosition(), m_adSunAmount);
        m_adSunWidget->setVisible(false);
        m_adSunTime = kAdSunDelay;
    });
}
