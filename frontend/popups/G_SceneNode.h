// A plain node built over its own scene file and the file's timeline, for the parts of a popup
// that play clips of their own (the in-round chest, the tutorial pages): the tree is the node's
// only child, the timeline is retained by the node and paused at frame 0 after loading.
// playClip runs the timeline on the tree and plays one clip; the end callback (optional) runs when
// a clip played once has reached its end, and on every lap of a looped one.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

#include "eng/Node.h"

namespace eng {
class Timeline;
}

namespace Y_Arcade {

class G_SceneNode : public eng::Node {
public:
    ~G_SceneNode() override;

    eng::Node* getTree() const { return m_tree; }
    eng::Timeline* getTimeline() const { return m_timeline; }

protected:
    G_SceneNode() = default;

    // Loads the tree and timeline of file; false (logged) when either does not load.
    bool initWithFile(const char* file);
    void playClip(const std::string& name, bool loop, std::function<void()> onEnd);
    // A chain of tags below from (null-safe); a missing link is logged naming the file.
    eng::Node* find(eng::Node* from, std::initializer_list<int> path);

private:
    eng::Node* m_tree = nullptr;
    eng::Timeline* m_timeline = nullptr;
    const char* m_file = "";
};

}  // namespace Y_Arcade
