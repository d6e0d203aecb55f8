/*
 * Builds the level map from a scene file and turns taps into screen changes. initView() finds the
 * nodes by tag and keeps plain pointers, which clickEvent() later compares with the tapped widget.
 * The tap guard in GameData is shared with the other screens, so leaveTo() turns it off for the
 * fade and on again before the next scene takes over.
 */
#include "plant/pages/MenuLayer.h"

#include "eng/CallFunc.h"
#include "eng/Director.h"
#include "eng/FadeTo.h"
#include "eng/SceneFile.h"
#include "eng/Sequence.h"
#include "eng/db/Display.h"
#include "eng/ui/TextAtlas.h"
#include "eng/ui/Widget.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GameRun.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/lawn/BasicObj.h"
#include "plant/popups/MoneyGift.h"

using Y_Arcade::G_GameRun;
using Y_Arcade::SMS_Charge;

MenuLayer* MenuLayer::create() { return LayerBase::make<MenuLayer>(); }

MenuLayer::~MenuLayer() = default;

bool MenuLayer::init() {
    if (!initSteps()) return false;
    // leaveTo() fades this layer's own opacity; cascading passes it on to the children, which
    // would otherwise stay fully visible.
    setCascadeOpacityEnabled(true);
    return true;
}

void MenuLayer::initData() {
    m_gameMusic->stopBgMusic();
    m_gameMusic->playMenuLayerMusic();
}

void MenuLayer::initView() {
    const float W = m_layerSize.width, H = m_layerSize.height;
    if (!addScene("Level.csb")) return;
    // Returns the widget it was given, null included, so a lookup and its listener fit in one
    // expression.
    auto listen = [this](eng::ui::Widget* b) {
        if (b) b->setClickListener([this](eng::Ref* s) { clickEvent(s); });
        return b;
    };
    auto place = [](eng::Node* n, eng::Vec2 p) {
        if (n) n->setPosition(p);
        return n;
    };
    place(m_rootNode->getChildByTag(100), eng::Vec2{W / 2, H / 2});
    eng::Node* plate = place(m_rootNode->getChildByTag(101), eng::Vec2{150, H - 40});
    m_moneyLabel = PlantNodes::child<eng::ui::TextAtlas>(plate, 100);
    PlantNodes::setNumber(m_moneyLabel, m_fileData->getMoney());
    m_giftBtn = listen(PlantNodes::child<eng::ui::Widget>(plate, 101));
    m_playBtn = listen(PlantNodes::child<eng::ui::Widget>(m_rootNode, 102));
    place(m_playBtn, eng::Vec2{W / 2, 100});
    m_backBtn = listen(PlantNodes::child<eng::ui::Widget>(m_rootNode, 103));
    place(m_backBtn, eng::Vec2{W - 60, H - 60});
    eng::Node* upgradePlate = place(m_rootNode->getChildByTag(104), eng::Vec2{W - 100, 50});
    m_upgradeBtn = listen(PlantNodes::child<eng::ui::Widget>(upgradePlate, 100));
    if (eng::Node* holder = PlantNodes::child<eng::Node>(upgradePlate, 101))
        if (eng::db::Display* d = BasicObj::buildFigure("plant01_03", "stand01", 0)) holder->addChild(d);

    eng::Node* page = place(m_rootNode->getChildByTag(105), eng::Vec2{W / 2, H / 2});
    const int c = m_fileData->getCurrLeve();
    for (int i = 0; i < kPageSize; ++i) {
        eng::ui::Widget* b = listen(PlantNodes::child<eng::ui::Widget>(page, 151 + i));
        m_levelButtons[i] = b;
        if (!b) continue;
        // With current level 11 the page starts at 10 / 8 * 8 + 1 = 9: buttons 0 to 7 show 9 to
        // 16, where 9 and 10 are passed, 11 is current and the rest are locked.
        const int n = levelOf(c, i);
        const int look = n < c ? LOOK_PASSED : n == c ? LOOK_CURRENT : LOOK_LOCKED;
        // The faces' tags 100 to 102 follow the order of LEVEL_LOOK, so k compares directly with
        // look.
        for (int k = 0; k < 3; ++k) {
            eng::Node* face = b->getChildByTag(100 + k);
            if (!face) continue;
            face->setVisible(k == look);
            PlantNodes::setNumber(PlantNodes::child<eng::ui::TextAtlas>(face, 100), n);
        }
    }
    scheduleUpdate();
}

// Uses the saved pointers because tags repeat in the scene: 100 and 101 also mark children of the
// root. Tags 151 to 158 give level slots 0 to 7, and unknown tags give null.
eng::ui::Widget* MenuLayer::getButton(int tag) const {
    switch (tag) {
    case 100: return m_upgradeBtn;
    case 101: return m_giftBtn;
    case 102: return m_playBtn;
    case 103: return m_backBtn;
    default: return tag >= 151 && tag < 151 + kPageSize ? m_levelButtons[tag - 151] : nullptr;
    }
}

void MenuLayer::update(float dt) { G_GameRun::getShared()->updateTimer(dt); }

void MenuLayer::leaveTo(Y_Arcade::G_ScreenRoles::SCENE scene, bool resetRound) {
    // Off for the whole fade, so a second tap cannot start another scene change.
    m_gameData->setIsCanClick(false);
    runAction(eng::Sequence::create({eng::FadeTo::create(kFadeTime, 0), eng::CallFunc::create([this, scene, resetRound] {
        if (resetRound) m_gameData->reset();
        // The guard outlives this layer; left off, it would make the next screen ignore taps.
        m_gameData->setIsCanClick(true);
        if (eng::Scene* next = Y_Arcade::G_ScreenRoles::makeScene(scene)) m_director->replaceScene(next);
    })}));
}

void MenuLayer::clickEvent(eng::Ref* sender) {
    auto* w = dynamic_cast<eng::ui::Widget*>(sender);
    // Checked before the sound, so an ignored tap stays silent.
    if (!w || !m_gameData->getIsCanClick() || SMS_Charge::sms_isDoing) return;
    m_gameMusic->playButtonEffectMusic(0);
    if (w == m_upgradeBtn) {
        leaveTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_UPGRADE, false);
    } else if (w == m_giftBtn) {
        MoneyGift::openGuarded(this, m_moneyLabel);
    } else if (w == m_playBtn) {
        // Only this way out resets the round data; going to the upgrades keeps it.
        leaveTo(Y_Arcade::G_ScreenRoles::SCENE_PLANT_BATTLE, true);
    } else if (w == m_backBtn) {
        m_gameData->setIsCanClick(false);
        m_director->popScene();
    }
}
