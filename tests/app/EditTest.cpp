#include "ProgramProcess.h"
#include "document/SkinDocument.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

ProgramRun edit(const QStringList &arguments, const QString &folder, const QString &outFile = {},
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    return runProgram(process, QStringLiteral(TARNBY_SKIN_EDIT), arguments, folder, outFile);
}

const QByteArray Strip = makeStripBmp(8, 8);

QList<QByteArray> woodText()
{
    return {"[SKIN]",     "Image_File=art.bmp", "Floor=0", "Goal=1",
            "Pack=2",     "Pack_Goal=3",        "Man=1",   "[DESCRIPTION]",
            "Title=Wood", "Copyright=Nobody"};
}

class Edit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(path(u"art.bmp"_s), Strip);
        writeFile(path(u"Wood.skn"_s), makeSkin(woodText()));
        QList<QByteArray> faulty = woodText();
        faulty.removeAll("Pack=2");
        writeFile(path(u"faulty.skn"_s), makeSkin(faulty));
        writeFile(path(u"noimage.skn"_s), makeSkin(validSkinText()));
        writeFile(path(u"broken.skn"_s),
                  makeSkin(woodText()) + "[BACKGROUND]\r\n!@#$\r\n[END]\r\n");
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // The skin file that the editor's document makes of the skin `name` with the walls built
    // from each of `builds` in turn.
    QByteArray editorsResult(const QString &name, const QList<WallBuilder::Sources> &builds)
    {
        SkinDocument document;
        EXPECT_EQ(document.OpenSkin(path(name)), QString());
        for (const WallBuilder::Sources &sources : builds)
            EXPECT_EQ(document.BuildWalls(SkinDocument::wallTiles(sources)), QString());
        QByteArray bytes;
        EXPECT_EQ(document.composeSkin(bytes), QString());
        return bytes;
    }

    QTemporaryDir dir;
};

const QString WarningOf4567 =
    u"tarnby-skin-edit: warning: The wall tiles 4, 5, 6 and 7 have different bottom-left pixels: "
    "made transparent, each built wall would leave out the colour of the tile of its bottom-left "
    "quarter, in all its quarters\n"_s;

} // namespace

// The same skin as the editor's Build walls makes, the file the skin came from unchanged.
TEST_F(Edit, WritesWhatTheEditorsBuildMakes)
{
    const QByteArray expected = editorsResult(u"Wood.skn"_s, {{4, 5, 6, 7}});
    const ProgramRun run =
        edit({u"Wood.skn"_s, u"--walls=4,5,6,7"_s, u"-o"_s, u"out.skn"_s}, dir.path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, WarningOf4567);
    EXPECT_EQ(readFile(path(u"out.skn"_s)), expected);
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), makeSkin(woodText()));
    EXPECT_EQ(readFile(path(u"art.bmp"_s)), Strip);

    // In the order given, and back into the skin's own file.
    const ProgramRun twice = edit(
        {u"Wood.skn"_s, u"--walls"_s, u"4,5,6,7"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"Wood.skn"_s},
        dir.path());
    EXPECT_EQ(twice.exitCode, 0) << twice.err.toStdString();
    const QByteArray both = readFile(path(u"Wood.skn"_s));
    writeFile(path(u"Wood.skn"_s), makeSkin(woodText()));
    EXPECT_EQ(both, editorsResult(u"Wood.skn"_s, {{4, 5, 6, 7}, {0, 1, 2, 3}}));
    EXPECT_NE(both, editorsResult(u"Wood.skn"_s, {{0, 1, 2, 3}, {4, 5, 6, 7}}));
    writeFile(path(u"Wood.skn"_s), both);
    const ProgramRun again =
        edit({u"Wood.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"Wood.skn"_s}, dir.path());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), both) << "built over the tiles of the last build";

    // "-" is standard output.
    const ProgramRun out = edit({u"Wood.skn"_s, u"--walls=4,5,6,7"_s, u"-o"_s, u"-"_s}, dir.path(),
                                path(u"stdout.skn"_s));
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(readFile(path(u"stdout.skn"_s)), expected);
    EXPECT_FALSE(QFileInfo::exists(path(u"-"_s)));
}

TEST_F(Edit, AResultWithFindingsIsWrittenAndSaysSo)
{
    const ProgramRun run =
        edit({u"faulty.skn"_s, u"--walls=4,5,6,7"_s, u"-o"_s, u"out.skn"_s}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, WarningOf4567) << "the findings are the checker's to tell";
    EXPECT_EQ(readFile(path(u"out.skn"_s)), editorsResult(u"faulty.skn"_s, {{4, 5, 6, 7}}));
    const ProgramRun copy = edit({u"Wood.skn"_s, u"-o"_s, u"copy.skn"_s}, dir.path());
    EXPECT_EQ(copy.exitCode, 1) << "a skin without its walls";
    EXPECT_EQ(readFile(path(u"copy.skn"_s)), makeSkin(woodText()))
        << "without an operation the skin is written as it is";
}

TEST_F(Edit, WritesNothingWhenAnOperationOrTheOutputFails)
{
    QDir(dir.path()).mkdir(u"folder"_s);
    auto usageError = [](const QString &error) {
        return u"tarnby-skin-edit: "_s + error +
               u"\nUsage: tarnby-skin-edit [options] SKIN [OPERATION...] -o OUT.skn\n"
               "Try 'tarnby-skin-edit --help' for more information.\n"_s;
    };
    const QString badWalls = u"--walls takes the four tiles A,B,C,D that the walls are built "
                             "from, as in --walls=0,5,10,15, not \"%1\""_s;
    const struct
    {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{u"Wood.skn"_s, u"--walls=4,5,6,8"_s, u"-o"_s, u"out.skn"_s},
         u"tarnby-skin-edit: --walls=4,5,6,8: Tile 8 is not in the strip, whose tiles are 0 to "
         "7\n"_s},
        {{u"Wood.skn"_s, u"--walls=0,1,2,3"_s, u"--walls=4,5,6,28"_s, u"-o"_s, u"out.skn"_s},
         u"tarnby-skin-edit: --walls=4,5,6,28: Tile 28 is not in the strip, whose tiles are 0 "
         "to 19\n"_s},
        {{u"noimage.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"out.skn"_s},
         u"tarnby-skin-edit: --walls=0,1,2,3: The skin has no tile strip to build the walls "
         "in\n"_s},
        {{u"missing.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"out.skn"_s},
         u"tarnby-skin-edit: missing.skn doesn't exist\n"_s},
        {{u"folder"_s, u"-o"_s, u"out.skn"_s},
         u"tarnby-skin-edit: folder is not a regular file\n"_s},
        {{u"broken.skn"_s, u"-o"_s, u"out.skn"_s},
         u"tarnby-skin-edit: broken.skn holds image data that could not be read (embedded "
         "background: Bitmap image is not valid); writing the skin would drop it\n"_s},
        {{u"Wood.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"folder/no/out.skn"_s},
         u"tarnby-skin-edit: Can't save the skin to \""_s + path(u"folder/no/out.skn"_s) +
             u"\": "_s},
        {{u"Wood.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"/dev/full"_s},
         u"tarnby-skin-edit: Can't save the skin to \"/dev/full\": No space left on device\n"_s},
        {{u"Wood.skn"_s, u"--walls=0,1,2"_s, u"-o"_s, u"out.skn"_s},
         usageError(badWalls.arg(u"0,1,2"_s))},
        {{u"Wood.skn"_s, u"--walls=0,1,-2,3"_s, u"-o"_s, u"out.skn"_s},
         usageError(badWalls.arg(u"0,1,-2,3"_s))},
        {{u"Wood.skn"_s, u"--walls=a,b,c,d"_s, u"--walls=0,1,2,9"_s, u"-o"_s, u"out.skn"_s},
         usageError(badWalls.arg(u"a,b,c,d"_s))},
        {{u"Wood.skn"_s, u"--walls=0,1,2,3"_s},
         usageError(u"give the output file with -o OUT.skn"_s)},
        {{u"Wood.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, QString()},
         usageError(u"give the output file with -o OUT.skn"_s)},
        {{u"-o"_s, u"out.skn"_s}, usageError(u"give one skin file"_s)},
        {{u"Wood.skn"_s, u"faulty.skn"_s, u"-o"_s, u"out.skn"_s},
         usageError(u"give one skin file"_s)},
        {{u"Wood.skn"_s, u"--frobnicate"_s, u"-o"_s, u"out.skn"_s},
         usageError(u"Unknown option 'frobnicate'."_s)},
    };
    for (const auto &c : cases) {
        const ProgramRun run = edit(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_FALSE(QFileInfo::exists(path(u"out.skn"_s)));
    }
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), makeSkin(woodText()));
}

TEST_F(Edit, HelpAndVersionAndNoDisplay)
{
    const ProgramRun help = edit({u"--help"_s}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(
        u"Usage: tarnby-skin-edit [options] SKIN [OPERATION...] -o OUT.skn\n"_s))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(u"--walls <A,B,C,D>"_s));
    EXPECT_EQ(help.err, QString());
    const ProgramRun version = edit({u"--version"_s}, dir.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, u"tarnby-skin-edit %1\n"_s.arg(QStringLiteral(TARNBY_VERSION)));

    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        bare.remove(name);
    const ProgramRun run =
        edit({u"Wood.skn"_s, u"--walls=0,1,2,3"_s, u"-o"_s, u"out.skn"_s}, dir.path(), {}, bare);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

namespace {

// A picture of `tiles` tiles of the strip's size that the strip has none of, as a PNG file.
QString writePicture(const QString &path, int tiles, QRgb color)
{
    QImage picture(tiles * 8, 8, QImage::Format_RGB32);
    picture.fill(color);
    EXPECT_TRUE(picture.save(path, "PNG"));
    return path;
}

} // namespace

// The strip's operations in the order given, as the editor's commands make them; a split
// writes the tiles as they stand at its place in the order.
TEST_F(Edit, StripOperationsWriteWhatTheEditorsCommandsMake)
{
    const QString two = writePicture(path(u"two.png"_s), 2, 0xff112233);
    const QString one = writePicture(path(u"one:tile.png"_s), 1, 0xff445566);
    QList<QImage> tilesAtSplit;
    const QByteArray expected = [&] {
        SkinDocument document;
        EXPECT_EQ(document.OpenSkin(path(u"Wood.skn"_s)), QString());
        QImage picture;
        EXPECT_EQ(document.MoveTile(7, 0), QString());
        EXPECT_EQ(SkinDocument::readPicture(two, picture), QString());
        EXPECT_EQ(document.InsertTiles(3, picture), QString());
        EXPECT_EQ(document.DeleteTile(9), QString());
        EXPECT_EQ(document.stripTiles(tilesAtSplit), QString());
        EXPECT_EQ(SkinDocument::readPicture(one, picture), QString());
        EXPECT_EQ(document.ReplaceTile(2, picture), QString());
        EXPECT_EQ(document.ChangeTileSize(16), QString());
        QByteArray bytes;
        EXPECT_EQ(document.composeSkin(bytes), QString());
        return bytes;
    }();
    const ProgramRun run =
        edit({u"Wood.skn"_s, u"--move-tile=7:0"_s, u"--insert-tiles=3:two.png"_s,
              u"--delete-tile"_s, u"9"_s, u"--split=tiles"_s, u"--replace-tile=2:one:tile.png"_s,
              u"--tile-size=16"_s, u"-o"_s, u"out.skn"_s},
             dir.path());
    EXPECT_EQ(run.exitCode, 1) << "a skin without its walls";
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(readFile(path(u"out.skn"_s)), expected);
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), makeSkin(woodText()));
    EXPECT_EQ(readFile(path(u"art.bmp"_s)), Strip);
    ASSERT_EQ(tilesAtSplit.size(), 9);
    EXPECT_EQ(QDir(path(u"tiles"_s)).entryList(QDir::Files).size(), 9);
    for (int tile = 0; tile < 9; ++tile)
        EXPECT_EQ(
            QImage(path(u"tiles/tile-0%1.png"_s.arg(tile))).convertToFormat(QImage::Format_RGB32),
            tilesAtSplit[tile].convertToFormat(QImage::Format_RGB32))
            << tile;

    // Splitting alone writes no skin.
    const ProgramRun split = edit({u"Wood.skn"_s, u"--split=alone"_s}, dir.path());
    EXPECT_EQ(split.exitCode, 0) << split.err.toStdString();
    EXPECT_EQ(QDir(path(u"alone"_s)).entryList(QDir::Files).size(), 8);
}

// A refused operation, wherever it stands, writes nothing: no skin and no tile's file.
TEST_F(Edit, ARefusedStripOperationWritesNothing)
{
    QImage(16, 16, QImage::Format_RGB32).save(path(u"tall.png"_s), "PNG");
    writeFile(path(u"broken.png"_s), "no picture");
    auto usageError = [](const QString &error) {
        return u"tarnby-skin-edit: "_s + error +
               u"\nUsage: tarnby-skin-edit [options] SKIN [OPERATION...] -o OUT.skn\n"_s;
    };
    const struct
    {
        QStringList operations;
        QString error;
    } cases[] = {
        {{u"--split=tiles"_s, u"--delete-tile=1"_s},
         u"tarnby-skin-edit: --delete-tile=1: Tile 1 can't be deleted: Goal and Man name it\n"_s},
        {{u"--split=tiles"_s, u"--move-tile=8:0"_s},
         u"tarnby-skin-edit: --move-tile=8:0: Tile 8 is not in the strip, whose tiles are 0 to "
         "7\n"_s},
        {{u"--split=tiles"_s, u"--insert-tiles=0:tall.png"_s},
         u"tarnby-skin-edit: --insert-tiles=0:tall.png: The picture is 16 pixels high, and the "
         "strip's tiles are 8\n"_s},
        {{u"--replace-tile=0:broken.png"_s, u"--split=tiles"_s},
         u"tarnby-skin-edit: --replace-tile=0:broken.png: "_s},
        {{u"--insert-tiles=0:missing.png"_s},
         u"tarnby-skin-edit: --insert-tiles=0:missing.png: "_s},
        {{u"--split=tiles"_s, u"--tile-size=0"_s},
         usageError(u"--tile-size takes a size of one pixel or more, not \"0\""_s)},
        {{u"--move-tile=3"_s},
         usageError(u"--move-tile takes the tile to move and the place it goes to, as in "
                    "--move-tile=7:0, not \"3\""_s)},
        {{u"--move-tile=3:-1"_s},
         usageError(u"--move-tile takes the tile to move and the place it goes to, as in "
                    "--move-tile=7:0, not \"3:-1\""_s)},
        {{u"--insert-tiles=new.png"_s},
         usageError(u"--insert-tiles takes the tile that the image's tiles go before and the "
                    "image, as in --insert-tiles=3:new.png, not \"new.png\""_s)},
        {{u"--replace-tile=2:"_s},
         usageError(u"--replace-tile takes the tile and the image that it becomes, as in "
                    "--replace-tile=3:floor.png, not \"2:\""_s)},
        {{u"--delete-tile=x"_s},
         usageError(u"--delete-tile takes a tile, as in --delete-tile=3, not \"x\""_s)},
        {{u"--split="_s}, usageError(u"--split takes the folder to write the tiles' files into"_s)},
    };
    for (const auto &c : cases) {
        const ProgramRun run =
            edit(QStringList{u"Wood.skn"_s} + c.operations + QStringList{u"-o"_s, u"out.skn"_s},
                 dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.operations.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_FALSE(QFileInfo::exists(path(u"out.skn"_s)));
        EXPECT_FALSE(QFileInfo::exists(path(u"tiles"_s)));
    }
    const ProgramRun noOutput =
        edit({u"Wood.skn"_s, u"--split=tiles"_s, u"--move-tile=1:0"_s}, dir.path());
    EXPECT_EQ(noOutput.exitCode, 2);
    EXPECT_TRUE(noOutput.err.startsWith(usageError(u"give the output file with -o OUT.skn"_s)));
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), makeSkin(woodText()));
}
