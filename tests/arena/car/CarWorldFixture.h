// Car tests: the arena fixture in mode 12 with a recording page, the car's stand-in figures and
// pictures on request (CarFigures.h; by default every one is missing), and a car world sized and
// reset as the car page does.
#pragma once
#include <string>
#include <vector>

#include "CarFigures.h"
#include "arena/ArenaFixture.h"
#include "arena/car/G_CarGame.h"
#include "arena/car/G_CarListener.h"
#include "arena/car/G_PlayerCar.h"
#include "eng/Audio.h"
#include "framework/G_Music.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDCar.h"

namespace cartest {

// Records the coins the world hands to its page.
class RecordingCarPage : public Y_Arcade::G_CarListener {
public:
    struct Gold {
        eng::Vec2 screenPos;
        int amount;
    };
    void addFlyGold(eng::Vec2 screenPos, int amount) override { gold.push_back({screenPos, amount}); }
    std::vector<Gold> gold;
};

class CarFixture : public arenatest::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        setMode(12);
        hideShippedCarResources();
        streak(0);
        Y_Arcade::G_GD::getShared()->getCar()->m_skin = 0;
    }

    static void streak(int n) { Y_Arcade::G_GD::getShared()->getCar()->m_winStreak = n; }
    // The main tick lowers the effects' replay guards; tests that count sounds let it pass.
    static void passSoundGuard() { Y_Arcade::G_Music::getShared()->update(1.0f); }
    static int effectPlays(const std::string& name) {
        int n = 0;
        for (const auto& e : eng::Audio::shared()->record().effects)
            if (e.path == "music/" + name + ".mp3") ++n;
        return n;
    }

    // The built resources ship the car's figures and pictures; these tests start without them, as
    // on a bare run: unreadable stand-ins in the folder searched first hide the shipped files until
    // a test writes its own there.
    void hideShippedCarResources() {
        std::vector<std::string> names = {"ani/car.ExportJson", "ani/car_boom.ExportJson", "ani/money_icon.ExportJson",
                                          "img/car_mask.png", "car_lizi_0.plist", "car_lizi_1.plist",
                                          "ani/snake_skill.ExportJson"};
        for (int n = 0; n < Y_Arcade::G_CarGame::kBgCnt; ++n) names.push_back("img/car_bg" + std::to_string(n) + ".png");
        for (const std::string& name : names) ASSERT_TRUE(eng::testing::writeFile(res().file(name), "hidden"));
    }

    bool writeCarFigure() { return cartest::writeCarFigure(res().path()); }
    bool writeCarDressing() { return cartest::writeCarDressing(res().path()); }

    // A car set up as the world sets up its cars, in parent (or not added without one).
    static Y_Arcade::G_PlayerCar* makeCar(eng::Node* parent, int id, int skin = 0, int hp = 100, float speedMax = 10) {
        Y_Arcade::G_PlayerCar* c = Y_Arcade::G_PlayerCar::create();
        c->setExtraLayer(parent, parent);
        c->setId(id);
        c->setSkin(skin);
        c->setSpeedMax(speedMax);
        c->setAngle(0, false);
        c->setAngleAdd(id == 0 ? 0.15f : 0.04f);
        c->setHpFull(hp);
        if (parent) parent->addChild(c);
        return c;
    }
};

class CarWorldFixture : public CarFixture {
protected:
    void newRound() {
        if (!world) {
            world = Y_Arcade::G_CarGame::create();
            ASSERT_NE(world, nullptr);
            scene->addChild(world, 10);
            world->setListener(&page);
        }
        world->setWorldSize({10240, 10240});
        world->setShowPosition(5120, 5120);
        world->reset();
        page.gold.clear();
    }
    Y_Arcade::G_PlayerCar* hero() const { return world->getHero(); }
    // A rival made by the world and placed at p.
    Y_Arcade::G_PlayerCar* rivalAt(eng::Vec2 p) {
        Y_Arcade::G_PlayerCar* r = world->addPlayer_enemy();
        r->setPosition(p);
        return r;
    }
    size_t cars() const { return world->getCarLayer()->getChildren().size(); }

    Y_Arcade::G_CarGame* world = nullptr;
    RecordingCarPage page;
};

}  // namespace cartest
