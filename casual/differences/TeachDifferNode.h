// The tutorial overlay of the first differences level: the scene "ui27teachNode1.csb" whose
// timeline plays one clip per step (0 "animation0", 1 "animation1", 2 "animation2",
// 3 "animation4"; no step plays "animation3"). The page moves it from step to step and removes
// it once the last step's clip has ended.
//
// Decisions of this file:
// - Without the scene file the node stays empty and a step's clip never ends (m_ended stays
//   false); the page then keeps the tutorial until the round ends.
#pragma once
#include <string>

#include "eng/Node.h"

namespace eng {
class Timeline;
}

namespace Y_Arcade {

class TeachDifferNode : public eng::Node {
public:
    static constexpr int kLastStep = 3;

    ENG_CREATE(TeachDifferNode)
    ~TeachDifferNode() override;
    bool init() override;

    // Step i (0 to 3) and its clip, played once.
    void setIndex(int i);
    // Plays clip name on the tree: m_ended = loop, and true again when a play of the clip ends.
    void runATL(std::string name, bool loop);

    int getIndex() const { return m_index; }
    bool isEnded() const { return m_ended; }
    eng::Node* getRoot() const { return m_root; }
    eng::Timeline* getTimeline() const { return m_timeline; }

    // The clip of step i ("" outside 0-3).
    static const char* clipOf(int i);

protected:
    TeachDifferNode() = default;

private:
    eng::Node* m_root = nullptr;
    eng::Timeline* m_timeline = nullptr;
    int m_index = 0;
    bool m_ended = false;
};

}  // namespace Y_Arcade
