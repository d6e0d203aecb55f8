// Stand-in resources of the car world for tests and benchmarks, written under a resource root
// (ending in '/'): the "car" armature, the other figures, the pictures (header-only) and the tail
// particle files. Without them every car visual is missing, as on a bare headless run.
#pragma once
#include <string>
#include <vector>

#include "arena/car/G_CarGame.h"
#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"

namespace cartest {

// Range boxes the stand-in "car" armature offers as displays of its bone "range" (display 0 is the
// shipped car's 60 x 120); a test switches the display before setSkin to pick a box.
inline const std::vector<eng::Rect>& rangeBoxes() {
    static const std::vector<eng::Rect> boxes = {{-30, -60, 60, 120}, {-50, -54, 100, 108}, {-50, -55, 100, 110},
                                                 {-60, -30, 120, 60}, {-54, -50, 108, 100}, {-40, -40, 80, 80}};
    return boxes;
}

// The "car" armature: bones "range" (the boxes above), "left" (-25, -45) and "right" (25, -45);
// the stand and speed actions of skins 0 to 5 and 15 to 17.
inline bool writeCarFigure(const std::string& root) {
    using namespace eng::testing;
    eng::arm::ArmatureData car = armature("car", 60);
    car.bones.push_back(withDisplays(bone("range"), rangeBoxes(), 0));
    car.bones.push_back(bone("left", "", {-25, -45}));
    car.bones.push_back(bone("right", "", {25, -45}));
    for (int skin : {0, 1, 2, 3, 4, 5, 15, 16, 17}) {
        car.animations.push_back(clip("stand" + std::to_string(skin), 30, true));
        car.animations.push_back(clip("speed" + std::to_string(skin), 30, true));
    }
    return writeArmatureFile(root + "ani/car.ExportJson", {car});
}

// Every other resource the world reads: the shield, explosion and coin figures, the mark, gauge and
// background pictures and the tail particles (bare names, found at the root).
inline bool writeCarDressing(const std::string& root) {
    using namespace eng::testing;
    eng::arm::ArmatureData skill = armature("snake_skill", 60);
    skill.animations.push_back(clip("shield", 30, true));
    eng::arm::ArmatureData boom = armature("car_boom", 60);
    boom.animations.push_back(clip("boom", 30, false));
    eng::arm::ArmatureData coin = armature("money_icon", 60);
    coin.animations.push_back(clip("spin", 30, true));
    bool ok = writeArmatureFile(root + "ani/snake_skill.ExportJson", {skill}) &&
              writeArmatureFile(root + "ani/car_boom.ExportJson", {boom}) &&
              writeArmatureFile(root + "ani/money_icon.ExportJson", {coin}) &&
              writePng(root + "img/car_mask.png", 160, 40) && writePng(root + "img/revive_prog.png", 120, 120) &&
              writePlist(root + "car_lizi_0.plist", -1) && writePlist(root + "car_lizi_1.plist", -1);
    for (int n = 0; n < Y_Arcade::G_CarGame::kBgCnt; ++n)
        ok = ok && writePng(root + "img/car_bg" + std::to_string(n) + ".png", 256, 256);
    return ok;
}

}  // namespace cartest
