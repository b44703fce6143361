#include "model/StripEditor.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = 4;

// A colour of its own for every pixel of every tile: the tile in red, the pixel in green and
// blue.
QRgb pixelColor(int tile, int x, int y)
{
    return qRgb(10 + 10 * tile, 10 * x, 10 * y);
}

QImage stripOf(int tiles, int side = Side,
               const std::function<QRgb(int, int, int)> &color = pixelColor)
{
    QImage strip(tiles * side, side, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < side; ++y)
            strip.setPixel(x, y, color(x / side, x % side, y));
    }
    return strip;
}

QImage tileOf(const QImage &strip, int tile)
{
    return strip.copy(tile * strip.height(), 0, strip.height(), strip.height());
}

// A picture of tiles that no tile of the strip has: its own colour in blue.
QImage picture(int tiles, int side = Side)
{
    return stripOf(tiles, side, [](int tile, int x, int y) { return qRgb(x, y, 200 + tile); });
}

using Edit = std::function<std::optional<StripEditor::Result>(const QImage &, QString *)>;

} // namespace

// Each tile of the result is an old tile, as its origin says, or the next new picture; the
// origins are written out from the rules.
TEST(StripEditor, RearrangesWholeTilesAsTheOriginSays)
{
    const QImage strip = stripOf(6);
    const QImage added = picture(2);
    const struct
    {
        const char *name;
        Edit edit;
        QList<int> origin;
    } cases[] = {
        {"move forward",
         [](const QImage &s, QString *e) { return StripEditor::move(s, 1, 4, e); },
         {0, 2, 3, 4, 1, 5}},
        {"move back",
         [](const QImage &s, QString *e) { return StripEditor::move(s, 5, 0, e); },
         {5, 0, 1, 2, 3, 4}},
        {"move in place",
         [](const QImage &s, QString *e) { return StripEditor::move(s, 3, 3, e); },
         {0, 1, 2, 3, 4, 5}},
        {"insert in the middle",
         [&](const QImage &s, QString *e) { return StripEditor::insert(s, 2, added, e); },
         {0, 1, -1, -1, 2, 3, 4, 5}},
        {"insert first",
         [&](const QImage &s, QString *e) { return StripEditor::insert(s, 0, added, e); },
         {-1, -1, 0, 1, 2, 3, 4, 5}},
        {"insert behind the last",
         [&](const QImage &s, QString *e) { return StripEditor::insert(s, 6, added, e); },
         {0, 1, 2, 3, 4, 5, -1, -1}},
        {"delete",
         [](const QImage &s, QString *e) { return StripEditor::remove(s, 2, e); },
         {0, 1, 3, 4, 5}},
        {"delete the last",
         [](const QImage &s, QString *e) { return StripEditor::remove(s, 5, e); },
         {0, 1, 2, 3, 4}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const auto result = c.edit(strip, &error);
        ASSERT_TRUE(result) << error.toStdString();
        EXPECT_EQ(result->origin, c.origin);
        ASSERT_EQ(result->strip.size(), QSize(int(c.origin.size()) * Side, Side));
        int next = 0;
        for (int tile = 0; tile < c.origin.size(); ++tile) {
            const QImage expected =
                c.origin[tile] >= 0 ? tileOf(strip, c.origin[tile]) : tileOf(added, next++);
            EXPECT_EQ(tileOf(result->strip, tile), expected) << "tile " << tile;
        }
    }
}

TEST(StripEditor, ReplaceDrawsOneTileAnew)
{
    const QImage strip = stripOf(3);
    const auto result = StripEditor::replace(strip, 1, picture(1), nullptr);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->origin, (QList<int>{0, 1, 2}));
    EXPECT_EQ(tileOf(result->strip, 0), tileOf(strip, 0));
    EXPECT_EQ(tileOf(result->strip, 1), picture(1));
    EXPECT_EQ(tileOf(result->strip, 2), tileOf(strip, 2));
}

// Pixel x of a tile at the new size shows pixel x * old / new of the same tile, written out
// here for each size: no pixel of a neighbour comes in at any edge.
TEST(StripEditor, ResizeResamplesEachTileByItself)
{
    const struct
    {
        int from;
        int to;
        QList<int> sourcePixel; // for each new pixel, the old one, across and down alike
    } cases[] = {
        {4, 8, {0, 0, 1, 1, 2, 2, 3, 3}}, {4, 2, {0, 2}},       {4, 3, {0, 1, 2}},
        {3, 5, {0, 0, 1, 1, 2}},          {4, 4, {0, 1, 2, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        const auto result = StripEditor::resize(stripOf(3, c.from), c.to, nullptr);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->origin, (QList<int>{0, 1, 2}));
        ASSERT_EQ(result->strip.size(), QSize(3 * c.to, c.to));
        for (int tile = 0; tile < 3; ++tile) {
            for (int x = 0; x < c.to; ++x) {
                for (int y = 0; y < c.to; ++y)
                    ASSERT_EQ(result->strip.pixel(tile * c.to + x, y),
                              pixelColor(tile, c.sourcePixel[x], c.sourcePixel[y]))
                        << "tile " << tile << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(StripEditor, RefusesWhatIsNoTileOfTheStrip)
{
    const QImage strip = stripOf(3);
    QImage ragged = stripOf(3).copy(0, 0, 3 * Side + 1, Side);
    const struct
    {
        const char *name;
        Edit edit;
        QString error;
    } cases[] = {
        {"move from outside",
         [](const QImage &s, QString *e) { return StripEditor::move(s, 3, 0, e); },
         u"Tile 3 is not in the strip, whose tiles are 0 to 2"_s},
        {"move to outside",
         [](const QImage &s, QString *e) { return StripEditor::move(s, 0, -1, e); },
         u"Tile -1 is not in the strip, whose tiles are 0 to 2"_s},
        {"insert past the end",
         [](const QImage &s, QString *e) { return StripEditor::insert(s, 4, picture(1), e); },
         u"Tiles can go in before tile 0 to 3 (3 is behind the last tile), not before 4"_s},
        {"insert of another height",
         [](const QImage &s, QString *e) {
             return StripEditor::insert(s, 0, picture(1, Side * 2), e);
         },
         u"The picture is 8 pixels high, and the strip's tiles are 4"_s},
        {"insert of part of a tile",
         [](const QImage &s, QString *e) {
             return StripEditor::insert(s, 0, picture(2).copy(0, 0, Side + 2, Side), e);
         },
         u"The picture is 6 pixels wide, not a whole number of the strip's 4-pixel tiles"_s},
        {"insert past the widest image",
         [](const QImage &s, QString *e) { return StripEditor::insert(s, 0, picture(4094), e); },
         u"4097 tiles of 4 pixels would make the strip 16388 pixels wide, more than the 16384 "
         "that a skin's image may be"_s},
        {"delete outside", [](const QImage &s, QString *e) { return StripEditor::remove(s, 7, e); },
         u"Tile 7 is not in the strip, whose tiles are 0 to 2"_s},
        {"delete the only tile",
         [](const QImage &, QString *e) { return StripEditor::remove(stripOf(1), 0, e); },
         u"Tile 0 is the strip's only tile"_s},
        {"replace outside",
         [](const QImage &s, QString *e) { return StripEditor::replace(s, 3, picture(1), e); },
         u"Tile 3 is not in the strip, whose tiles are 0 to 2"_s},
        {"replace with a picture of two tiles",
         [](const QImage &s, QString *e) { return StripEditor::replace(s, 0, picture(2), e); },
         u"A picture of 8 x 4 pixels is no tile of the strip, whose tiles are 4 x 4"_s},
        {"resize to nothing",
         [](const QImage &s, QString *e) { return StripEditor::resize(s, 0, e); },
         u"Tiles of 0 pixels have no pixel"_s},
        {"resize past the widest image",
         [](const QImage &s, QString *e) { return StripEditor::resize(s, 5462, e); },
         u"3 tiles of 5462 pixels would make the strip 16386 pixels wide, more than the 16384 "
         "that a skin's image may be"_s},
        {"move in a strip of part of a tile",
         [&](const QImage &, QString *e) { return StripEditor::move(ragged, 0, 1, e); },
         u"The strip is 13 pixels wide, not a whole number of its 4-pixel tiles, so its tiles "
         "can't be rearranged"_s},
        {"resize a strip without a whole tile",
         [](const QImage &, QString *e) {
             return StripEditor::resize(QImage(3, 4, QImage::Format_RGB32), 8, e);
         },
         u"The strip is 3 x 4 pixels: it holds no whole tile"_s},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(c.edit(strip, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    // A tile of a strip that is not whole tiles can still be drawn anew.
    const auto replaced = StripEditor::replace(ragged, 2, picture(1), nullptr);
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->strip.width(), 3 * Side + 1);
}

TEST(StripEditor, ScalesAPictureToWholeTiles)
{
    const struct
    {
        QSize picture;
        QSize scaled;
    } cases[] = {
        {{8, 8}, {4, 4}}, {{16, 8}, {8, 4}}, {{2, 2}, {4, 4}}, {{20, 8}, {12, 4}}, {{3, 8}, {4, 4}},
    };
    for (const auto &c : cases) {
        QImage source(c.picture, QImage::Format_RGB32);
        source.fill(Qt::red);
        EXPECT_EQ(StripEditor::scaledToTiles(source, Side).size(), c.scaled)
            << c.picture.width() << " x " << c.picture.height();
    }
    // Nearest neighbour: a pixel-art tile of 2 x 2 becomes blocks of 2 x 2.
    const QImage scaled = StripEditor::scaledToTiles(picture(1, 2), Side);
    EXPECT_EQ(scaled.pixel(1, 1), picture(1, 2).pixel(0, 0));
    EXPECT_EQ(scaled.pixel(3, 2), picture(1, 2).pixel(1, 1));
}

TEST(StripEditor, SplitsIntoTilesNamedInTheStripsOrder)
{
    const QImage strip = stripOf(3);
    const auto tiles = StripEditor::tiles(strip, nullptr);
    ASSERT_TRUE(tiles);
    ASSERT_EQ(tiles->size(), 3);
    for (int tile = 0; tile < 3; ++tile)
        EXPECT_EQ(tiles->at(tile), tileOf(strip, tile));
    QString error;
    EXPECT_FALSE(StripEditor::tiles(QImage(3, 4, QImage::Format_RGB32), &error));
    EXPECT_EQ(error, u"The strip is 3 x 4 pixels: it holds no whole tile"_s);
    const struct
    {
        int tile;
        int count;
        QString name;
    } names[] = {{0, 3, u"tile-00.png"_s},
                 {9, 20, u"tile-09.png"_s},
                 {99, 100, u"tile-99.png"_s},
                 {7, 101, u"tile-007.png"_s},
                 {100, 101, u"tile-100.png"_s}};
    for (const auto &n : names)
        EXPECT_EQ(StripEditor::tileFileName(n.tile, n.count), n.name);
}
