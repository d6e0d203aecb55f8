// The daily sign-in page ("ui05qiandaoScene.csb"), tab 3 of the head menu: a cycle of seven day
// buttons. Once per calendar date the player signs in on the next day of the cycle (the sign-in
// count mod 7; a missed date does not reset it) and gets that day's reward: gold that flies to the
// head bar's gold icon, snake skin 7, or items shown in the reward display. Signed days of the
// running cycle carry a stamp and are greyed; a countdown shows the time left until midnight.
//
// Widgets: the day area (panel child 100) holds the day buttons 300-306 (zoom 0), the today
// markers 200 and 500, the stamp layer 400 and the countdown text 600; the coin layer is panel
// child 200. The day area sits at the panel's origin, so the buttons' positions are screen points.
//
// Entering draws the state of the save data once: a date change while the page shows takes effect
// at the next entry. Only today's button is ever enabled, and only while the player may sign in.
//
// Decisions of this file:
// - A sign-in is taken only for today's day while the player may still sign in today: a second
//   tap, a tap on another day or a call after the sign-in pays nothing.
#pragma once
#include "framework/G_Screen.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Y_Arcade {

class UI_SignIn : public G_Screen<UI_SignIn> {
public:
    static constexpr const char* kSceneFile = "ui05qiandaoScene.csb";
    static constexpr bool kIsPop = false;
    static constexpr int kDayCnt = 7;
    static constexpr int kCoinCnt = 10;
    static constexpr int kSignSkin = 7;

    bool initShow();
    void doEnterStart() override;
    void update(float dt) override;

    void doGot(int day);

    // The day signed next (count mod 7), whether today is still open, and the days stamped.
    static int nextDay();
    static bool isSignable();
    static int stampedDays();
    // "hh:mm:ss" left until the next local midnight from a local time of day hhmmss.
    static std::string countdownText(int hhmmss);
    // The reward display code of a day, or -1 for the days whose gold flies.
    static int rewardCode(int day);

    eng::ui::Button* getDay(int i) const { return (i >= 0 && i < kDayCnt) ? m_days[i] : nullptr; }
    eng::Node* getMarker(int i) const { return i == 0 ? m_marker0 : m_marker1; }
    eng::Node* getStampLayer() const { return m_stamps; }
    eng::ui::Text* getCountdown() const { return m_countdown; }
    eng::Node* getCoinLayer() const { return m_coinLayer; }

    int m_shownTime = 0;
    int m_coinsFlying = 0;

private:
    void resetShowInfo();
    void updateShowInfo(bool force);   // force: written at entry even when the time is the one last shown
    void addStamp(int day, bool grow);
    void giveReward(int day);

    eng::ui::Button* m_days[kDayCnt] = {};
    eng::Node* m_marker0 = nullptr;
    eng::Node* m_marker1 = nullptr;
    eng::Node* m_stamps = nullptr;
    eng::ui::Text* m_countdown = nullptr;
    eng::Node* m_coinLayer = nullptr;
};

}  // namespace Y_Arcade
