// The snake page's two shipped figures: the kill counter, whose three digit bones show the hero's
// kills with blanks in front and replay its count action on every new kill, and the virus start,
// shown and played once on a virus entry and hidden by the game step once it is over.
#include <gtest/gtest.h>

#include <string>

#include "SnakePageEnv.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"
#include "eng/ui/Text.h"
#include "framework/G_AniPlayer.h"

namespace {

class SnakeFiguresTest : public snakepage::SnakePageEnv {};

TEST_F(SnakeFiguresTest, TheKillCounterShowsTheHerosKillsDigitByDigit) {
    ASSERT_NE(enter(0), nullptr);
    Y_Arcade::G_AniPlayer* counter = page->getKillCounter();
    ASSERT_NE(counter, nullptr) << "snake_effect is shipped";
    EXPECT_EQ(counter->getParent(), page->getGamePanel());
    EXPECT_EQ(counter->getLocalZOrder(), 20);
    EXPECT_EQ(counter->getPosition(), eng::Vec2(512, 288));
    EXPECT_FALSE(counter->isVisible());   // no kill yet
    auto* arm = dynamic_cast<eng::arm::Armature*>(counter->getDisplay());
    ASSERT_NE(arm, nullptr);
    struct Row {
        int kills, ones, tens, hundreds;   // display indices; 10 is the blank
    };
    const Row rows[] = {{1, 1, 10, 10}, {9, 9, 10, 10}, {10, 0, 1, 10}, {42, 2, 4, 10}, {100, 0, 0, 1}, {305, 5, 0, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kills);
        hero()->addKills(r.kills - hero()->getKills());
        frames(1);
        EXPECT_EQ(page->getKillsShown(), r.kills);
        EXPECT_TRUE(counter->isVisible());
        EXPECT_EQ(arm->bone("score1")->displayIndex(), r.ones);
        EXPECT_EQ(arm->bone("score2")->displayIndex(), r.tens);
        EXPECT_EQ(arm->bone("score3")->displayIndex(), r.hundreds);
        EXPECT_EQ(counter->getCurActionIndex(), 5);
        EXPECT_FALSE(counter->isActionLoop());
        EXPECT_FALSE(counter->isActionOver());
    }
    // The count action plays once and the counter stays up with the last digits.
    frames(40);
    EXPECT_TRUE(counter->isActionOver());
    EXPECT_TRUE(counter->isVisible());
    EXPECT_EQ(arm->bone("score3")->displayIndex(), 3);
    // A new round hides it until the next kill.
    ASSERT_NE(enter(0), nullptr);
    EXPECT_FALSE(counter->isVisible());
    EXPECT_EQ(page->getKillsShown(), 0);
}

TEST_F(SnakeFiguresTest, TheVirusStartPlaysOnceOnAVirusEntryAndThenHides) {
    ASSERT_NE(enter(1, 0), nullptr);
    Y_Arcade::G_AniPlayer* start = page->getVirusStart();
    ASSERT_NE(start, nullptr) << "virus_start is shipped";
    EXPECT_EQ(start->getParent(), page);
    EXPECT_EQ(start->getPosition(), eng::Vec2(512, 288));
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->getCurActionIndex(), 0);
    EXPECT_FALSE(start->isActionLoop());
    EXPECT_FALSE(start->isActionOver());
    EXPECT_EQ(page->getStageText()->getString(), "1");
    // The first virus entry opens the tutorial, which holds the game step: the figure plays out
    // but stays up until the tutorial is gone.
    ASSERT_TRUE(hasPop());
    frames(70);
    EXPECT_TRUE(start->isActionOver());
    EXPECT_TRUE(start->isVisible());
    closePops();
    frames(20);
    ASSERT_FALSE(hasPop());
    EXPECT_FALSE(start->isVisible());

    // Every virus entry plays it again from the start, with its stage number.
    ASSERT_NE(enter(1, 3), nullptr);
    closePops();
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(start->isActionOver());
    EXPECT_EQ(page->getStageText()->getString(), "4");
    frames(30);   // half way through its 60 frames
    EXPECT_TRUE(start->isVisible());
    frames(40);
    EXPECT_FALSE(start->isVisible());

    // Other modes never show it, nor the stage number.
    ASSERT_NE(enter(0), nullptr);
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(page->getStageText()->isVisible());
}

}  // namespace
