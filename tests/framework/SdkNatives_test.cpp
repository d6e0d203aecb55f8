// The plain C entry points of the natives: each posts its work to the main thread, where it runs in
// the next frame, in arrival order; the texts are copied at the call.
#include "framework/SdkNatives.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>

#include "SdkFixture.h"
#include "eng/Director.h"
#include "framework/SMS_Charge.h"

using namespace Y_Arcade;

// Declared by hand so that the null test can call these JNI exports as plain functions. The name
// spells out the Java package, class and method, and has to match them exactly.
extern "C" JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_setSwitches(JNIEnv*, jclass, jstring);
extern "C" JNIEXPORT void JNICALL Java_com_quillmor_velko_sdk_SdkManager_savePath(JNIEnv*, jclass, jstring);

using NativesTest = sdktest::SdkFixture;

TEST_F(NativesTest, WorkWaitsForTheNextFrameAndKeepsArrivalOrder) {
    std::string text = "1 1 1";
    sms_setSwitches(text.c_str());
    text = "garbage";   // the entry copied the text
    sms_savePath("/data/velko/");
    sms_setSwitches("0 2");
    EXPECT_EQ(SMS_Charge::s_switchesInfo[1], 0);   // nothing yet
    EXPECT_TRUE(SMS_Charge::sms_savePath.empty());

    eng::host::step(1);
    // The queued texts run in order: "1 1 1" sets the first three slots to 1, then "0 2"
    // overwrites only slots 0 and 1, which gives 0, 2, 1. In reverse order slots 0 and 1 would end
    // as 1.
    EXPECT_EQ(SMS_Charge::s_switchesInfo[0], 0);
    EXPECT_EQ(SMS_Charge::s_switchesInfo[1], 2);
    EXPECT_EQ(SMS_Charge::s_switchesInfo[2], 1);
    EXPECT_EQ(SMS_Charge::sms_savePath, "/data/velko/");
    const auto& lines = eng::logLines();
    // The save path line sits between the two switch lines, so order is kept across different
    // entry points too.
    const std::vector<std::string> expected = {"switches = 1 1 1", "save path = /data/velko/", "switches = 0 2"};
    std::vector<std::string> got;
    for (const auto& l : lines)
        if (l.rfind("switches = ", 0) == 0 || l.rfind("save path = ", 0) == 0) got.push_back(l);
    EXPECT_EQ(got, expected);
}

TEST_F(NativesTest, NullTextsChangeNothing) {
    // 42 is a marker that an unwanted write would replace.
    const int slot0 = SMS_Charge::s_switchesInfo[0] = 42;
    sms_setSwitches(nullptr);
    sms_savePath(nullptr);
    // The environment is null as well, so this passes only if the null text is noticed before the
    // environment is used.
    Java_com_quillmor_velko_sdk_SdkManager_setSwitches(nullptr, nullptr, nullptr);
    Java_com_quillmor_velko_sdk_SdkManager_savePath(nullptr, nullptr, nullptr);
    eng::host::step(1);
    EXPECT_EQ(SMS_Charge::s_switchesInfo[0], slot0);
    EXPECT_TRUE(eng::logLines().empty());
}

TEST_F(NativesTest, ExitConfirmationEndsTheEngineAfterTheFrame) {
    sms_exitGameResult();
    eng::host::step(1);
    EXPECT_TRUE(logged("exit game-------------------"));
    EXPECT_TRUE(eng::Director::instance()->hasEnded());
    // The step that handles the exit still runs to its end; the one after it reports false.
    EXPECT_FALSE(eng::host::step(1));
}
