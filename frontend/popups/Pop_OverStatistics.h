// The end-of-round statistics ("ui12tongjinew1.csb"): the first popup after a round ends, shown by
// the round's page with setIn(1, true) once it has written the results into the game-run state.
// It shows the score and two statistics chosen by the mode, captioned by the mode table's
// statTitle. Continue (button 500) ends a level mode's round (1, 5, 13: run state 12) or, once its
// exit has ended, opens the end-of-round reward popup, which takes over the popup layer before
// this one leaves it.
//
// Statistic texts by mode (stats = m_resultStats; minutes and seconds of the result time):
//   0, 2, 3, 4   kills "%d" of stats[0]        | "%0.1f%%" of score * 100 / (score + 1000)
//   17           kills "%d" of stats[0]        | "%0.1f%%" of min(score, 1500) * 100 / 1500
//   1            viruses "%d" of stats[2]      | "%02d:%02d" of the time
//   5, 6, 7      "%d" of stats[5]              | "%d" of stats[4]
//   8            "%d" of stats[5]              | "%d" of stage + 1
//   9            "%d" of stage + 1             | "%d" of stats[5]
//   10, 11       "%d" of stats[4]              | "%d" of stats[7]
//   12, 13       "%d:%02d" of the time         | "%d" of the score
//   others       empty                         | empty
// The popup asks for an interstitial once fully shown (its result is ignored).
#pragma once
#include <string>

#include "frontend/popups/PopupFrame.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class Pop_OverStatistics : public PopupFrame<Pop_OverStatistics> {
public:
    static constexpr const char* kSceneFile = "ui12tongjinew1.csb";
    static constexpr int kContinueTag = 500;
    static constexpr unsigned kLevelModes = 0x2022;   // modes 1, 5 and 13

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void doTouchAction_btn(int index);

    static std::string getShowInfoStr_value(int mode, int index);
    static bool isLevelMode(int mode);

    eng::ui::Button* getContinue() const { return m_continue; }
    eng::ui::Text* getScoreText() const { return m_score; }
    eng::ui::Text* getCaption(int i) const { return (i == 0 || i == 1) ? m_captions[i] : nullptr; }
    eng::ui::Text* getValue(int i) const { return (i == 0 || i == 1) ? m_values[i] : nullptr; }

private:
    void resetShowInfo();

    eng::ui::Button* m_continue = nullptr;
    eng::ui::Text* m_score = nullptr;
    eng::ui::Text* m_captions[2] = {};
    eng::ui::Text* m_values[2] = {};
};

}  // namespace Y_Arcade
