// The end of a battle played the way a player plays it: cards dragged onto the lawn of a fresh
// save until level 1 is won, and an empty lawn that lets the first zombie through.
#include <vector>

#include "plant/battle/BattleFixture.h"
#include "plant/battle/FailLayer.h"
#include "plant/battle/WinLayer.h"
#include "plant/data/GameMusic.h"
#include "plant/popups/SunShineGift.h"

namespace planttest {
namespace {

constexpr size_t kFlowersBegin = 299, kFlowersEnd = 423;   // flower kinds, values, times, boost

// The sun a level's zombies pay when all of them are killed.
int killSun() {
    int sun = 0;
    auto& table = ReadData::getInstance()->getZombiesDataMap();
    for (auto it = table.begin(); it != table.end(); ++it) sun += it->second->type >= 5 ? 100 : 20;
    return sun;
}

class BattleEndTest : public BattleFixture {};

TEST_F(BattleEndTest, ScriptedWinOnLevelOneFromAFreshSave) {
    runBattle();   // no plant.sav yet
    ASSERT_EQ(1000, fd()->getSunShine());
    const int kills = killSun();
    step(60);      // the bars slide in
    // Seven cards in two rounds, one cool-down apart.
    dragCard(0, 0, 0);
    dragCard(1, 0, 1);
    dragCard(5, 0, 2);
    dragCard(2, 1, 1);
    step(260);
    dragCard(0, 1, 0);
    dragCard(1, 1, 2);
    dragCard(4, 2, 1);
    const int spent = 100 + 80 + 150 + 150 + 100 + 80 + 200;
    EXPECT_EQ(1000 - spent, fd()->getSunShine());
    EXPECT_EQ(7u, GameData::Plants.size());
    EXPECT_EQ(0, fd()->getMapPlantId(0, 2) - 5);

    int frames = 0;
    while (!battle->isEnded() && frames < 10000) {
        step();
        ++frames;
    }
    ASSERT_TRUE(battle->isEnded());
    EXPECT_EQ(1, battle->getWinCount());
    EXPECT_EQ(0, battle->getFailCount());
    EXPECT_TRUE(GameData::Zombies.empty());
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_FALSE(gd()->getIsCanClick());

    // A gift closed under the overlay does not start the battle again.
    battle->showSunLightGift();
    auto* gift = dynamic_cast<SunShineGift*>(battle->getChildren().back());
    ASSERT_NE(gift, nullptr);
    gift->clickEvent(gift->getPanel()->getChildByTag(206));
    step(300);   // the last suns land
    EXPECT_TRUE(gd()->getIsPause());
    EXPECT_EQ(1, childCount<WinLayer>(battle));
    EXPECT_EQ(0, childCount<FailLayer>(battle));

    // What the file holds: one level won, level 2 next, the first level's money, the sun left.
    fd()->read();
    EXPECT_EQ(1, fd()->getPassLevel());
    EXPECT_EQ(2, fd()->getCurrLeve());
    EXPECT_EQ(30, fd()->getMoney());
    EXPECT_EQ(1000 - spent + kills, fd()->getSunShine());
    EXPECT_EQ(5, fd()->getMapPlantId(0, 2));
    EXPECT_EQ(4, fd()->getMapPlantId(2, 1));
}

TEST_F(BattleEndTest, EmptyLawnFailsInTheFrameTheFirstZombiePassesTheLine) {
    SaveFields f;
    f.passLevel = 3;
    f.currLevel = 4;
    f.money = 77;
    f.sun = 640;
    f.flowerVal[0] = 5;
    startBattle(f);
    const std::vector<uint8_t> before = saveBytes();

    ZombiesObj* first = nullptr;
    int spawnFrame = 0, frame = 0;
    float lastX = 0;
    while (!battle->isEnded() && frame < 20000) {
        if (first) lastX = first->getPositionX();
        step();
        ++frame;
        if (!first && !GameData::Zombies.empty()) {
            first = GameData::Zombies.front();
            first->retain();
            spawnFrame = frame;
        }
    }
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(battle->isEnded());
    // The frame of the loss follows from the zombie's speed: it walks from x 1280 by
    // speed x 0.02 a frame (its first frame included) and is lost below 270.
    float x = 1280;
    int walk = 0;
    const float v = gd()->getZombiesMoveSpeed(first->getZombiesId());
    while (!(x < 270)) {
        x -= v * 0.02f;
        ++walk;
    }
    EXPECT_EQ(spawnFrame + walk - 1, frame);
    EXPECT_LT(first->getPositionX(), 270);
    EXPECT_GE(lastX, 270);
    EXPECT_EQ(1, battle->getFailCount());
    EXPECT_EQ(1, childCount<FailLayer>(battle));
    step(200);
    EXPECT_EQ(1, childCount<FailLayer>(battle));
    EXPECT_EQ(0, childCount<WinLayer>(battle));
    first->release();

    // Level, levels won, money, lawn and sun as they were; only the flower fields may differ.
    const std::vector<uint8_t> after = saveBytes();
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(std::vector<uint8_t>(before.begin(), before.begin() + kFlowersBegin),
              std::vector<uint8_t>(after.begin(), after.begin() + kFlowersBegin));
    EXPECT_EQ(std::vector<uint8_t>(before.begin() + kFlowersEnd, before.end()),
              std::vector<uint8_t>(after.begin() + kFlowersEnd, after.end()));
}

TEST_F(BattleEndTest, AZombieExactlyOnTheLinePlaysOn) {
    startBattle();
    holdWaves();
    ZombiesObj* z = addZombie(1, 0, 270);
    z->setCurrSpeed(0);
    step(20);
    EXPECT_FALSE(battle->isEnded());
    EXPECT_FLOAT_EQ(270, z->getPositionX());
    z->setCurrSpeed(1);
    step();
    EXPECT_TRUE(battle->isEnded());
    EXPECT_EQ(1, battle->getFailCount());
}

TEST_F(BattleEndTest, ALevelWithoutRecordsIsWonInTheFirstFrame) {
    startBattle();
    ReadData::getInstance()->getZombiesDataMap().clear();
    step();
    EXPECT_EQ(1, battle->getWinCount());
    step(50);
    EXPECT_EQ(1, childCount<WinLayer>(battle));
}

}  // namespace
}  // namespace planttest
