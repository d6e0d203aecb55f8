/*
 * The public starts all funnel into startRound, which fills the shared run state, asks the door
 * for the in-game page, counts the play and hands over from the page now showing. The run state is
 * written before the page is looked up, so START_NO_PAGE still leaves it changed.
 */
#include "framework/G_RoundStart.h"

#include <algorithm>
#include <vector>

#include "eng/Log.h"
#include "framework/G_Doors.h"
#include "framework/G_UIMgr.h"
#include "framework/G_UINode.h"
#include "framework/SMS_Charge.h"
#include "framework/data/G_GD.h"
#include "framework/data/G_GDBase.h"
#include "framework/data/G_GDMode.h"
#include "framework/data/G_GameRun.h"

namespace Y_Arcade {

namespace {

// The page at the top of the page layer that is showing, other than `except`; null for none.
G_UINode* shownPage(G_UINode* except) {
    G_UIMgr* mgr = G_UIMgr::peekShared();
    if (!mgr || !mgr->getPageLayer()) return nullptr;
    const auto& pages = mgr->getPageLayer()->getChildren();
    // Walked from the back, where the topmost page sits; children that are not a G_UINode are
    // passed over.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        auto* page = dynamic_cast<G_UINode*>(*it);
        if (page && page != except && page->isShowing()) return page;
    }
    return nullptr;
}

G_UINode* pageOf(int mode) {
    const auto& door = G_Doors::get().gamePage;
    G_UINode* page = door ? door(mode) : nullptr;
    if (!page) eng::log("round start: mode %d has no in-game page in this build", mode);
    return page;
}

}  // namespace

int G_RoundStart::start(int mode, int stage) { return startWithChoice(mode, stage, nullptr); }

int G_RoundStart::startWithChoice(int mode, int stage, const std::function<void()>& chosen) {
    return startRound(mode, stage, chosen, nullptr);
}

int G_RoundStart::startFrom(G_UINode* leaving, int mode, int stage) { return startRound(mode, stage, nullptr, leaving); }

int G_RoundStart::startRound(int mode, int stage, const std::function<void()>& chosen, G_UINode* from) {
    if (!G_ModeTable::startsRound(mode)) {
        eng::log("round start: mode %d does not start this way", mode);
        return G_Doors::START_REFUSED;
    }
    G_GameRun* run = G_GameRun::getShared();
    G_GD* gd = G_GD::getShared();
    // A level mode with a negative stage takes the other branch and resumes at its recorded stage.
    if (isLevelMode(mode) && stage >= 0) {
        run->reset();
        run->m_stageIdx = stage;   // the mode changes only once its page is found
    } else {
        run->m_modeIdx = mode;
        run->m_stageIdx = stage >= 0 ? stage : std::max(0, gd->getMode()->getValue(mode, G_GDMode::VALUE_STAGE_LAST));
        run->reset();
    }
    G_UINode* page = pageOf(mode);
    if (chosen) chosen();
    if (!page) return G_Doors::START_NO_PAGE;
    run->m_modeIdx = mode;
    gd->getBase()->addPlayTimes();
    SMS_Charge::firebaseEvents(FIREBASE_ROUND_START, mode, 0, 0, 0, 0);
    page->prepareLoad();
    // The search leaves out page itself: if it were already showing, it would otherwise be told to
    // leave and to enter again.
    if (G_UINode* leaving = from ? from : shownPage(page)) {
        // The callback holds a bare pointer, so page has to stay alive until the exit of the
        // leaving page has called it.
        leaving->setOut([page] { page->setIn(0, true); }, true);
    } else {
        page->setIn(0, true);
    }
    return G_Doors::START_OK;
}

}  // namespace Y_Arcade
