/*
 * Runs the program from its first splash to its shutdown. init prepares paths, audio and child
 * nodes but shows no splash; update picks the work of each frame from the boot phase kept in the
 * shared game-run state. Each splash parks that phase at BOOT_WAIT and lets a timed action on its
 * own sprite set the next one. Once the phase is none of the boot values, updateMain advances the
 * timers and hands out earned rewards.
 */
#include "framework/G_GameLayer.h"

#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/Log.h"
#include "eng/Sequence.h"
#include "eng/Sprite.h"
#include "framework/G_Doors.h"
#include "framework/G_File.h"
#include "framework/G_Music.h"
#include "framework/G_SharedPool.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/UI_Cover.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr float kSplashSeconds = 3.0f;
const eng::Vec2 kScreenCentre{512, 288};
}  // namespace

bool G_GameLayer::init() {
    if (!eng::Layer::init()) return false;

    // Set before any image or screen is loaded, since the search paths depend on the language.
    G_File::initSearchPath(SMS_Charge::sms_getLanguage());

    G_GameRun::getShared()->m_bootPhase = G_GameRun::BOOT_HEALTH;

    G_Music* music = G_Music::getShared();
    music->setOpened_BG(true);
    music->setOpened_EF(true);

    m_overlay = eng::Node::create();
    if (m_overlay) addChild(m_overlay, kOverlayZ, kOverlayTag);

    // At z 0 the screens lie below the overlay, which sits at kOverlayZ.
    if (G_UIMgr* mgr = G_UIMgr::getShared()) addChild(mgr, 0);

    scheduleUpdate();
    setKeyboardEnabled(true);
    return true;
}

G_GameLayer::~G_GameLayer() {
    eng::log("G_Game delete start");
    // Saving comes before any teardown, while the screens and the pooled singletons are still
    // there.
    G_GD::getShared()->save(-1);
    G_Music* music = G_Music::getShared();
    music->stop_BG(true);
    music->stopAll_EF();
    // Every screen goes before the pooled singletons, so nothing a screen's destructor touches is
    // built again after the pool has been freed.
    if (G_UIMgr* mgr = G_UIMgr::peekShared()) {
        // A manager that hangs under another parent is left to that parent.
        if (mgr->getParent() == this) removeChild(mgr, true);
    }
    G_SharedPool::releaseShared();
    eng::log("G_Game delete end");
}

void G_GameLayer::update(float dt) {
    G_GameRun* run = G_GameRun::getShared();
    switch (run->m_bootPhase) {
        case G_GameRun::BOOT_HEALTH:
            updateBoot_health();
            break;
        case G_GameRun::BOOT_LOGO:
            updateBoot_logo();
            break;
        case G_GameRun::BOOT_COVER:
        case G_GameRun::BOOT_WAIT:
            break;
        default:
            updateMain(dt);
            break;
    }
}

void G_GameLayer::updateBoot_health() {
    G_GameRun* run = G_GameRun::getShared();
    // Parked before the sprite is made, so the next frame does not start a second splash.
    run->m_bootPhase = G_GameRun::BOOT_WAIT;
    eng::Sprite* health = eng::Sprite::create(std::string("health") + ".jpg");
    if (!health) {
        run->m_bootPhase = G_GameRun::BOOT_LOGO;
        return;
    }
    health->setPosition(kScreenCentre);
    addChild(health);
    // The action runs on the sprite and captures no layer pointer; after the sprite is removed,
    // the callback touches only the shared state.
    health->runAction(eng::Sequence::create({eng::Delay::create(kSplashSeconds), eng::CallFunc::create([health] {
                                                 health->removeFromParent();
                                                 G_GameRun::getShared()->m_bootPhase = G_GameRun::BOOT_LOGO;
                                             })}));
}

void G_GameLayer::updateBoot_logo() {
    G_GameRun* run = G_GameRun::getShared();
    run->m_bootPhase = G_GameRun::BOOT_WAIT;
    bool logoOn = SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_LOGO);
    eng::Sprite* logo = eng::Sprite::create(std::string("logo_velko") + ".jpg");
    // Either a switched-off logo or a missing image goes straight to the cover within this same
    // frame.
    if (!logoOn || !logo) {
        run->m_bootPhase = G_GameRun::BOOT_COVER;
        showCover();
        return;
    }
    logo->setPosition(kScreenCentre);
    addChild(logo);
    logo->runAction(eng::Sequence::create({eng::Delay::create(kSplashSeconds), eng::CallFunc::create([logo] {
                                               logo->removeFromParent();
                                               // The phase is set before the cover is shown, so a
                                               // phase set while showing it would not be
                                               // overwritten.
                                               G_GameRun::getShared()->m_bootPhase = G_GameRun::BOOT_COVER;
                                               showCover();
                                           })}));
}

// Static, so the logo's delayed callback can call it without holding the layer.
void G_GameLayer::showCover() {
    if (UI_Cover* cover = UI_Cover::getShared()) cover->setIn(0, true);
}

void G_GameLayer::updateMain(float dt) {
    G_GameRun* run = G_GameRun::getShared();
    G_GDBase* base = G_GD::getShared()->getBase();
    run->m_adOffer = SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_AD_OFFER);
    run->updateTimer(dt);
    base->addTime_tb(dt);
    base->addLuckyFreeTime(dt);
    base->addOnlineTime(dt);
    G_Music::getShared()->update(dt);

    // An earned reward waits until the request to the SDK has been answered.
    if (SMS_Charge::sms_isDoing) return;
    if (run->m_rwdGot) {
        // Cleared before the checks, so one flag leads to at most one check; with the red envelope
        // disabled the flag is used up without any.
        run->m_rwdGot = false;
        if (run->isHongbaoEnable()) {
            if (const auto& check = G_Doors::get().checkHongbao) check();
        }
    }
}

void G_GameLayer::onKeyPressed(eng::KeyCode code, eng::Event* event) {
    if (code != eng::KeyCode::Back) return;
    // The door is tested before it is called, and the exit request goes out only when it answers
    // true.
    const auto& touchable = G_Doors::get().isHeadMenuTouchable;
    if (touchable && touchable()) SMS_Charge::sms_exitGame();
}

void G_GameLayer::onKeyReleased(eng::KeyCode code, eng::Event* event) {}

}  // namespace Y_Arcade
