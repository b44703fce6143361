#include "model/WallBuilder.h"
#include "model/SkinOutline.h"
#include "skin/IniText.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

using namespace Qt::StringLiterals;

namespace {

using Sources = WallBuilder::Sources;

// Which of A, B, C, D each quarter of a shape comes from: top left, top right, bottom left,
// bottom right. Written out from the rule, not computed, so that a misread rule shows.
constexpr const char *QuarterSources[16] = {
    "AAAA", "BBAA", "ACAC", "BDAC", "AABB", "BBBB", "ACBD", "BDBD",
    "CACA", "DBCA", "CCCC", "DDCC", "CADB", "DBDB", "CCDD", "DDDD",
};

// A colour of its own for each quarter (0 top left, 1 top right, 2 bottom left, 3 bottom
// right) of each source (0 A to 3 D), and for the tiles that are no source.
QRgb quarterColor(int source, int quarter)
{
    return qRgb(20 + 50 * source, 20 + 50 * quarter, 200);
}
constexpr QRgb OtherTile = 0xff102030;

// The quarter that pixel (x, y) of a tile `side` square lies in, by the rule's halves.
int quarterAt(int x, int y, int side)
{
    return (y < side / 2 ? 0 : 2) + (x < side / 2 ? 0 : 1);
}

// A strip of `tiles` tiles `side` square, in which the tiles of `sources` are A to D, each
// quarter of its own colour, and every other tile is OtherTile.
QImage quarterStrip(int tiles, int side, const Sources &sources)
{
    QImage strip(tiles * side, side, QImage::Format_RGB32);
    for (int x = 0; x < strip.width(); ++x) {
        for (int y = 0; y < side; ++y) {
            const auto source = std::find(sources.begin(), sources.end(), x / side);
            strip.setPixel(x, y,
                           source == sources.end() ? OtherTile
                                                   : quarterColor(int(source - sources.begin()),
                                                                  quarterAt(x % side, y, side)));
        }
    }
    return strip;
}

QImage tileOf(const QImage &strip, int tile)
{
    const int side = strip.height();
    return strip.copy(tile * side, 0, side, side);
}

IniText textOf(const QList<QByteArray> &lines)
{
    return IniText(lines);
}

// "[SKIN]" and the keys of a skin whose walls were built from tiles 1 2 4 5 of a strip of
// 18 tiles: the twelve composed shapes at tiles 6 to 17.
QList<QByteArray> builtKeys()
{
    QList<QByteArray> lines{"[SKIN]", "Floor=0", "Goal=3", "Pack=0", "Pack_Goal=3", "Man=3"};
    int next = 6;
    for (int shape = 0; shape < 16; ++shape) {
        const auto source =
            std::find(WallBuilder::SourceShapes.begin(), WallBuilder::SourceShapes.end(), shape);
        const Sources sources{1, 2, 4, 5};
        const int tile = source == WallBuilder::SourceShapes.end()
                             ? next++
                             : sources[std::size_t(source - WallBuilder::SourceShapes.begin())];
        lines.append(WallBuilder::shapeKey(shape) + '=' + QByteArray::number(tile));
    }
    return lines;
}

std::optional<WallBuilder::Result> build(const QImage &strip, const Sources &sources,
                                         QByteArrayView transparent = {},
                                         const QList<QByteArray> &text = {"[SKIN]"},
                                         QString *error = nullptr)
{
    QString why;
    auto result = WallBuilder::build(strip, sources, transparent, textOf(text), &why);
    if (error)
        *error = why;
    else
        EXPECT_EQ(why, QString());
    return result;
}

} // namespace

// Every pixel of every shape comes from the quarter of the source that the rule names, at a
// tile size whose halves are equal and at one whose right and bottom halves are larger.
TEST(WallBuilder, EachQuarterComesFromTheSourceOfItsTwoSides)
{
    for (const int side : {8, 7}) {
        SCOPED_TRACE(side);
        const Sources sources{4, 1, 5, 2}; // not in the strip's order
        const QImage strip = quarterStrip(6, side, sources);
        const auto result = build(strip, sources);
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->inPlace);
        ASSERT_EQ(result->strip.size(), QSize(18 * side, side));
        int next = 6;
        for (int shape = 0; shape < 16; ++shape) {
            const int tile = result->shapeTiles[std::size_t(shape)];
            const bool source = shape % 5 == 0;
            EXPECT_EQ(tile, source ? sources[std::size_t(shape / 5)] : next++) << shape;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const int quarter = quarterAt(x, y, side);
                    const int from = QuarterSources[shape][quarter] - 'A';
                    ASSERT_EQ(result->strip.pixel(tile * side + x, y), quarterColor(from, quarter))
                        << "shape " << shape << " at " << x << "," << y;
                }
            }
        }
        for (const int tile : {0, 3})
            EXPECT_EQ(tileOf(result->strip, tile), tileOf(strip, tile)) << "other tiles stay";
    }
}

// A build over the tiles of an earlier one only where the keys can't be naming anything
// else; otherwise twelve tiles go behind the strip, which keeps every tile it had.
TEST(WallBuilder, RebuildsInPlaceOnlyOverTwelveTilesOfItsOwn)
{
    const Sources sources{1, 2, 4, 5};
    // builtKeys() with each "Key=value" replacing the key's line, or added, and each "Key"
    // removing it.
    auto with = [](const QList<QByteArray> &changes) {
        QList<QByteArray> lines = builtKeys();
        for (const QByteArray &change : changes) {
            const QByteArray key = change.split('=').first().trimmed().toLower();
            const auto at = std::find_if(lines.begin(), lines.end(), [&](const QByteArray &l) {
                return l.toLower().startsWith(key + '=');
            });
            if (!change.contains('='))
                lines.erase(at);
            else if (at != lines.end())
                *at = change;
            else
                lines.append(change);
        }
        return lines;
    };
    const struct
    {
        const char *why;
        QList<QByteArray> text;
        bool inPlace;
    } cases[] = {
        {"the keys of an earlier build", builtKeys(), true},
        {"a key in another letter case and with blanks", with({"wall_1 = 6"}), true},
        {"no wall keys", {"[SKIN]", "Floor=0"}, false},
        {"a key missing", with({"Wall_E"}), false},
        {"a key names a source", with({"Wall_1=4"}), false},
        {"two keys name one tile", with({"Wall_2=6"}), false},
        {"another role names one of them", with({"Wall_Top=9"}), false},
        {"the man's pose names one of them", with({"Push_Left_Goal=17"}), false},
        {"the one-key wall names one of them", with({"Wall=12"}), false},
        {"a tile outside the strip", with({"Wall_3=18"}), false},
        {"a value that is no number", with({"Wall_4=seven"}), false},
    };
    const QImage strip = quarterStrip(18, 6, sources);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const auto result = build(strip, sources, {}, c.text);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->inPlace, c.inPlace);
        const int tiles = result->strip.width() / 6;
        EXPECT_EQ(tiles, c.inPlace ? 18 : 30);
        const IniText text = textOf(c.text);
        int next = 18;
        for (int shape = 0; shape < 16; ++shape) {
            if (shape % 5 == 0)
                continue;
            const int tile = result->shapeTiles[std::size_t(shape)];
            EXPECT_EQ(tile, c.inPlace ? text.ReadInteger("SKIN", WallBuilder::shapeKey(shape), -1)
                                      : next++);
            EXPECT_EQ(result->strip.pixel(tile * 6, 0),
                      quarterColor(QuarterSources[shape][0] - 'A', 0));
        }
        const std::set<int> built(result->shapeTiles.begin(), result->shapeTiles.end());
        for (int tile = 0; tile < 18; ++tile) {
            if (!built.count(tile)) {
                EXPECT_EQ(tileOf(result->strip, tile), tileOf(strip, tile)) << tile;
            }
        }
    }
}

// A built tile is transparent as the tile of its bottom-left quarter is; every other
// character of the value stays, and the value gets one for each tile.
TEST(WallBuilder, TransparencyFollowsTheBottomLeftQuarter)
{
    const Sources sources{0, 1, 2, 3};
    const QImage strip = quarterStrip(5, 4, sources);
    const struct
    {
        QByteArray transparent;
        QByteArray expected;
    } cases[] = {
        // A and C transparent: the shapes without a wall below take their bottom left from
        // A or C.
        {"10101", "10101"
                  "111000111000"},
        {"1", "10000"
              "111000000000"},
        {"", "00000"
             "000000000000"},
        {"0x0x1"
         "1111111111111111",
         "0x0x1"
         "000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.transparent.constData());
        const auto result = build(strip, sources, c.transparent);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->transparent, c.expected);
    }
}

// A built tile is drawn transparent, leaving out its bottom-left colour, as the tile of its
// bottom-left quarter is: where the sources differ in either, the other quarters may not.
TEST(WallBuilder, WarnsWhenTheSourcesDisagreeOnTransparency)
{
    auto stripWithCorners = [](QRgb cornerOfD) {
        QImage strip(20, 4, QImage::Format_RGB32);
        strip.fill(0xff336699);
        strip.setPixel(12, 3, cornerOfD);
        return strip;
    };
    const QImage same = stripWithCorners(0xff336699);
    const QImage otherCorner = stripWithCorners(0xffff00ff);
    const QString notAll = u"The wall tiles 0, 1, 2 and 3 are not all transparent or all opaque: "
                           "each built wall takes its transparency from the tile of its "
                           "bottom-left quarter"_s;
    const QString otherColours =
        u"The wall tiles 0, 1, 2 and 3 are transparent with different colours, their bottom-left "
        "pixels: each built wall leaves out the colour of the tile of its bottom-left quarter, in "
        "all its quarters"_s;
    const QString otherCorners =
        u"The wall tiles 0, 1, 2 and 3 have different bottom-left pixels: made transparent, each "
        "built wall would leave out the colour of the tile of its bottom-left quarter, in all its "
        "quarters"_s;
    const struct
    {
        const QImage &strip;
        Sources sources;
        QByteArray transparent;
        QString warning;
    } cases[] = {
        {same, {0, 1, 2, 3}, "11110", {}},
        {same, {0, 1, 2, 3}, "", {}},
        {same, {0, 1, 2, 3}, "00001", {}},
        {same, {0, 1, 2, 3}, "1101", notAll},
        {same, {0, 1, 2, 3}, "0001", notAll},
        {same, {0, 0, 0, 0}, "1000", {}},
        {otherCorner, {0, 1, 2, 3}, "1111", otherColours},
        {otherCorner, {0, 1, 2, 3}, "", otherCorners},
        {otherCorner, {0, 1, 2, 4}, "", {}},
        {otherCorner, {0, 1, 2, 3}, "1110", notAll},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.transparent.constData());
        EXPECT_EQ(build(c.strip, c.sources, c.transparent)->warning, c.warning);
    }
}

TEST(WallBuilder, RefusesWhatItCanNotBuild)
{
    const struct
    {
        QImage strip;
        Sources sources;
        QList<QByteArray> text;
        QString error;
    } cases[] = {
        {quarterStrip(4, 8, {0, 1, 2, 3}),
         {0, 1, 2, 4},
         {"[SKIN]"},
         u"Tile 4 is not in the strip, whose tiles are 0 to 3"_s},
        {quarterStrip(4, 8, {0, 1, 2, 3}),
         {-1, 1, 2, 3},
         {"[SKIN]"},
         u"Tile -1 is not in the strip, whose tiles are 0 to 3"_s},
        {QImage(7, 8, QImage::Format_RGB32),
         {0, 0, 0, 0},
         {"[SKIN]"},
         u"The strip is 7 x 8 pixels: it holds no whole tile to build walls from"_s},
        {QImage(37, 8, QImage::Format_RGB32),
         {0, 1, 2, 3},
         {"[SKIN]"},
         u"The strip is 37 pixels wide, not a whole number of its 8-pixel tiles, so no tiles "
         "can be added behind it"_s},
        {QImage(16380, 10, QImage::Format_RGB32),
         {0, 1, 2, 3},
         {"[SKIN]"},
         u"12 more tiles would make the strip 16500 pixels wide, more than the 16384 that a "
         "skin's image may be"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        QString error;
        EXPECT_FALSE(build(c.strip, c.sources, {}, c.text, &error));
        EXPECT_EQ(error, c.error);
    }
    // A strip with a part of a tile at its end is rebuilt in place, where it keeps its width.
    QImage ragged(18 * 6 + 5, 6, QImage::Format_RGB32);
    ragged.fill(OtherTile);
    const auto result = build(ragged, {1, 2, 4, 5}, {}, builtKeys());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->inPlace);
    EXPECT_EQ(result->strip.size(), ragged.size());
}

TEST(WallBuilder, RecipeIsACommentLineOfSectionSkin)
{
    EXPECT_EQ(WallBuilder::recipeLine({0, 5, 10, 15}), "; walls built from tiles 0 5 10 15");
    const struct
    {
        QByteArray line;
        std::optional<Sources> recipe;
    } lines[] = {
        {"; walls built from tiles 0 5 10 15", Sources{0, 5, 10, 15}},
        {"  ;Walls Built From Tiles  3   3 7 12  ", Sources{3, 3, 7, 12}},
        {"; walls built from tiles 0 5 10", std::nullopt},
        {"; walls built from tiles 0 5 10 15 16", std::nullopt},
        {"; walls built from tiles 0 5 x 15", std::nullopt},
        {"; walls built from tiles 0 -5 10 15", std::nullopt},
        {"; walls built from tiles0 5 10 15", std::nullopt},
        {"walls built from tiles 0 5 10 15", std::nullopt},
        {"Wall=; walls built from tiles 0 5 10 15", std::nullopt},
    };
    for (const auto &l : lines)
        EXPECT_EQ(WallBuilder::readRecipe(l.line), l.recipe) << l.line.constData();

    const QList<QByteArray> text{"; walls built from tiles 1 1 1 1",
                                 "[DESCRIPTION]",
                                 "; walls built from tiles 2 2 2 2",
                                 "[SKIN]",
                                 "Floor=0",
                                 "; walls built from tiles 3 3 3 3",
                                 "; walls built from tiles 4 4 4 4",
                                 "[END]",
                                 "; walls built from tiles 5 5 5 5"};
    EXPECT_EQ(WallBuilder::recipeLineNumber(SkinOutline(text)), 6);
    EXPECT_EQ(WallBuilder::recipeLineNumber(SkinOutline(text.first(5))), 0);
}

// The sample board shows every wall shape, and a wall top.
TEST(WallBuilder, SampleLevelHasEveryShapeAndABlock)
{
    const Level level = WallBuilder::sampleLevel();
    std::set<int> shapes;
    bool block = false;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            if (!level.isWall({x, y}))
                continue;
            shapes.insert((level.isWall({x, y - 1}) ? 1 : 0) | (level.isWall({x + 1, y}) ? 2 : 0) |
                          (level.isWall({x, y + 1}) ? 4 : 0) | (level.isWall({x - 1, y}) ? 8 : 0));
            block = block || (level.isWall({x + 1, y}) && level.isWall({x, y + 1}) &&
                              level.isWall({x + 1, y + 1}));
        }
    }
    EXPECT_EQ(shapes.size(), 16u);
    EXPECT_TRUE(block);
    EXPECT_EQ(level.packCount(), 1);
}
