// The native entry, the launch, the root layer's boot phases, its main tick, the back key and
// the shutdown, driven frame by frame through the headless host. The head menu and the
// red-envelope popup are reached through the screens' doors; here a probe screen stands behind
// them, as a headless front end would.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenTestEnv.h"
#include "eng/Director.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/View.h"
#include "eng/host.h"
#include "framework/AppDelegate.h"
#include "framework/G_Doors.h"
#include "framework/G_File.h"
#include "framework/G_GameLayer.h"
#include "framework/G_GameScene.h"
#include "framework/G_Music.h"
#include "framework/G_SharedPool.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/UI_Cover.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

// The native entry of a headless app without the floors above the framework: no wiring, so every
// door is the null door; the library's own entry installs the wiring first (app/AppEntry.h).
extern "C" void eng_app_init(JNIEnv*) { Y_Arcade::AppDelegate::start(); }

using namespace Y_Arcade;
using screens_test::fixture;
using screens_test::ProbeScreen;

namespace {

// The switch string with slot `slot` set to `value` and every other slot 0.
std::string switches(std::initializer_list<std::pair<int, int>> slots) {
    // Slots that the list leaves out stay 0 through the zero initialisation. A slot is used as an
    // index without a check, so it must lie below SWITCH_CNT.
    int values[SMS_Charge::SWITCH_CNT] = {};
    for (auto [slot, value] : slots) values[slot] = value;
    std::string s;
    // The separator is added once the string has content, so there is no leading space. Slot 2 set
    // to 5 gives "0 0 5 0" and so on up to SWITCH_CNT values. An empty list still yields a full
    // row of zeros, which turns off switches set earlier.
    for (int v : values) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}

// Looks at the direct children of the running scene and returns null when no scene runs or none of
// them is a G_GameLayer, so a test should assert the result before using it.
G_GameLayer* rootLayer() {
    eng::Scene* scene = eng::Director::instance()->runningScene();
    if (!scene) return nullptr;
    for (eng::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<G_GameLayer*>(child)) return layer;
    }
    return nullptr;
}

// Collects the root layer's direct sprite children. The overlay and the UI manager are children
// too, but fail the cast, so during boot the list holds just the splash images. The pointers are
// borrowed and go stale once the layer drops its splash, so call this again after stepping.
std::vector<eng::Sprite*> splashes() {
    std::vector<eng::Sprite*> out;
    if (G_GameLayer* layer = rootLayer()) {
        for (eng::Node* child : layer->getChildren()) {
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) out.push_back(sprite);
        }
    }
    return out;
}

int phase() { return G_GameRun::getShared()->m_bootPhase; }

// Returns the first line at or after `from` that contains the needle, or npos. As npos is the
// largest size_t, a line that was not found also passes as the right side of EXPECT_LT; ordering
// checks need an end point known to exist.
size_t logIndex(const std::string& needle, size_t from = 0) {
    const auto& lines = eng::logLines();
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].find(needle) != std::string::npos) return i;
    }
    return std::string::npos;
}

// Counts matching lines, not occurrences: a line that holds the needle twice adds 1.
int logCount(const std::string& needle) {
    int n = 0;
    for (const std::string& line : eng::logLines()) n += line.find(needle) != std::string::npos;
    return n;
}

// Each test boots the library itself through bootOn, because the switches and the resource root
// differ. TearDown resets the host once per test, so a test that boots in a loop has to reset
// between its cases.
class BootTest : public ::testing::Test {
protected:
    // Boots the library on a resource root (default: the runtime tree) after the switches arrived.
    void bootOn(const std::string& root, const std::string& switchString = "") {
        eng::host::Config cfg;
        cfg.resourceRoot = root;
        eng::host::configure(cfg);
        // The switches go in before the boot, so the launch and the first frame already see them.
        if (!switchString.empty()) SMS_Charge::setSwitches(switchString.c_str());
        ASSERT_TRUE(eng::host::boot());
    }
    void TearDown() override { eng::host::resetAll(); }
};

}  // namespace

TEST_F(BootTest, LaunchBuildsTheRootSceneAndLayer) {
    bootOn(TAZZLE_RES_DIR);
    eng::Director* director = eng::Director::instance();
    ASSERT_NE(director->getView(), nullptr);
    EXPECT_EQ(director->getView()->name(), "runner");
    EXPECT_EQ(director->getView()->designSize().width, 1024);
    EXPECT_EQ(director->getView()->designSize().height, 576);
    EXPECT_FALSE(director->isShowStats());
    // At 0.02 seconds a frame, three seconds are 150 frames; the frame numbers in the splash tests
    // follow from this.
    EXPECT_DOUBLE_EQ(director->getFrameInterval(), 0.02);
    EXPECT_EQ(eng::View::contextAttrs(), (eng::ContextAttrs{8, 8, 8, 8, 24, 8, 0}));
    bool mainLine = false;
    for (const auto& line : eng::androidLines()) mainLine |= line.tag == "main" && line.prio == 3;
    EXPECT_TRUE(mainLine);

    // Has to be read before the first step: after one frame the phase is already BOOT_WAIT.
    EXPECT_EQ(phase(), G_GameRun::BOOT_HEALTH);   // set by the root layer's init
    EXPECT_TRUE(G_Music::getShared()->isOpened_BG());
    EXPECT_TRUE(G_Music::getShared()->isOpened_EF());

    eng::host::step();
    auto* scene = dynamic_cast<G_GameScene*>(director->runningScene());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1);
    G_GameLayer* layer = rootLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition().x, 0);
    EXPECT_EQ(layer->getPosition().y, 0);
    EXPECT_TRUE(layer->isKeyboardEnabled());
    eng::Node* overlay = layer->getChildByTag(200);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay, layer->getOverlay());
    // The overlay's order of 200 against the UI manager's 0 keeps it above the pages and popups
    // that the manager holds.
    EXPECT_EQ(overlay->getLocalZOrder(), 200);
    EXPECT_EQ(overlay->getChildrenCount(), 0);
    ASSERT_NE(G_UIMgr::peekShared(), nullptr);
    EXPECT_EQ(G_UIMgr::peekShared()->getParent(), layer);
    EXPECT_EQ(G_UIMgr::peekShared()->getLocalZOrder(), 0);

    // Background stops the frame loop, foreground starts it again.
    eng::host::background();
    EXPECT_TRUE(director->isLoopStopped());
    // Five steps while stopped must leave the counter alone, and one step after the return must
    // add exactly 1, so missed frames are not made up.
    uint64_t frame = director->frameNumber();
    eng::host::step(5);
    EXPECT_EQ(director->frameNumber(), frame);
    eng::host::foreground();
    eng::host::step();
    EXPECT_EQ(director->frameNumber(), frame + 1);
}

TEST_F(BootTest, HealthNoticeShowsCentredForThreeSecondsThenTheCoverPage) {
    bootOn(TAZZLE_RES_DIR);
    eng::host::step();   // frame 1
    EXPECT_EQ(phase(), G_GameRun::BOOT_WAIT);
    auto shown = splashes();
    ASSERT_EQ(shown.size(), 1u);
    // Half of the 1024 by 576 design size.
    EXPECT_EQ(shown[0]->getPosition().x, 512);
    EXPECT_EQ(shown[0]->getPosition().y, 288);
    EXPECT_EQ(shown[0]->getContentSize().width, 1024);

    // 1 + 149 steps make 150 frames, the full three seconds, and the notice must still be there.
    // It goes in the following frame.
    eng::host::step(149);   // frame 150
    EXPECT_EQ(phase(), G_GameRun::BOOT_WAIT);
    EXPECT_EQ(splashes().size(), 1u);
    eng::host::step();   // frame 151: the notice's timer fires, no logo without switch 0
    EXPECT_TRUE(splashes().empty());
    EXPECT_EQ(phase(), G_GameRun::BOOT_COVER);
    // Searches the manager's page layer for the cover page, as the phase alone would not prove
    // that the page was built and shown.
    bool coverIn = false;
    for (eng::Node* page : G_UIMgr::peekShared()->getPageLayer()->getChildren()) {
        if (auto* cover = dynamic_cast<UI_Cover*>(page)) coverIn = cover->isShowing();
    }
    EXPECT_TRUE(coverIn);
}

TEST_F(BootTest, SplashesAndTheFrameOfTheCoverPage) {
    // The expected frame is 1 plus 150 for each image shown: 151 for the health notice alone, 301
    // with the logo after it. Without a health image the boot needs one more frame to move on,
    // hence 2 with no image and 152 with the logo alone. A missing logo image costs nothing: the
    // cover phase starts in the same frame, 151, as with the switch off.
    struct Case {
        const char* name;
        bool health, logo;
        int switch0;
        int coverFrame;   // the frame in which the boot phase becomes 2
        bool logoShown;
    } cases[] = {
        {"switch off", true, true, 0, 151, false},
        {"switch on", true, true, 1, 301, true},
        {"switch 2 counts as off", true, true, 2, 151, false},
        {"no health image, switch off", false, true, 0, 2, false},
        {"no health image, switch on", false, true, 1, 152, true},
        {"switch on, no logo image", true, false, 1, 151, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets an empty root of its own, so an image written for one case cannot turn
        // up in the next.
        eng::testing::TempDir root;
        if (c.health) eng::testing::writeJpeg(root.file("loading/health.jpg"), 1024, 576);
        if (c.logo) eng::testing::writeJpeg(root.file("loading/logo_velko.jpg"), 1024, 576);
        bootOn(root.path(), switches({{SMS_Charge::SWITCH_LOGO, c.switch0}}));
        bool sawLogo = false;
        // Stays -1 if the cover phase is not reached. The loop gives up after 320 frames, past the
        // latest expected 301, so a stuck boot fails the comparison instead of hanging.
        int coverFrame = -1;
        for (int frame = 1; frame <= 320 && coverFrame < 0; ++frame) {
            eng::host::step();
            if (phase() == G_GameRun::BOOT_COVER) coverFrame = frame;
            // Past the health notice's time a sprite on the layer is the logo.
            if ((frame > 150 || !c.health) && !splashes().empty()) sawLogo = true;
        }
        EXPECT_EQ(coverFrame, c.coverFrame);
        EXPECT_EQ(sawLogo, c.logoShown);
        // The loop stopped in the frame that entered the cover phase, so this shows that the last
        // splash is gone by then.
        EXPECT_TRUE(splashes().empty());
        // TearDown runs after the last case only, and the next bootOn needs a host that is not
        // booted yet.
        eng::host::resetAll();
    }
}

TEST_F(BootTest, OnlyTheMainTickPhasesRunTheTimers) {
    struct Case {
        int phase;
        bool ticks;
    } cases[] = {{G_GameRun::BOOT_COVER, false}, {G_GameRun::BOOT_WAIT, false}, {G_GameRun::BOOT_LOADED, true},
                 {G_GameRun::BOOT_MENU, true}, {7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        eng::testing::TempDir root;   // no images, no cover page: the boot stops in phase 2
        // With the offer switch on, a main tick sets m_adOffer, so the flag shows whether the tick
        // ran.
        bootOn(root.path(), switches({{SMS_Charge::SWITCH_AD_OFFER, 1}}));
        eng::host::step(2);
        ASSERT_EQ(phase(), G_GameRun::BOOT_COVER);
        G_GameRun* run = G_GameRun::getShared();
        G_GDBase* base = G_GD::getShared()->getBase();
        // The phase is forced by hand after the boot has come to rest. The check after the six
        // frames makes sure that nothing moved it on, which would mix the results of two phases.
        run->m_bootPhase = c.phase;
        float popTime = run->m_eventPopTime, online = base->m_onlineTime, box = base->m_tbTime;
        // The first play succeeds and arms the replay guard. The same effect is refused with a
        // negative result until the guard has run down, which six frames of ticking are enough
        // for.
        ASSERT_GE(G_Music::getShared()->play_EF(14, false), 0);
        eng::host::step(6);
        EXPECT_EQ(run->m_bootPhase, c.phase);
        EXPECT_EQ(run->m_adOffer, c.ticks);
        EXPECT_EQ(run->m_eventPopTime > popTime, c.ticks);
        EXPECT_EQ(base->m_onlineTime > online, c.ticks);
        EXPECT_EQ(base->m_tbTime > box, c.ticks);
        // The effect's replay guard counts down only in the main tick.
        EXPECT_EQ(G_Music::getShared()->play_EF(14, false) >= 0, c.ticks);
        // Six frames of 0.02 seconds add 0.12. The tolerance covers the rounding of float sums.
        if (c.ticks) {
            EXPECT_NEAR(base->m_onlineTime - online, 0.12f, 1e-4);
        }
        eng::host::resetAll();
    }
}

TEST_F(BootTest, AdOfferFollowsSwitchTenExactly) {
    for (int value : {0, 1, 2}) {
        SCOPED_TRACE(value);
        eng::testing::TempDir root;
        bootOn(root.path(), switches({{SMS_Charge::SWITCH_AD_OFFER, value}}));
        eng::host::step(2);
        G_GameRun::getShared()->m_bootPhase = G_GameRun::BOOT_LOADED;
        // Preset to the opposite of the expected result, so the frame must really write the flag.
        // For value 2 it starts true and has to become false, which shows that the switch is
        // compared with 1 and not tested for being non-zero.
        G_GameRun::getShared()->m_adOffer = value != 1;
        eng::host::step();
        EXPECT_EQ(G_GameRun::getShared()->m_adOffer, value == 1);
        eng::host::resetAll();
    }
}

TEST_F(BootTest, EarnedRewardWaitsForTheOutstandingRequest) {
    // Switch 11 bit 1: red envelopes on.
    bootOn(TAZZLE_RES_DIR, switches({{SMS_Charge::SWITCH_ANTI_HONGBAO, 2}}));
    eng::host::step();
    int checks = 0;
    // Replaces the door with a counter, so the test sees how often the tick asks for the popup
    // without building one.
    G_Doors::get().checkHongbao = [&checks] { return ++checks > 0; };
    G_GameRun* run = G_GameRun::getShared();
    run->m_bootPhase = G_GameRun::BOOT_MENU;
    run->m_rwdGot = true;
    // Stands for an ad request without an answer. The reward flag must survive all three frames
    // below, since clearing it early would lose the popup.
    SMS_Charge::sms_isDoing = 1;
    float popTime = run->m_eventPopTime;
    eng::host::step(3);
    EXPECT_TRUE(run->m_rwdGot);                  // waits
    EXPECT_GT(run->m_eventPopTime, popTime);     // while the timers go on
    EXPECT_EQ(checks, 0);

    SMS_Charge::sms_isDoing = 0;
    eng::host::step();
    EXPECT_FALSE(run->m_rwdGot);
    EXPECT_EQ(checks, 1);   // one check for the flag

    // With red envelopes off the flag is cleared and nothing is checked.
    SMS_Charge::setSwitches(switches({}).c_str());
    // Raises the flag again; `checks` keeps its count, so a result of 1 at the end means that no
    // further check was made.
    run->m_rwdGot = true;
    eng::host::step();
    EXPECT_FALSE(run->m_rwdGot);
    EXPECT_EQ(checks, 1);
}

TEST_F(BootTest, BackKeyAsksForTheExitDialogOnlyOnAShownTouchableMenu) {
    enum Setup { NOT_BUILT, SHOWN, SHOWN_REQUEST, ENTERING, SHOWN_POPUP, SHOWN_OTHER_KEY, LEAVING };
    struct Case {
        const char* name;
        Setup setup;
        bool exitAsked;
    } cases[] = {
        {"during boot: nothing is shown", NOT_BUILT, false},
        {"shown and touchable", SHOWN, true},
        {"request outstanding", SHOWN_REQUEST, false},
        {"entering", ENTERING, false},
        {"a popup over the menu", SHOWN_POPUP, true},
        {"another key", SHOWN_OTHER_KEY, false},
        {"leaving", LEAVING, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bootOn(TAZZLE_RES_DIR);
        eng::host::step();
        // The door's question, answered by a probe screen standing in for the head menu.
        ProbeScreen* menu = nullptr;
        int asked = 0;
        // Captures `menu` by reference because the door is installed before the probe is built; it
        // then answers for the screen as it is when the key arrives. Counting the calls tells a
        // key that was refused by the door from one that never reached it.
        G_Doors::get().isHeadMenuTouchable = [&menu, &asked] {
            ++asked;
            return menu && menu->isShowing() && menu->isTouchEnable();
        };
        if (c.setup != NOT_BUILT) {
            menu = ProbeScreen::build(fixture("screen_full.csb"), false);
            ASSERT_NE(menu, nullptr);
            // The second argument is true for the entering case alone and leaves the menu in its
            // entrance, where it must not count as touchable. The other cases show it at once.
            menu->setIn(0, c.setup == ENTERING);
            if (c.setup == SHOWN_REQUEST) SMS_Charge::sms_isDoing = 1;
            if (c.setup == SHOWN_POPUP) {
                // The popup is a screen of its own and leaves the menu's state alone, so the door
                // still answers true and the exit dialog is asked for.
                ProbeScreen* pop = ProbeScreen::build(fixture("popup_full.csb"), true);
                ASSERT_NE(pop, nullptr);
                pop->setIn(0, false);
            }
            if (c.setup == LEAVING) menu->setOut(true);
        } else {
            // The menu pointer stays null here, so the door is asked and answers false.
            EXPECT_TRUE(G_UIMgr::peekShared()->getShareds().empty());
        }
        // Press and release are both sent, yet the door may be asked once only: a key stroke
        // counts once, not once per event.
        eng::host::key(c.setup == SHOWN_OTHER_KEY ? eng::KeyCode::Menu : eng::KeyCode::Back, true);
        eng::host::key(c.setup == SHOWN_OTHER_KEY ? eng::KeyCode::Menu : eng::KeyCode::Back, false);
        eng::host::step();
        EXPECT_EQ(logCount("sms_exitGame"), c.exitAsked ? 1 : 0);
        EXPECT_EQ(asked, c.setup == SHOWN_OTHER_KEY ? 0 : 1);
        // The request flag is a static that outlives the game-run state, so it is cleared by hand
        // before the next case.
        SMS_Charge::sms_isDoing = 0;
        eng::host::resetAll();
    }
}

TEST_F(BootTest, ShutdownSavesEverythingReleasesScreensThenFreesThePoolInOrder) {
    // The destructor writes a log line, which places the freeing of the screen among the pool's
    // own messages.
    struct Probe : ProbeScreen {
        ~Probe() override { eng::log("probe screen freed"); }
    };
    bootOn(TAZZLE_RES_DIR);
    eng::host::step(2);
    // buildShared is given no file, so the probe's layout and its page or popup kind are set
    // through these statics first.
    ProbeScreen::s_file = fixture("screen_noanim.csb");
    ProbeScreen::s_pop = false;
    Probe* slot = nullptr;
    ASSERT_NE(G_UINode::buildShared(slot), nullptr);
    slot->setIn(0, false);
    std::string dir = G_File::getWritablePath();
    const char* files[] = {"gd_base.sav", "gd_mode.sav",  "gd_snake.sav", "gd_pair.sav", "gd_sword.sav",
                           "gd_car.sav",  "gd_fruit.sav", "gd_knife.sav", "gd_achi.sav", "gd_event.sav"};
    G_GD::getShared()->load(G_GD::GD_CNT);   // as the loading step does: only loaded records are saved
    // Deleting the files after the load means that those found at the end were written by the
    // shutdown.
    for (const char* f : files) std::remove((dir + f).c_str());   // nothing changed, nothing saved yet
    // Drops the boot's messages, so the positions and counts below belong to the shutdown alone.
    eng::clearLog();

    eng::Director::instance()->end();
    eng::host::step();

    size_t start = logIndex("G_Game delete start");
    size_t probe = logIndex("probe screen freed");
    size_t run = logIndex("prepare free G_SharedClass Y_Arcade::G_GameRun");
    size_t music = logIndex("prepare free G_SharedClass Y_Arcade::G_Music");
    size_t end = logIndex("G_Game delete end");
    // Both ends are checked first because logIndex returns npos for a missing line. With a real
    // `end`, the chain of comparisons below also proves that the three lines between were found.
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(start, probe);
    EXPECT_LT(probe, run);   // screens go before the pool
    EXPECT_LT(run, music);   // pooled singletons in creation order
    EXPECT_LT(music, end);
    EXPECT_EQ(logCount("prepare free G_SharedClass Y_Arcade::G_Music"), 1);
    // Searches from the end marker on: nothing from the pool may be freed after it.
    EXPECT_EQ(logIndex("prepare free G_SharedClass", end), std::string::npos);
    for (const char* f : files) {
        // Opening for reading does not create the file, so a null result means that the record was
        // not saved.
        FILE* fp = std::fopen((dir + f).c_str(), "rb");
        EXPECT_NE(fp, nullptr) << f;
        if (fp) std::fclose(fp);
    }
    EXPECT_EQ(G_UIMgr::peekShared(), nullptr);
    EXPECT_FALSE(G_SharedPool::exists());
}
