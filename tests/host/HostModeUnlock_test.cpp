// The unlock popup of the locked snake modes played through the host by taps on the shipped set:
// the locked mode-2 card opens it; its virus button (301) closes it and the head menu leaves for the
// virus level selection, whose first level then starts the snake page; with ad offers off and
// 500 gold, its gold button (303) unlocks the mode at once: the card shows open (the next tap on it
// leads to the pre-game page) and the lock is cleared in "gd_mode.sav".
// A third run boots to the head menu and lists every door and screen role: none is empty.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "HostRun.h"
#include "framework/G_Doors.h"
#include "framework/G_ScreenRoles.h"
#include "eng/Log.h"
#include "framework/data/G_GDBase.h"
#include "frontend/pages/UI_Mode.h"
#include "host/InputScript.h"

extern "C" void eng_app_init(JNIEnv* env);   // the library's native entry

namespace {

void (*volatile g_entry)(JNIEnv*) = &eng_app_init;

// The head menu has fully entered by frame 307; without a drag the fifth card, mode 2 (locked,
// unlocked only through its popup), has its button at (942, 118). The popup's panel is centred:
// button 301 at (312, 108), 303 (in place of the ad button 302 while ad offers are off) at
// (712, 108). On the level selection level icon 0 sits at (140, 388).
const char* const kOpenPopup = "330 tap 942 118\n";
const char* const kAdOffersOff = "1 switches 0 0 0 1 0 0 0 0 0 2147483647 0 0 0 1 0 0 0\n";

// The frame of the printed line "screen NAME at frame F" after `from`, -1 when there is none.
int frameOf(const std::string& out, const std::string& name, size_t from = 0) {
    const std::string head = "screen " + name + " at frame ";
    const size_t at = out.find(head, from);
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + head.size()));
}

// The lock flag of mode m in the saved "gd_mode.sav" (version, 16 modes, 14 values, then per mode
// its lock and its 14 values); -1 when the file is short.
int savedLock(const eng::testing::TempDir& dir, int mode) {
    const std::vector<int> ints = hosttest::savedInts(dir, "gd_mode.sav");
    const size_t at = 3 + size_t(mode) * 15;
    return at < ints.size() ? ints[at] : -1;
}

TEST(HostModeUnlockTest, TheVirusButtonLeadsToTheVirusLevelSelection) {
    ASSERT_NE(g_entry, nullptr);
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    int code = -1;
    const std::string out =
        hosttest::runHost(dir, std::string(kOpenPopup) + "350 tap 312 108\n" + "420 tap 140 388\n", 480, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(frameOf(out, "Pop_ModeUnlock"), 330) << out;
    // The popup slides out and the head menu leaves: then the level selection enters.
    const int levels = frameOf(out, "UI_SelectLv");
    EXPECT_EQ(levels, 350 + 13) << out;   // the head menu's exit clip, the popup's beside it
    EXPECT_EQ(hosttest::count(out, "screen UI_Menu"), 1) << out;   // the menu did not come back
    // It is the virus level selection: its first level is the snake page's first virus level.
    EXPECT_NE(frameOf(out, "UI_GSnake", out.find("screen UI_SelectLv")), -1) << out;
    EXPECT_NE(frameOf(out, "Pop_TeachVirus"), -1) << out;
    EXPECT_EQ(savedLock(dir, 2), 1);   // the popup's road unlocks nothing
    EXPECT_EQ(hosttest::savedBase(dir)->m_playTimes[0], 1);
}

// "card-lock M" prints what the mode list's card of mode M shows: "card M lock shown|hidden" (its
// lock overlay, child 100), as the player sees it.
void registerCardLockVerb() {
    tazzle::InputScript::registerVerb("card-lock", [](const std::vector<std::string>& args, std::string& error) {
        Y_Arcade::UI_Mode* list = Y_Arcade::UI_Mode::peekShared();
        eng::Node* card = list && args.size() == 1 ? list->getCard(std::stoi(args[0])) : nullptr;
        eng::Node* lock = card ? card->getChildByTag(100) : nullptr;
        if (!lock) {
            error = "no such card";
            return false;
        }
        eng::log("card %s lock %s", args[0].c_str(), lock->isVisibleInTree() ? "shown" : "hidden");
        return true;
    });
}

TEST(HostModeUnlockTest, TheGoldButtonUnlocksTheModeAndItsCardShowsOpenAtOnce) {
    ASSERT_NE(g_entry, nullptr);
    registerCardLockVerb();
    eng::testing::TempDir dir;
    hosttest::takeOnlineRewards(dir);
    {
        // As takeOnlineRewards left it, with 800 gold (standalone, as there: the host builds the
        // registry with its tables).
        Y_Arcade::G_GDBase base;
        ASSERT_FALSE(base.load());   // false: read
        base.m_money[Y_Arcade::G_GDBase::MONEY_GOLD] = 800;
        base.save();
    }
    int code = -1;
    const std::string out = hosttest::runHost(
        dir,
        std::string(kAdOffersOff) + "320 card-lock 2\n" + kOpenPopup + "350 tap 712 108\n" + "351 card-lock 2\n" +
            "380 tap 942 118\n",
        440, code);
    ASSERT_EQ(code, 0);
    ASSERT_EQ(frameOf(out, "Pop_ModeUnlock"), 330) << out;
    EXPECT_EQ(hosttest::count(out, "screen Pop_ModeUnlock"), 1) << out;
    // The card shows open in the frame after the tap, while the popup slides out.
    const size_t before = out.find("card 2 lock shown\n");
    EXPECT_NE(before, std::string::npos) << out;
    EXPECT_NE(out.find("card 2 lock hidden\n", before), std::string::npos) << out;
    // The mode is open: the card's tap leads on to the pre-game page (its enter clip), not to the
    // popup again.
    EXPECT_EQ(frameOf(out, "UI_Prepare"), 380 + 13) << out;
    EXPECT_EQ(out.find("sdk: ad request"), std::string::npos) << out;
    EXPECT_EQ(savedLock(dir, 2), 0);
    EXPECT_EQ(savedLock(dir, 0), 1);   // the other locked modes stay locked
    EXPECT_EQ(savedLock(dir, 3), 1);
    EXPECT_EQ(hosttest::savedBase(dir)->getMoney(Y_Arcade::G_GDBase::MONEY_GOLD), 300);
}

// What the doors and roles table holds when the script asks, at the head menu.
std::vector<std::string> g_empty;
bool g_asked = false;

TEST(HostModeUnlockTest, AtTheHeadMenuEveryDoorAndScreenRoleIsFilled) {
    ASSERT_NE(g_entry, nullptr);
    tazzle::InputScript::registerVerb("list-empty-doors", [](const std::vector<std::string>&, std::string&) {
        using Y_Arcade::G_ScreenRoles;
        g_asked = true;
        Y_Arcade::G_Doors::get().forEach([](const char* name, bool filled) {
            if (!filled) g_empty.push_back(name);
        });
        for (int i = 0; i < G_ScreenRoles::ROLE_CNT; ++i) {
            const auto id = static_cast<G_ScreenRoles::ROLE>(i);
            if (!G_ScreenRoles::isFilled(id)) g_empty.push_back(G_ScreenRoles::nameOf(id));
        }
        for (int i = 0; i < G_ScreenRoles::SCENE_CNT; ++i) {
            const auto id = static_cast<G_ScreenRoles::SCENE>(i);
            if (!G_ScreenRoles::isFilled(id)) g_empty.push_back(G_ScreenRoles::nameOf(id));
        }
        return true;
    });
    eng::testing::TempDir dir;
    int code = -1;
    const std::string out = hosttest::runHost(dir, "310 list-empty-doors\n", 320, code);
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(hosttest::has(out, "boot phase 4 at frame 307")) << out;
    EXPECT_TRUE(g_asked);
    EXPECT_EQ(g_empty, std::vector<std::string>{});
}

}  // namespace
