/*
 * Deals nine boxes anew each stage, judges the cuts made while they are open, and then either
 * moves on a stage or reports a loss. updateStep drives the cycle: initStageInfo fills the boxes
 * while they are shut, the boxes themselves tell when they are fully open or shut, and
 * m_stageTimer measures the waits in between. Touches reach doFruitCut through cutWhere; cuts
 * lower m_taskCount, which updateStep reads once the boxes have closed. init builds the nodes that
 * reset and update work on, so it has to run first.
 */
#include "casual/fruit/G_FruitGame_Grid.h"

#include <cstdio>

#include "casual/fruit/G_BombBoom.h"
#include "casual/fruit/G_Fruit.h"
#include "casual/fruit/G_GridUnit.h"
#include "eng/Label.h"
#include "eng/Sprite.h"
#include "eng/Texture.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "framework/G_Tools.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kEffStart = 0;
constexpr int kEffCrit = 1;
// Above the boxes, which share layer 3 and use their index 0 to 8 as z.
constexpr int kTaskPanelZ = 100;
}  // namespace

G_FruitGame_Grid::~G_FruitGame_Grid() {
    // Lets go of the world's reference when it is destroyed while an explosion is still running.
    if (m_bombBoom) m_bombBoom->release();
}

// Column is i % 3 and row is i / 3, counted upwards from y 88. Box 5 is column 2, row 1, which
// gives (712, 238).
eng::Vec2 G_FruitGame_Grid::getUnitPosition(int i) {
    return eng::Vec2(static_cast<float>(312 + 200 * (i % 3)), static_cast<float>(88 + 150 * (i / 3)));
}

bool G_FruitGame_Grid::init() {
    if (!G_FruitGame::init()) return false;
    m_effStart = G_AniPlayer::create("fruit_effect", G_AniPlayer::ANI_ARMATURE);
    if (m_effStart) {
        m_effStart->setPosition(0, 0);
        m_effStart->setVisible(false);
        m_layers[7]->addChild(m_effStart);
    }
    for (int i = 0; i < kUnitCnt; ++i) {
        G_GridUnit* unit = G_GridUnit::create();
        unit->setPosition(getUnitPosition(i));
        // A placeholder: initStageInfo sets every fruit again before the boxes open for the first
        // time.
        unit->getFruit()->set(i, 0);
        m_layers[3]->addChild(unit, i);
        m_units[i] = unit;
    }
    for (int t = 0; t < kTaskCnt; ++t) {
        eng::Sprite* slot = eng::Sprite::create("img/fruit/fruit_icons_slot.png");
        if (!slot) continue;   // icon and count hang on the panel
        slot->setScale(1.5f);
        m_layers[3]->addChild(slot, kTaskPanelZ);
        m_taskSlot[t] = slot;
        eng::Sprite* icon = eng::Sprite::create("img/fruit/fruit_icons.png");
        if (icon) {
            icon->setPosition(0, 12);
            icon->setScale(0.8f);
            slot->addChild(icon);
            m_taskIcon[t] = icon;
        }
        eng::Label* label = eng::Label::createTTF("0", "word/handel_gothic_d.ttf", 24);
        if (label) {
            label->setPosition(30, 12);
            slot->addChild(label);
            m_taskLabel[t] = label;
        }
    }
    return true;
}

void G_FruitGame_Grid::reset() {
    G_FruitGame::reset();
    if (m_bombBoom) {
        dropBombBoom(m_bombBoom);
    }
    m_layers[4]->removeAllChildren();
    m_layers[6]->removeAllChildren();
    m_stageStep = STEP_CLOSED;
    m_stageTimer.m_elapsed = 0;
    m_stageTimer.m_duration = kClosedTime;
    for (int t = 0; t < kTaskCnt; ++t) m_taskCount[t] = 0;
    if (m_effStart) {
        m_effStart->setPosition(512, 288);
        m_effStart->setAction(kEffStart, false);
        // Visibility doubles as the running flag of the start effect: update holds the closed wait
        // back until the figure is hidden again.
        m_effStart->setVisible(true);
    }
    for (G_GridUnit* unit : m_units) unit->setState(STEP_CLOSED);
}

void G_FruitGame_Grid::setTimer(int slot, float seconds) {
    // Read before the base call, which may start the timer. Only a fresh double-score run clears
    // the tally; renewing a run that is still going keeps what it has gathered.
    bool wasOver = isTimeOver(slot);
    G_FruitGame::setTimer(slot, seconds);
    if (slot == TIMER_DOUBLE && seconds > 0 && wasOver) m_scoreX2 = 0;
}

void G_FruitGame_Grid::update(float dt) {
    G_FruitGame::update(dt);
    if (m_bombBoom) {
        m_bombBoom->update(dt);
        if (m_bombBoom->isOver()) {
            writeRunState(G_GameRun::RUN_OVER_LOSE);
            dropBombBoom(m_bombBoom);
        }
        return;
    }
    if (m_effStart && m_effStart->isVisible()) {
        if (m_effStart->isActionOver()) m_effStart->setVisible(false);
        return;
    }
    m_playTimer.update(dt);
    G_FruitGame::updateTimers(dt);
    // The boxes move before the step machine looks at them, so a box that finishes opening or
    // closing is noticed in the same update.
    for (G_GridUnit* unit : m_units) unit->update(dt);
    updateStep(dt);
    refreshTaskInfoShow(false);
}

bool G_FruitGame_Grid::allUnitsIn(int state) const {
    for (G_GridUnit* unit : m_units) {
        if (unit->getState() != state) return false;
    }
    return true;
}

void G_FruitGame_Grid::updateStep(float dt) {
    switch (m_stageStep) {
        case STEP_CLOSED:
            m_stageTimer.update(dt);
            if (!m_stageTimer.isOver()) return;
            m_stageStep = STEP_OPENING;
            // The boxes get their contents before they are told to open, so the previous stage's
            // fruits are not what appears.
            initStageInfo();
            for (G_GridUnit* unit : m_units) unit->setState(STEP_OPENING);
            // The open time is loaded here but not advanced while the boxes open, so the player
            // gets the full span however long the opening takes.
            m_stageTimer.m_elapsed = 0;
            m_stageTimer.m_duration = kOpenTime;
            return;
        case STEP_OPENING:
            if (allUnitsIn(STEP_OPENED)) m_stageStep = STEP_OPENED;
            return;
        case STEP_OPENED:
            m_stageTimer.update(dt);
            if (!m_stageTimer.isOver()) return;
            m_stageStep = STEP_CLOSING;
            for (G_GridUnit* unit : m_units) unit->setState(STEP_CLOSING);
            return;
        case STEP_CLOSING:
            if (!allUnitsIn(STEP_CLOSED)) return;
            m_stageStep = STEP_CLOSED;
            // Cuts are accepted only in the opened step, so the counts are final by now. One fruit
            // left in either task is enough to lose.
            if (m_taskCount[0] > 0 || m_taskCount[1] > 0) {
                writeRunState(G_GameRun::RUN_OVER_LOSE);
            } else {
                addStage(1);
                m_stageTimer.m_elapsed = 0;
                m_stageTimer.m_duration = kClosedTime;
            }
            return;
        default:
            return;
    }
}

float G_FruitGame_Grid::getStageTime_remaining() const {
    // The timer also holds the closed wait, and the full open time during opening; those steps
    // report 0 so that only cutting time is shown.
    return m_stageStep == STEP_OPENED ? m_stageTimer.getRemaining() : 0.0f;
}

// ---- stages ----------------------------------------------------------------------------------

int G_FruitGame_Grid::getStagePoints(int stage) { return stage > 14 ? 5 : stage / 3 + 1; }

// The upper end is exclusive: stage 3 asks for 1 or 2 fruits, stage 21 for 4 to 6. With at most 2
// bombs that fills 8 of the 9 boxes; raising either range must keep the sum within 9.
void G_FruitGame_Grid::getStageTaskRange(int s, int& lo, int& hi) {
    if (s > 20) {
        lo = 4, hi = 7;
    } else if (s > 15) {
        lo = 3, hi = 6;
    } else if (s > 10) {
        lo = 2, hi = 5;
    } else if (s > 5) {
        lo = 2, hi = 4;
    } else if (s >= 4) {
        lo = 1, hi = 4;
    } else {
        lo = 1, hi = 3;
    }
}

void G_FruitGame_Grid::getStageBombRange(int s, int& lo, int& hi) {
    if (s >= 16) {
        lo = 1, hi = 3;
    } else if (s >= 9) {
        lo = 1, hi = 2;
    } else {
        lo = 0, hi = 1;
    }
}

void G_FruitGame_Grid::initTaskInfo() {
    m_taskKind[0] = G_Tools::getRandom(G_Fruit::FRUIT_KIND_CNT);
    m_taskKind[1] = G_Tools::getRandom(G_Fruit::FRUIT_KIND_CNT);
    // The kinds must differ, or one cut would lower both counts in doFruitCut. Two draws of 4
    // become 4 and 5; two draws of the last kind become that kind and 0.
    if (m_taskKind[0] == m_taskKind[1]) m_taskKind[1] = (m_taskKind[1] + 1) % G_Fruit::FRUIT_KIND_CNT;
    int lo, hi;
    getStageTaskRange(m_stage, lo, hi);
    int total = G_Tools::getRandom(lo, hi);
    if (m_stage >= 16) {
        // From stage 16 the total is at least 3, so the draw from 1 to total - 1 leaves both tasks
        // something to do. A total of 5 with a draw of 2 splits into 2 and 3.
        m_taskCount[0] = G_Tools::getRandom(1, total);
        m_taskCount[1] = total - m_taskCount[0];
    } else {
        m_taskCount[0] = total;
        m_taskCount[1] = 0;
    }
}

void G_FruitGame_Grid::initStageInfo() {
    initTaskInfo();
    refreshTaskInfoShow(true);
    int lo, hi;
    getStageBombRange(m_stage, lo, hi);
    // The exclusive range gives no bomb before stage 9, one in stages 9 to 15, and one or two from
    // stage 16.
    int bombs = lo + G_Tools::getRandom(static_cast<unsigned int>(hi - lo));
    int free[kUnitCnt];
    for (int i = 0; i < kUnitCnt; ++i) free[i] = i;
    int remaining = kUnitCnt;
    for (int j = 0; j < kUnitCnt; ++j) {
        int pick = G_Tools::getRandom(static_cast<unsigned int>(remaining));
        int idx = free[pick];
        // Draws boxes without repeats by moving the last free entry into the gap. If the first
        // pick is 3, box 3 is used, free[3] becomes 8 and 8 entries remain.
        free[pick] = free[--remaining];
        int type;
        if (j < m_taskCount[0]) {
            type = m_taskKind[0];
        } else if (j < m_taskCount[0] + m_taskCount[1]) {
            type = m_taskKind[1];
        } else if (j < m_taskCount[0] + m_taskCount[1] + bombs) {
            type = G_Fruit::FRUIT_BOMB;
        } else {
            // Fillers may match a task kind, so a stage can hold more of it than the task asks
            // for.
            type = G_Tools::getRandom(G_Fruit::FRUIT_KIND_CNT);
        }
        m_units[idx]->getFruit()->set(type, 0, G_Fruit::isKind(type) ? m_fruitTex[type][0] : nullptr);
    }
    if (currentMode() == 8) {
        G_GDAchi* achi = G_GD::getShared()->getAchi();
        // Counted when the stage is dealt, whether or not the player clears it.
        achi->addValue(ACHI_GRID_0, 1, false);
        achi->addValue(ACHI_GRID_1, 1, false);
        achi->addValue(ACHI_GRID_2, 1, true);
    }
}

void G_FruitGame_Grid::refreshTaskInfoShow(bool full) {
    for (int t = 0; t < kTaskCnt; ++t) {
        if (!m_taskLabel[t] || (!full && m_taskShown[t] == m_taskCount[t])) continue;
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_taskCount[t]);
        m_taskLabel[t]->setString(text);
        m_taskShown[t] = m_taskCount[t];
    }
    if (!full) return;
    for (int t = 0; t < kTaskCnt; ++t) {
        eng::Sprite* icon = m_taskIcon[t];
        if (!icon || !icon->getTexture()) continue;
        float w = static_cast<float>(icon->getTexture()->pixelsWide()) / G_Fruit::FRUIT_KIND_CNT;
        float h = static_cast<float>(icon->getTexture()->pixelsHigh());
        // The icon image is a strip of equally wide cells in kind order, so kind 3 starts at three
        // cell widths.
        icon->setTextureRect(eng::Rect(m_taskKind[t] * w, 0, w, h));
    }
    bool two = m_taskCount[1] >= 1;
    // A single task sits in the middle at 512; two sit 90 to either side of it.
    if (m_taskSlot[0]) m_taskSlot[0]->setPosition(two ? eng::Vec2(422, 470) : eng::Vec2(512, 470));
    if (m_taskSlot[1]) {
        m_taskSlot[1]->setPosition(602, 470);
        m_taskSlot[1]->setVisible(two);
    }
}

// ---- touches and cuts ------------------------------------------------------------------------

void G_FruitGame_Grid::cutWhere(const eng::Vec2* a, const eng::Vec2& p) {
    if (m_stageStep != STEP_OPENED) return;
    for (int i = 0; i < kUnitCnt; ++i) {
        G_GridUnit* unit = m_units[i];
        if (!unit->canBeCut()) continue;
        G_Fruit* fruit = unit->getFruit();
        eng::Vec2 at = unit->getPosition();
        // Fruits are tested in the coordinates of their box, so its position is taken off first: a
        // tap at (530, 100) is (18, 12) for box 1. Without a start point it is a tap, otherwise a
        // stroke. The loop goes on after a hit, so one stroke can cut several boxes.
        bool hit = a ? fruit->isCross(*a - at, p - at) : fruit->isTouch(p - at);
        if (!hit) continue;
        if (fruit->m_type == G_Fruit::FRUIT_BOMB && !isTimeOver(TIMER_SHIELD)) continue;
        doFruitCut(i);
    }
}

bool G_FruitGame_Grid::doTouchBegan(const eng::Vec2& p) {
    G_FruitGame::doTouchBegan(p);
    cutWhere(nullptr, p);
    return true;
}

bool G_FruitGame_Grid::doTouchMove(const eng::Vec2& p) {
    // Copied before the base handler can change m_lastTouch; the stroke from a to p would
    // otherwise be lost.
    eng::Vec2 a = m_lastTouch;
    G_FruitGame::doTouchMove(p);
    cutWhere(&a, p);
    return true;
}

bool G_FruitGame_Grid::doTouchEnd(const eng::Vec2& p) { return G_FruitGame::doTouchEnd(p); }

void G_FruitGame_Grid::doRevive() {}

void G_FruitGame_Grid::doFruitCut(int i) {
    G_GridUnit* unit = getUnit(i);
    if (!unit) return;
    unit->setCut();
    G_Fruit* fruit = unit->getFruit();
    eng::Vec2 pos = unit->getPosition() + fruit->getPosition();
    int type = fruit->m_type;
    if (G_Fruit::isKind(type)) {
        bool crit = G_Tools::getRandom(20) == 10;
        // Rises by one every three stages: stage 7 gives 3, and stage 12 onwards gives 5.
        int points = getStagePoints(m_stage);
        if (crit) {
            playEffectCopy(m_effStart, kEffCrit, pos);
            playEffect(MUSIC_EF_FRUIT_CRIT);
            // A crit, one cut in twenty, replaces the stage's points and is not added to them.
            points = 10;
        }
        addScore(points);
        addCount_cut(1);
        for (int t = 0; t < kTaskCnt; ++t) {
            // Cuts beyond what a task asks still score, but the count stops at 0.
            if (type == m_taskKind[t] && m_taskCount[t] > 0) {
                m_taskCount[t] -= 1;
                addTasks();
            }
        }
        addCutFruit(type, pos);
        addSplash(G_Fruit::colorIndexOf(type), pos);
        playEffect(MUSIC_EF_FRUIT_00 + type);
        return;
    }
    if (type != G_Fruit::FRUIT_BOMB) return;
    if (!m_bombBoom) {
        // The explosion gets a bomb node of its own, because the cut one belongs to its box and is
        // used again next stage.
        G_Fruit* bomb = G_Fruit::create();
        bomb->set(G_Fruit::FRUIT_BOMB, 0);
        m_bombBoom = startBombBoom(bomb, pos);
    }
    playEffect(MUSIC_EF_FRUIT_BOOM0);
}

}  // namespace Y_Arcade
