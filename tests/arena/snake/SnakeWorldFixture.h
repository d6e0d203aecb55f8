// A snake world on the design screen, reset for a round, with a recording page.
#pragma once
#include "arena/ArenaFixture.h"
#include "arena/snake/G_PlayerSnake.h"
#include "arena/snake/G_SnakeGame.h"
#include "testing/AnimFixtures.h"

namespace arenatest {

class SnakeWorldFixture : public ArenaFixture {
protected:
    void newRound(int players = 12, int foods = 512, eng::Size size = {3072, 3072}) {
        if (!world) {
            world = Y_Arcade::G_SnakeGame::create();
            ASSERT_NE(world, nullptr);
            scene->addChild(world, 10);
            world->setListener(&page);
            page.world = world;
        }
        world->setWorldSize(size);
        world->setShowPosition(size.width / 2, size.height / 2);
        world->resetBg(Y_Arcade::G_GameRun::getShared()->m_bgIdx);
        world->reset(players, foods);
        page.hero = world->getPlayer(0);
        page.kills.clear();
    }
    Y_Arcade::G_PlayerSnake* player(int id) { return world->getPlayer(id); }
    // Shield and attack delay of every snake: off (0) or for ever (-1).
    void setShields(double shield, double attack = 0) {
        for (eng::Node* n : world->getPlayerLayer()->getChildren()) {
            auto* s = static_cast<Y_Arcade::G_PlayerSnake*>(static_cast<Y_Arcade::G_ObjSnake*>(n));
            s->getTimer(Y_Arcade::G_PlayerSnake::TIMER_SHIELD)->m_duration = shield;
            s->getTimer(Y_Arcade::G_PlayerSnake::TIMER_ATTACK)->m_duration = attack;
        }
    }

    // The blast boss's effect (wind-up and blast, 20 frames each), so its strikes can happen.
    bool writeBlastEffect() {
        eng::arm::ArmatureData blast = eng::testing::armature("boss_eff", 60);
        blast.animations.push_back(eng::testing::clip("windup", 20, false));
        blast.animations.push_back(eng::testing::clip("blast", 20, false));
        return eng::testing::writeArmatureFile(res().file("ani/boss_eff.ExportJson"), {blast});
    }

    Y_Arcade::G_SnakeGame* world = nullptr;
    RecordingListener page;
};

}  // namespace arenatest
