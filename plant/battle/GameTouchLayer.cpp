/*
 * Turns touches on the lawn into requests and positions in GameData, and moves the shovel picture
 * under the finger. Flags in GameData, read afresh at each touch stage, decide whether a touch
 * places a chosen plant, digs one up or drags one. Placing and digging are requested on release,
 * while a drag check is requested on press.
 */
#include "plant/battle/GameTouchLayer.h"

#include <algorithm>

#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/Sequence.h"
#include "eng/Touch.h"
#include "eng/TouchListener.h"
#include "eng/db/Display.h"
#include "plant/battle/LawnInput.h"
#include "plant/data/GameData.h"
#include "plant/lawn/BasicObj.h"

namespace {
// Dividing by the show scale undoes the layer's scaling; at a scale of 2, a touch at x 300 would
// become 150.
eng::Vec2 layerPoint(eng::Touch* t) {
    const eng::Vec2 p = t->location();
    return eng::Vec2{p.x / LayerBase::kShowScale, p.y / LayerBase::kShowScale};
}
}  // namespace

GameTouchLayer* GameTouchLayer::create() { return LayerBase::make<GameTouchLayer>(); }

GameTouchLayer::~GameTouchLayer() = default;

bool GameTouchLayer::init() {
    if (!LayerBase::init()) return false;
    // Must precede initData, which changes the listener only if it already exists.
    registerTouch();
    initData();
    initView();
    return true;
}

void GameTouchLayer::initData() {
    if (m_touchListener) m_touchListener->setSwallow(false);
    m_shovel = BasicObj::buildFigure("chanzi", "stand", 0);
    if (m_shovel) {
        addChild(m_shovel);
        m_shovel->setVisible(false);
    }
}

bool GameTouchLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (m_gameData->getIsPause()) return false;
    const eng::Vec2 p = layerPoint(touch);
    if (m_gameData->getIsChooseRemove() && m_shovel) {
        m_shovel->setPosition(p);
        m_shovel->setVisible(true);
    }
    // Only asks for a drag check; moves follow the finger once the drag flag is set elsewhere.
    if (m_gameData->getGameMode() == 2) {
        m_gameData->setDragPlantSite(LawnInput::cellUnder(p));
        m_gameData->setDragPlantPos(p);
        m_gameData->setIsCheckDrag(true);
    }
    return true;
}

void GameTouchLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (m_gameData->getIsPause()) return;
    const eng::Vec2 p = layerPoint(touch);
    if (m_gameData->getIsChoosePlant()) m_gameData->setPlantMovePos(p);
    if (m_gameData->getIsChooseRemove() && m_shovel) {
        m_shovel->setPosition(p);
        m_shovel->setVisible(true);
    }
    if (m_gameData->getIsDragPlant()) m_gameData->setDragPlantPos(p);
}

void GameTouchLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Pausing mid-touch leaves the choice and drag flags as they were.
    if (m_gameData->getIsPause()) return;
    const eng::Vec2 p = layerPoint(touch);
    const eng::Vec2 c = LawnInput::cellUnder(p);
    if (m_gameData->getIsChoosePlant()) {
        // The cell may lie off the lawn and is passed on unchecked.
        m_gameData->setAxisPos(c);
        m_gameData->setIsBuildPlant(true);
        m_gameData->setIsChoosePlant(false);
    }
    if (m_gameData->getIsChooseRemove()) {
        if (m_shovel) {
            m_shovel->animation()->play("play", 1);
            m_shovel->scheduleUpdate();
            // Fires half a second before the clip ends, never below zero: 1.2 s waits 0.7, 0.3 s
            // waits 0.
            const float wait = std::max(0.0f, static_cast<float>(m_shovel->animation()->duration("play")) - 0.5f);
            GameData* gd = m_gameData;
            eng::db::Display* shovel = m_shovel;
            // Cell and point are captured by value, so the delayed request keeps this release's
            // spot.
            m_shovel->runAction(eng::Sequence::create({eng::Delay::create(wait), eng::CallFunc::create([gd, shovel, c, p]() {
                                                           gd->setRemoveSite(c);
                                                           gd->setIsRemovePlant(true);
                                                           gd->setIsChooseRemove(false);
                                                           shovel->setPosition(p);
                                                           shovel->setVisible(false);
                                                       })}));
        } else {
            // With no shovel figure there is no clip to wait for, so the request is immediate.
            m_gameData->setRemoveSite(c);
            m_gameData->setIsRemovePlant(true);
            m_gameData->setIsChooseRemove(false);
        }
    } else {
        m_gameData->setIsChooseRemove(false);
        if (m_shovel) m_shovel->setVisible(false);
    }
    // The release point is not stored; the last recorded drag position stands.
    if (m_gameData->getIsDragPlant()) m_gameData->setIsDragPlant(false);
}
