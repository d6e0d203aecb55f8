// Stand-in resources of the fruit worlds for tests and benchmarks: every figure with the actions
// and clip lengths of the shipped set (resources.md), the particle files with their durations and
// header-only images, written under a resource root.
#pragma once
#include <string>
#include <vector>

#include "testing/AnimFixtures.h"
#include "testing/ImageFiles.h"

namespace fruittest {

inline bool writeFruitFigures(const std::string& root) {
    using namespace eng::testing;
    bool ok = true;
    // Captures by reference, so each call folds its result into the shared ok. Without a bones
    // argument the figure has just its root bone, and displays then has no effect.
    auto figure = [&](const std::string& name, const std::vector<eng::arm::AnimationData>& clips,
                      const std::vector<std::string>& bones = {}, int displays = 0) {
        eng::arm::ArmatureData a = armature(name, 60);
        a.bones.push_back(bone("root"));
        for (const std::string& b : bones) {
            // Each named bone gets its own list of equal 10 x 10 boxes, one per display.
            std::vector<eng::Rect> boxes(displays, eng::Rect(0, 0, 10, 10));
            a.bones.push_back(withDisplays(bone(b, "root"), boxes, 0));
        }
        a.animations = clips;
        // The write stands left of && so that it still runs after an earlier failure; with ok
        // first, one failed file would skip all later ones.
        ok = writeArmatureFile(root + "ani/" + name + ".ExportJson", {a}) && ok;
    };
    for (const char* n : {"ani_fruit_score", "ani_fruit_bomb", "ani_fruit_frozen", "ani_fruit_x2", "ani_fruit_crazy"})
        figure(n, {clip("idle", 30, true), clip("die", 30)});
    figure("fruit_effect", {clip("start", 30), clip("crit", 20), clip("bonus", 20), clip("blitz", 30, true),
                            clip("freeze_in", 20), clip("freeze", 30, true), clip("freeze_out", 20),
                            clip("double_in", 20), clip("double", 30, true), clip("double_out", 20)});
    // Clip names carry the index, juice0 to juice14, so a lookup by number depends on this count.
    std::vector<eng::arm::AnimationData> juice;
    for (int i = 0; i < 15; ++i) juice.push_back(clip("juice" + std::to_string(i), 30));
    figure("fruit_juice", juice, {"rotation"}, 1);
    std::vector<eng::arm::AnimationData> light;
    for (int i = 0; i < 5; ++i) light.push_back(clip("light" + std::to_string(i), 20));
    figure("fruit_light", light);
    figure("fruit_box", {clip("closed", 30, true), clip("opening", 18), clip("opened", 30, true), clip("closing", 18)});
    figure("fruit_combo", {clip("show", 60)}, {"combo1", "combo2", "combo3", "score1", "score2", "score3"}, 11);
    figure("fruit_blitz", {clip("show", 60)}, {"score1", "score2", "score3"}, 11);
    ok = writePlist(root + "img/fruit/knife_fire.plist", -1) && ok;
    ok = writePlist(root + "img/fruit/fruit_crazy.plist", -1) && ok;
    for (int c = 0; c < 5; ++c) ok = writePlist(root + "img/fruit/fruit_splash" + std::to_string(c) + ".plist", 0.3) && ok;
    // Piece 0 is 100 x 100 and pieces 1 and 2 are 100 x 50, half its height: 11 x 3 = 33 images,
    // fruit_0_0.png to fruit_10_2.png.
    for (int k = 0; k < 11; ++k)
        for (int p = 0; p < 3; ++p)
            ok = writePng(root + "img/fruit/fruit_" + std::to_string(k) + "_" + std::to_string(p) + ".png", 100,
                          p == 0 ? 100 : 50) && ok;
    ok = writePng(root + "img/fruit/light0.png", 32, 32) && ok;
    for (const char* t : {"eff_title_freeze", "eff_title_double", "eff_title_crazy"})
        ok = writePng(root + "img/fruit/" + t + ".png", 320, 80) && ok;
    ok = writePng(root + "img/fruit/fruit_icons_slot.png", 96, 48) && ok;
    // 528 is 11 x 48, one 48-pixel square for each of the 11 values of k above.
    ok = writePng(root + "img/fruit/fruit_icons.png", 528, 48) && ok;
    ok = writePng(root + "img/eff_boom_light.png", 300, 40) && ok;
    return ok;
}

}  // namespace fruittest
