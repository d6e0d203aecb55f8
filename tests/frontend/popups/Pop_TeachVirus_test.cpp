// The virus tutorial: three pages, the next button acts only once the page's clip has ended, the
// third tap closes it, and a later showing starts again at page 0.
#include "frontend/popups/Pop_TeachVirus.h"

#include <gtest/gtest.h>

#include "eng/Timeline.h"
#include "frontend/popups/RoundPopupsTestEnv.h"
#include "frontend/popups/TeachVirusNode.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class TeachVirusTest : public fronttest::RoundEnv {};

TEST_F(TeachVirusTest, StepsThroughThreePagesNeverSkippingOne) {
    Pop_TeachVirus* pop = Pop_TeachVirus::getShared();
    ASSERT_NE(pop, nullptr);
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        pop->setIn(0, true);
        TeachVirusNode* pages = pop->getPages();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->getIndex(), 0);
        frames(kClipSteps);
        for (int page = 0; page < 3; ++page) {
            tap(pop->getNext());   // the clip (45 frames at 60 fps) still plays
            EXPECT_EQ(pages->getIndex(), page);
            frames(38);
            ASSERT_TRUE(pages->isReady());
            tap(pop->getNext());
            if (page < 2) { EXPECT_EQ(pages->getIndex(), page + 1); }
        }
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
        frames(kClipSteps);
        EXPECT_FALSE(pop->isShowing());
    }
}
