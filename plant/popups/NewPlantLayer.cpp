/*
 * Leads the player through two pages: the plant page, whose button pays a sun reward, and a second
 * page, whose button closes the popup. init() finds the pages and buttons; setUnlockedPlant() must
 * follow to add the figures and start the first page. Each button is disabled while its page
 * moves, and showAction() enables it once the page stands still. The native ad call made with true
 * at the start is matched by one with false when the second button is tapped.
 */
#include "plant/popups/NewPlantLayer.h"

#include "eng/CallFunc.h"
#include "eng/ColorLayer.h"
#include "eng/SceneFile.h"
#include "eng/ScaleTo.h"
#include "eng/Sequence.h"
#include "eng/db/Display.h"
#include "eng/ui/Button.h"
#include "framework/G_Tools.h"
#include "framework/SMS_Charge.h"
#include "plant/data/FileData.h"
#include "plant/lawn/BasicObj.h"

using Y_Arcade::SMS_Charge;

NewPlantLayer* NewPlantLayer::create() { return LayerBase::make<NewPlantLayer>(); }

NewPlantLayer::~NewPlantLayer() = default;

bool NewPlantLayer::init() { return initSteps(); }

void NewPlantLayer::initView() {
    const float H = m_layerSize.height;
    if (!addVeiledScene("new_plants.csb")) return;
    m_plantPage = m_rootNode->getChildByTag(100);
    m_secondPage = m_rootNode->getChildByTag(101);
    if (m_plantPage) {
        m_plantPage->setPosition(eng::Vec2{345, H / 2});
        // Tags count within their parent: 100 is the plant page under the root, and the glow
        // holder under that page.
        m_glowHolder = m_plantPage->getChildByTag(100);
        m_plantHolder = m_plantPage->getChildByTag(101);
        m_plantBtn = dynamic_cast<eng::ui::Widget*>(m_plantPage->getChildByTag(200));
    }
    if (m_secondPage) {
        m_secondPage->setPosition(eng::Vec2{345, H / 2});
        m_secondBtn = dynamic_cast<eng::ui::Widget*>(m_secondPage->getChildByTag(300));
    }
    for (eng::ui::Widget* b : {m_plantBtn, m_secondBtn}) {
        if (!b) continue;
        // The zoom is added to the scale while pressed, so a negative value makes the button
        // shrink instead of grow.
        if (auto* button = dynamic_cast<eng::ui::Button*>(b)) button->setZoomScale(-0.1f);
        b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
    }
}

// Adds to the holders without clearing them, so it is meant to be called once for each popup.
void NewPlantLayer::setUnlockedPlant(int plant, int grade, std::function<void()> onClose) {
    if (m_glowHolder)
        if (eng::db::Display* glow = BasicObj::buildFigure("guangxiao_ani", "01stand", 0)) m_glowHolder->addChild(glow);
    // plant counts from 0 and the figure names from 1: plant 2 at grade 4 loads plant03_04.
    if (m_plantHolder)
        if (eng::db::Display* fig = BasicObj::buildFigure(Y_Arcade::G_Tools::makeStr("plant%02d_%02d", plant + 1, grade), "stand01", 0)) {
            fig->setScale(2);
            m_plantHolder->addChild(fig);
        }
    if (m_plantPage) m_plantPage->setVisible(true);
    if (m_secondPage) m_secondPage->setVisible(false);
    showAction(0);
    SMS_Charge::sms_playAds_native(true);
    m_onClose = std::move(onClose);
}

// Page 1 is the second page; other values mean the plant page. The page overshoots to 1.1 and
// settles at 1.0, so its button stays disabled for 0.35 + 0.15 = 0.5 seconds.
void NewPlantLayer::showAction(int page) {
    eng::Node* node = page == 1 ? m_secondPage : m_plantPage;
    eng::ui::Widget* btn = page == 1 ? m_secondBtn : m_plantBtn;
    if (!node) return;
    if (btn) btn->setEnabled(false);
    node->setScale(0);
    node->runAction(eng::Sequence::create({eng::ScaleTo::create(0.35, 1.1f), eng::ScaleTo::create(0.15, 1.0f),
                                           eng::CallFunc::create([btn]() {
                                               if (btn) btn->setEnabled(true);
                                           })}));
}

void NewPlantLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    if (!w || !w->isEnabled()) return;
    // Blocks a second tap during the shrink, which would otherwise pay the sun reward twice.
    w->setEnabled(false);
    if (w == m_plantBtn) {
        m_fileData->addSunShine(kSunReward);
        // The button was looked up inside m_plantPage, so a match here means the page is not null.
        m_plantPage->stopAllActions();
        m_plantPage->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3, 0), eng::CallFunc::create([this]() {
                                                          m_plantPage->setVisible(false);
                                                          if (m_secondPage) m_secondPage->setVisible(true);
                                                          showAction(1);
                                                      })}));
    } else if (w == m_secondBtn) {
        SMS_Charge::sms_playAds_native(false);
        m_secondPage->stopAllActions();
        m_secondPage->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3, 0), eng::CallFunc::create([this]() {
                                                           // Moved to a local so that the callback can run
                                                           // after the popup has left its parent.
                                                           std::function<void()> cb = std::move(m_onClose);
                                                           m_onClose = nullptr;
                                                           // The parent may hold the last reference; this one
                                                           // keeps the layer alive through the removal and the
                                                           // callback, until release().
                                                           retain();
                                                           removeFromParent();
                                                           if (cb) cb();
                                                           release();
                                                       })}));
    }
}
