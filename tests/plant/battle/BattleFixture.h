// Fixture of the battle tests: a battle scene (the battle layer with its touch layer above, as
// the game's battle scene builds it) over a hand-built save, stepped frame by frame; touches go
// through the engine at design points (a layer point times 0.8).
#pragma once
#include <string>

#include "eng/Director.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/TextAtlas.h"
#include "framework/SMS_Charge.h"
#include "plant/battle/GameLayer.h"
#include "plant/battle/GameTouchLayer.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/ReadData.h"
#include "plant/lawn/BulletObj.h"
#include "plant/lawn/LawnFixture.h"
#include "plant/lawn/PlantObj.h"
#include "plant/lawn/ZombiesObj.h"

namespace planttest {

class BattleFixture : public LawnFixture {
protected:
    void SetUp() override {
        LawnFixture::SetUp();
        Y_Arcade::SMS_Charge::sms_isDoing = 0;
        Y_Arcade::SMS_Charge::m_rwdAdCB = nullptr;
    }
    void TearDown() override {
        Y_Arcade::SMS_Charge::sms_isDoing = 0;
        Y_Arcade::SMS_Charge::m_rwdAdCB = nullptr;
        LawnFixture::TearDown();
    }

    // Writes the save, reads it, resets the state as the home screen does and runs a battle.
    GameLayer* startBattle(const SaveFields& f = SaveFields()) {
        putSave(f.bytes());
        return runBattle();
    }
    // A battle over whatever "plant.sav" holds now (none: a fresh save).
    GameLayer* runBattle() {
        fd()->read();
        gd()->reset();
        eng::Scene* scene = eng::Scene::create();
        battle = GameLayer::create();
        scene->addChild(battle);
        battle->adjustPos();
        touchLayer = GameTouchLayer::create();
        scene->addChild(touchLayer);
        touchLayer->adjustPos();
        eng::Director* director = eng::Director::instance();
        if (director->runningScene()) director->replaceScene(scene);
        else director->runWithScene(scene);
        eng::host::step(1);
        return battle;
    }

    // Replaces the level's records by one that never comes (the battle neither spawns nor ends).
    static void holdWaves() {
        auto& table = ReadData::getInstance()->getZombiesDataMap();
        table.clear();
        ZombiesLevelData* e = ZombiesLevelData::create();
        e->id = 1;
        e->type = 1;
        e->wave = 1;
        e->delay = 1e9f;
        table.insert(1, e);
    }
    // A zombie standing in `row` at layer x, in the lists as a spawned one.
    ZombiesObj* addZombie(int type, int row, float x) {
        ZombiesObj* z = ZombiesObj::createZombies(type);
        battle->addChild(z, 101 - 10 * row);
        z->setPosition(eng::Vec2{x, gd()->convertPosition(0, row).y - 20});
        z->m_row = row;
        z->retain();
        GameData::Zombies.push_back(z);
        return z;
    }
    PlantObj* addPlant(int column, int row, int id, int grade) {
        PlantObj* p = battle->buildPlant(column, row, id, grade);
        p->setIsActivate(true);
        p->setState(PlantObj::STATE_STAND);
        return p;
    }

    // Touches at layer points.
    static void touch(eng::ui::TouchPhase phase, int id, eng::Vec2 layer) {
        eng::host::touch(phase, id, layer.x * 0.8f, layer.y * 0.8f, true);
    }
    static void step(int n = 1) { eng::host::step(n); }
    // A card's centre in layer points once the bar has slid in.
    eng::Vec2 cardPoint(int i) const {
        eng::ui::Button* b = battle->getCardBtn(i);
        return b->getParent()->convertToWorldSpace(b->getPosition()) / 0.8f;
    }
    static eng::Vec2 cellPoint(int column, int row) { return GameData::getInstance()->convertPosition(column, row); }
    // Drags card i onto a cell: press, two moves, release; then one frame carries out the build.
    void dragCard(int i, int column, int row, int touchId = 1) {
        touch(eng::ui::TouchPhase::Began, touchId, cardPoint(i));
        step();
        touch(eng::ui::TouchPhase::Moved, touchId, cellPoint(column, row) + eng::Vec2{-40, 0});
        step();
        touch(eng::ui::TouchPhase::Moved, touchId, cellPoint(column, row));
        step();
        touch(eng::ui::TouchPhase::Ended, touchId, cellPoint(column, row));
        step(2);
    }

    template <class T>
    static int childCount(eng::Node* parent) {
        int n = 0;
        for (eng::Node* c : parent->getChildren())
            if (dynamic_cast<T*>(c)) ++n;
        return n;
    }

    static FileData* fd() { return FileData::getInstance(); }
    static GameData* gd() { return GameData::getInstance(); }

    GameLayer* battle = nullptr;
    GameTouchLayer* touchLayer = nullptr;
};

}  // namespace planttest
