// Script lines of the plant game's road through the host: the mode list dragged to the plant card,
// and a card dragged from the battle's bar onto a lawn cell.
#pragma once
#include <string>

namespace hosttest {

// A drag of 2400 points to the left, pressed at `frame`, one move a frame: the plant card then
// lies under (942, 118).
inline std::string dragModeListToThePlantCard(int frame) {
    std::string s = std::to_string(frame) + " down 1 900 300\n";
    int x = 900;
    for (int left = 2400; left > 0; left -= 150) s += std::to_string(++frame) + " move 1 " + std::to_string(x -= 150) + " 300\n";
    return s + std::to_string(++frame) + " up 1 " + std::to_string(x) + " 300\n";
}

// Card i of the bar (at (88, 456 - 80i)) dragged onto a lawn cell (its centre times 0.8) in four
// frames from `frame`.
inline std::string dragCardToCell(int frame, int card, int column, int row) {
    const float cx = 88, cy = 456.0f - 80 * card;
    const float x = (270 + 111.5f * (column + 0.5f)) * 0.8f, y = (70 + 162 * (row + 0.5f)) * 0.8f;
    auto at = [](int f, const char* what, float px, float py) {
        return std::to_string(f) + " " + what + " 1 " + std::to_string(px) + " " + std::to_string(py) + "\n";
    };
    return at(frame, "down", cx, cy) + at(frame + 1, "move", x - 32, y) + at(frame + 2, "move", x, y) + at(frame + 3, "up", x, y);
}

}  // namespace hosttest
