#include "SkinFixtures.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int N = Tarn_Skin::NoTile;

// The poses of one side (floor or goal): up, right, down, left, each standing then
// pushing, and then direction none standing.
using Poses = std::array<int, 9>;

Poses posesOf(const Tarn_Skin &skin, int onGoal)
{
    Poses poses{};
    for (int d = 0; d < 4; ++d) {
        poses[static_cast<std::size_t>(2 * d)] = skin.manPoseTileIndex(onGoal, d, 0);
        poses[static_cast<std::size_t>(2 * d + 1)] = skin.manPoseTileIndex(onGoal, d, 1);
    }
    poses[8] = skin.manPoseTileIndex(onGoal, Tarn_Skin::NoDirection, 0);
    return poses;
}

std::unique_ptr<Tarn_Skin> skinWith(const QList<QByteArray> &changes)
{
    return loadSkin(makeSkin(skinText(changes), makeStripBmp(6, 4)));
}

} // namespace

TEST(TileRoles, ManPosesFollowTheirDefaults)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> changes;
        Poses floor;
        Poses goal;
    };
    const Case cases[] = {
        {"Man alone", {}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"four directions, no Man",
         {"-Man", "Man_Up=0", "Man_Right=1", "Man_Down=2", "Man_Left=3"},
         {0, 0, 1, 1, 2, 2, 3, 3, N},
         {0, 0, 1, 1, 2, 2, 3, 3, N}},
        {"Man_Goal and Man_Left_Goal",
         {"Man_Goal=2", "Man_Left_Goal=3"},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {2, 2, 2, 2, 2, 2, 3, 3, 2}},
        {"then Push_Left_Goal",
         {"Man_Goal=2", "Man_Left_Goal=3", "Push_Left_Goal=0"},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {2, 2, 2, 2, 2, 2, 3, 0, 2}},
        {"Man_Up not numeric takes Man",
         {"Man_Up=abc"},
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"a push is copied to the goal",
         {"Man=2", "Push_Right=3"},
         {2, 2, 2, 3, 2, 2, 2, 2, 2},
         {2, 2, 2, 3, 2, 2, 2, 2, 2}},
        {"Man_Goal overrides the copied pushes",
         {"Man_Goal=4", "Push_Up=3"},
         {1, 3, 1, 1, 1, 1, 1, 1, 1},
         {4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"out-of-range Man becomes 0 for every pose",
         {"Man=9"},
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const auto skin = skinWith(c.changes);
        EXPECT_EQ(posesOf(*skin, 0), c.floor) << c.name;
        EXPECT_EQ(posesOf(*skin, 1), c.goal) << c.name;
        EXPECT_FALSE(skin->GetMessages().contains(u"There are no valid Man image(s)"_s)) << c.name;
    }
}

TEST(TileRoles, CellsPacksWallsAndTheWallTop)
{
    const auto defaults = skinWith({});
    EXPECT_EQ(defaults->cellTileIndex(0), 0);
    EXPECT_EQ(defaults->cellTileIndex(1), 1);
    EXPECT_EQ(defaults->outsideTileIndex(), 0) << "Outside defaults to the floor";
    EXPECT_EQ(defaults->packTileIndex(0), 2);
    EXPECT_EQ(defaults->packTileIndex(1), 3);
    EXPECT_EQ(defaults->wallTopTileIndex(), N);
    EXPECT_EQ(defaults->wallTopX(), 0);

    const auto set = skinWith(
        {"Outside=5", "Wall=5", "Wall_3=9", "Wall_Top=4", "Wall_Top_X=-5", "Wall_Top_Y=abc"});
    EXPECT_EQ(set->GetMessages(), QStringList()) << "no Wall_%X key is read when Wall is set";
    EXPECT_EQ(set->outsideTileIndex(), 5);
    for (int shape = 0; shape < 16; ++shape)
        EXPECT_EQ(set->wallTileIndex(shape), 5);
    EXPECT_EQ(set->wallTopTileIndex(), 4);
    EXPECT_EQ(set->wallTopX(), -5) << "offsets are not range-checked";
    EXPECT_EQ(set->wallTopY(), 0);

    const auto textWall = skinWith({"Wall=abc", "Floor=abc"});
    EXPECT_EQ(textWall->GetMessages(), QStringList{u"Value of Floor is out of range"_s});
    EXPECT_EQ(textWall->cellTileIndex(0), 0);
    EXPECT_EQ(textWall->wallTileIndex(9), 0) << "Wall with no number is 0, silently";

    const auto missing = skinWith({"-Floor", "-Wall"});
    EXPECT_EQ(missing->cellTileIndex(0), N) << "a missing required key leaves no tile";
    EXPECT_EQ(missing->wallTileIndex(11), N);
    EXPECT_EQ(missing->GetCellTile(0), nullptr);
}
