// The skeleton every screen class shares, written once over the screen node: the process-wide
// singleton (s_pShared, getShared, peekShared, delShared), its registration with the screen
// manager, the destructor that forgets the singleton, the build from the class's scene file and
// the default life-cycle steps (the per-frame update runs from the start of entering to the start
// of leaving).
//
// A screen class T derives from G_Screen<T> and declares only what is its own:
//     static constexpr const char* kSceneFile = "ui14headmenu01.csb";
//     static constexpr bool kIsPop = false;    // true: the popup layer
//     bool initShow();                          // widgets and buttons; false: the screen is not built
// and overrides the life-cycle steps it adds to (calling G_Screen's first), and update(dt).
//
// Construction goes through getShared() only: it builds on first use (base init, popup flag, scene
// file, then T::initShow), autoreleases the screen and registers it, or gives null and registers
// nothing when any step fails.
#pragma once
#include "framework/G_UINode.h"

namespace Y_Arcade {

template <class T>
class G_Screen : public G_UINode {
public:
    static T* getShared() { return buildShared(s_pShared); }
    static T* peekShared() { return s_pShared; }   // without building the screen
    static void delShared() { dropShared(s_pShared); }

    ~G_Screen() override {
        if (s_pShared && static_cast<G_UINode*>(s_pShared) == this) s_pShared = nullptr;
    }

    bool init() override {
        if (!G_UINode::init()) return false;
        m_isPop = T::kIsPop ? 1 : 0;
        if (!initWithFile(T::kSceneFile)) return false;
        return static_cast<T*>(this)->initShow();
    }

    void update(float dt) override {}

    void doEnterStart() override {
        G_UINode::doEnterStart();
        scheduleUpdate();
    }
    void doEnterEnd() override { G_UINode::doEnterEnd(); }
    void doExitStart() override {
        G_UINode::doExitStart();
        unscheduleUpdate();
    }
    void doExitEnd() override { G_UINode::doExitEnd(); }

protected:
    G_Screen() = default;

    // For the screens that are built afresh after each visit: once the screen has left, the next
    // getShared() builds a new one. This one stays alive until the frame's autorelease pool drains,
    // never only as long as the exit clip's callback that got here.
    void dropAfterExit() {
        retain();
        autorelease();
        if (s_pShared && static_cast<G_UINode*>(s_pShared) == this)
            delShared();
        else
            delFromMgr();
    }

    static inline T* s_pShared = nullptr;
};

}  // namespace Y_Arcade
