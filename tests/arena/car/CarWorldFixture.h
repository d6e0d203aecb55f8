// Car tests: the arena fixture in mode 12 with a recording page, helpers that supply the car's
// figures and pictures (by default every one of them is missing, as on a bare headless run), and a
// car world sized and reset as the car page does.
#pragma once
#include <string>
#include <vector>

#include "arena/ArenaFixture.h"
#include "arena/car/G_CarGame.h"
#include "arena/car/G_CarListener.h"
#include "arena/car/G_PlayerCar.h"
#include "eng/Audio.h"
#include "framework/G_Music.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDCar.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"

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

// Range boxes the stand-in "car" armature offers as displays of its bone "range" (display 0 is the
// shipped car's 60 x 120); a test switches the display before setSkin to pick a box.
inline const std::vector<eng::Rect>& rangeBoxes() {
    static const std::vector<eng::Rect> boxes = {{-30, -60, 60, 120}, {-50, -54, 100, 108}, {-50, -55, 100, 110},
                                                 {-60, -30, 120, 60}, {-54, -50, 108, 100}, {-40, -40, 80, 80}};
    return boxes;
}

class CarFixture : public arenatest::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        setMode(12);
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

    // The "car" armature: bones "range" (the boxes above), "left" (-25, -45) and "right" (25, -45);
    // the stand and speed actions of skins 0 to 5 and 15 to 17.
    bool writeCarFigure() {
        eng::arm::ArmatureData car = eng::testing::armature("car", 60);
        car.bones.push_back(eng::testing::withDisplays(eng::testing::bone("range"), rangeBoxes(), 0));
        car.bones.push_back(eng::testing::bone("left", "", {-25, -45}));
        car.bones.push_back(eng::testing::bone("right", "", {25, -45}));
        for (int skin : {0, 1, 2, 3, 4, 5, 15, 16, 17}) {
            car.animations.push_back(eng::testing::clip("stand" + std::to_string(skin), 30, true));
            car.animations.push_back(eng::testing::clip("speed" + std::to_string(skin), 30, true));
        }
        return eng::testing::writeArmatureFile(res().file("ani/car.ExportJson"), {car});
    }
    // Every other resource the world reads: effects, explosion, coin, pictures and tail particles.
    bool writeCarDressing() {
        eng::arm::ArmatureData skill = eng::testing::armature("snake_skill", 60);
        skill.animations.push_back(eng::testing::clip("shield", 30, true));
        eng::arm::ArmatureData boom = eng::testing::armature("car_boom", 60);
        boom.animations.push_back(eng::testing::clip("boom", 30, false));
        eng::arm::ArmatureData coin = eng::testing::armature("money_icon", 60);
        coin.animations.push_back(eng::testing::clip("spin", 30, true));
        bool ok = eng::testing::writeArmatureFile(res().file("ani/snake_skill.ExportJson"), {skill}) &&
                  eng::testing::writeArmatureFile(res().file("ani/car_boom.ExportJson"), {boom}) &&
                  eng::testing::writeArmatureFile(res().file("ani/money_icon.ExportJson"), {coin}) &&
                  eng::testing::writePng(res().file("img/car_mask.png"), 160, 40) &&
                  eng::testing::writePng(res().file("img/revive_prog.png"), 120, 120) &&
                  eng::testing::writePlist(res().file("car_lizi_0.plist"), -1) &&
                  eng::testing::writePlist(res().file("car_lizi_1.plist"), -1);
        for (int n = 0; n < Y_Arcade::G_CarGame::kBgCnt; ++n)
            ok = ok && eng::testing::writePng(res().file("img/car_bg" + std::to_string(n) + ".png"), 256, 256);
        return ok;
    }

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
