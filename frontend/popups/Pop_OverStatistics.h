// The end-of-round statistics ("ui12tongjinew1.csb"): the first popup after a round ends, shown by
// the round's page with setIn(1, true) once it has written the results into the game-run state.
// It shows the score and two statistics chosen by the mode, captioned by the mode's statTitle in
// "mode.bin". Continue (button 500) ends a level mode's round (run state 12) or, once its exit has
// ended, opens the end-of-round reward popup, which takes over the popup layer before this one
// leaves it.
//
// The two statistics, their sources and formats are the mode's row of the mode table
// (G_ModeTable::Row::stats); a mode without statistics, or an id outside 0-17, shows empty texts.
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

    bool initShow();
    void doEnterStart() override;
    void doEnterEnd() override;
    void doTouchAction_btn(int index);

    static std::string getShowInfoStr_value(int mode, int index);
    static bool isLevelMode(int mode);   // the mode table's answer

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
