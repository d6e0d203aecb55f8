// The start of a round, as the pre-game page's start button and the level selection's level choice
// do it, over the in-game page the rounds' door (G_Doors::gamePage) gives for the mode. The wiring
// fills G_Doors::startRound with start(); the headless host's "start" verb reaches it.
//
// start(mode, stage):
//   - the modes the mode table says do not start this way (the plant game, 14: it has its own road
//     from the mode list) and ids outside 0-17 are refused (START_REFUSED, logged);
//   - the level modes (1, 5 and 13) with a stage >= 0 start that level as the level selection does:
//     G_GameRun::reset(), stage := level, the in-game page (stop here when it is missing), mode,
//     play count, analytics event round start;
//   - every other call starts as the pre-game page does: mode, stage := the given stage or (when
//     negative) the mode record's last stage (0 for a mode without a record, 17), reset(), the
//     in-game page (stop here when it is missing), play count, analytics event round start;
//   then prepareLoad() of the in-game page and the hand-over: the page shown at the top of the page
//   layer leaves with its exit clip and its callback enters the in-game page (setIn(0, true)); with
//   no page shown the in-game page enters at once.
// A missing in-game page is logged ("round start: mode M has no in-game page in this build") and
// answered START_NO_PAGE before any play is counted.
// startWithChoice(mode, stage, chosen) is the same start, with the starting screen's own choice
// (`chosen`) stored once the in-game page has been asked for, also when there is none: the
// pre-game page's start button stores the carousel's skin that way, so the button and the round
// door share this one start.
// startFrom(leaving, mode, stage) is the same start with `leaving` as the page that leaves for the
// in-game page (the head menu, whose tab page is the one shown at the top).
//
// Decisions of this file:
// - The pre-game page also stores the carousel's skin before it counts the play; a start that does
//   not come from that page keeps the stored skin.
#pragma once
#include <functional>

#include "framework/G_ModeTable.h"

namespace Y_Arcade {

class G_UINode;

class G_RoundStart {
public:
    // The mode table's answer.
    static bool isLevelMode(int mode) { return G_ModeTable::isLevelMode(mode); }
    static int start(int mode, int stage);   // a G_Doors::START_RESULT
    static int startWithChoice(int mode, int stage, const std::function<void()>& chosen);
    static int startFrom(G_UINode* leaving, int mode, int stage);

private:
    static int startRound(int mode, int stage, const std::function<void()>& chosen, G_UINode* from);
};

}  // namespace Y_Arcade
