/*
 * Applies the touch requests held in GameData to the lawn, keeping a plant's records in step: the
 * taken map, the plant's own site, the GameData::Plants list and the saved map. attach must come
 * first, because the pointers it stores are used unchecked. carryOut then drives each frame: it
 * builds from a card, lifts, and either follows the finger or drops, with m_dragPlant linking the
 * frames of one drag. Cells travel as float vectors and pass through roundi before they index
 * anything.
 */
#include "plant/battle/LawnInput.h"

#include <algorithm>
#include <cmath>

#include "eng/CallFunc.h"
#include "eng/MoveTo.h"
#include "eng/Sequence.h"
#include "eng/db/Display.h"
#include "plant/battle/CardBar.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/GameMusic.h"
#include "plant/lawn/PlantObj.h"

namespace {

// std::lround has no defined result for NaN or infinity, so such a coordinate becomes -1 instead.
int roundi(float v) { return std::isfinite(v) ? static_cast<int>(std::lround(v)) : -1; }

eng::Vec2 site(int column, int row) { return eng::Vec2{static_cast<float>(column), static_cast<float>(row)}; }

}  // namespace

// Floors rather than truncates, so a point just left of or below the lawn does not count as cell
// 0. With an origin x of 200 and blocks 100 wide, x = 350 gives column 1 and x = 190 gives -1,
// where a plain cast would give 0.
eng::Vec2 LawnInput::cellUnder(eng::Vec2 p) {
    const GameData* gd = GameData::getInstance();
    const eng::Vec2 o = gd->getOriginPos();
    const eng::Size b = gd->getBlockSize();
    return eng::Vec2{std::floor((p.x - o.x) / b.width), std::floor((p.y - o.y) / b.height)};
}

void LawnInput::attach(eng::Node* lawn, GameData* gameData, FileData* fileData, GameMusic* gameMusic, CardBar* cards,
                       NewGrade onNewGrade) {
    m_lawn = lawn;
    m_gameData = gameData;
    m_fileData = fileData;
    m_gameMusic = gameMusic;
    m_cards = cards;
    m_onNewGrade = std::move(onNewGrade);
}

// Clears only the map and the carried pointer; the plants in GameData::Plants and their nodes are
// not touched.
void LawnInput::reset() {
    m_siteTaken.fill(false);
    m_dragPlant = nullptr;
}

bool LawnInput::isSiteTaken(int column, int row) const {
    // Cells are stored column by column, three rows each, so column 2, row 1 is entry 7. The map
    // test must come first, since taken() and this index have no bounds check of their own.
    return m_gameData->isInMap(column, row) && m_siteTaken[column * 3 + row];
}

void LawnInput::carryOut() {
    if (m_gameData->getIsChoosePlant() && m_cards->getPicture()) m_cards->getPicture()->setPosition(m_gameData->getPlantMovePos());
    if (m_gameData->getIsBuildPlant()) {
        buildFromCard();
        // Cleared even when nothing was built, so a refused card is not tried again in the next
        // frame.
        m_gameData->setIsBuildPlant(false);
    }
    if (m_gameData->getIsCheckDrag() && !m_gameData->getIsDragPlant()) {
        lift();
        m_gameData->setIsCheckDrag(false);
    }
    if (!m_dragPlant) {
        m_gameData->setIsDragPlant(false);   // a drag flag without a lifted plant is stale
        return;
    }
    if (m_gameData->getIsDragPlant()) {
        m_dragPlant->setPosition(m_gameData->getDragPlantPos());
        return;
    }
    // A plant is still carried but its drag flag is off, which means the finger has let go.
    drop();
    m_dragPlant = nullptr;
}

// The picked card on the cell under the finger: a new plant on a free cell, or a grade up of the
// same plant at the card's grade.
void LawnInput::buildFromCard() {
    const eng::Vec2 a = m_gameData->getAxisPos();
    const int column = roundi(a.x), row = roundi(a.y);
    if (!m_gameData->isInMap(column, row)) return;
    const int card = m_cards->picked();
    const int e = m_fileData->getPlantGrade(card);
    const int f = m_gameData->getPlantMaxGrade(card);
    if (!taken(column, row)) {
        // The card's grade is capped by the plant's top grade: with a card at 5 and a top of 3, a
        // grade 3 plant is built, saved and paid for.
        const int g = std::min(e, f);
        buildPlant(column, row, card, g);
        m_fileData->setMapPlant(column, row, card, g);
        m_cards->pay(g);
        m_gameMusic->playPutPlantMusic();
    } else if (PlantObj* p = m_gameData->getPlant(column, row); p && e < f && p->getPlantId() == card && p->getPlantGrade() == e) {
        // The test above matched the plant's grade to e, so the new grade is saved and reported as
        // e + 1, while the payment uses the old grade e.
        p->upgrade();
        m_fileData->setMapPlant(column, row, card, e + 1);
        m_cards->pay(e);
        m_gameMusic->playUpgradeEffectMusic();
        m_onNewGrade(card, e + 1);
    }
}

// The home cell stays marked as taken, and stays in the save, while the plant is carried. No card
// can build there meanwhile, and a refused drop needs no bookkeeping to undo.
void LawnInput::lift() {
    const eng::Vec2 s = m_gameData->getDragPlantSite();
    const int column = roundi(s.x), row = roundi(s.y);
    if (!m_gameData->isInMap(column, row) || !taken(column, row)) return;
    PlantObj* p = m_gameData->getPlant(column, row);
    if (!p || p->getCurrHp() < 1 || !p->getIsActivate()) return;
    m_dragPlant = p;
    // An inactive plant can be neither lifted again nor merged or swapped with; placeAt or the end
    // of a slide makes it active again.
    p->setIsActivate(false);
    if (p->getArmature()) {
        p->getArmature()->animation()->play("stand01", -1);
        p->getArmature()->scheduleUpdate();
    }
    p->setState(PlantObj::STATE_STAND);
    m_gameData->setIsDragPlant(true);
    p->setLocalZOrder(100);
    m_gameMusic->playChoosePlantMusic();
}

// The carried plant let go: back home when off the lawn, moved to a free cell (or its own), merged
// into the same plant at the same grade below the top, sent back from a cell whose plant is not
// active, or swapped with the plant there.
void LawnInput::drop() {
    PlantObj* plant = m_dragPlant;
    const eng::Vec2 dc = cellUnder(m_gameData->getDragPlantPos());
    const int dx = roundi(dc.x), dy = roundi(dc.y);
    // Site, id and grade are copied up front: placeAt overwrites the site, and a merge may free
    // the plant.
    const int sx = roundi(plant->getSite().x), sy = roundi(plant->getSite().y);
    const int id = plant->getPlantId(), grade = plant->getPlantGrade();
    if (!m_gameData->isInMap(dx, dy)) {
        plantMove(plant, sx, sy);
        return;
    }
    if ((dx == sx && dy == sy) || !taken(dx, dy)) {
        placeAt(plant, dx, dy);
        // The old cell is cleared before the new one is written. In the other order, a plant
        // dropped on its own cell would end up marked free and saved as empty.
        if (m_gameData->isInMap(sx, sy)) taken(sx, sy) = false;
        taken(dx, dy) = true;
        m_fileData->setMapPlant(sx, sy, -1, -1);
        m_fileData->setMapPlant(dx, dy, id, grade);
        m_gameMusic->playPutPlantMusic();
        return;
    }
    PlantObj* t = m_gameData->getPlant(dx, dy);
    if (!t || !t->getIsActivate()) {
        plantMove(plant, sx, sy);
        m_gameMusic->playPutPlantMusic();
    } else if (t->getPlantId() == id && t->getPlantGrade() == grade && grade < m_gameData->getPlantMaxGrade(id)) {
        m_dragPlant = nullptr;
        // removePlant does nothing without this flag and clears it itself. It finds the carried
        // plant by its home cell, which is still its site because placeAt has not run. Two grade 2
        // plants below the top thus leave one, saved as grade 3.
        m_gameData->setIsRemovePlant(true);
        removePlant(sx, sy);
        t->upgrade();
        m_fileData->setMapPlant(dx, dy, id, grade + 1);
        m_gameMusic->playUpgradeEffectMusic();
        m_onNewGrade(id, grade + 1);
    } else {
        placeAt(plant, dx, dy);
        // plantMove changes only the position, so the other plant's site is set here. Both cells
        // stay occupied, so the taken map needs no change.
        t->setSite(site(sx, sy));
        plantMove(t, sx, sy);
        m_fileData->setMapPlant(sx, sy, t->getPlantId(), t->getPlantGrade());
        m_fileData->setMapPlant(dx, dy, id, grade);
        m_gameMusic->playPutPlantMusic();
    }
}

void LawnInput::placeAt(PlantObj* plant, int column, int row) {
    plant->setPosition(m_gameData->convertPosition(column, row));
    // Lower rows draw in front: row 0 gets 100, row 2 gets 80.
    plant->setLocalZOrder(100 - 10 * row);
    plant->setSite(site(column, row));
    plant->setIsActivate(true);
}

// Places the plant at the cell's centre: origin x 200, width 100 and column 2 give 450. It neither
// saves nor charges, which is left to the caller, and returns null when no plant could be created.
PlantObj* LawnInput::buildPlant(int column, int row, int id, int grade) {
    PlantObj* p = PlantObj::createPlant(id, grade);
    if (!p) return nullptr;
    m_lawn->addChild(p, 100 - 10 * row);
    const eng::Vec2 o = m_gameData->getOriginPos();
    const eng::Size b = m_gameData->getBlockSize();
    p->setPosition(eng::Vec2{o.x + b.width * column + b.width / 2, o.y + b.height * row + b.height / 2});
    p->setSite(site(column, row));
    if (m_gameData->isInMap(column, row)) taken(column, row) = true;
    // The list holds its own reference, which removePlant releases.
    p->retain();
    GameData::Plants.push_back(p);
    return p;
}

void LawnInput::plantMove(PlantObj* plant, int column, int row) {
    plant->setLocalZOrder(100);
    plant->setIsActivate(false);
    // Also drops an earlier slide, whose callback would otherwise make the plant active too soon.
    plant->stopAllActions();
    plant->runAction(eng::Sequence::create({eng::MoveTo::create(0.2, m_gameData->convertPosition(column, row)),
                                            eng::CallFunc::create([plant, row]() {
                                                plant->setIsActivate(true);
                                                plant->setLocalZOrder(100 - 10 * row);
                                            })}));
}

void LawnInput::removePlant(int column, int row) {
    if (!m_gameData->getIsRemovePlant() || !m_gameData->isInMap(column, row)) return;
    taken(column, row) = false;
    m_fileData->setMapPlant(column, row, -1, -1);
    m_gameData->setIsRemovePlant(false);
    PlantObj* p = m_gameData->getPlant(column, row);
    if (!p) return;
    // Forgets a plant removed while carried, so that carryOut does not go on using its pointer.
    if (p == m_dragPlant) {
        m_dragPlant = nullptr;
        m_gameData->setIsDragPlant(false);
    }
    // Keeps the plant alive until the last line, through the release of the list's reference and
    // its removal from the parent.
    p->retain();
    for (auto it = GameData::Plants.begin(); it != GameData::Plants.end(); ++it)
        if (*it == p) {
            GameData::Plants.erase(it);
            p->release();
            break;
        }
    p->removeFromParent();
    p->release();
}
