// The input script's SDK verbs: malformed lines are reported when the script is loaded, and each
// answer reaches the library through its C entry point and takes effect in the frame it is applied.
#include "host/SdkVerbs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Scene.h"
#include "eng/host.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "host/InputScript.h"

using tazzle::InputScript;
using Y_Arcade::SMS_Charge;

namespace {

// Runs script lines through parse, apply and one host step, and reads the results back from the
// library's static and shared state. The fixture registers the verbs first, because parse refuses
// a command it does not know, then starts an empty scene and steps one frame. Parsing alone
// reports malformed words. For a good line, apply posts the answer and the following step makes it
// take effect, so a check placed between the two still sees the old value.
class SdkVerbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tazzle::registerSdkVerbs();
        eng::host::configure(eng::host::Config());
        eng::Director::instance()->runWithScene(eng::Scene::create());
        eng::host::step(1);
    }
    void TearDown() override { eng::host::resetAll(); }

    // Matches a whole log line, not a part of it, so the text passed in must be exact down to its
    // trailing dashes.
    bool logged(const std::string& line) {
        for (const auto& l : eng::logLines())
            if (l == line) return true;
        return false;
    }
};

}  // namespace

TEST_F(SdkVerbsTest, MalformedLinesAreReportedAtLoad) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"5 ad", "expects one whole number"},
        {"5 ad x", "expects one whole number"},
        {"5 focus 1 2", "expects one whole number"},
        {"5 fb-share", "expects one whole number"},
        {"5 ad 4294967297", "expects one whole number"},   // would wrap to 1 as an int
        {"5 focus -2147483649", "expects one whole number"},
        {"5 exit now", "takes no arguments"},
        {"5 save-path", "expects one path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.line, "sdk.txt", error));
        EXPECT_NE(error.find("sdk.txt:1"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// One script is applied frame by frame, with a step after each apply. The order matters: frame 4
// clears the connected flag that frame 3 set, and the exit comes last because it ends the
// director.
TEST_F(SdkVerbsTest, AnswersTakeEffectInTheFrameTheyAreAppliedIn) {
    for (const char* verb : {"ad", "switches", "exit", "focus", "fb-connect", "fb-disconnect", "fb-share", "save-path"})
        EXPECT_TRUE(InputScript::hasVerb(verb)) << verb;

    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("2 switches 1 0 -4\n"
                             "2 save-path /sdcard/velko\n"
                             "3 fb-connect 1\n"
                             "4 fb-disconnect 1\n"
                             "5 exit\n",
                             "sdk.txt", error))
        << error;
    Y_Arcade::G_GameRun* run = Y_Arcade::G_GameRun::getShared();
    ASSERT_TRUE(script.apply(2, error)) << error;
    EXPECT_EQ(SMS_Charge::s_switchesInfo[2], 0);   // posted, not yet run
    ASSERT_TRUE(eng::host::step(1));
    // The words fill the array in order: "1 0 -4" puts 1 at index 0 and -4 at index 2.
    EXPECT_EQ(SMS_Charge::s_switchesInfo[0], 1);
    EXPECT_EQ(SMS_Charge::s_switchesInfo[2], -4);
    EXPECT_EQ(SMS_Charge::sms_savePath, "/sdcard/velko");

    ASSERT_TRUE(script.apply(3, error)) << error;
    eng::host::step(1);
    EXPECT_TRUE(run->m_fbConnected);
    ASSERT_TRUE(script.apply(4, error)) << error;
    eng::host::step(1);
    EXPECT_FALSE(run->m_fbConnected);

    ASSERT_TRUE(script.apply(5, error)) << error;
    eng::host::step(1);
    EXPECT_TRUE(logged("exit game-------------------"));
    EXPECT_TRUE(eng::Director::instance()->hasEnded());
}

TEST_F(SdkVerbsTest, AdAnswerEndsTheOutstandingRequest) {
    std::vector<int> got;
    // No Java layer here: keep the request outstanding by marking it sent.
    SMS_Charge::sms_isDoing = 1;
    // The same number as in the script's "ad 14" below.
    SMS_Charge::m_rwdAdType = 14;   // the lucky wheel's request
    SMS_Charge::m_rwdAdCB = [&](int earned) { got.push_back(earned); };
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("1 ad 14\n", "sdk.txt", error)) << error;
    ASSERT_TRUE(script.apply(1, error)) << error;
    eng::host::step(1);
    EXPECT_EQ(SMS_Charge::sms_isDoing, 0);
    // The callback receives 1, not the 14 of the script line, and comparing the whole vector also
    // proves that it ran exactly once.
    EXPECT_EQ(got, (std::vector<int>{1}));
}
