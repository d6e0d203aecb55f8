// The combo banner of the thrown-fruit game: the figure "fruit_combo" shows the chain length on its
// bones "combo1"-"combo3" (right-aligned: combo1 the last digit) and the points on "score1"-"score3"
// (left-aligned: score3 the first digit), display index 10 blanking a bone. The banner plays its
// clip once and hides itself when the clip has ended; it is stepped by the engine.
//
// Decisions of this file: without its figure the banner still shows and ends on the next frame.
#pragma once
#include "eng/Node.h"

namespace eng::arm {
class Armature;
}

namespace Y_Arcade {

class G_AniPlayer;

class G_ComboShow : public eng::Node {
public:
    static constexpr int kBlank = 10;

    ENG_CREATE(G_ComboShow)
    bool init() override;
    void update(float dt) override;

    void setShow(int combo, int score);
    void setOver();
    bool isOver() const { return m_over; }
    G_AniPlayer* getFigure() const { return m_figure; }

    // Display indices of the three digit bones for a number: right-aligned (index 0 gets the last
    // digit) or left-aligned (index 2 gets the first digit); kBlank where the number is shorter.
    static void digitsOf(int n, bool rightAligned, int out[3]);
    // Shows the digits on the bones <prefix>1-3 of the figure's armature (missing bones skipped).
    static void showDigits(G_AniPlayer* figure, const char* prefix, const int digits[3]);

protected:
    G_ComboShow() = default;
    bool initFigure(const char* name);
    void start();

    G_AniPlayer* m_figure = nullptr;
    bool m_over = false;
};

}  // namespace Y_Arcade
