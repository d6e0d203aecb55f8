// The three pages of the virus tutorial: a plain node over its own scene file
// ("ui27teachNode.csb") whose timeline holds one clip per page ("animation0" - "animation2").
// setIndex(page) plays the page's clip once; the node is ready once it has played to its end.
#pragma once
#include "frontend/popups/G_SceneNode.h"

namespace Y_Arcade {

class TeachVirusNode : public G_SceneNode {
public:
    static constexpr const char* kSceneFile = "ui27teachNode.csb";
    static constexpr int kPageCnt = 3;

    ENG_CREATE(TeachVirusNode)
    bool init() override;

    void setIndex(int page);
    int getIndex() const { return m_page; }
    bool isReady() const { return m_ready; }

private:
    TeachVirusNode() = default;

    int m_page = 0;
    bool m_ready = false;
};

}  // namespace Y_Arcade
