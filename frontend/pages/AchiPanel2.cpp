/*
 * Shows a compact achievement row whose progress is drawn by resizing the holder around the bar
 * picture. init adds the loaded scene to this node, finds the widgets and measures the full bar
 * once. After that each refreshShow, also reached through the base class's setIndex, works from
 * that measurement.
 */
#include "frontend/pages/AchiPanel2.h"

#include "eng/Log.h"
#include "eng/SceneFile.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/Widget.h"

namespace Y_Arcade {

namespace {
constexpr int kRowTag = 100;
constexpr int kBarHolderTag = 104;
constexpr int kBarImageTag = 100;
}  // namespace

AchiPanel2::~AchiPanel2() = default;

bool AchiPanel2::init() {
    if (!eng::Node::init()) return false;
    eng::Node* root = eng::SceneFile::loadNode(kSceneFile);
    if (!root) return false;
    addChild(root);
    m_row = dynamic_cast<eng::ui::Widget*>(root->getChildByTag(kRowTag));
    if (!m_row) eng::log("%s: widget /%d missing", kSceneFile, kRowTag);
    // A null row is allowed here: each text is then logged as missing and stays null.
    findTexts(m_row, kSceneFile);
    m_barHolder = m_row ? m_row->getChildByTag(kBarHolderTag) : nullptr;
    m_barImage = m_barHolder ? dynamic_cast<eng::ui::ImageView*>(m_barHolder->getChildByTag(kBarImageTag)) : nullptr;
    if (!m_barImage) eng::log("%s: widget /100/%d/%d missing", kSceneFile, kBarHolderTag, kBarImageTag);
    // Measured before the first refreshShow, which overwrites the holder's size; reading it later
    // would shrink an already cut bar again.
    if (m_barHolder) m_fullBar = m_barHolder->getContentSize();
    return true;
}

void AchiPanel2::refreshShow() {
    const int state = rowState();
    if (m_barHolder) {
        // With a full width of 200 and progress 0.25 the holder becomes 50 wide.
        m_barHolder->setContentSize(state == ROW_RUNNING ? eng::Size{m_fullBar.width * rowProgress(), m_fullBar.height}
                                                         : m_fullBar);
    }
    if (m_barImage) m_barImage->loadTexture(barImage(state));
}

}  // namespace Y_Arcade
