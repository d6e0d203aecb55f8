// The settings popup: the switches act at once and the shown button follows them (nothing saved),
// the social buttons and badges follow the connection, the share of the day and the connect count
// within a frame, the three links, the reported close, and nothing while it is entering.
#include "frontend/popups/Pop_Setting.h"

#include <gtest/gtest.h>

#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

// Checks that the settings popup mirrors state held elsewhere: the sound switches in the shared
// music object, and the connection, connect count and daily share in the run and base data. Taps
// either flip a switch at once or send a platform call, which the tests read from the recorded
// calls. Answers to those calls are imitated by writing the fields and stepping a frame. The last
// test also follows the close through the exit clip to the point where the popup stops updating.
// Shared switches and the connection are reset at the end of the tests that change them.
class SettingTest : public fronttest::RoundEnv {
protected:
    static bool shown(eng::Node* n) { return n && n->isVisible(); }
    // Uses EXPECT here because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    Pop_Setting* settingShown() {
        Pop_Setting* pop = Pop_Setting::getShared();
        EXPECT_NE(pop, nullptr);
        pop->setIn(0, true);
        frames(kClipSteps);
        EXPECT_TRUE(pop->isReady());
        return pop;
    }
};

TEST_F(SettingTest, SwitchesToggleAtOnceAndTheShownButtonFollows) {
    answer("connectFB", "()V");
    G_Music* music = G_Music::getShared();
    music->setOpened_BG(true);
    // Both switches must start on, since the rows below are written from that state.
    music->setOpened_EF(true);
    Pop_Setting* pop = Pop_Setting::getShared();
    ASSERT_NE(pop, nullptr);
    pop->setIn(0, true);
    tap(pop->getButton(Pop_Setting::BTN_MUSIC_ON));   // still entering: nothing
    EXPECT_TRUE(music->isOpened_BG());
    frames(kClipSteps);
    EXPECT_FALSE(shown(pop->getButton(Pop_Setting::BTN_10)));
    // Holds the button to tap and the state of both switches after the tap. The rows form a chain,
    // so their order matters: the fourth turns music off while effects are already off, giving
    // false and false, and the fifth brings back effects alone.
    struct Case { int button; bool music, effects; };
    const Case cases[] = {
        {Pop_Setting::BTN_MUSIC_ON, false, true},   {Pop_Setting::BTN_MUSIC_OFF, true, true},
        {Pop_Setting::BTN_EFFECT_ON, true, false},  {Pop_Setting::BTN_MUSIC_ON, false, false},
        {Pop_Setting::BTN_EFFECT_OFF, false, true}, {Pop_Setting::BTN_MUSIC_OFF, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tap(pop->getButton(c.button));
        EXPECT_EQ(music->isOpened_BG(), c.music);
        EXPECT_EQ(music->isOpened_EF(), c.effects);
        // The visible button names the current state, so tapping the ON button switches off and
        // brings up the OFF button in its place.
        EXPECT_EQ(shown(pop->getButton(Pop_Setting::BTN_MUSIC_ON)), c.music);
        EXPECT_EQ(shown(pop->getButton(Pop_Setting::BTN_MUSIC_OFF)), !c.music);
        EXPECT_EQ(shown(pop->getButton(Pop_Setting::BTN_EFFECT_ON)), c.effects);
        EXPECT_EQ(shown(pop->getButton(Pop_Setting::BTN_EFFECT_OFF)), !c.effects);
    }
    // Switched off elsewhere: the next entry shows it.
    pop->setOut(false);
    // Changed while the popup is closed, so only a fresh read of the switch on entry can show the
    // right button.
    music->setOpened_BG(false);
    pop = settingShown();
    EXPECT_TRUE(shown(pop->getButton(Pop_Setting::BTN_MUSIC_OFF)));
    EXPECT_FALSE(shown(pop->getButton(Pop_Setting::BTN_MUSIC_ON)));
    music->setOpened_BG(true);
}

TEST_F(SettingTest, SocialButtonsAndBadgesFollowTheConnectionWithinAFrame) {
    answer("connectFB", "()V");
    answer("sharedFB", "()V");
    Pop_Setting* pop = settingShown();
    EXPECT_TRUE(shown(pop->getButton(Pop_Setting::BTN_CONNECT)));
    EXPECT_FALSE(shown(pop->getButton(Pop_Setting::BTN_SHARE)));
    EXPECT_TRUE(shown(pop->getConnectBadge()));
    tap(pop->getButton(Pop_Setting::BTN_CONNECT));
    EXPECT_EQ(fronttest::countCalls("connectFB"), 1);
    EXPECT_TRUE(shown(pop->getButton(Pop_Setting::BTN_CONNECT)));   // no answer yet
    run->m_fbConnected = true;   // the platform's connect result
    // The count outlasts the connection: after the disconnect below, the connect button returns
    // but its badge stays off.
    base->m_fbCount = 1;
    frames();
    EXPECT_FALSE(shown(pop->getButton(Pop_Setting::BTN_CONNECT)));
    EXPECT_FALSE(shown(pop->getConnectBadge()));
    EXPECT_TRUE(shown(pop->getButton(Pop_Setting::BTN_SHARE)));
    EXPECT_TRUE(shown(pop->getShareBadge()));
    tap(pop->getButton(Pop_Setting::BTN_SHARE));
    EXPECT_EQ(fronttest::countCalls("sharedFB"), 1);
    // Although the argument is false, this call is what takes the share badge away.
    base->setFBShared(false);   // today's share came back
    frames();
    EXPECT_FALSE(shown(pop->getShareBadge()));
    run->m_fbConnected = false;   // disconnected: connect again, the count keeps its badge off
    frames();
    EXPECT_TRUE(shown(pop->getButton(Pop_Setting::BTN_CONNECT)));
    EXPECT_FALSE(shown(pop->getConnectBadge()));
    // The next day the share badge is back.
    run->m_fbConnected = true;
    // Only the date moves here and nothing resets the share, so the badge returns because the
    // stored share belongs to another day.
    eng::testing::fixDate(2024, 3, 5);
    frames();
    EXPECT_TRUE(shown(pop->getShareBadge()));
    run->m_fbConnected = false;
}

TEST_F(SettingTest, LinksAndTheReportedClose) {
    Pop_Setting* pop = settingShown();
    const std::pair<int, int> links[] = {{Pop_Setting::BTN_LINK_2, URL_MENU_2},
                                         {Pop_Setting::BTN_LINK_3, URL_SETTINGS_3},
                                         {Pop_Setting::BTN_LINK_1, URL_PAUSE}};
    for (const auto& [button, url] : links) {
        tap(pop->getButton(button));
        // This finds the latest openUrl call, so a button that sent nothing would leave the
        // previous link's id here and fail the comparison.
        const eng::jni::Call* call = fronttest::lastCall("openUrl");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->args, std::vector<jint>{url});
    }
    // Empties the record so that the event found below must come from the close tap.
    eng::jni::clearCalls();
    tap(pop->getButton(Pop_Setting::BTN_CLOSE));
    const eng::jni::Call* event = fronttest::lastCall("firebaseEvents");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->args, (std::vector<jint>{10002, 2, 0, 0, 0, 0}));
    EXPECT_FALSE(pop->isReady());
    // The popup is no longer ready for touches but still updates while it leaves, so a connection
    // arriving now must still swap the buttons.
    run->m_fbConnected = true;   // still followed during the exit clip
    frames();
    EXPECT_TRUE(shown(pop->getButton(Pop_Setting::BTN_SHARE)));
    frames(kClipSteps);
    EXPECT_FALSE(pop->isShowing());
    // Once the exit clip is over the per-frame update must be off too, otherwise a hidden popup
    // would go on following the state.
    EXPECT_FALSE(pop->isUpdateScheduled());
    run->m_fbConnected = false;
}
