// The bridge to the app's Java SDK layer: static calls on "com/quillmor/velko/sdk/SdkManager"
// (ads, links, the exit dialog, social connect and share, analytics events, language,
// anti-addiction queries) and the table of seventeen remote switches that the Java layer sends.
//
// Every outgoing call looks its static method up again (nothing is cached), logs its "found" or
// "missing" line and, when the method is missing, returns the call's default. Outgoing calls run on
// the main thread. The natives the Java layer calls (see SdkNatives.cpp) copy their arguments and
// post their work to the main thread, where it runs before the next frame's updates.
//
// Decisions of this file:
// - A rewarded or interstitial request whose Java method is missing, or whose Java call fails (the
//   Java layer refuses it by throwing), is answered at once as not earned: the request flag is
//   cleared, the game-run request ends and a stored callback receives 0. No time-out is kept for
//   a Java layer that accepts a request and never answers.
// - An int query whose Java method throws gives the query's default, as a missing method does.
// - Switch slots are computed in 32-bit unsigned arithmetic and stored back as int, so "wraps like
//   32-bit ints" is well defined.
#pragma once
#include "framework/Export.h"
#include <functional>
#include <string>

namespace Y_Arcade {

// Link indices the Java layer maps to URLs.
enum URL_TYPE_INDEX {
    URL_MENU_0 = 0,        // the head menu's first link button
    URL_PAUSE = 1,         // the pause popup's and the settings popup's link
    URL_MENU_2 = 2,        // the head menu's second link, a settings link, the cover's link
    URL_SETTINGS_3 = 3,    // another settings link
    URL_MORE_GAMES = 100   // + n: cell n of the more-games popup
};

// First argument of firebaseEvents.
enum FIREBASE_EVENT {
    FIREBASE_ROUND_START = 0,      // (0, mode)
    FIREBASE_AD_ASK = 1,           // (1, ad id)
    FIREBASE_VIRUS_REWARD = 4,     // (4, virus level from 0)
    FIREBASE_MENU_TAB = 10001,     // (10001, 0)
    FIREBASE_UI = 10002            // (10002, 0 card tap | 1 win or revive popup | 2 popup closed, mode)
};

enum LANGUAGE_INDEX { LANGUAGE_CN = 0, LANGUAGE_CN_T = 1, LANGUAGE_EN = 2, LANGUAGE_VIE = 3, LANGUAGE_IDN = 4 };

class TAZZLE_EXPORT SMS_Charge {
public:
    enum SWITCH_TYPE {
        SWITCH_LOGO = 0,            // show the maker logo after the health notice
        SWITCH_MENU_LINK0 = 1,      // head menu link button for URL 0
        SWITCH_2 = 2,
        SWITCH_LOADING_FADE = 3,    // language 0: fade the loading panel out when loading is done
        SWITCH_4 = 4,
        SWITCH_5 = 5,
        SWITCH_MORE_GAMES = 6,      // more-games popup and card
        SWITCH_NOTICE = 7,          // notice popup on the head menu's first entry
        SWITCH_AGREEMENT = 8,       // the cover waits for the agreement and the start button
        SWITCH_MODE_OPEN = 9,       // mode-open mask, bit i = mode i
        SWITCH_AD_OFFER = 10,       // rewarded-ad offers on
        SWITCH_ANTI_HONGBAO = 11,   // bit 0 anti-addiction notice, bit 1 red envelopes
        SWITCH_12 = 12,
        SWITCH_MENU_LINK2 = 13,     // head menu link button for URL 2
        SWITCH_SOCIAL = 14,         // settings button and the pause popup's social panel
        SWITCH_15 = 15,
        SWITCH_16 = 16,
        SWITCH_CNT = 17
    };

    static constexpr const char* kSdkClass = "com/quillmor/velko/sdk/SdkManager";

    // Outgoing calls.
    static void sms_openUrl(URL_TYPE_INDEX index);
    static void sms_exitGame();
    static void sms_playAds_reward(int kind, int type, std::function<void(int)> callback);
    static void sms_playAds_reward(int kind, int type);
    static void sms_playAds_banner(bool show);
    static void sms_playAds_native(bool show);
    static bool sms_isAdReady(int kind);
    static void sms_connectFB();
    static void sms_disconnectFB();
    static void sms_sharedFB();
    static int sms_getLanguage();
    static bool sms_isAdult();
    static int sms_getAntiTimeDur();
    static void firebaseEvents(int a, int b, int c, int d, int e, int f);

    // Switch readers.
    static int getSwitchInfo(SWITCH_TYPE i);
    static bool getSwitchInfo_b(SWITCH_TYPE i);   // slot equals exactly 1
    static bool isModeOpen(int mode);             // bit mode % 32 of slot 9
    static bool isModeOpen_all();                 // modes 0-13
    // Any mode of the mode table's open group (G_ModeTable::OPEN_GROUP) open.
    static bool isModeOpen_any_snake();
    static bool isModeOpen_any_fruit();
    static bool isModeOpen_any_pair();

    // The switch string: numbers separated by single spaces (main thread; the native posts here).
    // Null changes nothing.
    static void setSwitches(const char* switches);
    static void resetSwitches();   // back to the defaults

    // Work of the natives, run on the main thread.
    static void onSavePath(const std::string& path);
    static void onExitGame();
    static void onWindowFocusChanged(int hasFocus);

    static int s_switchesInfo[SWITCH_CNT];
    // The request sent to the Java layer, in the one ad request holder (G_AdRequest).
    static int& sms_isDoing;                       // 1 while an ad request waits for its answer
    static std::function<void(int)>& m_rwdAdCB;    // callback of the waiting ad request
    static int& m_rwdAdType;                       // ad id of the waiting request (0 when none waits)
    static std::string sms_savePath;

private:
    // Sends playAds_reward; false when the method is missing or the call failed.
    static bool callPlayAds(int kind, int type);
};

}  // namespace Y_Arcade
