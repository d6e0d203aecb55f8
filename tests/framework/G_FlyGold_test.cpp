// Flying rewards: the burst ring, the second leg's end time, the trail held in world space, the
// landing and self-removal on the engine's frames, the sounds, and gems whose resources are missing.
#include "framework/G_FlyGold.h"

#include <cmath>
#include <string>
#include <vector>

#include "AnimStage.h"
#include "eng/Audio.h"
#include "eng/Streak.h"
#include "eng/arm/Armature.h"
#include "eng/arm/DataStore.h"
#include "framework/G_AniPlayer.h"
#include "framework/G_Music.h"
#include "testing/ImageFiles.h"
#include "testing/TempDir.h"

using Y_Arcade::G_FlyGold;

namespace {

constexpr float kPi = 3.14159265f;
const char* const kAppear = "playEffect music/ef_ui_gold_appear.mp3";
const char* const kOver = "playEffect music/ef_ui_gold_over.mp3";

int sounds(const char* prefix) { return eng::Audio::shared()->record().countLines(prefix); }

void expectNear(const eng::Vec2& got, const eng::Vec2& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

eng::Streak* streakOf(G_FlyGold* g) {
    for (eng::Node* n : g->getTrailHolder()->getChildren()) {
        if (auto* s = dynamic_cast<eng::Streak*>(n)) return s;
    }
    return nullptr;
}

class FlyGoldTest : public AnimStage {
protected:
    void SetUp() override {
        AnimStage::SetUp();
        m_layer = eng::Node::create();
        m_scene->addChild(m_layer);
        passGuard();
    }
    // The gems of the layer in child order, each retained so it can be watched after it leaves.
    std::vector<G_FlyGold*> holdGems() {
        std::vector<G_FlyGold*> gems;
        for (eng::Node* n : m_layer->getChildren()) {
            auto* g = dynamic_cast<G_FlyGold*>(n);
            if (!g) continue;
            g->retain();
            gems.push_back(g);
        }
        return gems;
    }
    static void drop(std::vector<G_FlyGold*>& gems) {
        for (G_FlyGold* g : gems) g->release();
        gems.clear();
    }
    // Lets the sound guard run out, as the main tick would between bursts.
    static void passGuard() { Y_Arcade::G_Music::getShared()->update(0.2f); }

    eng::Node* m_layer = nullptr;
};

}  // namespace

TEST_F(FlyGoldTest, ABurstOfFourHeadsForTheRingThenThePurse) {
    const eng::Vec2 to(500, 300);
    G_FlyGold::flyGolds_boom(m_layer, eng::Vec2(0, 0), to, 4);
    EXPECT_EQ(sounds(kAppear), 1);

    std::vector<G_FlyGold*> gems = holdGems();
    ASSERT_EQ(gems.size(), 4u);
    const eng::Vec2 ring[] = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        G_FlyGold* g = gems[i];
        EXPECT_EQ(g->getTag(), i);
        EXPECT_EQ(g->getLocalZOrder(), 0);
        ASSERT_EQ(g->getMoveActions().size(), 2u);
        const auto& first = g->getMoveActions()[0];
        const auto& second = g->getMoveActions()[1];
        expectNear(first.target, ring[i]);
        EXPECT_FLOAT_EQ(first.endTime, 0.2f);
        EXPECT_FALSE(first.smooth);
        expectNear(second.target, to);
        EXPECT_TRUE(second.smooth);
        expectNear(g->getPosition(), eng::Vec2(0, 0));
        EXPECT_FLOAT_EQ(g->getMoveAngle(), 0.0f);  // the launch angle is not taken as the heading
        ASSERT_NE(g->getGem(), nullptr);
        EXPECT_EQ(g->getGem()->getActionName(0), "idle");
        EXPECT_TRUE(g->getGem()->isActionLoop());
    }

    step();  // first update: a tenth of the way out, heading straight for the ring
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectNear(gems[i]->getPosition(), ring[i] * 0.1f);
        EXPECT_NEAR(gems[i]->getMoveAngle(), kPi / 2 * i, 1e-3f);
    }
    step(9);
    for (int i = 0; i < 4; ++i) expectNear(gems[i]->getPosition(), ring[i], 2e-3f);
    drop(gems);
}

TEST_F(FlyGoldTest, TheSecondLegEndsByDistanceWithinLimits) {
    // One gem from the origin: its ring position is (100, 0).
    struct Case {
        eng::Vec2 to;
        float endTime;
    };
    const Case cases[] = {
        {{700, 0}, 0.6f},     // 600 away: capped at 0.6 s
        {{100, 1000}, 0.6f},  // 1000 away
        {{300, 0}, 0.4f},     // 200 away at 500 per second
        {{150, 0}, 0.2f},     // 50 away: at least 0.2 s, so it jumps on at the end of the burst
        {{100, 0}, 0.2f},     // on the ring itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
        m_layer->removeAllChildren();
        G_FlyGold::flyGolds_boom(m_layer, eng::Vec2(0, 0), c.to, 1);
        ASSERT_EQ(m_layer->getChildrenCount(), 1);
        auto* g = dynamic_cast<G_FlyGold*>(m_layer->getChildren()[0]);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->getMoveActions()[1].endTime, c.endTime, 1e-5f);
    }
}

// The whole life of a burst through the frame loop: each gem lands on the purse, plays its landing
// animation and leaves in the first update that sees it over. The landing (10 frames at 60 fps)
// starts in the update of frame F and first advances in F + 1; it is complete in F + 9, and the
// gem's update in F + 10 removes it.
TEST_F(FlyGoldTest, GemsLandOnThePurseAndRemoveThemselves) {
    const eng::Vec2 from(100, 100), to(600, 400);
    G_FlyGold::flyGolds_boom(m_layer, from, to, 4);
    std::vector<G_FlyGold*> gems = holdGems();
    ASSERT_EQ(gems.size(), 4u);

    std::vector<uint64_t> overAt(4, 0), goneAt(4, 0);
    const uint64_t start = frame();
    for (int f = 0; f < 120; ++f) {
        step();
        for (int i = 0; i < 4; ++i) {
            G_FlyGold* g = gems[i];
            if (!overAt[i] && g->isMoveOver()) {
                overAt[i] = frame();
                expectNear(g->getPosition(), to);
                EXPECT_EQ(dynamic_cast<eng::arm::Armature*>(g->getGem()->getDisplay())->animation()->current(),
                          "land");
                EXPECT_EQ(sounds(kOver), 0);
            }
            if (!goneAt[i] && !g->getParent()) goneAt[i] = frame();
        }
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(overAt[i], 0u);
        EXPECT_LE(overAt[i], start + 32);  // 0.6 s at most, plus the update that finds no waypoint
        EXPECT_EQ(goneAt[i], overAt[i] + 10);
        EXPECT_TRUE(gems[i]->getMoveActions().empty());
        EXPECT_EQ(gems[i]->refCount(), 1);  // nothing but our handle
    }
    EXPECT_EQ(m_layer->getChildrenCount(), 0);
    EXPECT_EQ(sounds(kOver), 1);  // only the gem tagged 1
    EXPECT_EQ(sounds(kAppear), 1);
    drop(gems);
}

TEST_F(FlyGoldTest, TheBurstSoundPlaysOncePerBurstAndALoneGemLandsSilently) {
    struct Case {
        int count;
        size_t gems;
        int landing;
    };
    const Case cases[] = {{1, 1, 0}, {2, 2, 1}, {0, 0, 0}, {-3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        passGuard();
        eng::Audio::shared()->clearRecord();
        G_FlyGold::flyGolds_boom(m_layer, eng::Vec2(512, 288), eng::Vec2(50, 50), c.count);
        EXPECT_EQ(m_layer->getChildrenCount(), static_cast<ssize_t>(c.gems));
        EXPECT_EQ(sounds(kAppear), 1);
        step(60);
        EXPECT_EQ(m_layer->getChildrenCount(), 0);
        EXPECT_EQ(sounds(kOver), c.landing);
    }
    passGuard();
    eng::Audio::shared()->clearRecord();
    G_FlyGold::flyGolds_boom(nullptr, eng::Vec2(0, 0), eng::Vec2(1, 1), 3);  // nowhere to put gems
    EXPECT_EQ(sounds(kAppear), 1);
}

TEST_F(FlyGoldTest, TheTrailStaysInWorldSpaceWhileTheGemMoves) {
    const eng::Vec2 from(200, 150);
    m_layer->setPosition(eng::Vec2(30, 20));  // the layer's own offset carries everything
    G_FlyGold::flyGolds_boom(m_layer, from, eng::Vec2(800, 500), 1);
    std::vector<G_FlyGold*> gems = holdGems();
    ASSERT_EQ(gems.size(), 1u);
    G_FlyGold* g = gems[0];
    eng::Streak* streak = streakOf(g);
    ASSERT_NE(streak, nullptr);
    EXPECT_FLOAT_EQ(streak->fade(), 0.2f);
    EXPECT_FLOAT_EQ(streak->minSeg(), 1.0f);
    EXPECT_FLOAT_EQ(streak->stroke(), 16.0f);
    EXPECT_EQ(streak->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(streak->getBlendFunc(), (eng::BlendFunc{eng::BlendFactor::One, eng::BlendFactor::One}));

    const eng::Vec2 holderWorld = g->getTrailHolder()->convertToWorldSpace(eng::Vec2(0, 0));
    for (int f = 0; f < 15; ++f) {
        step();
        SCOPED_TRACE(f);
        expectNear(g->getTrailHolder()->convertToWorldSpace(eng::Vec2(0, 0)), holderWorld);
        const eng::Vec2 gemWorld = g->convertToWorldSpace(eng::Vec2(0, 0));
        expectNear(streak->convertToWorldSpace(eng::Vec2(0, 0)), gemWorld);
        ASSERT_FALSE(streak->points().empty());
        expectNear(streak->points().back().world, gemWorld);  // sampled after this frame's move
    }
    EXPECT_GT(streak->points().size(), 3u);

    // A new start puts the trail back under the gem and forgets the old points.
    g->setStart(eng::Vec2(10, 10), 1.0f);
    EXPECT_TRUE(streak->points().empty());
    expectNear(g->getTrailHolder()->getPosition(), eng::Vec2(0, 0));
    expectNear(streak->getPosition(), eng::Vec2(0, 0));
    expectNear(g->getPosition(), eng::Vec2(10, 10));
    drop(gems);
}

// Gems whose figure or trail texture cannot be loaded still fly; a gem without a figure counts as
// landed and leaves on the update after it is over.
TEST_F(FlyGoldTest, MissingFigureOrTrailStillFliesAndLeaves) {
    eng::testing::TempDir dir;
    const std::string gemFile = std::string(TAZZLE_RES_DIR) + "/ani/gem_icon.ExportJson";
    struct Case {
        const char* what;
        bool texture;
        bool figure;
    };
    const Case cases[] = {{"no figure", true, false}, {"no trail", false, true}, {"neither", false, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = dir.path() + std::to_string(n++) + "/";
        ASSERT_TRUE(eng::Files::shared()->createDirectory(root));
        if (c.texture) {
            ASSERT_TRUE(eng::testing::writePng(root + "img/eff_move_light.png", 32, 32));
        }
        if (c.figure) {
            ASSERT_TRUE(eng::testing::writeFile(root + "ani/gem_icon.ExportJson",
                                                eng::Files::shared()->readText(gemFile)));
        }
        eng::Files::shared()->setResourceRoot(root);
        eng::arm::DataStore::shared()->clear();
        passGuard();
        eng::Audio::shared()->clearRecord();

        G_FlyGold::flyGolds_boom(m_layer, eng::Vec2(0, 0), eng::Vec2(300, 0), 2);
        std::vector<G_FlyGold*> gems = holdGems();
        ASSERT_EQ(gems.size(), 2u);
        EXPECT_EQ(gems[0]->getGem() != nullptr, c.figure);
        EXPECT_EQ(streakOf(gems[0]) != nullptr, c.texture);

        uint64_t overAt = 0, goneAt = 0;
        for (int f = 0; f < 80 && !goneAt; ++f) {
            step();
            if (!overAt && gems[1]->isMoveOver()) {
                overAt = frame();
                expectNear(gems[1]->getPosition(), eng::Vec2(300, 0));
            }
            if (!gems[1]->getParent()) goneAt = frame();
        }
        ASSERT_NE(overAt, 0u);
        EXPECT_EQ(goneAt, overAt + (c.figure ? 10 : 1));
        EXPECT_EQ(m_layer->getChildrenCount(), 0);
        EXPECT_EQ(sounds(kOver), 1);  // the gem tagged 1 still sounds its landing
        drop(gems);
    }
}
