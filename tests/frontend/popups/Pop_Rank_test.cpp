// The rank banner: the place text, its particles, figure and sound at entry; 3 s after the entry
// clip it leaves by itself, and taps during it do nothing.
#include "frontend/popups/Pop_Rank.h"

#include <gtest/gtest.h>

#include "eng/Particles.h"
#include "eng/arm/Animation.h"
#include "eng/arm/Armature.h"
#include "eng/ui/Text.h"
#include "frontend/popups/RoundPopupsTestEnv.h"

using namespace Y_Arcade;
using fronttest::kClipSteps;

class RankTest : public fronttest::RoundEnv {};

TEST_F(RankTest, ShowsThePlaceAndLeavesThreeSecondsAfterItsEntry) {
    for (int code : {0, 9}) {
        SCOPED_TRACE(code);
        Pop_Rank* pop = Pop_Rank::getShared();
        ASSERT_NE(pop, nullptr);
        const int restarts = pop->getParticles()->restartCount();
        pop->setIn(code, true);
        EXPECT_EQ(pop->getPlaceText()->getString(), std::to_string(code + 1));
        EXPECT_EQ(pop->getParticles()->restartCount(), restarts + 1);
        EXPECT_EQ(pop->getArmature()->animation()->current(), "Animation1");
        frames(kClipSteps);
        ASSERT_TRUE(pop->isReady());
        eng::host::tap(0, 512, 288);   // no buttons: nothing happens
        frames(148);   // the count starts in the frame the entry ends: 150 frames in all
        EXPECT_TRUE(pop->isReady());
        frames();
        EXPECT_EQ(pop->getUIState(), G_UINode::UI_EXITING);
        EXPECT_TRUE(G_UIMgr::getShared()->hasPop());   // the game stays frozen until the exit ends
        frames(kClipSteps);
        EXPECT_FALSE(G_UIMgr::getShared()->hasPop());
    }
    EXPECT_EQ(fronttest::effectCount("ef_snake_list"), 2);
}
