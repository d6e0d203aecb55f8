// The loading cover page: the first page after the boot splashes, a cover picture with a loading
// bar. While the bar runs from 0 to 100 %, one loading step per frame, it loads the configuration
// tables and every save file (boot phase 3 from progress 9 on), preloads music and effects,
// builds the heaviest pages early, loads the plant-defence game's data and starts the
// anti-addiction tracking. Then it either waits for the player to agree to the terms and press
// start (remote switch 8 on) or goes straight to the head menu. With the zip-resource setting on
// it first unpacks the archives listed in "resConfig.json" that are newer than the versions kept
// in "resConfig.sav". Unlike every other screen it frees itself once it has left. The pages, the
// head menu and the plant game are reached through the framework's doors (G_Doors.h); with a null
// door those steps do nothing.
//
// Schedule, for setIn in frame N: the first update (N+1) only marks the page started; N+2 leaves
// state 0 (to 20, or to 10 to unpack archives first); progress 1 in N+3 ... 100 in N+102; the
// step reports done in N+103 and the state becomes 90. Each update handles one state: N+104
// handles 90 (state 100 at once, or after a 0.5 s fade of the loading panel when switch 3 is on
// and the language is 0: 100 is then set in N+129 and handled in the same frame); the next update
// handles 100 (N+105 without the fade): the start button fades in over 0.5 s with switch 8, or
// the page leaves at once.
//
// States (m_coverState): 0 begin, 10 unpacking, 20 loading, 90 loaded, 91 loading panel fading
// out, 100 ready, 101 start button fading in, 102 waiting for the start button.
//
// Decisions of this file:
// - "resConfig.json" is parsed with RapidJSON's default (strict) flags. An element that is not an
//   object counts as one with every field missing (name "", version 0, file ""), so it is never
//   listed.
// - An archive whose unpacking fails (unzip reports false) keeps its old version in
//   "resConfig.sav", so it is tried again at the next start; the bar goes on regardless.
// - A missing widget skips the steps that use it (logged once when the page is built); without
//   the loading panel the panel fade is skipped and the state becomes 100 at once; without the
//   start button (switch 8 on) its fade is skipped and the state becomes 102 at once.
// - A missing "img/tip_privacy.png" skips the privacy tip.
// - Once it has left, the page drops its manager registration and is freed when the frame's
//   autorelease pool drains, never inside the exit clip's own callback.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/G_Screen.h"
#include "framework/data/G_GDResConfig.h"

namespace eng {
class Ref;
namespace ui {
class Button;
class CheckBox;
class LoadingBar;
}  // namespace ui
}  // namespace eng

namespace Y_Arcade {

class UI_Cover : public G_Screen<UI_Cover> {
public:
    enum COVER_STATE {
        COVER_BEGIN = 0,
        COVER_UNZIP = 10,
        COVER_LOAD = 20,
        COVER_LOADED = 90,
        COVER_FADE_LOADING = 91,
        COVER_READY = 100,
        COVER_FADE_START = 101,
        COVER_WAIT_START = 102
    };

    struct UnzipEntry {
        std::string name;
        std::string file;
        int version = 0;
    };

    static constexpr const char* kSceneFile = "ui01fengmianScene.csb";
    static constexpr bool kIsPop = false;
    static constexpr const char* kResConfigFile = "resConfig.json";
    static constexpr int kTagLoadingPanel = 1002;
    static constexpr int kTagLoadingBar = 30;
    static constexpr int kTagStartPanel = 1003;
    static constexpr int kTagStartBtn = 300;
    static constexpr int kTagLinkBtn = 301;
    static constexpr int kTagAgreeBox = 400;
    static constexpr int kTagTip = 9999;
    static constexpr int kTipZ = 100;

    bool initShow();
    void update(float dt) override;
    void doEnterStart() override;
    void doExitEnd() override;

    void doTouchAction_btn(int i);
    void doTipPrivacy();
    void doStart();

    bool checkRes();       // true when archives are listed for unpacking
    bool update_load();    // one loading step; true when loading is done
    bool update_unzip();   // one unpacking step; true when unpacking is done

    // Read access for callers and tests.
    bool isStarted() const { return m_started; }
    int getCoverState() const { return m_coverState; }
    int getProgress() const { return m_prog; }
    eng::Node* getLoadingPanel() const { return m_loadingPanel; }
    eng::ui::LoadingBar* getLoadingBar() const { return m_loadingBar; }
    eng::Node* getStartPanel() const { return m_startPanel; }
    eng::ui::Button* getStartButton() const { return m_startBtn; }
    eng::ui::Button* getLinkButton() const { return m_linkBtn; }
    eng::ui::CheckBox* getAgreeBox() const { return m_agreeBox; }
    const G_GDResConfig* getResConfig() const { return m_resConfig.get(); }
    const std::vector<UnzipEntry>& getUnzipList() const { return m_unzipList; }
    int getUnzipTarget() const { return m_unzipTarget; }
    int getUnzipIndex() const { return m_unzipIndex; }

private:
    void showProgress();

    bool m_started = false;
    eng::Node* m_loadingPanel = nullptr;
    eng::ui::LoadingBar* m_loadingBar = nullptr;
    int m_prog = 0;
    int m_coverState = COVER_BEGIN;
    std::unique_ptr<G_GDResConfig> m_resConfig;   // the archive versions, read when archives are listed
    std::vector<UnzipEntry> m_unzipList;
    int m_unzipTarget = 0;
    int m_unzipIndex = 0;
    eng::Node* m_startPanel = nullptr;
    eng::ui::Button* m_startBtn = nullptr;
    eng::ui::Button* m_linkBtn = nullptr;
    eng::ui::CheckBox* m_agreeBox = nullptr;
};

}  // namespace Y_Arcade
