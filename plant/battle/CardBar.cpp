/*
 * Keeps the state of the six battle cards and mirrors it in their widgets. After attach and build,
 * the battle layer calls press for touches and refresh for each unpaused frame, while pay starts
 * the cool-down of the card that press picked last.
 */
#include "plant/battle/CardBar.h"

#include <algorithm>

#include "eng/Sprite.h"
#include "eng/db/Display.h"
#include "eng/ui/Button.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/TextAtlas.h"
#include "framework/G_Tools.h"
#include "plant/base/PlantNodes.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/lawn/PlantObj.h"

using eng::ui::TouchPhase;
using Y_Arcade::G_Tools;

void CardBar::attach(FileData* fileData, GameData* gameData, GameMusic* gameMusic) {
    m_fileData = fileData;
    m_gameData = gameData;
    m_gameMusic = gameMusic;
}

// Touches no widget: build and refresh bring the bars and masks in line with these values.
void CardBar::reset() {
    m_index = 0;
    m_cd.fill(0);
}

int CardBar::grade(int i) const { return std::min(m_fileData->getPlantGrade(i), m_gameData->getPlantMaxGrade(i)); }

// Reads the mask rather than the sun, so the answer is as old as the last build or refresh; a card
// without a mask is never short.
bool CardBar::isShort(int i) const { return m_mask[i] && m_mask[i]->isVisible(); }

// Needs attach first. With a null bar each card lookup gives null, so the loop skips all the
// cards.
void CardBar::build(eng::Node* bar, float layerHeight, const TouchHandler& onTouch) {
    PlantNodes::slideIn(bar, {-110, layerHeight / 2 - 40}, {110, layerHeight / 2 - 40});
    const int sun = m_fileData->getSunShine();
    for (int i = 0; i < kCardCnt; ++i) {
        auto* card = PlantNodes::child<eng::ui::Button>(bar, 100 + i);
        m_btn[i] = card;
        if (!card) continue;
        card->setTouchListener(onTouch);
        const int g = grade(i);
        PlantNodes::setNumber(PlantNodes::child<eng::ui::TextAtlas>(card, 101), g);
        if (auto* pic = PlantNodes::child<eng::Sprite>(card, 100)) pic->setTexture(G_Tools::makeStr("imgs/plant%d_%d.png", i + 1, g));
        PlantNodes::setNumber(PlantNodes::child<eng::ui::TextAtlas>(card, 102), m_gameData->getPlantBuildCost(i, g));
        m_cdBar[i] = PlantNodes::child<eng::ui::LoadingBar>(card, 103);
        if (m_cdBar[i]) m_cdBar[i]->setPercent(0);
        m_mask[i] = eng::Sprite::create("imgs/loading.png");
        if (m_mask[i]) {
            m_mask[i]->setPosition(card->getPosition());
            m_mask[i]->setVisible(sun < m_gameData->getPlantBuildCost(i, g));
            // A child of the bar, not of the card: it slides in with the bar and covers the card
            // from the same position.
            bar->addChild(m_mask[i]);
        }
    }
}

// Plant (1, 1) is just a start value; press swaps in the picked plant's id, grade and figure.
void CardBar::buildPicture(eng::Node* layer) {
    m_picture = PlantObj::createPlant(1, 1);
    if (!m_picture) return;
    layer->addChild(m_picture, 200);
    m_picture->setPosition(eng::Vec2{480, 270});
    if (m_picture->getArmature()) m_picture->getArmature()->setOpacity(100);
    m_picture->setVisible(false);
    if (m_picture->getStatusNode()) m_picture->getStatusNode()->setVisible(false);
}

void CardBar::press(int i, TouchPhase type) {
    m_index = i;
    const int g = grade(i);
    if (m_picture) {
        m_picture->setPlantId(i);
        m_picture->setPlantGrade(g);
        // The old figure leaves before initAnimal runs, and getArmature is asked again afterwards
        // because the figure may be a new one, which needs its half-seen opacity set again.
        if (eng::db::Display* old = m_picture->getArmature()) old->removeFromParent();
        m_picture->initAnimal();
        if (m_picture->getArmature()) m_picture->getArmature()->setOpacity(100);
    }
    if (type == TouchPhase::Began) {
        if (m_picture) m_picture->setVisible(true);
        if (m_btn[i]) m_gameData->setPlantMovePos(m_btn[i]->convertToWorldSpaceAR(eng::Vec2{0, 0}) + eng::Vec2{10, 10});
        if (m_picture) m_picture->setOpacity(50);
        m_gameData->setIsChoosePlant(true);
        m_gameMusic->playChoosePlantMusic();
    } else if (type == TouchPhase::Ended || type == TouchPhase::Cancelled) {
        if (m_picture) m_picture->setVisible(false);
    }
}

// Charges the card in m_index, so press must have picked it. The sun is not checked here: the
// caller has to know that it covers the cost.
void CardBar::pay(int grade) {
    m_fileData->setSunShine(m_fileData->getSunShine() - m_gameData->getPlantBuildCost(m_index, grade));
    m_cd[m_index] = kCardCd;
    if (m_cdBar[m_index]) m_cdBar[m_index]->setPercent(100);
}

void CardBar::refresh(float dt) {
    const int sun = m_fileData->getSunShine();
    for (int i = 0; i < kCardCnt; ++i) {
        m_cd[i] -= dt;
        if (m_cd[i] <= 0) {
            m_cd[i] = 0;
            if (m_cdBar[i]) m_cdBar[i]->setPercent(0);
            if (m_btn[i]) m_btn[i]->setTouchEnabled(true);
        } else {
            // With kCardCd at 5, a card paid 2 seconds ago has 3 seconds left and shows 60
            // percent.
            if (m_cdBar[i]) m_cdBar[i]->setPercent(m_cd[i] / kCardCd * 100);
            if (m_btn[i]) m_btn[i]->setTouchEnabled(false);
        }
        if (m_mask[i]) m_mask[i]->setVisible(sun < m_gameData->getPlantBuildCost(i, grade(i)));
    }
}
