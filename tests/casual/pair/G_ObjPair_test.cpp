// One pair tile: its answers through idle, reshuffle, match and vanish; the touch square; looks and
// award mark; its skin figure and kind bones when the figures exist; and its lifetime.
#include "casual/CasualWorldEnv.h"
#include "casual/pair/G_ObjPair.h"
#include "eng/arm/Armature.h"
#include "eng/arm/Bone.h"

using Y_Arcade::G_ObjPair;

namespace {

// A skin armature with the four tile actions and two kind bones of 33 displays each.
std::string skinArmature(const std::string& name) {
    std::string displays;
    // Display n stands for kind n, so 33 displays cover kinds 0 to 32 and the index a bone reports
    // is the kind the body shows. The boxes are all alike, so only the index tells the kinds
    // apart.
    for (int k = 0; k < 33; ++k) displays += std::string(k ? "," : "") + "{\"box\": [-30, -30, 60, 60]}";
    std::string bone = "\"displays\": [" + displays + "], \"display\": 0";
    // The list order follows the action numbers the tests compare: 0 idle, 1 select, 2 vanish, 3
    // hint. Vanish is the one action without a loop, so it can end and let the tile be over; its
    // 18 frames at 60 fps last 0.3 s.
    return "{\"format\": \"eng.armature/1\", \"armatures\": [{\"name\": \"" + name + "\", \"fps\": 60, \"bones\": [" +
           "{\"name\": \"icon0\", " + bone + "}, {\"name\": \"icon1\", " + bone + "}], \"animations\": [" +
           "{\"name\": \"idle\", \"frames\": 30, \"loop\": true}, {\"name\": \"select\", \"frames\": 30, \"loop\": true}," +
           "{\"name\": \"vanish\", \"frames\": 18}, {\"name\": \"hint\", \"frames\": 30, \"loop\": true}]}]}";
}

// One step advances 0.02 s, so the 0.4 s reshuffle takes 20 steps. Without addFigures a tile has
// no body, and its state is tested alone.
class PairTile : public casualtest::WorldEnv {
protected:
    // Row and column are set before reset, as the draw order comes from them: row 2, column 3
    // gives 3 + 2 * 100 = 203. The tick set here keeps a plain pointer, so a tile made this way
    // must outlive the steps that follow.
    G_ObjPair* makeTile(int row = 2, int col = 3) {
        G_ObjPair* t = G_ObjPair::create();
        t->m_row = row;
        t->m_col = col;
        scene->addChild(t);
        // The board calls the tile's update every frame.
        tick = [t](float dt) { t->update(dt); };
        return t;
    }
    // Skin 0 is pair_fruit and skin 1 is pair_candy. In pair_pro, the award mark, action 0 is gold
    // and action 1 is time.
    void addFigures() {
        addText("ani/pair_fruit.ExportJson", skinArmature("pair_fruit"));
        addText("ani/pair_candy.ExportJson", skinArmature("pair_candy"));
        addText("ani/pair_pro.ExportJson",
                "{\"format\": \"eng.armature/1\", \"armatures\": [{\"name\": \"pair_pro\", \"fps\": 60, \"bones\": [],"
                "\"animations\": [{\"name\": \"gold\", \"frames\": 30}, {\"name\": \"time\", \"frames\": 30, \"loop\": true}]}]}");
    }
    // Null when the tile shows no figure. bone() below uses the result unchecked, so it needs a
    // loaded skin and a bone of that name.
    static eng::arm::Armature* body(G_ObjPair* t) { return dynamic_cast<eng::arm::Armature*>(t->m_tile.getDisplay()); }
    static int bone(G_ObjPair* t, const char* name) { return body(t)->bone(name)->displayIndex(); }
};

TEST_F(PairTile, AnswersThroughIdleReshuffleMatchAndVanish) {
    G_ObjPair* t = makeTile();
    t->reset(0, 3);
    EXPECT_TRUE(t->isReady());
    EXPECT_FALSE(t->isEmpty());
    EXPECT_FALSE(t->isOver());
    EXPECT_EQ(t->m_index, 3);
    EXPECT_EQ(t->m_award, -1);
    EXPECT_EQ(t->getLocalZOrder(), 3 + 2 * 100);

    t->setChange(5);
    EXPECT_FALSE(t->isReady()) << "a reshuffling tile is not ready";
    EXPECT_FALSE(t->isEmpty()) << "nor empty";
    // 19 steps make 0.38 s, just short of the 0.4 s reshuffle; the 20th ends it.
    step(19);
    EXPECT_FALSE(t->isReady());
    step(1);
    EXPECT_TRUE(t->isReady()) << "ready again 0.4 s later";
    EXPECT_EQ(t->m_index, 5);
    EXPECT_FLOAT_EQ(t->getScale(), 1.0f);

    t->setAward(1);
    EXPECT_EQ(t->m_award, 1);
    t->setPaired();
    EXPECT_FALSE(t->isReady());
    // A matched tile counts as empty at once, so routes may cross it, but it is over only when its
    // vanish has ended.
    EXPECT_TRUE(t->isEmpty());
    EXPECT_FALSE(t->isOver());
    EXPECT_EQ(t->m_tile.getCurActionIndex(), 2);
    step(1);   // no figure: the vanish is over at once
    EXPECT_TRUE(t->isOver());
    EXPECT_TRUE(t->isEmpty());
    EXPECT_FALSE(t->m_paired);
}

TEST_F(PairTile, TouchSquareIsOpen) {
    G_ObjPair* t = makeTile();
    t->setPosition(100, 50);
    struct P {
        float x, y;
        bool in;
    };
    // The square reaches 36 to each side of the centre, edges excluded: around (100, 50), x runs
    // between 64 and 136 and y between 14 and 86.
    const P points[] = {{100, 50, true},   {64.1f, 50, true}, {64, 50, false},    {135.9f, 50, true},
                        {136, 50, false},  {100, 14, false},  {100, 14.1f, true}, {100, 86, false},
                        {135.9f, 85.9f, true}};
    for (const P& p : points) EXPECT_EQ(t->isTouched(eng::Vec2(p.x, p.y)), p.in) << p.x << "," << p.y;
}

TEST_F(PairTile, LooksAndAwardMark) {
    addFigures();
    G_ObjPair* t = makeTile(1, 4);
    ASSERT_NE(t->m_awardMark, nullptr);
    t->reset(0, 0);
    EXPECT_FALSE(t->m_awardMark->isVisible());
    t->setAward(1);
    EXPECT_TRUE(t->m_awardMark->isVisible());
    EXPECT_EQ(t->m_awardMark->getCurActionIndex(), 1);

    t->setSelected(true);
    EXPECT_EQ(t->m_tile.getCurActionIndex(), 1);
    EXPECT_EQ(t->getLocalZOrder(), 4 + 100 + 10000) << "a selected tile draws above the others";
    EXPECT_EQ(t->m_awardMark->getPosition(), eng::Vec2(20, -10));
    t->setIndex(6);
    EXPECT_EQ(t->m_tile.getCurActionIndex(), 1) << "a new kind keeps the current look";
    EXPECT_EQ(t->m_awardMark->getPosition(), eng::Vec2(20, -10));
    t->setSelected(false);
    EXPECT_EQ(t->getLocalZOrder(), 104);
    // The mark sits 6 lower on an idle tile than on a selected one, so deselecting has to move it
    // back as well as restore the draw order.
    EXPECT_EQ(t->m_awardMark->getPosition(), eng::Vec2(20, -16));
    t->setTipShow(true);
    EXPECT_EQ(t->m_tile.getCurActionIndex(), 3);
    EXPECT_EQ(t->getLocalZOrder(), 10104);

    t->setPaired();
    EXPECT_FALSE(t->m_awardMark->isVisible());
    // A negative award is stored as -1, the same value reset leaves for no award.
    t->setAward(-3);
    EXPECT_EQ(t->m_award, -1);
}

TEST_F(PairTile, SkinFigureAndKindBones) {
    addFigures();
    G_ObjPair* t = makeTile();
    t->reset(0, 7);
    ASSERT_NE(body(t), nullptr);
    EXPECT_EQ(t->m_tile.getAniName(), "pair_fruit");
    EXPECT_EQ(bone(t, "icon0"), 7);
    EXPECT_EQ(bone(t, "icon1"), 7);

    // Comparing the node itself shows whether a figure was loaded again: a new kind in the same
    // skin only switches the bones' displays.
    eng::Node* figure = t->m_tile.getDisplay();
    t->reset(0, 7);
    EXPECT_EQ(t->m_tile.getDisplay(), figure) << "the same skin and kind reload nothing";
    t->reset(0, 2);
    EXPECT_EQ(t->m_tile.getDisplay(), figure);
    EXPECT_EQ(bone(t, "icon0"), 2);

    // A new skin starts at kind 0 whatever the old kind was, here 2, so the kind has to be set
    // after the type.
    t->setType(1);
    EXPECT_EQ(t->m_tile.getAniName(), "pair_candy");
    EXPECT_EQ(t->m_index, 0);
    eng::arm::Armature* candy = body(t);
    candy->bone("icon0")->changeDisplay(9, true);   // marks whether setIndex(0) touches the bones
    t->setIndex(0);
    EXPECT_EQ(bone(t, "icon0"), 9) << "setIndex(0) after a new skin does nothing";
    t->setIndex(4);
    EXPECT_EQ(bone(t, "icon0"), 4);
    EXPECT_EQ(bone(t, "icon1"), 4);

    // With no figure for skin 2 there are no bones to switch, yet setIndex must still store the
    // kind.
    t->setType(2);
    EXPECT_EQ(t->m_tile.getDisplay(), nullptr) << "an unknown skin shows no body";
    t->setIndex(5);
    EXPECT_EQ(t->m_index, 5);
}

TEST_F(PairTile, PairedTileStaysUntilItsVanishEnds) {
    addFigures();
    G_ObjPair* t = makeTile();
    t->reset(0, 1);
    step(1);
    t->setPaired();
    int frames = 0;
    // The vanish takes 0.3 / 0.02 = 15 steps. The limit of 60 keeps one that never ends from
    // hanging the test; the isOver check after the loop then fails.
    while (!t->isOver() && frames < 60) {
        EXPECT_TRUE(t->isEmpty());
        step();
        ++frames;
    }
    EXPECT_TRUE(t->isOver());
    EXPECT_GE(frames, 15) << "the 18-frame vanish at 60 fps";
    EXPECT_LE(frames, 17);
}

// A reshuffle cut short (the screen left mid-way) must not land on the next deal.
TEST_F(PairTile, ResetStopsAReshuffleInFlight) {
    G_ObjPair* t = makeTile();
    t->reset(0, 1);
    t->setChange(9);
    step(5);
    EXPECT_LT(t->getScale(), 1.0f);
    t->reset(0, 2);
    EXPECT_FLOAT_EQ(t->getScale(), 1.0f);
    EXPECT_TRUE(t->isReady());
    // 30 steps are 0.6 s, past the moment the stopped reshuffle would have ended and left kind 9
    // on the tile.
    step(30);
    EXPECT_EQ(t->m_index, 2);
    EXPECT_FLOAT_EQ(t->getScale(), 1.0f);
    EXPECT_TRUE(t->isReady());
}

// The body lives inside the tile: the tile's parents can free it without freeing the body on
// their own, and the tile can change parents.
TEST_F(PairTile, BodyLivesAndDiesWithItsTile) {
    addFigures();
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer);
    // Made without makeTile: this tile is freed before the last steps, and a tick would still call
    // its update.
    G_ObjPair* t = G_ObjPair::create();
    layer->addChild(t);
    t->reset(1, 3);
    EXPECT_EQ(t->m_tile.getParent(), t);
    // Leaving the layer drops the layer's reference. This one keeps the tile alive until the scene
    // holds it, and release then leaves the scene as the only owner.
    t->retain();
    t->removeFromParent();
    scene->addChild(t);
    t->release();
    step(2);
    EXPECT_EQ(t->m_tile.getParent(), t);
    EXPECT_EQ(t->m_tile.getAniName(), "pair_candy");
    t->removeFromParent();   // the last reference: the tile and its body go together
    layer->removeFromParent();
    step(2);
}

}  // namespace
