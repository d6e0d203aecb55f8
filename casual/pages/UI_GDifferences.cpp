/*
 * Runs a spot-the-difference round in which two pictures show one level and a find marks the same
 * area in both. The pictures report taps back through doFound and doError, which change the find
 * count, the clock and the tutorial step. Each frame update grants a paid hint, refreshes the gold
 * and time texts and, while no popup shows, lets updateShowGame act on the run state and then move
 * the clock. A round ends by writing a run state, which checkRunState picks up on a later frame
 * and turns into the revive offer or doGameOver. resetShowGame puts all of this back for each
 * entry.
 */
#include "casual/pages/UI_GDifferences.h"

#include <cmath>
#include <cstdio>

#include "casual/differences/DifferencesNode.h"
#include "casual/differences/TeachDifferNode.h"
#include "eng/CallFunc.h"
#include "eng/Delay.h"
#include "eng/MoveTo.h"
#include "eng/Particles.h"
#include "eng/RemoveSelf.h"
#include "eng/Sequence.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "framework/G_Music.h"
#include "framework/G_UIMgr.h"
#include "framework/SMS_Charge.h"
#include "framework/data/DifferencesLvData.h"
#include "framework/data/G_AdIds.h"
#include "framework/data/G_DataIndex.h"
#include "framework/data/G_GC.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDAchi.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {
constexpr int kFirstButtonTag = 300;
constexpr const char* kSparkle = "ani/dif_lizi.plist";

void setText(eng::ui::Text* text, const char* s) {
    if (text) text->setString(s);
}
}  // namespace

// The tutorial node it still holds (a page freed at shutdown during the tutorial).
UI_GDifferences::~UI_GDifferences() {
    if (m_teach) m_teach->release();
}

bool UI_GDifferences::initShow() {
    initShowBase();
    initShowGame();
    return true;
}

void UI_GDifferences::initShowBase() {
    eng::Node* bar = findWidget(m_panel, {200});
    m_btnPause = findAs<eng::ui::Button>(bar, {300});
    m_btnTip = findAs<eng::ui::Button>(bar, {301});
    auto act = [this](int i) { doTouchAction_btn(i); };
    bindButton(m_btnPause, kFirstButtonTag, act);
    bindButton(m_btnTip, kFirstButtonTag, act);
    m_goldText = findAs<eng::ui::Text>(bar, {101, 100});
}

void UI_GDifferences::initShowGame() {
    // A missing holder or picture leaves its m_pictures entry null, so later code tests each entry
    // before use.
    for (int i = 0; i < 2; ++i) {
        eng::Node* holder = findWidget(m_panel, {101, 100 + i});
        if (!holder) continue;
        DifferencesNode* pic = DifferencesNode::create();
        if (!pic) continue;
        pic->setListener(this);
        const eng::Size& size = holder->getContentSize();
        pic->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        holder->addChild(pic);
        m_pictures[i] = pic;
    }
    eng::Node* bar = findWidget(m_panel, {200});
    m_timeText = findAs<eng::ui::Text>(bar, {100, 100});
    m_lvText = findAs<eng::ui::Text>(bar, {103, 100});
    eng::Node* markers = findWidget(bar, {102});
    for (int k = 0; k < kMarkerCnt; ++k) {
        m_markers[k] = findWidget(markers, {100 + k});
        m_markerTicks[k] = findWidget(m_markers[k], {100});
    }
    m_teachParent = findWidget(m_panel, {300});
    m_effectLayer = findWidget(m_panel, {400});
}

void UI_GDifferences::doEnterStart() {
    G_RoundPage::doEnterStart();
    updateShowBase(0);
    resetShowGame();
    G_Music::getShared()->play_BG(MUSIC_BG_DIFF, true);
    SMS_Charge::sms_playAds_native(true);
}

void UI_GDifferences::doExitStart() { G_Screen::doExitStart(); }

void UI_GDifferences::dropTeach() {
    if (!m_teach) return;
    m_teach->removeFromParent();
    m_teach->release();
    m_teach = nullptr;
}

void UI_GDifferences::resetShowGame() {
    G_GameRun* run = G_GameRun::getShared();
    const int lv = run->m_stageIdx;
    const auto* row = static_cast<const DifferencesLvData*>(G_GC::getShared()->get(G_GC::CFG_DIFFERENCES_LV, lv));
    if (m_pictures[0]) m_pictures[0]->setLv(lv, true);
    if (m_pictures[1]) m_pictures[1]->setLv(lv, false);

    m_diffFound = 0;
    // Without a level row the total is 0, which updateShowGame takes as everything found.
    m_diffTotal = row ? row->diffCount : 0;
    // Markers stand for the number of finds, not for particular areas: with a total of 5, markers
    // 0 to 4 show and the rest are hidden.
    for (int k = 0; k < kMarkerCnt; ++k) {
        if (m_markers[k]) m_markers[k]->setVisible(k < m_diffTotal);
        if (m_markerTicks[k]) m_markerTicks[k]->setVisible(false);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", lv + 1);
    setText(m_lvText, buf);
    m_timeLeft = kRoundTime;
    refreshShowTime();

    // Nothing of an earlier round reaches this one: its warning and its sparkles.
    playLowTimeSound(false);
    if (m_effectLayer) m_effectLayer->removeAllChildren();
    setTouchStop(false);

    dropTeach();
    if (m_btnTip) m_btnTip->setVisible(true);
    // The tutorial appears on the first level while the saved best stage is still 0, and the tip
    // button stays hidden until it ends.
    if (lv == 0 && G_GD::getShared()->getMode()->getValue(kMode, G_GDMode::VALUE_STAGE_BEST) == 0) {
        TeachDifferNode* teach = TeachDifferNode::create();
        if (teach) {
            // This reference is the page's own, so m_teach stays valid whether or not a parent
            // holds the node; dropTeach or the destructor gives it back.
            teach->retain();
            teach->setIndex(0);
            if (m_btnTip) m_btnTip->setVisible(false);
            if (m_teachParent) m_teachParent->addChild(teach);
            m_teach = teach;
        }
    }
}

void UI_GDifferences::refreshShowTime() {
    // A penalty can push the clock below zero, so it is clamped for display. Fractions are cut:
    // 75.9 seconds reads "1:15".
    const int s = static_cast<int>(std::max(m_timeLeft, 0.0f));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    setText(m_timeText, buf);
}

void UI_GDifferences::update(float dt) {
    G_GameRun* run = G_GameRun::getShared();
    // The tip button merely starts the ad request; the reward is noticed here by polling, ahead of
    // the popup test, so an open popup does not hold it back.
    if (run->isBuySucc_ad() && run->m_buyType == ADS_DIFF_HINT) {
        for (int i = 0; i < DifferencesNode::kAreaCnt; ++i) {
            // The first picture decides which area is hinted: the lowest index that is shown and
            // not yet found. The tip then goes on in both pictures.
            if (!m_pictures[0] || !m_pictures[0]->isAreaShown(i) ||
                m_pictures[0]->getFound(i) != DifferencesNode::FOUND_NONE)
                continue;
            for (DifferencesNode* pic : m_pictures)
                if (pic) pic->setShowTip(i, true);
            break;
        }
        // The request is closed even when no area was left to hint.
        run->setBuyOver();
    }
    updateShowBase(dt);
    if (!G_UIMgr::getShared()->hasPop()) updateShowGame(dt);
}

void UI_GDifferences::updateShowBase(float) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", G_GD::getShared()->getBase()->getMoney(G_GDBase::MONEY_GOLD));
    setText(m_goldText, buf);
    refreshShowTime();
}

void UI_GDifferences::updateShowGame(float dt) {
    if (checkRunState()) return;
    if (m_diffFound < m_diffTotal) {
        // The clock is tested before it is reduced. With 0.01 left and a dt of 0.02 this frame
        // ends at -0.01, and the next one raises the offer.
        if (m_timeLeft <= 0) {
            playLowTimeSound(false);
            G_GameRun::getShared()->m_runState = G_GameRun::RUN_REVIVE_OFFER;
            return;
        }
        for (DifferencesNode* pic : m_pictures)
            if (pic) pic->update(dt);
        m_timeLeft -= dt;
        playLowTimeSound(m_timeLeft < kLowTime);
        // Both conditions are needed: the last step must be reached and the node must report that
        // it has ended.
        if (m_teach && m_teach->isEnded() && m_teach->getIndex() >= TeachDifferNode::kLastStep) {
            dropTeach();
            if (m_btnTip) m_btnTip->setVisible(true);
        }
        return;
    }
    setTouchStop(true);
    playLowTimeSound(false);
    // The win waits until the effect layer is empty, so the last sparkle reaches its marker before
    // the results open.
    if (!m_effectLayer || m_effectLayer->getChildrenCount() == 0)
        G_GameRun::getShared()->m_runState = G_GameRun::RUN_OVER_WIN;
}

// Safe to call every frame: m_lowTimeSound holds the playing effect's id and -1 means none, so the
// unlooped warning starts once and is stopped once.
void UI_GDifferences::playLowTimeSound(bool on) {
    if (on && m_lowTimeSound < 0) {
        m_lowTimeSound = G_Music::getShared()->play_EF(MUSIC_EF_DIFF_TIME, false);
    } else if (!on && m_lowTimeSound >= 0) {
        G_Music::getShared()->stop_EF(m_lowTimeSound);
        m_lowTimeSound = -1;
    }
}

// Steps 0 and 1 of the tutorial accept just area 0 and then area 1, and ignore other finds. Step 2
// takes any area and moves on to step 3.
void UI_GDifferences::doFound(int i, eng::Vec2 screenPos) {
    if (m_diffFound >= m_diffTotal) return;   // the round is already won
    if (m_teach) {
        const int stepNow = m_teach->getIndex();
        if (stepNow == 0) {
            if (i != 0) return;
            m_teach->setIndex(1);
        } else if (stepNow == 1) {
            if (i != 1) return;
            m_teach->setIndex(2);
        } else if (stepNow == 2) {
            m_teach->setIndex(3);
        }
    }
    for (DifferencesNode* pic : m_pictures)
        if (pic) pic->markFound(i);
    // k is the count before this find, so markers fill in order of finding. On the third of five
    // finds k is 2 and the count becomes 3, which still plays the ordinary sound.
    const int k = m_diffFound++;
    G_Music::getShared()->play_EF(m_diffFound < m_diffTotal ? MUSIC_EF_DIFF_TRUE : MUSIC_EF_DIFF_FINISH, false);
    if (k < kMarkerCnt) flySparkle(k, screenPos);   // a ninth find has no marker
}

void UI_GDifferences::flySparkle(int k, eng::Vec2 from) {
    eng::Node* marker = m_markers[k];
    eng::Node* tick = m_markerTicks[k];
    eng::Particles* sparkle = (marker && m_effectLayer) ? eng::Particles::create(kSparkle) : nullptr;
    // With no sparkle to carry it, the tick appears at once.
    if (!sparkle) {
        if (tick) tick->setVisible(true);
        return;
    }
    const eng::Vec2 to = marker->getParent()->convertToWorldSpace(marker->getPosition());
    const eng::Vec2 d = to - from;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    sparkle->setPosition(from);
    sparkle->setPositionType(eng::Particles::PositionType::Relative);
    m_effectLayer->addChild(sparkle);
    // Dividing distance by speed keeps the pace equal for near and far markers. The tick shows on
    // arrival, then one second passes for the remaining particles before the node removes itself,
    // which also releases the win check.
    sparkle->runAction(eng::Sequence::create(
        {eng::Delay::create(kSparkleDelay), eng::MoveTo::create(dist / kSparkleSpeed, to),
         eng::CallFunc::create([tick, sparkle] {
             if (tick) tick->setVisible(true);
             sparkle->stopEmitting();
         }),
         eng::Delay::create(1.0), eng::RemoveSelf::create()}));
}

// Returns true when the miss cost time. Misses during tutorial steps 0 and 1 are free, while one
// at step 2 is charged and also advances the tutorial.
bool UI_GDifferences::doError() {
    if (m_diffFound >= m_diffTotal) return false;   // the round is already won
    if (m_teach) {
        const int stepNow = m_teach->getIndex();
        if (stepNow == 0 || stepNow == 1) return false;
        if (stepNow == 2) m_teach->setIndex(3);
    }
    m_timeLeft -= kPenalty;
    G_Music::getShared()->play_EF(MUSIC_EF_DIFF_FALSE, false);
    return true;
}

void UI_GDifferences::doTouchAction_btn(int index) {
    if (index == 0) {
        G_RoundScreens::show(G_RoundScreens::POP_PAUSE, 0);
    } else if (index == 1) {
        if (m_diffFound < m_diffTotal) G_GameRun::getShared()->setBuyStart(ADS_KIND_REWARD, ADS_DIFF_HINT, 0);
    }
}

// Fills the result fields before opening the statistics, then saves the mode record. Remaining
// time earns 20 points a second on top of 600, so 10.5 seconds left gives 810. A loss counts as a
// play; a win also adds a win and passes on the next stage index.
void UI_GDifferences::doGameOver(bool won) {
    G_GameRun* run = G_GameRun::getShared();
    const float t = m_timeLeft;
    run->m_resultTime = static_cast<int>(kRoundTime - t);
    run->m_resultScore = static_cast<int>(t * 20 + 600);
    run->m_resultStage = run->m_stageIdx;
    showStatistics(MUSIC_EF_KNIFE_STATISTIC);   // without the popup the results are done at once

    G_GD* gd = G_GD::getShared();
    G_GDMode* mode = gd->getMode();
    const int m = run->m_modeIdx;
    mode->addValue(m, G_GDMode::VALUE_PLAYS, 1);
    if (won) {
        mode->addValue(m, G_GDMode::VALUE_WINS, 1);
        mode->setStage(m, run->m_stageIdx + 1);
    }
    gd->save(G_GD::GD_MODE);
    addAchi(ACHI_ROUND_0);
}

}  // namespace Y_Arcade
