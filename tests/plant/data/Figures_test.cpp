// The shipped plant figures and level files, as the later screens need them: every figure loads
// and builds under its file stem with the animations and lengths the battle and screens play, the
// bonus game's rope is one chain ending in its tail bone, and every level file is playable.
#include "eng/db/DbArmature.h"
#include "eng/db/Display.h"
#include "eng/db/Factory.h"
#include "eng/host.h"
#include "framework/G_Tools.h"
#include "plant/lawn/LawnFixture.h"
#include "plant/data/FileData.h"
#include "plant/data/GameData.h"
#include "plant/data/ReadData.h"

namespace {

// Loads the shipped data through the same shared factory and ReadData singleton that the game code
// uses. Figures are asked for by file stem, and their animation names, lengths and bone positions
// are compared with literal values. Level files are read one after another into one shared map, so
// the level test has to empty that map around each read.
class FiguresTest : public planttest::LawnFixture {
protected:
    // Gives the part after the first slash. Without a slash find returns npos, and npos + 1 wraps
    // to 0, so the whole name comes back unchanged.
    static std::string stem(const std::string& name) { return name.substr(name.find('/') + 1); }
};

TEST_F(FiguresTest, EveryFigureBuildsWithTheAnimationsItIsPlayedWith) {
    struct Anim {
        const char* name;
        double seconds;   // 0: looping, any length
    };
    // ASSERT_NE returns from this lambda alone, so a missing figure is reported under its trace
    // and the calls after it still run.
    auto expect = [](const std::string& figure, std::vector<Anim> anims) {
        SCOPED_TRACE(figure);
        eng::db::Display* d = eng::db::Factory::shared()->buildDisplay(figure);
        ASSERT_NE(d, nullptr);
        for (const Anim& a : anims) {
            EXPECT_TRUE(d->animation()->has(a.name)) << a.name;
            // A length of 0 in the lists means that the name has to exist while its duration is
            // not compared.
            if (a.seconds > 0) {
                EXPECT_NEAR(d->animation()->duration(a.name), a.seconds, 1e-9) << a.name;
            }
        }
    };
    // Stands before the first build in this test, so it judges what was logged up to here and not
    // the builds below.
    EXPECT_FALSE(logged("db::Factory"));
    for (const std::string& n : GameData::figureNames()) ASSERT_NE(eng::db::Factory::shared()->buildDisplay(stem(n)), nullptr) << n;
    expect("jingjie", {{"newAnimation", 2.0}});
    expect("baozha", {{"baozha_02", 1.2}});
    expect("chanzi", {{"stand", 0}, {"play", 1.0}});
    expect("shengji01", {{"shengji01", 0.8}});
    expect("tx_yun", {{"tx_yun", 0}});
    expect("tx_sun", {{"stand", 0}});
    expect("guangxiao_ani", {{"01stand", 0}});
    expect("tip_ani", {{"tip_01", 0}});
    for (int p = 1; p <= 6; ++p)
        for (int g = 1; g <= 10; ++g)
            expect(Y_Arcade::G_Tools::makeStr("plant%02d_%02d", p, g), {{"stand01", 0}, {"attack01", 0.8}, {"die", 0.5}, {"appear", 0.5}});
    // Each figure is checked ten times, once per pair run1/die1 to run10/die10. The names are
    // pointers into temporary strings, which live until the whole expect call ends; storing the
    // list for later use would leave them dangling.
    for (int p : {1, 2, 3, 5, 6})
        for (int g = 1; g <= 10; ++g)
            expect(Y_Arcade::G_Tools::makeStr("plant%02d_zidan", p),
                   {{Y_Arcade::G_Tools::makeStr("run%d", g).c_str(), 0}, {Y_Arcade::G_Tools::makeStr("die%d", g).c_str(), 0.3}});
    for (int t = 1; t <= 6; ++t)
        expect(Y_Arcade::G_Tools::makeStr("zombies%02d", t), {{"run01", 0}, {"attack01", 1.0}, {"die", 1.0}, {"stand01", 0}});
    expect("ui_flower1", {{"stand", 0}});
    expect("ui_flower2", {{"stand", 0}});
    for (int k = 1; k <= 3; ++k)
        expect(Y_Arcade::G_Tools::makeStr("hvq_zombies%02d", k), {{"stand", 0}, {"hit", 0.4}, {"fly", 0}, {"die", 0.6}});
}

TEST_F(FiguresTest, TheRopeIsOneChainEndingInItsTailBone) {
    eng::db::Display* rope = eng::db::Factory::shared()->buildDisplay("hvq_line");
    ASSERT_NE(rope, nullptr);
    eng::db::DbBone* tail = rope->armature()->bone("boneTail");
    ASSERT_NE(tail, nullptr);
    int links = 0;
    for (eng::db::DbBone* b = tail->parentBone(); b; b = b->parentBone()) ++links;
    EXPECT_EQ(links, 14);   // line_113 up to line_100
    EXPECT_EQ(rope->armature()->bone("line_100")->parentBone(), nullptr);
    EXPECT_NEAR(tail->globalPosition().x, 0, 1e-4);
    EXPECT_NEAR(tail->globalPosition().y, -300, 1e-4);
    // Swinging the top of the rope moves its tail.
    rope->armature()->bone("line_100")->setOffsetRotation(0.5f);
    // No update runs between the turn and this reading, so the position has to follow the offset
    // at once. A straight 300-unit rope turned by 0.5 rad about its top moves 300 * sin 0.5, about
    // 144, sideways; abs accepts either direction.
    EXPECT_GT(std::abs(tail->globalPosition().x), 100);
    eng::db::Display* z = eng::db::Factory::shared()->buildDisplay("hvq_zombies02");
    ASSERT_NE(z->armature()->bone("body2"), nullptr);
    EXPECT_NEAR(z->armature()->bone("body2")->globalPosition().y, 40, 1e-4);
}

TEST_F(FiguresTest, EveryShippedLevelIsPlayable) {
    // Indexed by level number from 1, so entry 0 is a filler. With won = 0 the first level is read
    // and compared with expected[1], which is 4.
    const size_t expected[31] = {0,  4,  4,  5,  7,  7,  11, 15, 15, 16, 21, 27, 27, 34, 34, 34,
                                 48, 49, 49, 57, 57, 66, 76, 76, 76, 77, 87, 87, 87, 87, 87};
    ReadData* rd = ReadData::getInstance();
    for (int won = 0; won < 30; ++won) {
        SCOPED_TRACE(won + 1);
        // The map belongs to a singleton. Without the clear, entries of the level before could be
        // counted with this one.
        rd->getZombiesDataMap().clear();
        FileData::getInstance()->m_passLevel = won;
        ASSERT_TRUE(rd->readandCreat(ReadData::levelPath(won)));
        for (rapidjson::SizeType i = 0; i < rd->Size(); ++i) EXPECT_TRUE((*rd)[i].IsObject());
        rd->readZombiesLevelData();
        EXPECT_EQ(rd->getZombiesDataMap().size(), expected[won + 1]);
    }
    // Leaves the shared map empty for whichever test runs next.
    rd->getZombiesDataMap().clear();
}

}  // namespace
