// The screen node: the base of every page and popup. A screen is a process-wide singleton built
// once from one editor scene file (its node tree and its action timeline), registered with the
// screen manager (G_UIMgr) and kept until the manager goes at shutdown. Showing and hiding only
// moves the node into and out of one of the manager's two layers and plays the enter clip
// ("animation0") or the exit clip ("animation1").
//
// States (m_uiState): 0 shown, 1 out, 2 entering, 3 exiting.
//   out --setIn--> entering --clip end--> shown --setOut--> exiting --clip end--> out
// Without the clip (or with animated false) entering and exiting take no time. A screen takes
// touches only while shown and while no request to the SDK is outstanding (isTouchEnable); every
// button of every screen asks it before acting.
//
// Scene-file conventions: the root's child with tag 101 is the main panel (m_panel), the root's
// child with tag 10000 is a full-screen touch stop (m_touchStop) made visible while the screen
// enters or leaves. Both are optional.
//
// Subclass contract: init() = G_UINode::init(), set m_isPop, initWithFile(file) (false when the
// file did not load: the screen then is not built), find widgets, bind buttons; doEnterStart =
// base, scheduleUpdate, refresh; doExitStart = base, unscheduleUpdate; doEnterEnd / doExitEnd =
// base first, then own steps. Screen classes get all of it from G_Screen<T> (G_Screen.h) and
// write only their widgets, their refresh and their actions.
//
// Decisions of this file:
// - initWithFile reports failure (a missing or unreadable scene file, or a timeline that does not
//   load) and leaves the node without a tree; the caller's init() returns false.
// - doEnterStart on a node that is already a child of a layer does not add it again.
#pragma once
#include <functional>
#include <initializer_list>
#include <new>
#include <string>

#include "eng/Node.h"
#include "eng/Touch.h"

namespace eng {
class Ref;
class Timeline;
namespace ui {
class Button;
}
}  // namespace eng

namespace Y_Arcade {

class G_UINode : public eng::Node {
public:
    enum UI_STATE { UI_SHOWN = 0, UI_OUT = 1, UI_ENTERING = 2, UI_EXITING = 3 };

    ~G_UINode() override;
    bool init() override;

    // Loads the tree of the scene file (added as the only child, m_root) and its timeline
    // (rewound to frame 0, paused, retained); state out; finds the panel (101) and the touch
    // stop (10000). False when the tree or the timeline could not be loaded.
    virtual bool initWithFile(std::string file);
    virtual void addToMgr();
    virtual void delFromMgr();
    virtual void prepareLoad();   // nothing: building the screen through getShared() is the preload

    // Shows the screen; a negative index keeps the previous show index.
    virtual void setIn(int index, bool animated);
    // Hides the screen; the callback (if not empty) runs before doExitEnd.
    virtual void setOut(std::function<void()> callback, bool animated);
    virtual void setOut(bool animated);

    virtual void doEnterStart();
    virtual void doEnterEnd();
    virtual void doExitStart();
    virtual void doExitEnd();

    virtual bool isReady();          // shown
    virtual bool isTouchEnable();    // shown and no SDK request outstanding
    virtual void setTouchStop(bool on);
    virtual bool isShowing();        // not out

    // Read access for callers and tests.
    int getUIState() const { return m_uiState; }
    int getShowIndex() const { return m_showIndex; }
    bool isPop() const { return m_isPop != 0; }
    eng::Node* getRoot() const { return m_root; }
    eng::Node* getPanel() const { return m_panel; }
    eng::Node* getTouchStop() const { return m_touchStop; }
    eng::Timeline* getTimeline() const { return m_timeline; }

    // The class name of the screen without its namespace ("UI_Menu").
    std::string screenName() const;

    // Told of every screen that starts to enter (setIn), before its doEnterStart: the headless
    // host prints them. One watcher; empty: none.
    using EnterWatch = std::function<void(G_UINode* screen)>;
    static void setEnterWatch(EnterWatch watch);

    // The singleton pattern of every screen class T (which befriends G_UINode): on first use T is
    // constructed and initialised; on success it is autoreleased, stored in slot and registered
    // with the screen manager (whose retain keeps it alive); when init() fails the object is
    // destroyed, nothing is registered and the result is null.
    template <class T>
    static T* buildShared(T*& slot) {
        if (slot) return slot;
        T* node = new (std::nothrow) T();
        if (!node) return nullptr;
        if (!node->init()) {
            delete node;
            return nullptr;
        }
        node->autorelease();
        slot = node;
        node->addToMgr();
        return node;
    }

    // delShared() of every screen class: clears the slot first, then drops the registration (the
    // manager's release may free the screen).
    template <class T>
    static void dropShared(T*& slot) {
        T* node = slot;
        slot = nullptr;
        if (node) node->delFromMgr();
    }

protected:
    G_UINode();

    // Looks up a chain of tags from `from` (null-safe); logs the missing path once, naming the
    // screen's scene file, and returns null when any link is missing.
    eng::Node* findWidget(eng::Node* from, std::initializer_list<int> path);

    // findWidget with the widget's kind: null when the path is missing (logged) or the node found
    // is of another kind.
    template <class W>
    W* findAs(eng::Node* from, std::initializer_list<int> path) {
        return dynamic_cast<W*>(findWidget(from, path));
    }

    // The button rule shared by the screens whose buttons carry tags firstTag + i: only while the
    // screen is touchable, touch-down plays the click effect and release gives the button's index
    // (tag - firstTag) in `index` and true; every other case gives false.
    bool takeButtonTouch(eng::Ref* sender, eng::ui::TouchPhase type, int firstTag, int& index);

    // Binds one button (null: nothing) with zoom scale -0.1 and the button rule above; a release
    // runs act(tag - firstTag).
    void bindButton(eng::ui::Button* button, int firstTag, std::function<void(int)> act);
    // Binds the run of buttons with tags firstTag .. firstTag + count - 1 under `parent` (each
    // optional; a missing one is logged) and stores them in out[0 .. count - 1] when out is given.
    void bindButtons(eng::Node* parent, int firstTag, int count, eng::ui::Button** out,
                     std::function<void(int)> act);

    eng::Node* m_root = nullptr;
    eng::Node* m_panel = nullptr;
    eng::Node* m_touchStop = nullptr;
    int m_isPop = 0;
    int m_showIndex = 0;
    eng::Timeline* m_timeline = nullptr;
    int m_uiState = UI_OUT;

private:
    void playClip(const char* name, std::function<void()> onEnd);

    std::string m_file;
};

}  // namespace Y_Arcade
