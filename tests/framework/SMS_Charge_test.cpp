// The SDK bridge: the switch string parser, the switch readers and mode-open helpers, and every
// outgoing call's lookup, log lines, arguments, result and default when the Java method is missing.
#include "framework/SMS_Charge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SdkFixture.h"
#include "eng/Jni.h"
#include "eng/Log.h"

using namespace Y_Arcade;
using sdktest::SdkFixture;

namespace {

// Resets the live switch table as well as returning a copy, so calling it also puts the table in a
// known state for what follows.
std::vector<int> defaults() {
    SMS_Charge::resetSwitches();
    return std::vector<int>(SMS_Charge::s_switchesInfo, SMS_Charge::s_switchesInfo + SMS_Charge::SWITCH_CNT);
}
// Copies the whole table without touching it. Comparing full vectors means a parser write into a
// slot the case did not expect fails the test too.
std::vector<int> current() {
    return std::vector<int>(SMS_Charge::s_switchesInfo, SMS_Charge::s_switchesInfo + SMS_Charge::SWITCH_CNT);
}

}  // namespace

using SwitchesTest = SdkFixture;

// The expected numbers follow from digit folding: each character does value = value * 10 + (c -
// '0'), and once a minus is seen the digit is subtracted instead. So "1a" gives 1 * 10 + (97 - 48)
// = 59, "1-2" gives 1 * 10 - 2 = 8, and "-12" goes 0, -1, -12. Each space closes a slot, which is
// why a trailing or doubled space stores a 0.
TEST_F(SwitchesTest, ParsesTheSwitchString) {
    struct Case {
        const char* name;
        // Shows what survives from one string to the next: "4 4 4 4" followed by "2" must leave 2
        // 4 4 4, as only slots the new string reaches are written.
        const char* before;   // sent first, or null
        const char* text;
        // Pairs of slot and value. A written slot may be left out when its value equals the
        // default, as slot 1 is for "1 0 1 1".
        std::vector<std::pair<int, int>> changed;   // slots that differ from the defaults afterwards
        bool errorLine;
    } cases[] = {
        {"four numbers", nullptr, "1 0 1 1", {{0, 1}, {2, 1}, {3, 1}}, false},
        {"negative number", nullptr, "5 -3", {{0, 5}, {1, -3}}, false},
        {"all modes offered", "0 0 0 0 0 0 0 0 0 5", "0 0 0 0 0 0 0 0 0 2147483647", {{3, 0}}, false},
        {"eighteen numbers, the last ignored", nullptr, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18",
         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11},
          {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17}}, false},
        {"trailing space zeroes the next slot", nullptr, "7 8 9 ", {{0, 7}, {1, 8}, {2, 9}, {3, 0}}, false},
        {"two spaces give a 0 between", nullptr, "1  2", {{0, 1}, {2, 2}}, false},
        {"minus inside a number subtracts", nullptr, "1-2", {{0, 8}}, false},
        {"minus first", nullptr, "-12", {{0, -12}}, false},
        {"empty string only zeroes slot 0", "9 9", "", {{1, 9}}, false},
        {"slots after the last number keep earlier values", "4 4 4 4", "2", {{0, 2}, {1, 4}, {2, 4}, {3, 4}}, false},
        {"non-digit folded in and logged", nullptr, "1a", {{0, 59}}, true},
        {"wraps like a 32-bit int", nullptr, "2147483648", {{0, -2147483647 - 1}}, false},
        {"wraps on the way down", nullptr, "-2147483649", {{0, 2147483647}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must run before the earlier string is sent, because it resets the table and would wipe
        // what that string stored.
        std::vector<int> expected = defaults();
        for (const auto& kv : c.changed) expected[kv.first] = kv.second;
        if (c.before) SMS_Charge::setSwitches(c.before);
        // Drops the lines logged by the earlier string, so the checks below see only those of the
        // text under test.
        eng::clearLog();
        SMS_Charge::setSwitches(c.text);
        EXPECT_EQ(current(), expected);
        EXPECT_TRUE(logged(std::string("switches = ") + c.text));
        EXPECT_EQ(logged("set switches error! id = 0"), c.errorLine);
    }

    // Null differs from the empty string, which zeroes slot 0: it must change no slot and log
    // nothing.
    const std::vector<int> before = defaults();
    eng::clearLog();
    SMS_Charge::setSwitches(nullptr);
    EXPECT_EQ(current(), before);
    EXPECT_TRUE(eng::logLines().empty());
}

TEST_F(SwitchesTest, ReadersAndModeOpenHelpers) {
    SMS_Charge::resetSwitches();
    EXPECT_TRUE(SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_AD_OFFER));   // default 1
    SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_AD_OFFER] = 2;
    EXPECT_FALSE(SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_AD_OFFER));   // exactly 1 is on
    EXPECT_EQ(SMS_Charge::getSwitchInfo(SMS_Charge::SWITCH_AD_OFFER), 2);

    struct Case {
        int mask;
        // Samples rather than full lists. Ids past 31 show that the bit number wraps at 32: mode
        // 49 reads bit 49 - 32 = 17, and mode 63 reads bit 31.
        std::vector<int> openModes, closedModes;
        // "All" needs bits 0 to 13 only, so 0x3FFF passes with 14 and 17 closed, while 0x3FFE
        // fails for want of bit 0. The family flags need just one member: 0x3FFE still counts as
        // snake through modes 2 and 3.
        bool all, snake, fruit, pair;
    } cases[] = {
        {0x7FFFFFFF, {0, 13, 17, 30}, {31}, true, true, true, true},
        {1 << 17, {17, 49}, {0, 2, 3}, false, true, false, false},
        {0x3FFF, {0, 13}, {14, 17}, true, true, true, true},
        {0x3FFE, {1, 2}, {0}, false, true, true, true},
        {1 << 6, {6}, {5, 7}, false, false, true, false},
        {1 << 4, {4}, {}, false, false, false, false},
        {1 << 11, {11}, {10}, false, false, false, true},
        {-1, {31, 63}, {}, true, true, true, true},
        {0, {}, {0, 17}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask 0x" << std::hex << c.mask);
        SMS_Charge::s_switchesInfo[SMS_Charge::SWITCH_MODE_OPEN] = c.mask;
        for (int m : c.openModes) EXPECT_TRUE(SMS_Charge::isModeOpen(m)) << m;
        for (int m : c.closedModes) EXPECT_FALSE(SMS_Charge::isModeOpen(m)) << m;
        EXPECT_EQ(SMS_Charge::isModeOpen_all(), c.all);
        EXPECT_EQ(SMS_Charge::isModeOpen_any_snake(), c.snake);
        EXPECT_EQ(SMS_Charge::isModeOpen_any_fruit(), c.fruit);
        EXPECT_EQ(SMS_Charge::isModeOpen_any_pair(), c.pair);
    }
}

using OutgoingTest = SdkFixture;

TEST_F(OutgoingTest, EachCallLooksUpItsMethodLogsAndFallsBack) {
    struct Case {
        const char* method;
        const char* sig;
        // This and the missing line are compared as whole log lines, so they must repeat each
        // call's exact wording, which varies: exitGame logs "start call sms_exitGame".
        const char* found;
        const char* missing;
        std::function<int()> call;   // the call's result as an int (0 for void calls)
        // What the Java side must receive; a bool arrives as 1 or 0.
        std::vector<jint> args;
        jint javaAnswer;
        // The found result can differ from the raw Java answer: isAdultEnable answers 7 and comes
        // back through a bool as 1. isAdReady answers 0 against a default of 1, so the two paths
        // can't be confused.
        int resultFound, resultMissing;
    } cases[] = {
        {"openUrl", "(I)V", "start call openUrl", "openUrl not exist",
         [] { SMS_Charge::sms_openUrl(URL_MENU_2); return 0; }, {2}, 0, 0, 0},
        {"exitGame", "()V", "start call sms_exitGame", "sms_exitGame not exist",
         [] { SMS_Charge::sms_exitGame(); return 0; }, {}, 0, 0, 0},
        {"playAds_banner", "(I)V", "start call playAds_banner", "playAds_banner not exist",
         [] { SMS_Charge::sms_playAds_banner(true); return 0; }, {1}, 0, 0, 0},
        {"playAds_native", "(I)V", "playAds_native start call", "playAds_native not exist",
         [] { SMS_Charge::sms_playAds_native(false); return 0; }, {0}, 0, 0, 0},
        {"isAdReady", "(I)I", "isAdReady start call", "isAdReady not exit",
         [] { return int(SMS_Charge::sms_isAdReady(2)); }, {2}, 0, 0, 1},
        {"connectFB", "()V", "connectFB start call", "connectFB not exist",
         [] { SMS_Charge::sms_connectFB(); return 0; }, {}, 0, 0, 0},
        {"disconnectFB", "()V", "disconnectFB start call", "disconnectFB not exist",
         [] { SMS_Charge::sms_disconnectFB(); return 0; }, {}, 0, 0, 0},
        {"sharedFB", "()V", "sharedFB start call", "sharedFB not exist",
         [] { SMS_Charge::sms_sharedFB(); return 0; }, {}, 0, 0, 0},
        {"getLanguage", "()I", "getLanguage start call", "getLanguage not exist",
         [] { return SMS_Charge::sms_getLanguage(); }, {}, 3, 3, 0},
        {"isAdultEnable", "()I", "isAdultEnable start call", "isAdultEnable not exit",
         [] { return int(SMS_Charge::sms_isAdult()); }, {}, 7, 1, 0},
        {"getAntiTimeDur", "()I", "getAntiTimeDur start call", "getAntiTimeDur not exit",
         [] { return SMS_Charge::sms_getAntiTimeDur(); }, {}, 1234, 1234, -1},
        {"firebaseEvents", "(IIIIII)V", "start call firebaseEvents", "firebaseEvents not exist",
         [] { SMS_Charge::firebaseEvents(10002, 1, 5, -4, 0, 9); return 0; }, {10002, 1, 5, -4, 0, 9}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Missing: the missing line and the default.
        eng::clearLog();
        // The call list is cleared only here, before all three attempts. The count of 1 further
        // down therefore also proves that the two failed lookups recorded no call.
        eng::jni::clearCalls();
        EXPECT_EQ(c.call(), c.resultMissing);
        EXPECT_TRUE(logged(c.missing));
        EXPECT_FALSE(logged(c.found));
        // A method of the same name with another signature is still missing.
        answer(c.method, "(J)V");
        // Without this the missing line of the first attempt would satisfy the check below.
        eng::clearLog();
        EXPECT_EQ(c.call(), c.resultMissing);
        EXPECT_TRUE(logged(c.missing));
        eng::jni::removeStandIn(sdktest::kSdk, c.method, "(J)V");
        // Found: the found line, one call with the arguments, the Java answer.
        answer(c.method, c.sig, c.javaAnswer);
        eng::clearLog();
        EXPECT_EQ(c.call(), c.resultFound);
        EXPECT_TRUE(logged(c.found));
        EXPECT_FALSE(logged(c.missing));
        // Stops the test when no call was recorded, since lastCall would then return null and the
        // next lines dereference it.
        ASSERT_EQ(countCalls(c.method), 1);
        EXPECT_EQ(lastCall(c.method)->sig, c.sig);
        EXPECT_EQ(lastCall(c.method)->args, c.args);
        eng::jni::removeStandIn(sdktest::kSdk, c.method, c.sig);
    }
}

// The table test finds lines anywhere in the log, so the order is pinned here by index. The size
// assertion keeps those reads in range.
TEST_F(OutgoingTest, NativeAdLogsItsStartLineFirst) {
    SMS_Charge::sms_playAds_native(true);
    ASSERT_GE(eng::logLines().size(), 2u);
    EXPECT_EQ(eng::logLines()[0], "------------- sms_playAds_native -- start");
    EXPECT_EQ(eng::logLines()[1], "playAds_native not exist");
}

TEST_F(OutgoingTest, WithEveryMethodMissingTheDefaultsHold) {
    EXPECT_EQ(SMS_Charge::sms_getLanguage(), 0);
    EXPECT_FALSE(SMS_Charge::sms_isAdult());
    EXPECT_EQ(SMS_Charge::sms_getAntiTimeDur(), -1);
    EXPECT_TRUE(SMS_Charge::sms_isAdReady(1));
    EXPECT_TRUE(SMS_Charge::sms_isAdReady(2));
    EXPECT_TRUE(eng::jni::calls().empty());
}
