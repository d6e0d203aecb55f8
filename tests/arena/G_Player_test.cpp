// Teams, map colours and the die record of the player base.
#include <gtest/gtest.h>

#include "arena/G_Player.h"

namespace {

struct Player : Y_Arcade::G_Player {
    explicit Player(int id, int team) {
        setId(id);
        setTeam(team);
    }
};

TEST(G_Player, TeamsAndMapColours) {
    struct Case {
        // Two players of team -1 are not teammates, while two of team 5 are, although 5 has no
        // colour of its own and gets the same colours as -1.
        int team, otherTeam;
        bool same;
        int heroColour, rivalColour;
    } cases[] = {
        {-1, -1, false, 0x00FF00, 0xFFFF00}, {0, 0, true, 0xFF0000, 0xFF0000}, {0, 1, false, 0xFF0000, 0xFF0000},
        {1, 1, true, 0xFFFF00, 0xFFFF00},    {2, 2, true, 0x29A1E3, 0x29A1E3}, {5, 5, true, 0x00FF00, 0xFFFF00},
    };
    for (const Case& c : cases) {
        Player hero(0, c.team), rival(3, c.otherTeam);
        EXPECT_EQ(hero.isSameTeam(&rival), c.same) << c.team << " vs " << c.otherTeam;
        EXPECT_EQ(hero.getSmallMapColor(), c.heroColour) << c.team;
        // Shares the hero's team, because the colour depends on a player's own team; the first
        // rival serves only the teammate check.
        Player rival2(4, c.team);
        EXPECT_EQ(rival2.getSmallMapColor(), c.rivalColour) << c.team;
    }
    EXPECT_TRUE(Player(0, -1).isHero());
    EXPECT_FALSE(Player(1, -1).isHero());
    // Team -1 means no team, so even its own holder does not match it.
    EXPECT_FALSE(Player(0, -1).isTeam(-1));
}

TEST(G_Player, SetDieOverwritesAnEarlierDeath) {
    Player p(2, -1);
    EXPECT_TRUE(p.canBeKilled());
    // Only the addresses matter, as two distinct layer pointers to compare; they are not nodes and
    // must not be dereferenced.
    int layerA = 0, layerB = 0;
    p.setDie(3, reinterpret_cast<eng::Node*>(&layerA), 1.0f);
    EXPECT_TRUE(p.isDie());
    EXPECT_FALSE(p.canBeKilled());
    p.setDie(5, reinterpret_cast<eng::Node*>(&layerB), 2.0f);
    EXPECT_EQ(p.getDieState(), Y_Arcade::G_Player::DIE_DYING);
    EXPECT_FLOAT_EQ(p.getDieTime(), 5);
    EXPECT_EQ(p.getDieLayer(), reinterpret_cast<eng::Node*>(&layerB));
    EXPECT_FLOAT_EQ(p.getDieAngle(), 2.0f);
}

}  // namespace
