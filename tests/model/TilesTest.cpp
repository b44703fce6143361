#include "SkinFixtures.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <climits>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<Tarn_Skin> stripSkin(int tiles, int side, const QList<QByteArray> &changes = {})
{
    return loadSkin(makeSkin(skinText(changes), makeStripBmp(tiles, side)));
}

} // namespace

TEST(Tiles, LoadCutsTheStripIntoExactSquares)
{
    const auto skin = stripSkin(3, 32, {"Pack_Goal=2", "Transparent=010"});
    const QImage strip = skin->GetImage(0)->image();
    EXPECT_EQ(skin->tileSize(), 32);
    EXPECT_EQ(skin->builtTileCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const Bitmap *tile = skin->tile(i);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->image(), strip.copy(i * 32, 0, 32, 32)) << i;
        EXPECT_EQ(tile->transparentColor(), strip.pixel(i * 32, 31)) << i;
        EXPECT_EQ(tile->transparentColor(), cornerColor(i)) << i;
        EXPECT_EQ(tile->transparent(), i == 1) << i;
    }
    EXPECT_EQ(skin->tile(3), nullptr);
    EXPECT_EQ(skin->tile(-1), nullptr);
}

TEST(Tiles, RebuildsAtOtherSizesWithScaledWallTop)
{
    struct Case
    {
        int size;
        const char *x;
        int scaledX;
    };
    const Case cases[] = {{64, "6", 12}, {16, "-5", -2}, {48, "7", 10}, {32, "7", 7}};
    for (const Case &c : cases) {
        auto skin = stripSkin(4, 32, {"Wall_Top_X=" + QByteArray(c.x), "Wall_Top_Y=3"});
        skin->BuildTiles(c.size, false);
        EXPECT_EQ(skin->tileSize(), c.size);
        EXPECT_EQ(skin->tile(2)->width(), c.size);
        EXPECT_EQ(skin->tile(2)->height(), c.size);
        EXPECT_EQ(skin->scaledWallTopX(), c.scaledX) << c.size;
        EXPECT_EQ(skin->scaledWallTopY(), 3 * c.size / 32) << c.size;
        EXPECT_EQ(skin->tile(2)->image().pixel(c.size / 2, c.size / 2), tileColor(2));
    }
}

TEST(Tiles, BlendMixesEveryPixelButTheTransparentColour)
{
    const QRgb key = qRgb(255, 0, 255);
    QImage front(2, 1, QImage::Format_RGB32);
    front.setPixel(0, 0, key);
    front.setPixel(1, 0, qRgb(200, 100, 0));
    Bitmap frontBitmap(front);
    frontBitmap.setTransparent(true);
    frontBitmap.setTransparentColor(key);
    QImage back(2, 1, QImage::Format_RGB32);
    back.fill(qRgb(0, 100, 200));
    struct Case
    {
        int weight;
        QRgb mixed;
    };
    const Case cases[] = {{8, qRgb(100, 100, 100)}, {5, qRgb(137, 100, 62)},
                          {0, qRgb(200, 100, 0)},   {16, qRgb(0, 100, 200)},
                          {40, qRgb(0, 100, 200)},  {-3, qRgb(200, 100, 0)}};
    for (const Case &c : cases) {
        const Bitmap blended = Tarn_Skin::BlendTile(frontBitmap, Bitmap(back), c.weight);
        EXPECT_EQ(blended.image().pixel(1, 0), c.mixed) << c.weight;
        EXPECT_EQ(blended.image().pixel(0, 0), key) << c.weight;
        EXPECT_TRUE(blended.transparent());
        EXPECT_EQ(blended.transparentColor(), key);
    }
}

TEST(Tiles, BlendedTilesAreBuiltOnlyWithAWeight)
{
    auto skin = stripSkin(4, 8);
    EXPECT_EQ(skin->blendedTile(0), nullptr);
    EXPECT_EQ(skin->lastDirection(), Tarn_Skin::Right);

    skin->BuildBlendedTiles(8);
    for (int k = 0; k < Tarn_Skin::BlendedCount; ++k)
        EXPECT_NE(skin->blendedTile(k), nullptr) << k;
    EXPECT_EQ(skin->lastDirection(), Tarn_Skin::NoDirection);
    const QRgb man = tileColor(1), floor = tileColor(0);
    const QRgb expected = qRgb((qRed(man) + qRed(floor)) / 2, (qGreen(man) + qGreen(floor)) / 2,
                               (qBlue(man) + qBlue(floor)) / 2);
    EXPECT_EQ(skin->blendedTile(0)->image().pixel(4, 4), expected);

    skin->BuildTiles(16, true);
    EXPECT_EQ(skin->builtTileCount(), 4 + Tarn_Skin::BlendedCount);
    EXPECT_EQ(skin->tile(4)->width(), 16);

    skin->BuildBlendedTiles(0);
    EXPECT_EQ(skin->blendedTile(0), nullptr);

    auto wide = loadSkin(makeSkin(skinText({}), makeStripBmp(55, 2)), {});
    wide->BuildBlendedTiles(4);
    wide->BuildTiles(2, true);
    EXPECT_EQ(wide->builtTileCount(), 55) << "no room for the blended tiles";
}

TEST(Tiles, ManLookupFallsBackToTheLastDirection)
{
    auto skin = stripSkin(6, 4, {"-Man", "Man_Up=2", "Man_Right=3", "Man_Down=4", "Man_Left=5"});
    EXPECT_EQ(skin->GetManTile(0, Tarn_Skin::NoDirection, 0), skin->tile(3));
    EXPECT_EQ(skin->lastDirection(), Tarn_Skin::Right);
    EXPECT_EQ(skin->GetManTile(0, Tarn_Skin::Up, 0), skin->tile(2));
    EXPECT_EQ(skin->lastDirection(), Tarn_Skin::Up);
    EXPECT_EQ(skin->GetManTile(0, Tarn_Skin::NoDirection, 0), skin->tile(2));
    EXPECT_EQ(skin->GetManTile(1, Tarn_Skin::Left, 1), skin->tile(5));
    EXPECT_EQ(skin->GetManTile(2, 0, 0), nullptr);
    EXPECT_EQ(skin->GetManTile(0, 7, 0), nullptr);
}

TEST(Tiles, DrawManDrawsTheCellFirstOnlyUnderATransparentMan)
{
    for (const bool transparent : {false, true}) {
        auto skin = stripSkin(4, 8, {"Transparent="_ba + (transparent ? "0100" : "0000")});
        QImage canvas(8, 8, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        skin->DrawMan(painter, 0, 0, 0, Tarn_Skin::NoDirection);
        painter.end();
        EXPECT_EQ(canvas.pixel(4, 4), tileColor(1));
        EXPECT_EQ(canvas.pixel(0, 7), transparent ? cornerColor(0) : cornerColor(1))
            << "the man's transparent colour shows the floor";
    }
}

TEST(Tiles, LookupsGiveNothingForPosesWithoutTiles)
{
    auto skin = stripSkin(4, 8, {"-Man", "-Floor", "-Pack"});
    EXPECT_EQ(skin->GetManTile(0, Tarn_Skin::Up, 0), nullptr);
    EXPECT_EQ(skin->GetCellTile(0), nullptr);
    EXPECT_EQ(skin->GetPackTile(0), nullptr);
    EXPECT_EQ(skin->GetCellTile(5), nullptr);
    QImage canvas(8, 8, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    skin->DrawMan(painter, 0, 0, 0, Tarn_Skin::Up);
    painter.end();
    EXPECT_EQ(canvas.pixel(4, 4), qRgb(255, 255, 255));
    skin->BuildBlendedTiles(8);
    EXPECT_EQ(skin->blendedTile(0), nullptr);
    EXPECT_EQ(skin->blendedTile(2), nullptr);
    EXPECT_NE(skin->blendedTile(3), nullptr) << "the goal and the pack on it are there";
    skin->BuildTiles(8, true);
    EXPECT_EQ(skin->builtTileCount(), 4) << "not all blended tiles: the strip's tiles only";
}

TEST(Tiles, EveryLookupFindsNoTileForAnArgumentOutOfRange)
{
    // Every tile, pose and flag of this skin is set, so that a lookup which masked or clamped
    // an argument would find one.
    constexpr int Max = Tarn_Skin::MaxTiles;
    auto skin = stripSkin(Max, 2, {"Transparent="_ba + QByteArray(Max, '1')});
    skin->BuildBlendedTiles(8);
    Tarn_Skin &s = *skin;
    auto isTile = [](int index) {
        return index != Tarn_Skin::NoTile;
    };
    struct Case
    {
        const char *lookup;
        std::function<bool(int)> found;
        int end;
    };
    const Case cases[] = {
        {"GetCellTile", [&](int a) { return s.GetCellTile(a) != nullptr; }, 2},
        {"GetPackTile", [&](int a) { return s.GetPackTile(a) != nullptr; }, 2},
        {"GetManTile onGoal", [&](int a) { return s.GetManTile(a, 0, 0) != nullptr; }, 2},
        {"GetManTile direction", [&](int a) { return s.GetManTile(0, a, 0) != nullptr; },
         Tarn_Skin::DirectionCount},
        {"GetManTile pushing", [&](int a) { return s.GetManTile(0, 0, a) != nullptr; }, 2},
        {"tile", [&](int a) { return s.tile(a) != nullptr; }, Max},
        {"blendedTile", [&](int a) { return s.blendedTile(a) != nullptr; },
         Tarn_Skin::BlendedCount},
        {"tileTransparent", [&](int a) { return s.tileTransparent(a); }, Max},
        {"cellTileIndex", [&](int a) { return isTile(s.cellTileIndex(a)); }, 2},
        {"packTileIndex", [&](int a) { return isTile(s.packTileIndex(a)); }, 2},
        {"manPoseTileIndex onGoal", [&](int a) { return isTile(s.manPoseTileIndex(a, 0, 0)); }, 2},
        {"manPoseTileIndex direction", [&](int a) { return isTile(s.manPoseTileIndex(0, a, 0)); },
         Tarn_Skin::DirectionCount},
        {"manPoseTileIndex pushing", [&](int a) { return isTile(s.manPoseTileIndex(0, 0, a)); }, 2},
        {"wallTileIndex", [&](int a) { return isTile(s.wallTileIndex(a)); }, 16},
    };
    for (const Case &c : cases) {
        for (const int inside : {0, c.end - 1})
            EXPECT_TRUE(c.found(inside)) << c.lookup << "(" << inside << ")";
        for (const int outside : {-1, c.end, INT_MIN, INT_MAX}) {
            const int direction = s.lastDirection();
            EXPECT_FALSE(c.found(outside)) << c.lookup << "(" << outside << ")";
            EXPECT_EQ(s.lastDirection(), direction) << c.lookup << "(" << outside << ")";
        }
    }
}

TEST(Tiles, FuzzedSkinWithSomeBlendedTiles)
{
    // Found by the fuzzer: its first byte chose the blend weight.
    const QByteArray input = readTestData(u"fuzz/skin-some-blended-tiles.bin"_s);
    Tarn_Skin skin(input.sliced(1), {}, u"fuzz.skn"_s, input[0] % 20 - 2);
    skin.BuildTiles(7, true);
    EXPECT_EQ(skin.builtTileCount(), std::min(skin.tileCount(), Tarn_Skin::MaxTiles));
}
