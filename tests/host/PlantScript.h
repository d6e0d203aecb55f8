// Input-script pieces of the plant game's host scripts, over the plant road's drags: the home's
// and overlays' taps, the winning line-up of level 1 dragged from the card bar onto the lawn, and
// the bonus game's taps. Coordinates are design points: a plant canvas point times 0.8.
#pragma once
#include <cstdlib>
#include <string>

#include "PlantRoad.h"

namespace hosttest {
namespace plant {

// The plant card's tap, and the home's buttons: play, back (the bonus game's close lies on the
// same point), the level label's centre.
constexpr const char* kCard = "tap 942 118";
constexpr const char* kPlay = "tap 512 56";
constexpr const char* kBack = "tap 48 528";
constexpr const char* kLevelLabel = "text 504 528";
// The home's upgrade button; on the upgrade screen the first plant's upgrade and the back button;
// the coin gift's ad button; the new-plant popup's button (the same point on both its pages).
constexpr const char* kUpgrade = "tap 944 400";
constexpr const char* kUpgradeFirstPlant = "tap 312 336";
constexpr const char* kUpgradeBack = "tap 976 528";
constexpr const char* kGiftAd = "tap 432 192";
constexpr const char* kNewPlantPage = "tap 276 128";
// The end overlays' continue (won or lost), the bonus game's tip (anywhere over it) and its three
// zombies at rest.
constexpr const char* kContinue = "tap 512 176";
constexpr const char* kTip = "tap 512 288";
constexpr const char* kZombies[3] = {"tap 256 408", "tap 512 408", "tap 768 408"};

// The C library's generator back at the state a fresh process starts with (the app never seeds it),
// so a run's loot and waves do not depend on the runs made before it in the same test program.
inline void freshGenerator() { std::srand(1); }

inline std::string at(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

// Level 1 won from a fresh lawn by the battle's own winning line-up, for a battle entered at frame
// `battle`: seven cards dragged onto the lawn, four as soon as the bars are in and three once the
// sun allows. The win comes well before 7594 frames after the entry.
constexpr int kWinAfter = 7594;
inline std::string winningDrags(int battle) {
    std::string s;
    const int first[4][3] = {{0, 0, 0}, {1, 0, 1}, {5, 0, 2}, {2, 1, 1}};
    const int later[3][3] = {{0, 1, 0}, {1, 1, 2}, {4, 2, 1}};
    for (int k = 0; k < 4; ++k) s += dragCardToCell(battle + 64 + 5 * k, first[k][0], first[k][1], first[k][2]);
    for (int k = 0; k < 3; ++k) s += dragCardToCell(battle + 344 + 5 * k, later[k][0], later[k][1], later[k][2]);
    return s;
}

// The bonus game opened by a home entered at frame `home` (a 1 s fade): the tip dismissed, each
// zombie hit once, and 8 s for the loot to land and fly into the counters by itself.
constexpr int kBonusTime = 500;
inline std::string bonusGame(int home) {
    return at(home + 60, kTip) + at(home + 80, kZombies[1]) + at(home + 82, kZombies[0]) + at(home + 84, kZombies[2]);
}

}  // namespace plant
}  // namespace hosttest
