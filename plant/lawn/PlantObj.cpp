/*
 * Builds a plant's figure and status display and keeps both in step with its grade and hit points.
 * Creation stores id and grade first, because initView() derives the figure name and the full hit
 * points from them. initAnimal() serves both creation and upgrade(), while setCurrHp() and
 * setPlantGrade() carry later changes to the bar and the badge.
 */
#include "plant/lawn/PlantObj.h"

#include <algorithm>

#include "eng/Label.h"
#include "eng/db/Display.h"
#include "eng/ui/LoadingBar.h"
#include "framework/G_Tools.h"
#include "plant/data/GameMusic.h"
#include "plant/data/PlantTable.h"

using Y_Arcade::G_Tools;

PlantObj::~PlantObj() = default;

PlantObj* PlantObj::createPlant(int id, int grade) {
    return make<PlantObj>([id, grade](PlantObj* p) { p->initData(id, grade); });
}

void PlantObj::initData(int id, int grade) {
    m_plantId = id;
    m_plantGrade = grade;
    m_isActivate = true;
    m_site = eng::Vec2{0, 0};
}

void PlantObj::initView() {
    m_armRoot = eng::Node::create();
    addChild(m_armRoot);
    // Needs the holder node made just above, and sets m_currHp to the full value that the bar
    // shows further down.
    initAnimal();

    m_statusNode = eng::Node::create();
    m_statusNode->setPosition(eng::Vec2{0, -10});
    addChild(m_statusNode, 110);
    if (eng::Sprite* barBg = eng::Sprite::create("imgs/plantHpBarBg.png")) {
        barBg->setPosition(eng::Vec2{0, 0});
        m_statusNode->addChild(barBg);
    }
    m_hpBar = eng::ui::LoadingBar::create("imgs/plantHpBar.png", 100);
    if (m_hpBar) {
        m_hpBar->setPosition(eng::Vec2{0, 0});
        m_statusNode->addChild(m_hpBar);
    }
    // The bar exists only now, so the hit points set by initAnimal() are passed through the setter
    // again to fill it.
    setCurrHp(m_currHp);
    m_gradeBg = eng::Sprite::create();
    m_gradeBg->setPosition(eng::Vec2{-50, 0});
    m_statusNode->addChild(m_gradeBg);
    m_gradeLabel = eng::Label::createCharMap("imgs/plantGradeNum.png", 12, 15, '0');
    if (m_gradeLabel) {
        m_gradeLabel->setPosition(eng::Vec2{-50, 0});
        m_statusNode->addChild(m_gradeLabel);
    }
    // Comes last because it writes to the badge sprite, which must exist, and to the number label.
    setPlantGrade(m_plantGrade);
}

void PlantObj::initAnimal() {
    m_armature = buildFigure(G_Tools::makeStr("plant%02d_%02d", m_plantId + 1, m_plantGrade), "stand01", 0);
    if (m_armature) m_armRoot->addChild(m_armature, 100);
    if (m_upgradeEffect) m_upgradeEffect->removeFromParent();
    m_upgradeEffect = buildFigure("shengji01", "shengji01", 1);
    if (m_upgradeEffect) {
        m_upgradeEffect->setPosition(eng::Vec2{0, 0});
        addChild(m_upgradeEffect);
        m_upgradeEffect->setVisible(false);
    }
    m_currHp = PlantTable::hp(m_plantId, m_plantGrade);
}

void PlantObj::setPlantGrade(int grade) {
    m_plantGrade = grade;
    // Three grades share a badge: 1-3 give 1, 4-6 give 2, 7-9 give 3, and 10 gives 4.
    m_gradeBadge = (grade - 1) / 3 + 1;
    m_gradeBg->setTexture(G_Tools::makeStr("imgs/plantGradeBg%d.png", m_gradeBadge));
    if (m_gradeLabel) m_gradeLabel->setString(G_Tools::makeStr("%d", grade));
}

void PlantObj::upgrade() {
    // The grade must rise before initAnimal() runs, since the new figure and the new full hit
    // points are looked up by it. An upgrade therefore also heals the plant completely.
    setPlantGrade(m_plantGrade + 1);
    if (m_armature) m_armature->removeFromParent();
    m_armature = nullptr;
    initAnimal();
    setCurrHp(m_currHp);
    if (m_hpBar) m_hpBar->setPercent(100);
    if (m_upgradeEffect) {
        m_upgradeEffect->setVisible(true);
        // initAnimal() started the effect while it was hidden, so it is played again from here,
        // once visible.
        m_upgradeEffect->animation()->play("shengji01", 1);
    }
    GameMusic::getInstance()->playUpgradeEffectMusic();
}

void PlantObj::setCurrHp(int hp) {
    m_currHp = std::max(hp, 0);
    const int full = PlantTable::hp(m_plantId, m_plantGrade);
    // With 150 of 300 hit points the bar stands at 50; a full value of 0 gives an empty bar
    // instead of a division by zero.
    if (m_hpBar) m_hpBar->setPercent(full > 0 ? m_currHp * 100.0f / full : 0.0f);
    if (hp < 1) {
        m_state = STATE_DEAD;
        if (m_armature) m_armature->animation()->play("die", 1);
        m_isActivate = false;
    }
}

void PlantObj::setState(int state) {
    // The two lists describe the same shots, entry by entry, so they are emptied together. Setting
    // the attack state again keeps the queue.
    if (m_state == STATE_ATTACK && state != STATE_ATTACK) {
        m_shotTimes.clear();
        m_shotIndexes.clear();
    }
    m_state = state;
}
