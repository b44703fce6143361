#include "DocumentLook.h"

#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "model/Tarn_Skin.h"
#include "skin/Bitmap.h"
#include "support/FullDisk.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = 8;
constexpr int Tiles = 9;

// A skin of 9 tiles, each of its own colour (makeStripBmp), whose text has what a strip
// edit must rewrite and what it must leave alone: letter case and blanks around values, a
// "+" sign, values that are no tile (a comment after it, letters, a tile past the strip),
// a "Transparent" value one character short, the wall top's offsets, comments, and a Floor
// key in a section that is not SKIN. Tile 0 stays where it is in every edit below, so the
// role that the tile past the strip leaves at tile 0 keeps its picture too; tile 8 is unused.
const QList<QByteArray> Opened{
    "; tiles of wood",
    "[SKIN]",
    "Image_File=art.bmp",
    "Floor = 0",
    "goal=1",
    "Pack=2   ",
    "Pack_Goal=3",
    "Man=4",
    "Man_Up=5 ; up",
    "Push_Up=abc",
    "Man_Left=+5",
    "Wall=6",
    "Wall_Top=7",
    "Outside=12",
    "Wall_Top_X=-5",
    "Wall_Top_Y=7",
    "Transparent = 0100101",
    "  ; a note",
    "[DESCRIPTION]",
    "Title=Wood",
    "Copyright=Nobody",
    "[OTHER]",
    "Floor=3",
};

// The opened text with the strip embedded, its key gone, and `changes` made: each line that
// begins as the first of a pair becomes the second.
QStringList edited(const QList<std::pair<QByteArray, QByteArray>> &changes)
{
    QList<QByteArray> lines = Opened;
    lines.removeAll("Image_File=art.bmp");
    for (const auto &[from, to] : changes) {
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QByteArray &l) { return l.startsWith(from); });
        EXPECT_NE(line, lines.end()) << from.toStdString();
        if (line != lines.end())
            *line = to;
    }
    return textOf(lines);
}

// What the game draws for a role: its tile's picture and whether it is transparent.
struct Picture
{
    QImage image;
    bool transparent = false;
    bool operator==(const Picture &) const = default;
};

void PrintTo(const Picture &picture, std::ostream *os)
{
    *os << picture.image.width() << "x" << picture.image.height() << " "
        << (picture.image.isNull() ? 0u : picture.image.pixel(1, 1))
        << (picture.transparent ? " transparent" : "");
}

// The picture of every role of the skin as the model resolves it, the poses of the man
// each by itself.
std::map<std::string, Picture> rolePictures(const SkinDocument &document)
{
    const Tarn_Skin &skin = *document.analysis().model();
    std::map<std::string, Picture> roles;
    auto add = [&](const std::string &role, int tile) {
        const Bitmap *bitmap = skin.tile(tile);
        roles[role] = bitmap ? Picture{bitmap->image().convertToFormat(QImage::Format_RGB32),
                                       skin.tileTransparent(tile)}
                             : Picture{};
    };
    for (const int onGoal : {0, 1}) {
        add("cell " + std::to_string(onGoal), skin.cellTileIndex(onGoal));
        add("pack " + std::to_string(onGoal), skin.packTileIndex(onGoal));
        for (int direction = 0; direction < Tarn_Skin::DirectionCount; ++direction) {
            for (const int pushing : {0, 1})
                add("man " + std::to_string(onGoal) + std::to_string(direction) +
                        std::to_string(pushing),
                    skin.manPoseTileIndex(onGoal, direction, pushing));
        }
    }
    for (int shape = 0; shape < 16; ++shape)
        add("wall " + std::to_string(shape), skin.wallTileIndex(shape));
    add("wall top", skin.wallTopTileIndex());
    add("outside", skin.outsideTileIndex());
    return roles;
}

QImage solid(QRgb color, int tiles = 1)
{
    QImage picture(tiles * Side, Side, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

using Command = std::function<QString(SkinDocument &)>;

class Strip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(path(u"art.bmp"_s), makeStripBmp(Tiles, Side));
        writeFile(path(u"Wood.skn"_s), makeSkin(Opened));
        ASSERT_EQ(document.OpenSkin(path(u"Wood.skn"_s)), QString());
    }

    QImage tile(int tile) const
    {
        return document.slot(SkinDocument::Strip)
            .Bitmap->image()
            .copy(tile * Side, 0, Side, Side)
            .convertToFormat(QImage::Format_RGB32);
    }

    // Runs the command and checks what every command leaves: one step, which undo takes back
    // whole and redo makes again; a strip that is embedded and read back as it is from a
    // save; the strip's file as it was.
    void runAsOneStep(const Command &command)
    {
        const StripLook opened = stripLookOf(document);
        ASSERT_EQ(command(document), QString());
        const StripLook done = stripLookOf(document);
        EXPECT_EQ(done.strip, u"[IMBEDDED]"_s);
        EXPECT_TRUE(done.changed);
        EXPECT_EQ(readFile(path(u"art.bmp"_s)), makeStripBmp(Tiles, Side));
        ASSERT_EQ(document.undoStack().count(), 1);
        document.undoStack().undo();
        EXPECT_EQ(stripLookOf(document), opened);
        EXPECT_EQ(document.slot(SkinDocument::Strip).FileName, u"art.bmp"_s);
        document.undoStack().redo();
        EXPECT_EQ(stripLookOf(document), done);

        const QImage strip = document.slot(SkinDocument::Strip).Bitmap->image();
        ASSERT_EQ(document.SaveSkin(path(u"saved.skn"_s)), QString());
        SkinDocument reopened;
        ASSERT_EQ(reopened.OpenSkin(path(u"saved.skn"_s)), QString());
        EXPECT_EQ(reopened.lines(), done.lines);
        EXPECT_EQ(reopened.slot(SkinDocument::Strip).Bitmap->image(), strip);
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    SkinDocument document;
};

} // namespace

// Moves, insertions and deletions: every role shows the picture it showed, the keys and the
// transparency following their tiles, every other byte of the text as it was.
TEST_F(Strip, EveryRoleKeepsItsPicture)
{
    const QImage added = solid(0xff112233, 2);
    const struct
    {
        const char *name;
        Command command;
        QStringList text;
        QList<int> origin; // of each tile of the result, -1 for the new ones
    } cases[] = {
        {"move forward",
         [](SkinDocument &d) { return d.MoveTile(2, 7); },
         edited({{"Pack=", "Pack=7   "},
                 {"Pack_Goal=", "Pack_Goal=2"},
                 {"Man=", "Man=3"},
                 {"Man_Left=", "Man_Left=4"},
                 {"Wall=", "Wall=5"},
                 {"Wall_Top=7", "Wall_Top=6"},
                 {"Transparent", "Transparent = 010101000"}}),
         {0, 1, 3, 4, 5, 6, 7, 2, 8}},
        {"move back",
         [](SkinDocument &d) { return d.MoveTile(8, 1); },
         edited({{"goal=", "goal=2"},
                 {"Pack=", "Pack=3   "},
                 {"Pack_Goal=", "Pack_Goal=4"},
                 {"Man=", "Man=5"},
                 {"Man_Left=", "Man_Left=6"},
                 {"Wall=", "Wall=7"},
                 {"Wall_Top=7", "Wall_Top=8"},
                 {"Transparent", "Transparent = 001001010"}}),
         {0, 8, 1, 2, 3, 4, 5, 6, 7}},
        {"insert in the middle",
         [&](SkinDocument &d) { return d.InsertTiles(3, added); },
         edited({{"Pack_Goal=", "Pack_Goal=5"},
                 {"Man=", "Man=6"},
                 {"Man_Left=", "Man_Left=7"},
                 {"Wall=", "Wall=8"},
                 {"Wall_Top=7", "Wall_Top=9"},
                 {"Transparent", "Transparent = 01000010100"}}),
         {0, 1, 2, -1, -1, 3, 4, 5, 6, 7, 8}},
        {"insert behind the last",
         [&](SkinDocument &d) { return d.InsertTiles(9, added); },
         edited({{"Transparent", "Transparent = 01001010000"}}),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, -1}},
        {"delete the unused tile",
         [](SkinDocument &d) { return d.DeleteTile(8); },
         edited({{"Transparent", "Transparent = 01001010"}}),
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    const auto before = rolePictures(document);
    const QList<QImage> opened = [&] {
        QList<QImage> tiles;
        for (int i = 0; i < Tiles; ++i)
            tiles.append(tile(i));
        return tiles;
    }();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        runAsOneStep(c.command);
        EXPECT_EQ(document.lines(), c.text);
        EXPECT_EQ(rolePictures(document), before);
        ASSERT_EQ(document.slot(SkinDocument::Strip).TileCount, c.origin.size());
        for (int i = 0; i < c.origin.size(); ++i)
            EXPECT_EQ(tile(i), c.origin[i] >= 0 ? opened[c.origin[i]] : solid(0xff112233))
                << "tile " << i;
    }
}

// Replace and Change tile size change the pictures as given; the keys and the transparency
// stay, and the wall top's offsets scale with the tiles.
TEST_F(Strip, ReplaceAndTileSizeDrawTheGivenPixels)
{
    // A tile of the opened strip is one colour with its own bottom-left pixel.
    auto resized = [](const Picture &old, int side, int corner) {
        Picture picture{QImage(side, side, QImage::Format_RGB32), old.transparent};
        picture.image.fill(old.image.pixel(1, 1));
        for (int x = 0; x < corner; ++x) {
            for (int y = side - corner; y < side; ++y)
                picture.image.setPixel(x, y, old.image.pixel(0, Side - 1));
        }
        return picture;
    };
    const QImage replacement = solid(0xff445566);
    const Picture man = rolePictures(document).at("man 040"); // tile 4, Man
    const struct
    {
        const char *name;
        Command command;
        QStringList text;
        std::function<Picture(const std::string &role, const Picture &old)> picture;
    } cases[] = {
        {"replace the man", [&](SkinDocument &d) { return d.ReplaceTile(4, replacement); },
         edited({}),
         [&](const std::string &, const Picture &old) {
             return old == man ? Picture{replacement, old.transparent} : old;
         }},
        {"twice the size", [](SkinDocument &d) { return d.ChangeTileSize(2 * Side); },
         edited({{"Wall_Top_X", "Wall_Top_X=-10"}, {"Wall_Top_Y", "Wall_Top_Y=14"}}),
         [&](const std::string &, const Picture &old) {
             return resized(old, 2 * Side, 2);
         }},
        {"three pixels, truncated toward zero", [](SkinDocument &d) { return d.ChangeTileSize(3); },
         edited({{"Wall_Top_X", "Wall_Top_X=-1"}, {"Wall_Top_Y", "Wall_Top_Y=2"}}),
         [&](const std::string &, const Picture &old) {
             return resized(old, 3, 0);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const auto before = rolePictures(document);
        runAsOneStep(c.command);
        EXPECT_EQ(document.lines(), c.text);
        const auto after = rolePictures(document);
        for (const auto &[role, old] : before) {
            if (!old.image.isNull()) {
                EXPECT_EQ(after.at(role), c.picture(role, old)) << role;
            }
        }
    }
}

TEST_F(Strip, WhatCanNotBeDoneChangesNothing)
{
    const struct
    {
        const char *name;
        Command command;
        QString error;
    } cases[] = {
        {"delete a tile that a key names", [](SkinDocument &d) { return d.DeleteTile(1); },
         u"Tile 1 can't be deleted: Goal names it"_s},
        {"delete a tile that keys name", [](SkinDocument &d) { return d.DeleteTile(5); },
         u"Tile 5 can't be deleted: Man_Left names it"_s},
        {"delete outside", [](SkinDocument &d) { return d.DeleteTile(9); },
         u"Tile 9 is not in the strip, whose tiles are 0 to 8"_s},
        {"move outside", [](SkinDocument &d) { return d.MoveTile(0, 9); },
         u"Tile 9 is not in the strip, whose tiles are 0 to 8"_s},
        {"insert a picture of another height",
         [](SkinDocument &d) { return d.InsertTiles(0, QImage(16, 16, QImage::Format_RGB32)); },
         u"The picture is 16 pixels high, and the strip's tiles are 8"_s},
        {"replace with a picture of another size",
         [](SkinDocument &d) { return d.ReplaceTile(0, solid(0xff000000, 2)); },
         u"A picture of 16 x 8 pixels is no tile of the strip, whose tiles are 8 x 8"_s},
        {"a tile size of nothing", [](SkinDocument &d) { return d.ChangeTileSize(0); },
         u"Tiles of 0 pixels have no pixel"_s},
    };
    const StripLook opened = stripLookOf(document);
    for (const auto &c : cases) {
        EXPECT_EQ(c.command(document), c.error) << c.name;
        EXPECT_EQ(stripLookOf(document), opened) << c.name;
        EXPECT_EQ(document.undoStack().count(), 0) << c.name;
    }
    // What would change nothing is no step, and leaves the strip linked.
    for (const Command &nothing :
         {Command([](SkinDocument &d) { return d.MoveTile(3, 3); }),
          Command([](SkinDocument &d) { return d.ChangeTileSize(Side); }),
          Command([&](SkinDocument &d) { return d.ReplaceTile(8, tile(8)); })}) {
        EXPECT_EQ(nothing(document), QString());
        EXPECT_EQ(stripLookOf(document), opened);
        EXPECT_EQ(document.undoStack().count(), 0);
    }

    // Keys and the walls' recipe are named together.
    writeFile(path(u"Built.skn"_s), makeSkin({"[SKIN]", "Image_File=art.bmp", "Floor=1", "Goal=1",
                                              "; walls built from tiles 1 2 3 4", "Wall_0=1"}));
    ASSERT_EQ(document.OpenSkin(path(u"Built.skn"_s)), QString());
    EXPECT_EQ(document.DeleteTile(1),
              u"Tile 1 can't be deleted: Floor, Goal, Wall_0 and the walls' recipe name it"_s);
    EXPECT_EQ(document.DeleteTile(2), u"Tile 2 can't be deleted: the walls' recipe names it"_s);
    ASSERT_EQ(document.MoveTile(4, 0), QString());
    EXPECT_EQ(document.lines(), textOf({"[SKIN]", "Floor=2", "Goal=2",
                                        "; walls built from tiles 2 3 4 0", "Wall_0=2"}));

    // An empty image key, which says that the strip is embedded, stays.
    writeFile(path(u"Embedded.skn"_s),
              makeSkin({"[SKIN]", "Image_File=", "Floor=1"}, makeStripBmp(2, Side)));
    ASSERT_EQ(document.OpenSkin(path(u"Embedded.skn"_s)), QString());
    ASSERT_EQ(document.MoveTile(1, 0), QString());
    EXPECT_EQ(document.lines(), textOf({"[SKIN]", "Image_File=", "Floor=0"}));

    document.New();
    EXPECT_EQ(document.MoveTile(0, 1), u"The skin has no tile strip"_s);
    EXPECT_EQ(document.SplitStrip(path(u"tiles"_s)), u"The skin has no tile strip"_s);
}

// Each tile becomes a PNG file of its own, with the strip's pixels, in a folder made for
// them; the document stays as it was.
TEST_F(Strip, SplitWritesEachTileAsAFile)
{
    const StripLook opened = stripLookOf(document);
    EXPECT_EQ(document.splitFilesIn(path(u"tiles"_s)), QStringList());
    ASSERT_EQ(document.SplitStrip(path(u"tiles"_s)), QString());
    QStringList names;
    for (int i = 0; i < Tiles; ++i)
        names.append(u"tile-0%1.png"_s.arg(i));
    EXPECT_EQ(QDir(path(u"tiles"_s)).entryList(QDir::Files), names);
    for (int i = 0; i < Tiles; ++i) {
        QImage written(path(u"tiles/"_s + names[i]), "PNG");
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), tile(i)) << i;
    }
    EXPECT_EQ(stripLookOf(document), opened);
    EXPECT_EQ(document.undoStack().count(), 0);
    EXPECT_EQ(document.splitFilesIn(path(u"tiles"_s)).size(), Tiles);

    EXPECT_TRUE(document.SplitStrip(path(u"no/such/folder"_s))
                    .startsWith(u"Can't make the folder \""_s + path(u"no/such/folder"_s)));
}

// A tile file that has other names, a link or a second hard link, is written through, as
// every save writes, so that each name shows the new tile.
TEST_F(Strip, SplitWritesThroughLinksToTheTilesFiles)
{
    ASSERT_TRUE(QDir().mkdir(path(u"tiles"_s)));
    writeFile(path(u"linked.png"_s), "old");
    writeFile(path(u"second.png"_s), "old");
    ASSERT_EQ(
        ::symlink("../linked.png", QFile::encodeName(path(u"tiles/tile-01.png"_s)).constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(path(u"second.png"_s)).constData(),
                     QFile::encodeName(path(u"tiles/tile-02.png"_s)).constData()),
              0);
    ASSERT_EQ(document.SplitStrip(path(u"tiles"_s)), QString());
    for (const auto &[name, tileIndex] :
         {std::pair{u"linked.png"_s, 1}, std::pair{u"second.png"_s, 2}}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(QImage(path(name), "PNG").convertToFormat(QImage::Format_RGB32), tile(tileIndex));
    }
    EXPECT_TRUE(QFileInfo(path(u"tiles/tile-01.png"_s)).isSymLink());
    EXPECT_EQ(QDir(path(u"tiles"_s))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .size(),
              Tiles);
}

// A split that can't write every file writes none: the folder keeps the files it had, and
// one made for the split goes again.
TEST_F(Strip, SplitOntoAFullDiskLeavesTheFolderAsItWas)
{
    const FullDisk disk(path(u"disk"_s));
    if (!disk.mounted())
        GTEST_SKIP() << "a full disk needs a tmpfs, which only root may mount";
    ASSERT_TRUE(QDir().mkdir(path(u"disk/tiles"_s)));
    writeFile(path(u"disk/tiles/tile-00.png"_s), "the artist's own");
    const StripLook opened = stripLookOf(document);
    disk.fill();
    disk.release(3 * 4096); // room for a few of the tiles, not all

    for (const QString &folder : {path(u"disk/tiles"_s), path(u"disk/new"_s)}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(document.SplitStrip(folder).startsWith(u"Can't write \""_s));
    }
    EXPECT_EQ(QDir(path(u"disk/tiles"_s))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"tile-00.png"_s});
    EXPECT_EQ(readFile(path(u"disk/tiles/tile-00.png"_s)), "the artist's own");
    EXPECT_FALSE(QFileInfo::exists(path(u"disk/new"_s)));
    EXPECT_EQ(stripLookOf(document), opened);
}

namespace {

// An image editor as far as the skin sees one: it saves the picture in `from` over the file
// it edits as paint programs do, writing a new file and renaming it over the old one.
void paintAndSave(const QString &file, const QString &from)
{
    QTemporaryDir bin;
    const QString program = bin.filePath(u"paint"_s);
    writeFile(program, "#!/bin/sh\ncp \"$2\" \"$1.new\" && mv \"$1.new\" \"$1\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(QProcess::execute(program, {file, from}), 0);
}

} // namespace

// The strip goes to a private file, and each version that the image editor saves there
// becomes the strip, converted and embedded, one step of the history each, until the
// document becomes another skin.
TEST_F(Strip, EachVersionTheImageEditorSavesIsOneStep)
{
    ASSERT_EQ(document.MoveTile(8, 0), QString()); // an embedded strip
    const StripLook moved = stripLookOf(document);
    QString file;
    ASSERT_EQ(document.EditStripExternally(file), QString());
    const QFileInfo info(file);
    EXPECT_EQ(info.fileName(), u"Wood strip.bmp"_s);
    struct stat folder = {};
    ASSERT_EQ(::stat(QFile::encodeName(info.path()).constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0700u) << "a folder only the user may enter";
    EXPECT_EQ(readFile(file), document.slot(SkinDocument::Strip).Bitmap->toBmp());

    // A paint program that saves a PNG under the file's name, with another number of tiles.
    QImage painted(10 * Side, Side, QImage::Format_ARGB32);
    painted.fill(0x80336699);
    ASSERT_TRUE(painted.save(path(u"painted.png"_s), "PNG"));
    paintAndSave(file, path(u"painted.png"_s));
    ASSERT_TRUE(waitFor([&] { return document.undoStack().count() == 2; }));
    const Image_t &strip = document.slot(SkinDocument::Strip);
    EXPECT_EQ(strip.TileCount, 10);
    EXPECT_EQ(strip.Bitmap->bitsPerPixel(), 24) << "converted as Assign converts";
    EXPECT_EQ(strip.Bitmap->image().pixel(3, 3), 0xff336699u) << "its alpha left out";
    EXPECT_EQ(document.slotText(SkinDocument::Strip), u"[IMBEDDED]"_s);
    EXPECT_EQ(document.lines(), moved.lines) << "the keys stay";
    EXPECT_EQ(document.undoStack().text(1), u"Image editor"_s);

    // The next save is the next step, and undo takes the steps back one by one.
    writeFile(path(u"second.bmp"_s), makeStripBmp(3, Side));
    paintAndSave(file, path(u"second.bmp"_s));
    ASSERT_TRUE(waitFor([&] { return document.undoStack().count() == 3; }));
    EXPECT_EQ(document.slot(SkinDocument::Strip).Bitmap->toBmp(), makeStripBmp(3, Side));
    document.undoStack().undo();
    document.undoStack().undo();
    EXPECT_EQ(stripLookOf(document), moved);

    // The same file again, with the strip as it is now.
    QString again;
    ASSERT_EQ(document.EditStripExternally(again), QString());
    EXPECT_EQ(again, file);
    EXPECT_EQ(readFile(file), document.slot(SkinDocument::Strip).Bitmap->toBmp());

    document.New();
    EXPECT_FALSE(QFileInfo::exists(info.path())) << "the file goes with the skin";
}

// A linked strip is edited in its own file, which the strip follows.
TEST_F(Strip, ALinkedStripIsEditedInItsOwnFile)
{
    QString file;
    ASSERT_EQ(document.EditStripExternally(file), QString());
    EXPECT_EQ(file, path(u"art.bmp"_s));
    writeFile(path(u"wider.bmp"_s), makeStripBmp(Tiles + 1, Side));
    paintAndSave(file, path(u"wider.bmp"_s));
    ASSERT_TRUE(waitFor([&] { return document.slot(SkinDocument::Strip).TileCount == Tiles + 1; }));
    EXPECT_EQ(document.slotText(SkinDocument::Strip), u"art.bmp"_s);
    EXPECT_EQ(document.undoStack().count(), 0) << "a linked file's picture only follows the file";
}
