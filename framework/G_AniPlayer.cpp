/*
 * Plays an animated figure through either of two animation runtimes behind one node. Loading picks
 * the runtime by type, builds its display and attaches it as a child, which also starts action 0
 * once. Later calls cast m_display according to m_aniType, so the two must be set together, the
 * type before attachDisplay(). Automatic removal works by polling isActionOver() from the
 * scheduled update.
 */
#include "framework/G_AniPlayer.h"

#include <cstdio>
#include <new>

#include "eng/Files.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/arm/DataStore.h"
#include "eng/db/DbAnimation.h"
#include "eng/db/DbArmature.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"

namespace Y_Arcade {

namespace {
const char* const kAniFolder = "ani/";
}

G_AniPlayer* G_AniPlayer::create(const std::string& name, int type) {
    G_AniPlayer* p = new (std::nothrow) G_AniPlayer();
    if (!p) return nullptr;
    // The plain init() prepares the node itself, and the second one loads the figure. On failure
    // release() gives up the only reference, which frees the player.
    if (!p->init() || !p->init(kAniFolder, name, type)) {
        p->release();
        return nullptr;
    }
    p->autorelease();
    return p;
}

G_AniPlayer::G_AniPlayer() = default;

G_AniPlayer::~G_AniPlayer() = default;

bool G_AniPlayer::init() {
    if (!eng::Node::init()) return false;
    // Colour and opacity set on the player reach the figure only if they cascade; attachDisplay()
    // turns the same on for the display, to carry them down to its parts.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool G_AniPlayer::init(const std::string& name, int type) { return init(kAniFolder, name, type); }

bool G_AniPlayer::init(const std::string& folder, const std::string& name, int type) {
    // The old display goes before the new one is loaded, so a failed load leaves no display.
    // m_display is cleared because the removed node may already be destroyed.
    if (m_display) {
        m_display->removeFromParent();
        m_display = nullptr;
    }

    eng::Node* display = nullptr;
    if (type == ANI_ARMATURE) {
        // A missing or damaged descriptor is named in the log by the store, once per name.
        if (eng::arm::DataStore::shared()->addFile(folder + name + ".ExportJson"))
            display = eng::arm::Armature::create(name);
    } else if (type == ANI_DRAGONBONES) {
        eng::db::Factory* factory = eng::db::Factory::shared();
        // Both files are needed: if the atlas fails, the skeleton is not tried and no display is
        // built.
        if (factory->loadAtlas(folder + name + "_tex.json", "", 1.0f) &&
            factory->loadSkeleton(folder + name + "_ske.json", name, 1.0f)) {
            display = factory->buildDisplay(name);
        }
    } else {
        return false;
    }
    if (!display) return false;

    m_aniType = type;
    m_aniName = name;
    attachDisplay(display);
    return true;
}

// Needs m_aniType set already: setAction() looks the action name up by type and would find none
// under ANI_NONE, leaving the figure without its first action.
void G_AniPlayer::attachDisplay(eng::Node* display) {
    m_display = display;
    addChild(display);
    display->setCascadeColorEnabled(true);
    display->setCascadeOpacityEnabled(true);
    setAction(0, false);
}

// The casts here and below hold because m_aniType names the runtime that built m_display. Without
// a display the count is 0, so every action number is out of range.
int G_AniPlayer::getActionCount() const {
    if (!m_display) return 0;
    if (m_aniType == ANI_ARMATURE) {
        return static_cast<int>(static_cast<eng::arm::Armature*>(m_display)->animation()->names().size());
    }
    if (m_aniType == ANI_DRAGONBONES) {
        return static_cast<int>(static_cast<eng::db::Display*>(m_display)->animation()->names().size());
    }
    return 0;
}

std::string G_AniPlayer::getActionName(int i) {
    if (i < 0 || i >= getActionCount()) return std::string();
    if (m_aniType == ANI_ARMATURE) {
        return static_cast<eng::arm::Armature*>(m_display)->animation()->names()[i];
    }
    // DragonBones: the first animation whose name begins with i + 1 in three digits.
    char prefix[16];
    // Action 0 looks for "001" and action 11 for "012". A name shorter than three characters
    // cannot match.
    std::snprintf(prefix, sizeof prefix, "%03d", i + 1);
    for (const std::string& n : static_cast<eng::db::Display*>(m_display)->animation()->names()) {
        if (n.compare(0, 3, prefix) == 0) return n;
    }
    return std::string();
}

// Finds an exact name and gives its position in the runtime's own list, or -1 for an empty name,
// an unknown name or a player without a display.
int G_AniPlayer::getActionIndex(std::string name) {
    if (name.empty() || !m_display) return -1;
    const std::vector<std::string>* names = nullptr;
    if (m_aniType == ANI_ARMATURE) {
        names = &static_cast<eng::arm::Armature*>(m_display)->animation()->names();
    } else if (m_aniType == ANI_DRAGONBONES) {
        names = &static_cast<eng::db::Display*>(m_display)->animation()->names();
    } else {
        return -1;
    }
    for (size_t k = 0; k < names->size(); ++k) {
        if ((*names)[k] == name) return static_cast<int>(k);
    }
    return -1;
}

void G_AniPlayer::setAction(int i, bool loop) {
    // Stored before the name is looked up, so getCurActionIndex() and isActionLoop() report the
    // last request even when it had no animation to play.
    m_actionIndex = i;
    m_actionLoop = loop;
    std::string name = getActionName(i);
    if (name.empty()) return;
    if (m_aniType == ANI_ARMATURE) {
        // The two runtimes take opposite numbers: here 1 loops and 0 plays once, while the
        // DragonBones call below takes a play count, where 0 is endless and 1 is once.
        static_cast<eng::arm::Armature*>(m_display)->animation()->play(name, -1, loop ? 1 : 0);
    } else if (m_aniType == ANI_DRAGONBONES) {
        auto* db = static_cast<eng::db::Display*>(m_display);
        db->animation()->play(name, loop ? 0 : 1);
        // Recompute the bones now so the first frame of the new animation shows at once.
        db->armature()->advanceTime(0);
    }
}

bool G_AniPlayer::isActionOver() {
    // With no display there is nothing to wait for, so an empty player set to remove itself goes
    // at its next update.
    if (!m_display) return true;
    if (m_aniType == ANI_ARMATURE) {
        return static_cast<eng::arm::Armature*>(m_display)->animation()->isComplete();
    }
    if (m_aniType == ANI_DRAGONBONES) {
        return static_cast<eng::db::Display*>(m_display)->animation()->isCompleted();
    }
    return true;
}

// The over test runs in update(), so the node is scheduled only while the option is on.
void G_AniPlayer::setAutoRemoveOnOver(bool on) {
    m_autoRemove = on;
    if (on) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void G_AniPlayer::update(float dt) {
    if (m_autoRemove && isActionOver()) {
        // The engine holds a reference for the length of this call, so leaving the parent (and
        // with it possibly the last owner) is safe here.
        removeFromParent();
    }
}

void G_AniPlayer::setTimeScale(float s) {
    // Kept even without a display, so getTimeScale() returns the value last asked for.
    m_timeScale = s;
    if (!m_display) return;
    if (m_aniType == ANI_ARMATURE) {
        static_cast<eng::arm::Armature*>(m_display)->animation()->setSpeedScale(s);
    } else if (m_aniType == ANI_DRAGONBONES) {
        static_cast<eng::db::Display*>(m_display)->animation()->setTimeScale(s);
    }
}

// Builds a second display by name without loading files again, relying on the data registered when
// this player was loaded. The copy starts at action 0, played once; the current action, loop flag
// and automatic removal are not carried over.
G_AniPlayer* G_AniPlayer::copy() {
    eng::Node* display = nullptr;
    if (m_aniType == ANI_ARMATURE) {
        display = eng::arm::Armature::create(m_aniName);
    } else if (m_aniType == ANI_DRAGONBONES) {
        display = eng::db::Factory::shared()->buildDisplay(m_aniName);
    }
    if (!display) return nullptr;

    G_AniPlayer* p = new (std::nothrow) G_AniPlayer();
    if (!p) return nullptr;
    if (!p->init()) {
        p->release();
        return nullptr;
    }
    // Type and name go in before attachDisplay(), which starts the first action from them.
    p->m_aniType = m_aniType;
    p->m_aniName = m_aniName;
    p->attachDisplay(display);
    return p;  // not autoreleased: the caller holds the one reference
}

}  // namespace Y_Arcade
