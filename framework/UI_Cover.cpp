/*
 * Runs the cover page as a state machine: update handles one state per call, the end of each fade
 * sets the next state through a callback, and the start button takes the last step when agreement
 * is needed. Unpacking and loading share m_prog as both bar position and step counter, so it has
 * to return to 0 between them. Widgets are looked up once in initShow and may be null, so they are
 * tested before use. Both ways off the page end in doStart.
 */
#include "framework/UI_Cover.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "eng/Actions.h"
#include "eng/Files.h"
#include "eng/Json.h"
#include "eng/Log.h"
#include "eng/Sprite.h"
#include "eng/ui/Button.h"
#include "eng/ui/CheckBox.h"
#include "eng/ui/LoadingBar.h"
#include "framework/G_Doors.h"
#include "framework/G_File.h"
#include "framework/data/G_GameRun.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDResConfig.h"

namespace Y_Arcade {

namespace {
constexpr double kFadeLoading = 0.5;
constexpr double kFadeStart = 0.5;
// The privacy tip is on screen for 0.2 + 1.0 + 1.0 = 2.2 seconds in all, unless another tap
// restarts it.
constexpr double kTipIn = 0.2;
constexpr double kTipStay = 1.0;
constexpr double kTipOut = 1.0;
constexpr float kTipX = 512, kTipY = 288;
}  // namespace

bool UI_Cover::initShow() {
    m_loadingPanel = findWidget(m_panel, {kTagLoadingPanel});
    m_loadingBar = findAs<eng::ui::LoadingBar>(m_panel, {kTagLoadingPanel, kTagLoadingBar});
    m_startPanel = findWidget(m_panel, {kTagStartPanel});
    m_startBtn = findAs<eng::ui::Button>(m_panel, {kTagStartPanel, kTagStartBtn});
    m_linkBtn = findAs<eng::ui::Button>(m_panel, {kTagStartPanel, kTagLinkBtn});
    m_agreeBox = findAs<eng::ui::CheckBox>(m_panel, {kTagStartPanel, kTagAgreeBox});

    // Start (300) acts as 0, link (301) as 1.
    bindButton(m_startBtn, kTagStartBtn, [this](int i) { doTouchAction_btn(i); });
    bindButton(m_linkBtn, kTagStartBtn, [this](int i) { doTouchAction_btn(i); });

    const bool agreement = SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_AGREEMENT);
    if (m_agreeBox) {
        m_agreeBox->setSelected(false);
        m_agreeBox->setVisible(agreement);
    }
    if (m_linkBtn) m_linkBtn->setVisible(agreement);
    // Stays hidden until COVER_READY fades it in; with the agreement switch off it is never shown.
    if (m_startBtn) m_startBtn->setVisible(false);
    return true;
}

void UI_Cover::showProgress() {
    if (m_loadingBar) m_loadingBar->setPercent(float(m_prog));
}

void UI_Cover::doEnterStart() {
    G_Screen::doEnterStart();
    m_started = false;
    m_prog = 0;
    m_coverState = COVER_BEGIN;
    m_unzipTarget = 0;
    m_unzipIndex = 0;
    showProgress();
    if (m_loadingPanel) {
        m_loadingPanel->setVisible(true);
        m_loadingPanel->setOpacity(255);
    }
}

void UI_Cover::doExitEnd() {
    G_Screen::doExitEnd();
    dropAfterExit();   // the page never shows again
}

void UI_Cover::update(float dt) {
    if (!m_started) {
        m_started = true;
        return;
    }
    switch (m_coverState) {
    case COVER_BEGIN:
        // checkRes runs only with zip resources on. Otherwise m_resConfig stays null and the
        // unpack list stays empty.
        if (G_File::UseZipRes && checkRes()) {
            m_coverState = COVER_UNZIP;
            m_unzipTarget = 0;
            m_unzipIndex = 0;
        } else {
            m_coverState = COVER_LOAD;
        }
        m_prog = 0;
        showProgress();
        break;
    case COVER_UNZIP:
        if (update_unzip()) {
            // Without this reset update_load would find the progress already at 100, report done
            // at once and skip every loading step.
            m_prog = 0;
            showProgress();
            m_coverState = COVER_LOAD;
        }
        break;
    case COVER_LOAD:
        if (update_load()) m_coverState = COVER_LOADED;
        break;
    case COVER_LOADED:
        // The state moves on before the fade starts. COVER_FADE_LOADING has no case below, so
        // updates idle until the callback sets COVER_READY, and the fade is not started twice.
        m_coverState = COVER_FADE_LOADING;
        // The switch is tested before the language, so the Java query is made only when the switch
        // is on.
        if (m_loadingPanel && SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_LOADING_FADE) &&
            SMS_Charge::sms_getLanguage() == 0) {
            m_loadingPanel->runAction(eng::Sequence::create(
                {eng::FadeOut::create(kFadeLoading), eng::CallFunc::create([this] { m_coverState = COVER_READY; })}));
        } else {
            m_coverState = COVER_READY;
        }
        break;
    case COVER_READY:
        // Set first for the same reason: the next update must not start a second fade or call
        // doStart again.
        m_coverState = COVER_FADE_START;
        if (SMS_Charge::getSwitchInfo_b(SMS_Charge::SWITCH_AGREEMENT)) {
            if (m_startBtn) {
                m_startBtn->setVisible(true);
                m_startBtn->setOpacity(0);
                m_startBtn->runAction(eng::Sequence::create(
                    {eng::FadeIn::create(kFadeStart), eng::CallFunc::create([this] { m_coverState = COVER_WAIT_START; })}));
            } else {
                m_coverState = COVER_WAIT_START;
            }
        } else {
            doStart();   // the page leaves; nothing may follow
        }
        break;
    default:
        break;
    }
}

// The counter goes up before the switch, so each numbered step runs exactly once. Calls 1 to 100
// return false, the last of them with the bar at 100, and call 101 returns true.
bool UI_Cover::update_load() {
    if (m_prog >= 100) return true;
    ++m_prog;
    showProgress();
    const G_Doors& doors = G_Doors::get();
    switch (m_prog) {
    case 9:
        G_GC::getShared()->load();
        G_GD::getShared()->load(-1);
        // The phase is raised only after both loads have returned, so code that sees BOOT_LOADED
        // can count on them having run.
        G_GameRun::getShared()->m_bootPhase = G_GameRun::BOOT_LOADED;
        break;
    case 10:
        if (doors.preloadPlantMusic) doors.preloadPlantMusic();
        G_Music::getShared()->prepareLoad_BG();
        break;
    case 12:
        // Comes after step 10, which prepares the background music.
        G_Music::getShared()->play_BG(MUSIC_BG_MAIN, true);
        break;
    case 20:
        if (doors.preloadPlantEffects) doors.preloadPlantEffects();
        G_Music::getShared()->prepareLoad_EF();
        break;
    case 40:
        // The same door is called at 40 and at 90; the progress passed in lets it tell the two
        // calls apart.
        if (doors.preloadPages) doors.preloadPages(m_prog);
        break;
    case 50:
        if (doors.loadPlantData) doors.loadPlantData();
        break;
    case 90:
        G_GameRun::getShared()->initAnti();
        if (doors.preloadPages) doors.preloadPages(m_prog);
        break;
    default:
        break;
    }
    return false;
}

// A missing, unparsable, non-array or empty list gives false, and the page goes on to loading
// without unpacking. The old list is cleared first, so entries never pile up over several calls.
bool UI_Cover::checkRes() {
    m_unzipList.clear();
    const std::string path = G_File::getFullFilePath(kResConfigFile);
    if (path.empty()) return false;

    const std::string text = eng::Files::shared()->readText(path);
    rapidjson::Document doc;
    if (!eng::Json::parse(text, doc, nullptr, eng::Json::kStrict) || !doc.IsArray() || doc.Empty()) return false;

    m_resConfig = std::make_unique<G_GDResConfig>();
    m_resConfig->load();

    for (const rapidjson::Value& item : doc.GetArray()) {
        // A fresh entry for each element, so a missing or wrongly typed field keeps its default: a
        // version written as the string "2" counts as 0.
        UnzipEntry entry;
        if (item.IsObject()) {
            auto name = item.FindMember("name");
            if (name != item.MemberEnd() && name->value.IsString()) entry.name = name->value.GetString();
            auto version = item.FindMember("version");
            if (version != item.MemberEnd() && version->value.IsInt()) entry.version = version->value.GetInt();
            auto file = item.FindMember("file");
            if (file != item.MemberEnd() && file->value.IsString()) entry.file = file->value.GetString();
        }
        // Any difference counts, not just a higher number: with version 3 kept and 2 listed, the
        // archive is unpacked.
        if (m_resConfig->GetVersion(entry.name) != entry.version) m_unzipList.push_back(entry);
    }
    return !m_unzipList.empty();
}

// The bar climbs by one per call up to the target, and the next archive is unpacked when it gets
// there. With three archives the first is unpacked at 0 and the target becomes 33, the second at
// 33 (target 66), the third at 66 (target 100). The bar then runs to 100 and the following call
// returns true.
bool UI_Cover::update_unzip() {
    if (m_prog > 99) return true;
    m_prog = std::min(m_prog + 1, m_unzipTarget);
    showProgress();
    const int count = int(m_unzipList.size());
    if (m_unzipIndex < count && m_prog == m_unzipTarget) {
        const UnzipEntry& entry = m_unzipList[size_t(m_unzipIndex)];
        const bool unpacked = G_Tools::unzip(entry.file, "", G_File::getWritablePath());
        if (unpacked && m_resConfig) {
            m_resConfig->SetVersion(entry.name, entry.version);
        } else if (!unpacked) {
            eng::log("unzip %s failed", entry.file.c_str());
        }
        // Advances after a failure too, so a bad archive cannot hold the page in this state.
        ++m_unzipIndex;
        // The count cannot be zero here, because the branch requires an index below it. The last
        // archive gives exactly 100, which lets the bar finish.
        m_unzipTarget = m_unzipIndex * 100 / count;
    }
    return false;
}

void UI_Cover::doTouchAction_btn(int i) {
    if (i == 1) {
        SMS_Charge::sms_openUrl(URL_MENU_2);
        return;
    }
    // The link works in every state, but start counts only in COVER_WAIT_START, so taps during the
    // button's fade-in do nothing.
    if (i != 0 || m_coverState != COVER_WAIT_START) return;
    // Consent is asked for only when the box exists and is visible; otherwise the tap starts
    // directly.
    if (m_agreeBox && m_agreeBox->isVisible() && !m_agreeBox->isSelected()) {
        doTipPrivacy();
        return;
    }
    doStart();
}

void UI_Cover::doTipPrivacy() {
    eng::Sprite* tip = dynamic_cast<eng::Sprite*>(getChildByTag(kTagTip));
    if (tip) {
        // Drops the old sequence together with its RemoveSelf, which would otherwise remove the
        // tip in the middle of the new run. The tag keeps it to one tip at a time.
        tip->stopAllActions();
    } else {
        tip = eng::Sprite::create(std::string("img/") + "tip_privacy" + ".png");
        if (!tip) return;
        addChild(tip, kTipZ, kTagTip);
        tip->setPosition(kTipX, kTipY);
        tip->setOpacity(0);
    }
    tip->runAction(eng::Sequence::create({eng::FadeIn::create(kTipIn), eng::Delay::create(kTipStay),
                                          eng::FadeOut::create(kTipOut), eng::RemoveSelf::create()}));
}

void UI_Cover::doStart() {
    m_prog = 200;
    // The callback captures nothing from the page, so it does not depend on the page still
    // existing when it runs.
    setOut(
        [] {
            if (const auto& show = G_Doors::get().showHeadMenu) show();
        },
        true);
}

}  // namespace Y_Arcade
