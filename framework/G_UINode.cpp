/*
 * Loads a screen's node tree and timeline, then drives the screen through entering, shown, exiting
 * and out. setIn and setOut run a start hook, play the matching clip if there is one, and leave
 * the end hook to the clip's end callback, or call it at once. The base hooks set the state that
 * decides whether buttons react, so bound buttons go quiet during transitions without being
 * unbound.
 */
#include "framework/G_UINode.h"

#include <typeinfo>

#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/Timeline.h"
#include "eng/TypeName.h"
#include "eng/ui/Button.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"

namespace Y_Arcade {

namespace {
constexpr int kPanelTag = 101;
constexpr int kTouchStopTag = 10000;
const char* const kEnterClip = "animation0";
const char* const kExitClip = "animation1";

// A function-local static is constructed on first use, so a watcher can be set whatever the order
// in which globals are initialised.
G_UINode::EnterWatch& enterWatch() {
    static G_UINode::EnterWatch s_watch;
    return s_watch;
}
}  // namespace

// typeid on a dereferenced polymorphic object gives the most derived class, so subclasses need no
// override.
std::string G_UINode::screenName() const { return eng::typeName(typeid(*this)); }

void G_UINode::setEnterWatch(EnterWatch watch) { enterWatch() = std::move(watch); }

G_UINode::G_UINode() = default;

G_UINode::~G_UINode() {
    if (m_timeline) {
        m_timeline->release();
        m_timeline = nullptr;
    }
}

bool G_UINode::init() {
    if (!eng::Node::init()) return false;
    setContentSize(eng::Size{1024, 576});
    setAnchorPoint(eng::Vec2{0.5f, 0.5f});
    // With the centre anchor, 512 is half of 1024 and 288 half of 576, which puts the lower left
    // corner at 0,0.
    setPosition(512, 288);
    return true;
}

bool G_UINode::initWithFile(std::string file) {
    m_file = file;
    eng::Node* root = eng::SceneFile::loadNode(file);
    eng::Timeline* timeline = root ? eng::SceneFile::loadTimeline(file) : nullptr;
    if (!root || !timeline) {
        eng::log("G_UINode initWithFile failed: %s", file.c_str());
        return false;
    }
    addChild(root);
    m_root = root;
    // This reference keeps the timeline usable between clips, when no running action may hold it;
    // the destructor gives it back.
    timeline->retain();
    m_timeline = timeline;
    m_timeline->pauseAtFrame(0);
    m_uiState = UI_OUT;
    m_panel = root->getChildByTag(kPanelTag);
    m_touchStop = root->getChildByTag(kTouchStopTag);
    return true;
}

eng::Node* G_UINode::findWidget(eng::Node* from, std::initializer_list<int> path) {
    eng::Node* node = from;
    for (int tag : path) {
        node = node ? node->getChildByTag(tag) : nullptr;
        if (!node) break;
    }
    if (!node) {
        std::string tags;
        // The whole path is logged, not just the link that failed: {101, 7} prints as "/101/7".
        for (int tag : path) tags += "/" + std::to_string(tag);
        eng::log("%s: widget %s missing", m_file.c_str(), tags.c_str());
    }
    return node;
}

bool G_UINode::takeButtonTouch(eng::Ref* sender, eng::ui::TouchPhase type, int firstTag, int& index) {
    if (!isTouchEnable()) return false;
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (!button) return false;
    if (type == eng::ui::TouchPhase::Began) {
        G_Music::getShared()->play_EF(MUSIC_EF_UI_BUTTON, false);
    } else if (type == eng::ui::TouchPhase::Ended) {
        // Tag 23 with firstTag 20 gives index 3. The index is written only on release, so callers
        // must check the result before using it.
        index = button->getTag() - firstTag;
        return true;
    }
    return false;
}

void G_UINode::bindButton(eng::ui::Button* button, int firstTag, std::function<void(int)> act) {
    if (!button) return;
    button->setZoomScale(-0.1f);
    // The listener holds a plain pointer to the screen and its own copy of act, so the button must
    // not outlive the screen.
    button->setTouchListener([this, firstTag, act](eng::Ref* sender, eng::ui::TouchPhase phase) {
        int index = 0;
        if (takeButtonTouch(sender, phase, firstTag, index) && act) act(index);
    });
}

void G_UINode::bindButtons(eng::Node* parent, int firstTag, int count, eng::ui::Button** out,
                           std::function<void(int)> act) {
    for (int i = 0; i < count; ++i) {
        auto* button = findAs<eng::ui::Button>(parent, {firstTag + i});
        if (out) out[i] = button;
        bindButton(button, firstTag, act);
    }
}

void G_UINode::addToMgr() {
    if (G_UIMgr* mgr = G_UIMgr::getShared()) mgr->addShared(this);
}

void G_UINode::delFromMgr() {
    // Uses peekShared so that dropping a screen after the manager has gone does not build a new
    // one.
    if (G_UIMgr* mgr = G_UIMgr::peekShared()) mgr->delShared(this);
}

void G_UINode::prepareLoad() {}

void G_UINode::playClip(const char* name, std::function<void()> onEnd) {
    m_timeline->setEndCallback(name, std::move(onEnd));
    // Stops whatever still runs on the root, such as an unfinished enter clip, before the same
    // timeline is run again.
    m_root->stopAllActions();
    m_root->runAction(m_timeline);
    m_timeline->play(name, false);
}

void G_UINode::setIn(int index, bool animated) {
    // setIn(2) followed by setIn(-1) keeps index 2. It is stored before the hooks run, so they can
    // already read it.
    if (index >= 0) m_showIndex = index;
    if (const EnterWatch& watch = enterWatch()) watch(this);
    doEnterStart();
    if (animated && m_root && m_timeline && m_timeline->hasAnimation(kEnterClip)) {
        playClip(kEnterClip, [this] { doEnterEnd(); });
        return;
    }
    doEnterEnd();
}

void G_UINode::setOut(std::function<void()> callback, bool animated) {
    doExitStart();
    if (animated && m_root && m_timeline && m_timeline->hasAnimation(kExitClip)) {
        playClip(kExitClip, [this, callback = std::move(callback)] {
            // The callback runs while the screen is still exiting and attached to its layer, so it
            // can bring in the next screen before this one is removed.
            if (callback) callback();
            doExitEnd();
        });
        return;
    }
    if (callback) callback();
    doExitEnd();
}

void G_UINode::setOut(bool animated) { setOut(std::function<void()>(), animated); }

void G_UINode::doEnterStart() {
    if (!getParent()) {
        if (G_UIMgr* mgr = G_UIMgr::getShared()) {
            eng::Node* layer = m_isPop ? mgr->getPopLayer() : mgr->getPageLayer();
            layer->addChild(this, 0);
            // The newest popup draws above the others from this frame on.
            if (m_isPop) layer->sortAllChildren();
        }
    }
    m_uiState = UI_ENTERING;
    setTouchStop(true);
}

void G_UINode::doEnterEnd() {
    m_uiState = UI_SHOWN;
    setTouchStop(false);
}

void G_UINode::doExitStart() {
    m_uiState = UI_EXITING;
    setTouchStop(true);
}

void G_UINode::doExitEnd() {
    m_uiState = UI_OUT;
    // The manager's registry keeps the screen alive; cleanup stops what ran inside it.
    if (getParent()) removeFromParent();
}

bool G_UINode::isReady() { return m_uiState == UI_SHOWN; }

bool G_UINode::isTouchEnable() { return m_uiState == UI_SHOWN && SMS_Charge::sms_isDoing == 0; }

void G_UINode::setTouchStop(bool on) {
    if (m_touchStop) m_touchStop->setVisible(on);
}

// Also true during the enter and exit clips, unlike isReady.
bool G_UINode::isShowing() { return m_uiState != UI_OUT; }

}  // namespace Y_Arcade
