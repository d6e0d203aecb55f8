// Input-script pieces of the plant game's host scripts: the mode list dragged to the plant card,
// the winning line-up of level 1 dragged from the card bar onto the lawn, and the bonus game's
// taps. Coordinates are design points: a plant canvas point times 0.8.
#pragma once
#include <cstdlib>
#include <string>

namespace hosttest {
namespace plant {

// The plant card's tap, and the home's buttons: play, back (the bonus game's close lies on the
// same point), the level label's centre.
constexpr const char* kCard = "tap 942 118";
constexpr const char* kPlay = "tap 512 56";
constexpr const char* kBack = "tap 48 528";
constexpr const char* kLevelLabel = "text 504 528";
// The end overlays' continue (won or lost), the bonus game's tip (anywhere over it) and its three
// zombies at rest.
constexpr const char* kContinue = "tap 512 176";
constexpr const char* kTip = "tap 512 288";
constexpr const char* kZombies[3] = {"tap 256 408", "tap 512 408", "tap 768 408"};

// The C library's generator back at the state a fresh process starts with (the app never seeds it),
// so a run's loot and waves do not depend on the runs made before it in the same test program.
inline void freshGenerator() { std::srand(1); }

inline std::string at(int frame, const std::string& command) { return std::to_string(frame) + " " + command + "\n"; }

// A drag of 2400 points to the left from frame `start` brings the plant card under (942, 118).
inline std::string dragToThePlantCard(int start) {
    std::string s = at(start, "down 1 900 300");
    int x = 900, frame = start + 1;
    for (int left = 2400; left > 0; left -= 150) s += at(frame++, "move 1 " + std::to_string(x -= 150) + " 300");
    return s + at(frame, "up 1 " + std::to_string(x) + " 300");
}

// Level 1 won from a fresh lawn by the battle's own winning line-up, for a battle entered at frame
// `battle`: seven cards dragged from the card bar (card i at (88, 456 - 80i)) onto the lawn's cells
// (a cell's centre times 0.8), four as soon as the bars are in and three once the sun allows. The
// win comes well before 7594 frames after the entry.
constexpr int kWinAfter = 7594;
inline std::string winningDrags(int battle) {
    std::string s;
    auto drag = [&s](int frame, int card, int column, int row) {
        const float cx = 88, cy = 456.0f - 80 * card;
        const float x = (270 + 111.5f * (column + 0.5f)) * 0.8f, y = (70 + 162 * (row + 0.5f)) * 0.8f;
        auto touch = [](int f, const char* what, float px, float py) {
            return at(f, std::string(what) + " 1 " + std::to_string(px) + " " + std::to_string(py));
        };
        s += touch(frame, "down", cx, cy) + touch(frame + 1, "move", x - 32, y) + touch(frame + 2, "move", x, y) +
             touch(frame + 3, "up", x, y);
    };
    const int first[4][3] = {{0, 0, 0}, {1, 0, 1}, {5, 0, 2}, {2, 1, 1}};
    const int later[3][3] = {{0, 1, 0}, {1, 1, 2}, {4, 2, 1}};
    for (int k = 0; k < 4; ++k) drag(battle + 64 + 5 * k, first[k][0], first[k][1], first[k][2]);
    for (int k = 0; k < 3; ++k) drag(battle + 344 + 5 * k, later[k][0], later[k][1], later[k][2]);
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
