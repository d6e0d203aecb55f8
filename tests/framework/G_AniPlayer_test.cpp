// The animation player: loading by stem for both back ends, the action naming rules, one-shot
// completion and auto-remove on the frames the engine's rules give, copies and failures.
#include "framework/G_AniPlayer.h"

#include <string>

#include "AnimStage.h"
#include "eng/arm/Armature.h"
#include "eng/db/Display.h"

using Y_Arcade::G_AniPlayer;

namespace {

// Fixtures: "order_arm" (type 0) lists attack (once, 12 f at 60 fps), idle (loop), die (once, 30 f).
// "prefix_db" (type 1, 24 fps) lists 002walk, 001stand (12 f), 003hit (6 f), extra.
constexpr const char* kArm = "order_arm";
constexpr const char* kDb = "prefix_db";

eng::arm::Animation* armAnim(G_AniPlayer* p) {
    auto* a = dynamic_cast<eng::arm::Armature*>(p->getDisplay());
    return a ? a->animation() : nullptr;
}
eng::db::DbAnimation* dbAnim(G_AniPlayer* p) {
    auto* d = dynamic_cast<eng::db::Display*>(p->getDisplay());
    return d ? d->animation() : nullptr;
}
// The animation the display is playing now, whatever the back end.
std::string playing(G_AniPlayer* p) {
    if (auto* a = armAnim(p)) return a->current();
    if (auto* d = dbAnim(p)) return d->lastName();
    return "<no display>";
}

}  // namespace

class AniPlayerTest : public AnimStage {};

TEST_F(AniPlayerTest, ActionNamesFollowEachBackEndsRule) {
    G_AniPlayer* arm = G_AniPlayer::create(kArm, G_AniPlayer::ANI_ARMATURE);
    G_AniPlayer* db = G_AniPlayer::create(kDb, G_AniPlayer::ANI_DRAGONBONES);
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(db, nullptr);

    struct Case {
        G_AniPlayer* player;
        int action;
        const char* name;
    };
    const Case cases[] = {
        {arm, 0, "attack"}, {arm, 1, "idle"},     {arm, 2, "die"},    {arm, 3, ""},      {arm, -1, ""},
        // by three-digit prefix i + 1, not by list position
        {db, 0, "001stand"}, {db, 1, "002walk"}, {db, 2, "003hit"}, {db, 3, ""},        {db, 4, ""},
        {db, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player->getAniName() + " action " + std::to_string(c.action));
        EXPECT_EQ(c.player->getActionName(c.action), c.name);
    }

    struct IndexCase {
        G_AniPlayer* player;
        const char* name;
        int index;
    };
    const IndexCase indices[] = {
        {arm, "", -1}, {arm, "idle", 1}, {arm, "Idle", -1}, {arm, "attack", 0},
        {db, "", -1},  {db, "003hit", 2}, {db, "003", -1},  {db, "extra", 3},
    };
    for (const IndexCase& c : indices) {
        SCOPED_TRACE(c.player->getAniName() + " name '" + c.name + "'");
        EXPECT_EQ(c.player->getActionIndex(c.name), c.index);
    }
}

TEST_F(AniPlayerTest, SetActionPlaysTheNamedAnimationOrKeepsTheCurrentOne) {
    G_AniPlayer* arm = G_AniPlayer::create(kArm, G_AniPlayer::ANI_ARMATURE);
    G_AniPlayer* db = G_AniPlayer::create(kDb, G_AniPlayer::ANI_DRAGONBONES);
    ASSERT_TRUE(arm && db);
    m_scene->addChild(arm);
    m_scene->addChild(db);

    // A fresh player already plays action 0 once.
    EXPECT_EQ(playing(arm), "attack");
    EXPECT_FALSE(armAnim(arm)->isLooping());
    EXPECT_EQ(playing(db), "001stand");
    EXPECT_EQ(dbAnim(db)->playTimes(), 1);
    EXPECT_EQ(arm->getCurActionIndex(), 0);
    EXPECT_FALSE(arm->isActionLoop());

    arm->setAction(1, false);
    EXPECT_EQ(playing(arm), "idle");
    EXPECT_FALSE(armAnim(arm)->isLooping());  // the loop flag, not the data's own, decides

    db->setAction(1, true);
    EXPECT_EQ(playing(db), "002walk");
    EXPECT_EQ(dbAnim(db)->playTimes(), 0);  // forever

    // Actions without an animation leave the display alone but are remembered.
    db->setAction(3, false);
    EXPECT_EQ(playing(db), "002walk");
    EXPECT_EQ(db->getCurActionIndex(), 3);
    arm->setAction(7, true);
    EXPECT_EQ(playing(arm), "idle");

    // A looping action never ends, and the player reports on what keeps running.
    step(200);
    EXPECT_FALSE(db->isActionOver());
    EXPECT_TRUE(arm->isActionOver());  // the one-shot idle played on; action 7 changed nothing
}

// Completion and auto-remove for both back ends. The play happens between frames N and N + 1, so
// the display first advances in N + 1 and reports complete in the internal advance of N + k, where
// k is the number of 0.02 s steps the clip needs. The player's update polls before the advances
// of its frame, so it sees the end and leaves its parent in N + k + 1.
TEST_F(AniPlayerTest, OneShotEndsAndAutoRemovesOnTheEngineFrame) {
    struct Case {
        int type;
        const char* stem;
        int action;
        float timeScale;
        int steps;  // k
    };
    const Case cases[] = {
        {G_AniPlayer::ANI_ARMATURE, kArm, 0, 1.0f, 10},    // 12 f at 60 fps = 0.2 s
        {G_AniPlayer::ANI_ARMATURE, kArm, 2, 1.0f, 25},    // 30 f = 0.5 s
        {G_AniPlayer::ANI_ARMATURE, kArm, 0, 2.0f, 5},     // twice the speed
        {G_AniPlayer::ANI_DRAGONBONES, kDb, 2, 1.0f, 13},  // 6 f at 24 fps = 0.25 s
        {G_AniPlayer::ANI_DRAGONBONES, kDb, 0, 2.0f, 13},  // 12 f at 24 fps, twice the speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " action " + std::to_string(c.action) + " scale " +
                     std::to_string(c.timeScale));
        G_AniPlayer* p = G_AniPlayer::create(c.stem, c.type);
        ASSERT_NE(p, nullptr);
        m_scene->addChild(p);
        if (c.action != 0) p->setAction(c.action, false);
        p->setTimeScale(c.timeScale);
        p->setAutoRemoveOnOver(true);
        p->retain();
        const uint64_t start = frame();

        step(c.steps - 1);
        EXPECT_FALSE(p->isActionOver());
        step();
        EXPECT_EQ(frame(), start + c.steps);
        EXPECT_TRUE(p->isActionOver());
        EXPECT_EQ(p->getParent(), m_scene);  // still there: the update ran before the advance
        step();
        EXPECT_EQ(p->getParent(), nullptr);
        EXPECT_FALSE(p->isUpdateScheduled());
        EXPECT_EQ(p->refCount(), 1);  // only our handle keeps it now
        p->release();
    }
}

TEST_F(AniPlayerTest, AutoRemoveNeverFiresForALoopOrWhenSwitchedOff) {
    G_AniPlayer* looping = G_AniPlayer::create(kDb, G_AniPlayer::ANI_DRAGONBONES);
    G_AniPlayer* off = G_AniPlayer::create(kArm, G_AniPlayer::ANI_ARMATURE);
    ASSERT_TRUE(looping && off);
    m_scene->addChild(looping);
    m_scene->addChild(off);
    looping->setAction(1, true);
    looping->setAutoRemoveOnOver(true);
    off->setAutoRemoveOnOver(true);
    off->setAutoRemoveOnOver(false);
    EXPECT_FALSE(off->isUpdateScheduled());

    step(300);
    EXPECT_EQ(looping->getParent(), m_scene);
    EXPECT_TRUE(off->isActionOver());
    EXPECT_EQ(off->getParent(), m_scene);
}

TEST_F(AniPlayerTest, MissingOrUnloadableResourcesGiveNull) {
    struct Case {
        const char* stem;
        int type;
    };
    const Case cases[] = {
        {"no_such_ani", G_AniPlayer::ANI_ARMATURE},
        {"broken", G_AniPlayer::ANI_ARMATURE},           // unparsable descriptor
        {kDb, G_AniPlayer::ANI_ARMATURE},                 // no ".ExportJson" for it
        {"no_such_ani", G_AniPlayer::ANI_DRAGONBONES},
        {"noatlas", G_AniPlayer::ANI_DRAGONBONES},        // skeleton without atlas
        {"noskeleton", G_AniPlayer::ANI_DRAGONBONES},     // atlas without skeleton
        {kArm, G_AniPlayer::ANI_DRAGONBONES},
        {kArm, G_AniPlayer::ANI_SPINE},                   // no loader
        {kDb, G_AniPlayer::ANI_SPINE},
        {kArm, 3},
        {kArm, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + " type " + std::to_string(c.type));
        EXPECT_EQ(G_AniPlayer::create(c.stem, c.type), nullptr);
    }
    step();  // nothing left over for the pool to trip on
}

TEST_F(AniPlayerTest, InitReplacesTheDisplayAndAFailedInitLeavesNone) {
    // A player kept as a member: constructed in place, initialised by stem.
    auto* p = new G_AniPlayer();
    ASSERT_TRUE(p->init());
    EXPECT_EQ(p->getAniType(), G_AniPlayer::ANI_NONE);
    EXPECT_TRUE(p->isActionOver());  // empty player: nothing runs
    EXPECT_EQ(p->getActionIndex("idle"), -1);

    ASSERT_TRUE(p->init(kArm, G_AniPlayer::ANI_ARMATURE));
    eng::Node* first = p->getDisplay();
    EXPECT_EQ(p->getChildrenCount(), 1);
    ASSERT_TRUE(p->init(kDb, G_AniPlayer::ANI_DRAGONBONES));
    EXPECT_NE(p->getDisplay(), first);
    EXPECT_EQ(p->getChildrenCount(), 1);
    EXPECT_EQ(p->getAniType(), G_AniPlayer::ANI_DRAGONBONES);
    EXPECT_EQ(p->getAniName(), kDb);
    EXPECT_EQ(playing(p), "001stand");

    EXPECT_FALSE(p->init("no_such_ani", G_AniPlayer::ANI_ARMATURE));
    EXPECT_EQ(p->getDisplay(), nullptr);
    EXPECT_EQ(p->getChildrenCount(), 0);
    EXPECT_TRUE(p->isActionOver());
    p->setAction(1, true);  // harmless without a display
    p->setTimeScale(2.0f);
    p->release();
}

TEST_F(AniPlayerTest, TintAndFadeCascadeToTheFigure) {
    for (int type : {G_AniPlayer::ANI_ARMATURE, G_AniPlayer::ANI_DRAGONBONES}) {
        G_AniPlayer* p = G_AniPlayer::create(type == 0 ? kArm : kDb, type);
        ASSERT_NE(p, nullptr);
        p->setOpacity(128);
        p->setColor(eng::Color3B(255, 0, 0));
        EXPECT_EQ(p->getDisplay()->getDisplayedOpacity(), 128);
        EXPECT_EQ(p->getDisplay()->getDisplayedColor(), eng::Color3B(255, 0, 0));
        // and on through the figure's own children
        EXPECT_TRUE(p->getDisplay()->isCascadeOpacityEnabled());
        EXPECT_TRUE(p->getDisplay()->isCascadeColorEnabled());
    }
}

TEST_F(AniPlayerTest, CopyHasItsOwnDisplayAndOneReferenceForTheCaller) {
    for (int type : {G_AniPlayer::ANI_ARMATURE, G_AniPlayer::ANI_DRAGONBONES}) {
        SCOPED_TRACE(type);
        G_AniPlayer* p = G_AniPlayer::create(type == 0 ? kArm : kDb, type);
        ASSERT_NE(p, nullptr);
        p->setAction(1, true);
        G_AniPlayer* c = p->copy();
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->getDisplay(), p->getDisplay());
        EXPECT_EQ(c->getDisplay()->getParent(), c);
        EXPECT_EQ(c->getAniName(), p->getAniName());
        EXPECT_EQ(c->getAniType(), type);
        EXPECT_EQ(playing(c), type == 0 ? "attack" : "001stand");  // action 0, once
        EXPECT_FALSE(c->isActionLoop());

        step();  // the pool drain must not take the caller's reference
        EXPECT_EQ(c->refCount(), 1);
        m_scene->addChild(c);
        c->release();  // the scene owns it now
        EXPECT_EQ(c->refCount(), 1);
    }
    auto* empty = new G_AniPlayer();
    ASSERT_TRUE(empty->init());
    EXPECT_EQ(empty->copy(), nullptr);
    empty->release();
}
