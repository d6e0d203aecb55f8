/*
 * Builds an overlay in two stages: buildCommonView loads the scene and sets m_panel only if the
 * panel exists, and buildResultView tests that pointer before filling in the end-of-battle
 * figures.
 */
#include "plant/battle/OverlayBase.h"

#include "eng/ColorLayer.h"
#include "eng/EaseBackOut.h"
#include "eng/SceneFile.h"
#include "eng/ScaleTo.h"
#include "eng/ui/TextAtlas.h"
#include "framework/G_Tools.h"

OverlayBase::~OverlayBase() = default;

bool OverlayBase::initOverlay() { return initSteps(); }

void OverlayBase::buildCommonView(const std::string& sceneFile) {
    const float W = m_layerSize.width, H = m_layerSize.height;
    if (!addVeiledScene(sceneFile)) return;
    m_panel = m_rootNode->getChildByTag(100);
    if (!m_panel) return;
    m_panel->setPosition(eng::Vec2{W / 2, H / 2});
    // The panel starts at nothing, and the eased scale overshoots slightly before it settles at
    // full size.
    m_panel->setScale(0);
    m_panel->runAction(eng::EaseBackOut::create(eng::ScaleTo::create(0.2, 1)));
}

void OverlayBase::buildResultView(bool won, int level, int money, std::function<void()> onContinue) {
    buildCommonView("GuoGuan.csb");
    if (!m_panel) return;
    if (eng::Node* n = m_panel->getChildByTag(100)) n->setVisible(won);
    if (eng::Node* n = m_panel->getChildByTag(101)) n->setVisible(!won);
    // A missing child or one of another type casts to null and is skipped.
    if (auto* t = dynamic_cast<eng::ui::TextAtlas*>(m_panel->getChildByTag(203)))
        t->setString(Y_Arcade::G_Tools::makeStr("%d", level));
    if (auto* t = dynamic_cast<eng::ui::TextAtlas*>(m_panel->getChildByTag(204)))
        t->setString(Y_Arcade::G_Tools::makeStr("%d", money));
    // The callback is copied into the listener and called untested, so it must not be empty.
    if (auto* b = dynamic_cast<eng::ui::Widget*>(m_panel->getChildByTag(205)))
        b->setClickListener([onContinue](eng::Ref*) { onContinue(); });
}
