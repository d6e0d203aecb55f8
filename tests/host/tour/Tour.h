// What the tour scripts share: the head menu's fixed points and roads (the online-time rewards of
// the first entry closed, a card brought into view and opened, unlocked first when it is locked),
// the round's end popups, the ways back, and the run of a tour: twice, in two folders, with the
// same printed lines and byte-identical saves (each run in a process of its own, since the
// framework keeps the first writable folder a process sees).
//
// Points are design points (y up) of the shipped scene files; frames are host ticks.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "host/HostRun.h"
#include "host/RoundScript.h"
#include "testing/TempDir.h"

namespace tour {

using hostround::Script;

// The head menu's first entry has opened the online-time rewards by this frame, and they take
// touches; once they are closed the menu takes touches 15 frames later (the roads below start at
// frame 340).
constexpr int kFirstTap = 320;

inline void closeOnlineTime(Script& s, int frame) { s.tap(frame, 920, 500); }
inline void closeLuckyWheel(Script& s, int frame) { s.tap(frame, 920, 520); }
inline void achievementsTab(Script& s, int frame) { s.tap(frame, 78, 546); }
inline void prepareBack(Script& s, int frame) { s.tap(frame, 50, 546); }
inline void prepareStart(Script& s, int frame) { s.tap(frame, 512, 80); }
inline void levelsBack(Script& s, int frame) { s.tap(frame, 964, 546); }

// The cards of the mode list's full category in their order (the mode table's card order; mode 15
// is off by the default switches). Card k's button is centred at x 142 + 220 k, y 118, before the
// list is dragged.
inline int cardIndex(int mode) {
    static const int order[] = {1, 17, 0, 3, 2, 4, 12, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16};
    for (int k = 0; k < int(sizeof order / sizeof order[0]); ++k)
        if (order[k] == mode) return k;
    return -1;
}
constexpr int kCardY = 118;

// Drags the list (from frame f on) until the mode's card button lies within x 900; returns its x
// and moves f past the drag.
inline int bringCard(Script& s, int& f, int mode) {
    int scroll = 0;
    while (142 + 220 * cardIndex(mode) - scroll > 900) scroll += 150;
    if (scroll > 0) f = s.dragLeft(f, 900, 300, scroll) + 5;
    return 142 + 220 * cardIndex(mode) - scroll;
}

// A locked card of the plain kind: tapped (a rewarded ad for the unlock is asked), the ad answered,
// tapped again (the mode's next page). Returns the frame of the second tap.
inline int unlockByAdAndOpen(Script& s, int f, int x) {
    s.tap(f, x, kCardY);
    s.add(f + 10, "ad 11");
    s.tap(f + 20, x, kCardY);
    return f + 20;
}

// A locked snake card with its unlock popup: tapped (the popup), the popup's ad button, the ad
// answered, the card tapped again. Returns the frame of the second card tap.
inline int unlockByPopupAndOpen(Script& s, int f, int x) {
    s.tap(f, x, kCardY);
    s.tap(f + 30, 712, 108);
    s.add(f + 40, "ad 11");
    s.tap(f + 60, x, kCardY);
    return f + 60;
}

enum class Unlock { None, Popup, Ad };

// Closes the online-time rewards, opens the mode's card (unlocking it first), and starts the round
// on the pre-game page (when `start`). Returns the frame of the start tap (or of the card's last
// tap, without it).
inline int openCard(Script& s, int mode, Unlock unlock, bool start = true) {
    closeOnlineTime(s, kFirstTap);
    int f = 340;
    const int x = bringCard(s, f, mode);
    if (unlock == Unlock::Popup)
        f = unlockByPopupAndOpen(s, f, x);
    else if (unlock == Unlock::Ad)
        f = unlockByAdAndOpen(s, f, x);
    else
        s.tap(f, x, kCardY);
    if (!start) return f;
    prepareStart(s, f + 40);
    return f + 40;
}

// The head menu entered again from a page's back button tapped at `back`: the lucky wheel that a
// later entry may open is closed; the online-time rewards, which open by themselves once 120 s
// have passed since they were closed (after the lucky wheel has gone), are closed again; then the
// achievements tab is tapped, which answers only with no popup left over the menu. Returns the
// run's frame count.
inline int atTheHeadMenu(Script& s, int back, bool lucky, bool onlineTimeAgain = false) {
    if (lucky) closeLuckyWheel(s, back + 47);
    if (onlineTimeAgain) {
        closeOnlineTime(s, back + 84);
        back += 37;
    }
    achievementsTab(s, back + 67);
    return back + 100;
}

// The revive offer: revived for gold (the first costs 300) once it has grown in; given up from
// frame f on (the give-up button is out of reach for its first 2 s).
// On the level selection after a won level: the level reward's close at t (the level-cleared popup
// follows), that popup's close, the page's back; then the head menu as atTheHeadMenu leaves it.
inline int levelRewardsAndBack(Script& s, int t) {
    s.tap(t, 392, 128);
    s.tap(t + 40, 392, 128);
    levelsBack(s, t + 80);
    return atTheHeadMenu(s, t + 80, false);
}

inline void reviveForGold(Script& s, int f) { s.tap(f, 512, 180); }
inline void giveUp(Script& s, int f) { s.every(f, f + 90, 15, "tap 512 80"); }

// The round's end, counted from the frame t the statistics enter: their interstitial answered,
// continue, the reward's interstitial answered, claim; the reward popup leaves about 220 frames on.
inline void statisticsAndReward(Script& s, int t) {
    s.add(t + 39, "ad 1");
    s.tap(t + 59, 512, 120);
    s.add(t + 119, "ad 1");
    s.tap(t + 219, 512, 220);
}

// The round's end in a level mode, from the frame t the statistics enter: their interstitial
// answered, continue (the round ends there, with no reward popup).
inline void statisticsOfALevel(Script& s, int t) {
    s.add(t + 39, "ad 1");
    s.tap(t + 59, 512, 120);
}

// The virus tutorial's three pages, each stepped once its clip has played, from frame f.
inline void virusTutorial(Script& s, int f) {
    for (int k = 0; k < 3; ++k) s.tap(f + 45 * k, 840, 80);
}

// The names of the screens entered, in order, and the run states taken, in order.
inline std::vector<std::string> screens(const std::string& out) {
    std::vector<std::string> names;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("screen ", 0) == 0) names.push_back(line.substr(7, line.find(" at frame") - 7));
    return names;
}
inline std::vector<int> runStates(const std::string& out) {
    std::vector<int> states;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("run state ", 0) == 0) states.push_back(std::stoi(line.substr(10)));
    return states;
}

// Every rewarded ad and interstitial the SDK stand-in held was answered, and no answer went astray.
inline void expectEveryAdAnswered(const std::string& out) {
    EXPECT_EQ(hostround::count(out, "sdk: ad request"), hostround::count(out, "sdk: ad ") - hostround::count(out, "sdk: ad request"))
        << out;
    EXPECT_EQ(out.find("answers no request"), std::string::npos);
}

// The records a run saved in dir/w, read from the files' bytes (no framework state is touched, so
// any number of tours can be checked in one process).
class Saved {
public:
    explicit Saved(const eng::testing::TempDir& dir)
        : m_base(hosttest::savedInts(dir, "gd_base.sav")), m_modes(hosttest::savedInts(dir, "gd_mode.sav")) {}
    // "gd_base.sav": format, first date, save date, the purse, the items, the play count.
    int gold() const { return at(m_base, 3 + Y_Arcade::G_GDBase::MONEY_GOLD); }
    int plays() const { return at(m_base, 3 + Y_Arcade::G_GDBase::MONEY_CNT + Y_Arcade::G_GDBase::ITEM_CNT); }
    // "gd_mode.sav": format, 16 modes, 14 values, then per mode its lock and its values.
    bool locked(int mode) const { return at(m_modes, 3 + 15 * size_t(mode)) != 0; }
    int value(int mode, int v) const { return at(m_modes, 3 + 15 * size_t(mode) + 1 + size_t(v)); }

private:
    static int at(const std::vector<int>& ints, size_t i) {
        EXPECT_LT(i, ints.size());
        return i < ints.size() ? ints[i] : -1;
    }
    std::vector<int> m_base, m_modes;
};

// A level mode's record after a run whose only round won its first level, paid on the level page.
inline void expectFirstLevelWonAndPaid(const Saved& saved, int mode) {
    EXPECT_EQ(saved.plays(), 1);
    EXPECT_EQ(saved.value(mode, Y_Arcade::G_GDMode::VALUE_PLAYS), 1);
    EXPECT_EQ(saved.value(mode, Y_Arcade::G_GDMode::VALUE_WINS), 1);
    EXPECT_EQ(saved.value(mode, Y_Arcade::G_GDMode::VALUE_STAGE_BEST), 1);
    EXPECT_EQ(saved.value(mode, Y_Arcade::G_GDMode::VALUE_LVRWD_GOT), 1);
}

struct TourRun {
    int code = -1;
    std::string out;
};

// The tour played twice, each time in a child process: in `dir` (whose saves the caller reads
// back) and in `again`; both logs and every saved file must be the same.
inline TourRun playTwice(const eng::testing::TempDir& dir, const eng::testing::TempDir& again, const std::string& script,
                         int frames) {
    TourRun r;
    r.out = hosttest::runHostInChild(dir, script, frames, r.code);
    int againCode = -1;
    const std::string againOut = hosttest::runHostInChild(again, script, frames, againCode);
    EXPECT_EQ(againCode, r.code);
    EXPECT_EQ(againOut, r.out) << "the second run printed other lines";
    const std::map<std::string, std::string> first = hosttest::savedFiles(dir), second = hosttest::savedFiles(again);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        EXPECT_TRUE(other != second.end() && other->second == bytes) << name << " differs between the runs";
    }
    return r;
}

}  // namespace tour
