// The one node through which the games show an animated figure or effect. It owns a single display
// made by one of the animation runtimes and hides their differences behind four operations: load by
// file stem, play action number i (once or looping), ask whether the action is over, and remove
// itself from its parent once it is.
//
// Back ends (ANI_TYPE):
// - 0, the editor armature: "<folder><name>.ExportJson" is registered with the armature data store
//   and the armature named <name> becomes the display. Action i is the i-th animation of the
//   armature, in the order of the animation data.
// - 1, DragonBones: the atlas "<folder><name>_tex.json" and the skeleton "<folder><name>_ske.json"
//   (under the data name <name>) are loaded into the shared factory, and the armature <name> is built
//   as the display. Action i is the first animation whose name starts with i + 1 written with three
//   digits ("001" for action 0, "002" for action 1, ...).
// - 2 names a runtime that has no loader here: loading it, or any other value, fails.
//
// A missing resource leaves the player empty: create() gives null and init() false, so callers skip
// the figure. An action number without an animation plays nothing and the display keeps doing what
// it did; isActionOver() then reports on that animation.
//
// Decisions of this file:
// - create() frees the empty player at once when loading fails (rather than leaving it to the
//   autorelease pool); the caller sees null either way.
// - A new display made by a later init() or by copy() starts at speed 1; the stored time scale is
//   applied again only by setTimeScale().
#pragma once
#include <string>

#include "eng/Node.h"

namespace Y_Arcade {

class G_AniPlayer : public eng::Node {
public:
    enum ANI_TYPE {
        ANI_NONE = -1,
        ANI_ARMATURE = 0,     // the engine's editor armature (".ExportJson")
        ANI_DRAGONBONES = 1,  // "_ske.json" + "_tex.json"
        ANI_SPINE = 2,        // no loader: always fails
    };

    static G_AniPlayer* create(const std::string& name, int type);

    G_AniPlayer();
    ~G_AniPlayer() override;

    bool init() override;
    bool init(const std::string& name, int type);
    bool init(const std::string& folder, const std::string& name, int type);

    void setAction(int i, bool loop);
    std::string getActionName(int i);
    int getActionIndex(std::string name);
    bool isActionOver();
    void setAutoRemoveOnOver(bool on);
    void setTimeScale(float s);
    G_AniPlayer* copy();

    void update(float dt) override;

    eng::Node* getDisplay() const { return m_display; }
    const std::string& getAniName() const { return m_aniName; }
    int getAniType() const { return m_aniType; }
    int getCurActionIndex() const { return m_actionIndex; }
    bool isActionLoop() const { return m_actionLoop; }
    float getTimeScale() const { return m_timeScale; }
    bool isAutoRemoveOnOver() const { return m_autoRemove; }

private:
    void attachDisplay(eng::Node* display);
    int getActionCount() const;

    eng::Node* m_display = nullptr;
    std::string m_aniName;
    int m_aniType = ANI_NONE;
    int m_actionIndex = 0;
    bool m_actionLoop = true;
    float m_timeScale = 1.0f;
    bool m_autoRemove = false;
};

}  // namespace Y_Arcade
