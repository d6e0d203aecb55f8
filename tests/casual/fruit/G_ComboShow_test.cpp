// The combo and blitz banners: digits on their bones, nothing for empty numbers, the end with the
// clip.
#include "casual/fruit/G_ComboShow.h"

#include "FruitStage.h"
#include "casual/fruit/G_BlitzShow.h"
#include "eng/arm/Armature.h"
#include "framework/G_AniPlayer.h"

using Y_Arcade::G_BlitzShow;
using Y_Arcade::G_ComboShow;
using fruittest::FruitStage;

namespace {

// Reads back what a bone shows: display index 0 to 9 is the digit itself and 10 is the blank. It
// follows the figure pointer unchecked, so only tests that call dressFigures() before creating the
// banner may use it.
int shown(G_ComboShow* b, const char* bone) {
    auto* arm = dynamic_cast<eng::arm::Armature*>(b->getFigure()->getDisplay());
    return arm->bone(bone)->displayIndex();
}

}  // namespace

using FruitBanners = FruitStage;

TEST_F(FruitBanners, DigitsAreRightAlignedForTheChainAndLeftAlignedForThePoints) {
    struct Case {
        int n;
        int right[3], left[3];
    };
    const int B = G_ComboShow::kBlank;
    // Slot 0 is the rightmost place. For 12 the right-aligned form is {2, 1, B}, with the units in
    // slot 0, and the left-aligned form is {B, 2, 1}, with the leading digit in slot 2. For 1234
    // the first keeps the last three digits and the second the first three. Zero is a digit, not a
    // blank.
    const Case cases[] = {
        {3, {3, B, B}, {B, B, 3}},
        {12, {2, 1, B}, {B, 2, 1}},
        {999, {9, 9, 9}, {9, 9, 9}},
        {1234, {4, 3, 2}, {3, 2, 1}},   // only three digits show
        {0, {0, B, B}, {B, B, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n);
        int r[3], l[3];
        G_ComboShow::digitsOf(c.n, true, r);
        G_ComboShow::digitsOf(c.n, false, l);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.right[i], r[i]) << "right " << i;
            EXPECT_EQ(c.left[i], l[i]) << "left " << i;
        }
    }
}

TEST_F(FruitBanners, ShowPutsTheDigitsOnTheBonesAndEndsWithTheClip) {
    dressFigures();
    G_ComboShow* combo = G_ComboShow::create();
    m_scene->addChild(combo);
    combo->setShow(12, 12);
    EXPECT_EQ(2, shown(combo, "combo1"));
    EXPECT_EQ(1, shown(combo, "combo2"));
    EXPECT_EQ(10, shown(combo, "combo3"));
    EXPECT_EQ(1, shown(combo, "score3"));
    EXPECT_EQ(2, shown(combo, "score2"));
    EXPECT_EQ(10, shown(combo, "score1"));
    EXPECT_TRUE(combo->isVisible());
    EXPECT_FALSE(combo->isOver());

    // Nothing to show: the banner stays as it was.
    combo->setShow(0, 0);
    EXPECT_EQ(2, shown(combo, "combo1"));

    // The clip is 60 frames at 60 fps: 50 steps, seen by the banner's update one frame later.
    step(50);
    EXPECT_FALSE(combo->isOver());
    step();
    EXPECT_TRUE(combo->isOver());
    EXPECT_FALSE(combo->isVisible());

    G_BlitzShow* blitz = G_BlitzShow::create();
    m_scene->addChild(blitz);
    // Puts the banner in its hidden end state first, so that the next check can tell whether
    // setShow(0) brought it up.
    blitz->setOver();
    blitz->setShow(0);
    EXPECT_FALSE(blitz->isVisible()) << "a zero bonus shows nothing";
    blitz->setShow(45);
    EXPECT_TRUE(blitz->isVisible());
    // The points are left-aligned: 45 puts 4 on score3, 5 on score2 and the blank on score1.
    EXPECT_EQ(4, shown(blitz, "score3"));
    EXPECT_EQ(5, shown(blitz, "score2"));
    EXPECT_EQ(10, shown(blitz, "score1"));
    blitz->setOver();
    EXPECT_TRUE(blitz->isOver());
    EXPECT_FALSE(blitz->isVisible());
}

TEST_F(FruitBanners, WithoutTheirFiguresBannersEndOnTheNextFrame) {
    G_ComboShow* combo = G_ComboShow::create();
    ASSERT_NE(nullptr, combo);
    // No figure file was written, so the banner has none and shown() cannot be used here. There is
    // also no clip to wait for, which is why one update ends it.
    EXPECT_EQ(nullptr, combo->getFigure());
    m_scene->addChild(combo);
    combo->setShow(3, 3);
    EXPECT_TRUE(combo->isVisible());
    step();
    EXPECT_TRUE(combo->isOver());
    EXPECT_FALSE(combo->isVisible());
}
