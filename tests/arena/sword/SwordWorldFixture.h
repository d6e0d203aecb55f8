// A sword world on the design screen, reset for a round, with a recording page, and fighters for the
// object tests set up as the world would (area, id, name, skin, start of a round, play state). The
// fighter armatures come from the built resources.
#pragma once
#include <vector>

#include "arena/ArenaFixture.h"
#include "arena/sword/G_PlayerSword.h"
#include "arena/sword/G_SwordGame.h"
#include "arena/sword/G_SwordListener.h"
#include "framework/G_AniPlayer.h"

namespace arenatest {

class RecordingSwordListener : public Y_Arcade::G_SwordListener {
public:
    struct Kill {
        Y_Arcade::G_PlayerSword* killer;
        Y_Arcade::G_PlayerSword* victim;
        int killerKills;
    };
    void addKillEffect(Y_Arcade::G_PlayerSword* killer, Y_Arcade::G_PlayerSword* victim) override {
        kills.push_back({killer, victim, killer->getKills()});
    }
    std::vector<Kill> kills;
};

inline Y_Arcade::G_PlayerSword* asFighter(eng::Node* n) {
    return static_cast<Y_Arcade::G_PlayerSword*>(static_cast<Y_Arcade::G_ObjSword*>(n));
}

// A fighter standing at p with heading deg, its figure turned and scaled as an update would leave it
// (scale by its score), shield off.
inline void place(Y_Arcade::G_PlayerSword* f, eng::Vec2 p, float deg) {
    f->setPosition(p);
    f->setAngle(deg * 0.017453292f, false);
    if (Y_Arcade::G_AniPlayer* a = f->getAni()) {
        a->setRotation(270 - deg);
        a->setScale(f->getScaleDst());
    }
    f->setTimer(Y_Arcade::G_PlayerSword::TIMER_SHIELD, 0);
}

class SwordWorldFixture : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        setMode(4);
    }
    void newRound(int players = 12, int foods = 1024, eng::Size size = {4096, 4096}) {
        if (!world) {
            world = Y_Arcade::G_SwordGame::create();
            ASSERT_NE(world, nullptr);
            scene->addChild(world, 10);
            world->setListener(&page);
        }
        world->setWorldSize(size);
        world->setShowPosition(size.width / 2, size.height / 2);
        world->resetBg(Y_Arcade::G_GameRun::getShared()->m_bgIdx);
        world->reset(players, foods);
        page.kills.clear();
    }
    Y_Arcade::G_PlayerSword* player(int id) { return world->getPlayer(id); }

    // A fighter outside any world, in the scene so its figure animates.
    Y_Arcade::G_PlayerSword* makeFighter(int id, int skin = 0, eng::Rect area = {0, 0, 4096, 4096}) {
        Y_Arcade::G_PlayerSword* f = Y_Arcade::G_PlayerSword::create();
        f->setActionArea(area);
        f->setId(id);
        f->setHead(skin);
        f->doStart();
        f->setState(Y_Arcade::G_ObjSword::STATE_PLAY, false);
        scene->addChild(f);
        return f;
    }

    Y_Arcade::G_SwordGame* world = nullptr;
    RecordingSwordListener page;
};

}  // namespace arenatest
