#include "DocumentLook.h"

#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "skin/Bitmap.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = 8;

// The skin's text, with what a wall build must leave alone: a comment before the first
// section, blanks, letter case, a trailing blank, a comment in the section.
const QList<QByteArray> Opened{
    "; my wood skin", "[SKIN]",         "Image_File=art.bmp", "Floor = 0",
    "goal=1",         "Pack=2   ",      "Pack_Goal=3",        "Man=1",
    "Wall=3",         "Wall_0=0 ; old", "Wall_5 = 5",         "Transparent=01",
    "  ; a note",     "[DESCRIPTION]",  "Title=Wood",         "Copyright=Nobody",
};

// Its text once the walls are built from tiles 4 5 6 7 of an 8-tile strip: the one-key
// wall and the strip's key gone, Wall_5 as it was, the others behind the section's last key.
const QList<QByteArray> Built{"; my wood skin",
                              "[SKIN]",
                              "Floor = 0",
                              "goal=1",
                              "Pack=2   ",
                              "Pack_Goal=3",
                              "Man=1",
                              "; walls built from tiles 4 5 6 7",
                              "Wall_0=4",
                              "Wall_5 = 5",
                              "Transparent=01000000000000000000",
                              "Wall_1=8",
                              "Wall_2=9",
                              "Wall_3=10",
                              "Wall_4=11",
                              "Wall_6=12",
                              "Wall_7=13",
                              "Wall_8=14",
                              "Wall_9=15",
                              "Wall_A=6",
                              "Wall_B=16",
                              "Wall_C=17",
                              "Wall_D=18",
                              "Wall_E=19",
                              "Wall_F=7",
                              "  ; a note",
                              "[DESCRIPTION]",
                              "Title=Wood",
                              "Copyright=Nobody"};

QImage solid(QRgb color)
{
    QImage tile(Side, Side, QImage::Format_RGB32);
    tile.fill(color);
    return tile;
}

class Walls : public ::testing::Test
{
protected:
    void SetUp() override { open(makeStripBmp(8, Side)); }

    void open(const QByteArray &strip, const QList<QByteArray> &text = Opened)
    {
        writeFile(path(u"art.bmp"_s), strip);
        writeFile(path(u"Wood.skn"_s), makeSkin(text));
        ASSERT_EQ(document.OpenSkin(path(u"Wood.skn"_s)), QString());
    }

    QString build(const WallBuilder::Sources &sources)
    {
        return document.BuildWalls(SkinDocument::wallTiles(sources));
    }

    QRgb pixel(int tile, int x, int y) const
    {
        return document.slot(SkinDocument::Strip).Bitmap->image().pixel(tile * Side + x, y);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    SkinDocument document;
};

} // namespace

TEST_F(Walls, BuildWritesTheWallKeysAndEmbedsTheStrip)
{
    QString warning;
    ASSERT_EQ(document.BuildWalls(SkinDocument::wallTiles({4, 5, 6, 7}), &warning), QString());
    EXPECT_EQ(document.lines(), textOf(Built));
    EXPECT_TRUE(
        warning.startsWith(u"The wall tiles 4, 5, 6 and 7 have different bottom-left pixels"_s))
        << "each tile of the strip has a bottom-left pixel of its own";
    const Image_t &strip = document.slot(SkinDocument::Strip);
    EXPECT_EQ(document.slotText(SkinDocument::Strip), u"[IMBEDDED]"_s);
    EXPECT_EQ(strip.FileName, QString());
    EXPECT_EQ(strip.TileCount, 20);
    ASSERT_EQ(strip.Bitmap->image().size(), QSize(20 * Side, Side));
    for (int tile = 0; tile < 8; ++tile)
        EXPECT_EQ(pixel(tile, 3, 3), tileColor(tile)) << "the strip's own tiles stay";
    // Wall_1, a wall below one above: its top half from B, its bottom half from A.
    EXPECT_EQ(pixel(8, 1, 1), tileColor(5));
    EXPECT_EQ(pixel(8, 6, 1), tileColor(5));
    EXPECT_EQ(pixel(8, 1, 6), tileColor(4));
    EXPECT_EQ(pixel(8, 0, Side - 1), cornerColor(4));
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(document.wallRecipe(), (WallBuilder::Sources{4, 5, 6, 7}));
    EXPECT_EQ(readFile(path(u"art.bmp"_s)), makeStripBmp(8, Side)) << "the file is never changed";

    // What a save writes reads back as the same skin, which the game reads without a word.
    const QImage built = strip.Bitmap->image();
    ASSERT_EQ(document.SaveSkin(document.fileName()), QString());
    SkinDocument reopened;
    ASSERT_EQ(reopened.OpenSkin(path(u"Wood.skn"_s)), QString());
    EXPECT_EQ(reopened.lines(), textOf(Built));
    EXPECT_EQ(reopened.slot(SkinDocument::Strip).Bitmap->image(), built);
    EXPECT_EQ(reopened.analysis().model()->GetMessages(), QStringList());
}

// A second build goes over the tiles of the first; each build is one step, which undo takes
// back whole: the text, the strip's picture, its file and its state.
TEST_F(Walls, RebuildGoesInPlaceAndEachBuildIsOneStep)
{
    const StripLook opened = stripLookOf(document);
    ASSERT_EQ(build({4, 5, 6, 7}), QString());
    const StripLook first = stripLookOf(document);
    ASSERT_EQ(build({4, 5, 7, 6}), QString());
    const StripLook second = stripLookOf(document);

    QStringList expected = textOf(Built);
    expected.replace(expected.indexOf(u"; walls built from tiles 4 5 6 7"_s),
                     u"; walls built from tiles 4 5 7 6"_s);
    expected.replace(expected.indexOf(u"Wall_A=6"_s), u"Wall_A=7"_s);
    expected.replace(expected.indexOf(u"Wall_F=7"_s), u"Wall_F=6"_s);
    EXPECT_EQ(second.lines, expected);
    EXPECT_EQ(second.tileCount, 20) << "no tiles added";
    EXPECT_EQ(pixel(9, 6, 1), tileColor(7)) << "Wall_2 takes its right half from C";

    QUndoStack &history = document.undoStack();
    EXPECT_EQ(history.count(), 2);
    history.undo();
    EXPECT_EQ(stripLookOf(document), first);
    history.undo();
    EXPECT_EQ(stripLookOf(document), opened);
    EXPECT_EQ(document.slot(SkinDocument::Strip).FileName, u"art.bmp"_s);
    history.redo();
    history.redo();
    EXPECT_EQ(stripLookOf(document), second);

    ASSERT_EQ(build({4, 5, 7, 6}), QString());
    EXPECT_EQ(history.count(), 2) << "a build that changes nothing is no step";
}

// Pictures chosen from files become tiles behind the strip, each once, in the same step.
TEST_F(Walls, PicturesGoBehindTheStripInTheSameStep)
{
    const StripLook opened = stripLookOf(document);
    SkinDocument::WallTiles tiles = SkinDocument::wallTiles({0, 1, 0, 0});
    tiles[0].picture = solid(0xff112233);
    tiles[2].picture = solid(0xff445566);
    tiles[3].picture = solid(0xff112233);
    ASSERT_EQ(document.BuildWalls(tiles), QString());
    EXPECT_EQ(document.wallRecipe(), (WallBuilder::Sources{8, 1, 9, 8}));
    EXPECT_EQ(document.slot(SkinDocument::Strip).TileCount, 22);
    EXPECT_EQ(pixel(8, 2, 2), 0xff112233u);
    EXPECT_EQ(pixel(9, 2, 2), 0xff445566u);
    EXPECT_EQ(document.ReadSkinKey(u"SKIN"_s, u"Transparent"_s), u"0100000000000111000000"_s)
        << "the built tiles whose bottom-left quarter comes from tile 1 are transparent";
    document.undoStack().undo();
    EXPECT_EQ(stripLookOf(document), opened);
}

TEST_F(Walls, WhatCanNotBeBuiltChangesNothing)
{
    SkinDocument::WallTiles wrongSize = SkinDocument::wallTiles({0, 1, 2, 3});
    wrongSize[1].picture = QImage(Side, Side + 1, QImage::Format_RGB32);
    const struct
    {
        SkinDocument::WallTiles tiles;
        QString error;
    } cases[] = {
        {SkinDocument::wallTiles({0, 1, 2, 8}),
         u"Tile 8 is not in the strip, whose tiles are 0 to 7"_s},
        {wrongSize, u"A picture of 8 x 9 pixels is no tile of the strip, whose tiles are 8 x 8"_s},
    };
    const StripLook opened = stripLookOf(document);
    for (const auto &c : cases) {
        EXPECT_EQ(document.BuildWalls(c.tiles), c.error);
        EXPECT_EQ(stripLookOf(document), opened);
        EXPECT_EQ(document.undoStack().count(), 0);
    }
    document.New();
    EXPECT_EQ(build({0, 1, 2, 3}), u"The skin has no tile strip to build the walls in"_s);
}

// The strip follows the file it came from; when the file's new picture changes a tile that
// the walls are built from, or the number of tiles, the document says that a rebuild is due.
TEST_F(Walls, AReloadedStripTellsWhenItsWallSourcesChanged)
{
    QSignalSpy due(&document, &SkinDocument::wallSourcesChanged);
    QSignalSpy reloaded(&document, &SkinDocument::slotChanged);
    ASSERT_EQ(build({4, 5, 6, 7}), QString());
    ASSERT_EQ(document.ExportImage(SkinDocument::Strip, path(u"walls.bmp"_s)), QString());
    const QImage exported = document.slot(SkinDocument::Strip).Bitmap->image();
    auto paint = [&](int tile, QRgb color) {
        QImage picture = exported;
        for (int x = 0; x < Side; ++x)
            picture.setPixel(tile * Side + x, 2, color);
        reloaded.clear();
        writeFile(path(u"walls.bmp"_s), Bitmap(picture).toBmp());
        return waitFor([&] { return !reloaded.isEmpty(); });
    };
    ASSERT_TRUE(paint(3, 0xff00ff00)) << "a tile that no wall is built from";
    EXPECT_EQ(due.count(), 0);
    ASSERT_TRUE(paint(6, 0xff00ff00));
    EXPECT_EQ(due.count(), 1);
    ASSERT_EQ(build({4, 5, 6, 7}), QString());
    EXPECT_EQ(pixel(9, 7, 2), 0xff00ff00u) << "Wall_2 takes its right half from C";

    // The file's picture without the walls takes the place of the embedded strip.
    due.clear();
    writeFile(path(u"walls.bmp"_s), makeStripBmp(8, Side));
    ASSERT_TRUE(waitFor([&] { return document.slot(SkinDocument::Strip).TileCount == 8; }));
    EXPECT_EQ(due.count(), 1) << "the built tiles are gone";
}
