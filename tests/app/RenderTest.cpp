#include "ProgramProcess.h"
#include "model/Board.h"
#include "model/BoardPainter.h"
#include "model/LevelFile.h"
#include "model/PosePanel.h"
#include "model/PreviewPicture.h"
#include "model/Tarn_Skin.h"
#include "support/RemovedAtEnd.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "support/WriteTarget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

ProgramRun render(const QStringList &arguments, const QString &folder,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    return runProgram(process, QStringLiteral(TARNBY_RENDERER), arguments, folder);
}

const QByteArray Levels = "####\n#@$.#\n####\nTitle: One\n\n#####\n#+ *#\n#####\nTitle: Two\n";

class Renderer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(path(u"good.skn"_s), makeSkin(validSkinText(), makeStripBmp(4, 16)));
        QList<QByteArray> faulty = validSkinText();
        faulty.removeAll("Pack=2");
        writeFile(path(u"faulty.skn"_s), makeSkin(faulty, makeStripBmp(4, 16)));
        writeFile(path(u"noimage.skn"_s), makeSkin(validSkinText()));
        writeFile(path(u"lf.txt"_s), Levels);
        QByteArray crlf = Levels;
        writeFile(path(u"crlf.txt"_s), crlf.replace("\n", "\r\n"));
        writeFile(path(u"bad.txt"_s), "#@@#\n");
        writeFile(path(u"esc.txt"_s), "#@$.\x1b[2J#\n");
        writeFile(path(u"broken.skn"_s), "[SKIN]\r\n[IMAGE]\r\n!@#$\r\n[END]\r\n");
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // What the preview draws of the skin file at `name` on `level` at `size` pixels.
    QImage expected(const QString &name, const Level &level, int size, bool poses) const
    {
        Tarn_Skin skin(path(name), 0);
        skin.BuildTiles(size, false);
        QList<QImage> parts{BoardPainter::paint(skin, Board(level))};
        if (poses) {
            Tarn_Skin poseSkin(path(name), 0);
            poseSkin.BuildTiles(size, false);
            parts.append(PosePanel::paint(poseSkin));
        }
        return PreviewPicture::stack(parts).convertToFormat(QImage::Format_RGB32);
    }

    Level level(int number) const { return LevelFile::parse(Levels).levels.at(number - 1); }

    QTemporaryDir dir;
};

QImage written(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(Renderer, WritesWhatThePreviewDraws)
{
    struct Case
    {
        QStringList arguments;
        int levelNumber;
        int size;
        bool poses;
    };
    const Case cases[] = {
        {{u"--level"_s, u"lf.txt"_s}, 1, 16, false},
        {{u"--level"_s, u"crlf.txt"_s, u"--level-number"_s, u"2"_s, u"--tile-size"_s, u"40"_s},
         2,
         40,
         false},
        {{u"--level"_s, u"crlf.txt"_s, u"--poses"_s}, 1, 16, true},
    };
    for (const Case &c : cases) {
        QFile::remove(path(u"out.png"_s));
        const ProgramRun run =
            render(QStringList{u"good.skn"_s, u"-o"_s, u"out.png"_s} + c.arguments, dir.path());
        EXPECT_EQ(run.err, QString()) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(written(path(u"out.png"_s)),
                  expected(u"good.skn"_s, level(c.levelNumber), c.size, c.poses))
            << c.arguments.join(u' ').toStdString();
    }
}

// A thumbnailer's call: the picture shrunk to fit the square, its sides in proportion, or
// left as drawn when it fits already; the output named without an extension is a PNG.
TEST_F(Renderer, SizeShrinksThePictureToFitASquare)
{
    struct Case
    {
        QString size;
        bool poses;
        QSize picture;
    };
    // Level 2 is 5 x 3 squares of 16 pixels: 80 x 48; the poses add rows below.
    const Case cases[] = {
        {u"40"_s, false, {40, 24}},
        {u"80"_s, false, {80, 48}},
        {u"256"_s, false, {80, 48}},
        {u"16"_s, false, {16, 9}},
    };
    for (const Case &c : cases) {
        const QString output = path(u"thumbnail"_s);
        QFile::remove(output);
        const ProgramRun run = render({u"--size"_s, c.size, u"good.skn"_s, u"-o"_s, output,
                                       u"--level"_s, u"lf.txt"_s, u"--level-number"_s, u"2"_s},
                                      dir.path());
        EXPECT_EQ(run.exitCode, 0) << c.size.toStdString();
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(QImageReader(output).format(), "png");
        const QImage full = expected(u"good.skn"_s, level(2), 16, false);
        const QImage thumbnail = written(output);
        EXPECT_EQ(thumbnail.size(), c.picture) << c.size.toStdString();
        EXPECT_EQ(thumbnail,
                  full.size() == c.picture
                      ? full
                      : full.scaled(c.picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            << c.size.toStdString();
    }
    // The poses shrink with the board, as one picture.
    const ProgramRun run = render({u"--size"_s, u"64"_s, u"--poses"_s, u"good.skn"_s, u"-o"_s,
                                   u"out.png"_s, u"--level"_s, u"lf.txt"_s},
                                  dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage full = expected(u"good.skn"_s, level(1), 16, true);
    EXPECT_EQ(written(path(u"out.png"_s)),
              full.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

TEST_F(Renderer, DrawsTheFirstSampleLevelWithoutALevelFile)
{
    const ProgramRun run = render({u"good.skn"_s, u"--output"_s, u"out.png"_s}, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const LevelFile::Result samples = LevelFile::read(projectPath(u"data/levels/Samples.txt"_s));
    ASSERT_FALSE(samples.levels.isEmpty());
    EXPECT_EQ(written(path(u"out.png"_s)),
              expected(u"good.skn"_s, samples.levels.first(), 16, false));
}

TEST_F(Renderer, ASkinWithMessagesIsDrawnHatchedAndSaysSo)
{
    const ProgramRun run =
        render({u"faulty.skn"_s, u"--level"_s, u"lf.txt"_s, u"-o"_s, u"out.png"_s}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QString()) << "the messages are the checker's to tell";
    EXPECT_EQ(written(path(u"out.png"_s)), expected(u"faulty.skn"_s, level(1), 16, false));
}

TEST_F(Renderer, RefusesWhatItCantDrawOrWriteAndWritesNothing)
{
    QDir(dir.path()).mkdir(u"folder"_s);
    struct Case
    {
        QStringList arguments;
        QString error;
    };
    auto usageError = [](const QString &error) {
        return u"tarnby-skin-render: "_s + error +
               u"\nUsage: tarnby-skin-render [options] SKIN -o OUT.png\n"
               "Try 'tarnby-skin-render --help' for more information.\n"_s;
    };
    const Case cases[] = {
        {{u"missing.skn"_s, u"-o"_s, u"out.png"_s},
         u"tarnby-skin-render: missing.skn doesn't exist\n"_s},
        {{u"folder"_s, u"-o"_s, u"out.png"_s},
         u"tarnby-skin-render: folder is not a regular file\n"_s},
        {{u"noimage.skn"_s, u"-o"_s, u"out.png"_s},
         u"tarnby-skin-render: noimage.skn has no usable tile strip: No imbedded or external "
         "image\n"_s},
        {{u"good.skn"_s, u"--level"_s, u"bad.txt"_s, u"-o"_s, u"out.png"_s},
         u"tarnby-skin-render: bad.txt: Level 1 has more than one man\n"_s},
        {{u"good.skn"_s, u"--level"_s, u"esc.txt"_s, u"-o"_s, u"out.png"_s},
         u"tarnby-skin-render: esc.txt: Line 1: \"\\x1b\" is no square of a level\n"_s},
        {{u"good.skn"_s, u"--level"_s, u"lf.txt"_s, u"--level-number"_s, u"3"_s, u"-o"_s,
          u"out.png"_s},
         u"tarnby-skin-render: lf.txt holds 2 level(s), no level 3\n"_s},
        {{u"good.skn"_s, u"--level"_s, u"lf.txt"_s, u"-o"_s, u"folder/nodir/out.png"_s},
         u"tarnby-skin-render: cannot write folder/nodir/out.png: "_s},
        {{u"good.skn"_s, u"--tile-size"_s, u"15"_s, u"-o"_s, u"out.png"_s},
         usageError(u"--tile-size must be a number from 16 to 128"_s)},
        {{u"good.skn"_s, u"--size"_s, u"8"_s, u"-o"_s, u"out.png"_s},
         usageError(u"--size must be a number from 16 to 16384"_s)},
        {{u"good.skn"_s, u"--level-number"_s, u"0"_s, u"-o"_s, u"out.png"_s},
         usageError(u"--level-number must be a number from 1 to 2147483647"_s)},
        {{u"good.skn"_s}, usageError(u"give the output file with -o OUT.png"_s)},
        {{u"-o"_s, u"out.png"_s}, usageError(u"give one skin file"_s)},
        {{u"good.skn"_s, u"--frobnicate"_s, u"-o"_s, u"out.png"_s},
         usageError(u"Unknown option 'frobnicate'."_s)},
        {{u"broken.skn"_s, u"-o"_s, u"out.png"_s},
         u"tarnby-skin-render: broken.skn: embedded image: Bitmap image is not valid\n"_s},
        {{u"good.skn"_s, u"-o"_s, QString()},
         usageError(u"give the output file with -o OUT.png"_s)},
        {{u"good.skn"_s, u"-o"_s, u"out.xyz"_s},
         usageError(u"no image format is known for the extension \".xyz\" of out.xyz"_s)},
    };
    for (const Case &c : cases) {
        const ProgramRun run = render(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(c.error)) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_FALSE(QFileInfo::exists(path(u"out.png"_s)));
        EXPECT_FALSE(QFileInfo::exists(path(u"out.xyz"_s)));
    }
}

TEST_F(Renderer, WritesTheFormatThatTheExtensionNamesOrPngToStandardOutput)
{
    const ProgramRun png = render({u"good.skn"_s, u"-o"_s, u"out.png"_s}, dir.path());
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    struct Case
    {
        QString output;
        QByteArray format;
    };
    const Case cases[] = {
        {u"out.jpg"_s, "jpeg"},
        {u"OUT.BMP"_s, "bmp"},
        {u"out"_s, "png"},
    };
    for (const Case &c : cases) {
        const ProgramRun run = render({u"good.skn"_s, u"-o"_s, c.output}, dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QImageReader reader(path(c.output));
        EXPECT_EQ(reader.format(), c.format) << c.output.toStdString();
        EXPECT_EQ(reader.size(), written(path(u"out.png"_s)).size());
    }
    QProcess process;
    const ProgramRun out =
        runProgram(process, QStringLiteral(TARNBY_RENDERER), {u"good.skn"_s, u"-o"_s, u"-"_s},
                   dir.path(), path(u"stdout.bin"_s));
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_EQ(out.err, QString());
    EXPECT_EQ(readFile(path(u"stdout.bin"_s)), readFile(path(u"out.png"_s)));
    EXPECT_FALSE(QFileInfo::exists(path(u"-"_s)));
}

// What a shell's redirection opened keeps what it holds: "/dev/stdout" is no file to replace.
TEST_F(Renderer, StandardOutputByItsNameTakesThePictureWhereTheShellOpenedIt)
{
    const ProgramRun png = render({u"good.skn"_s, u"-o"_s, u"out.png"_s}, dir.path());
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(u"/bin/sh"_s, {u"-c"_s,
                                 u"echo HEAD > all; \"$0\" good.skn -o /dev/stdout >> all; "
                                 "echo TAIL >> all"_s,
                                 QStringLiteral(TARNBY_RENDERER)});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    EXPECT_EQ(readFile(path(u"all"_s)), "HEAD\n" + readFile(path(u"out.png"_s)) + "TAIL\n");
}

// A file that may not be written stays; one that may, of another user, keeps its owner.
TEST_F(Renderer, WritesOnlyWhatThePermissionsAllowAndKeepsTheOwner)
{
    const QString readOnly = path(u"ro.png"_s);
    writeFile(readOnly, "old");
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const ProgramRun refused = runBoundByPermissions(
        QStringLiteral(TARNBY_RENDERER), {u"good.skn"_s, u"-o"_s, u"ro.png"_s}, dir.path());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, u"tarnby-skin-render: cannot write ro.png: Permission denied\n"_s);
    EXPECT_EQ(readFile(readOnly), "old");

    if (!runningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    const QByteArray other = QFile::encodeName(path(u"other.png"_s));
    writeFile(path(u"other.png"_s), "old");
    ASSERT_EQ(::chown(other.constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(other.constData(), 0666), 0);
    struct stat before = {};
    ASSERT_EQ(::stat(other.constData(), &before), 0);
    const ProgramRun written = runBoundByPermissions(
        QStringLiteral(TARNBY_RENDERER), {u"good.skn"_s, u"-o"_s, u"other.png"_s}, dir.path());
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    struct stat after = {};
    ASSERT_EQ(::stat(other.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 8765u);
    EXPECT_EQ(after.st_ino, before.st_ino) << "written through, not replaced";
    EXPECT_FALSE(QImage(path(u"other.png"_s)).isNull());
    EXPECT_EQ(QDir(dir.path()).entryList({u".*"_s}, QDir::Files | QDir::Hidden), QStringList())
        << "no copy is left behind";
}

class RendererTarget : public Renderer, public ::testing::WithParamInterface<WriteTarget::Kind>
{};

TEST_P(RendererTarget, ReplacesOnlyAFileAndWritesThroughEverythingElse)
{
    const ProgramRun reference = render({u"good.skn"_s, u"-o"_s, u"ref.png"_s}, dir.path());
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();
    const QByteArray png = readFile(path(u"ref.png"_s));
    QTemporaryDir targets;
    const WriteTarget target(GetParam(), targets.path());
    if (!target.skipReason().isEmpty())
        GTEST_SKIP() << qPrintable(target.skipReason());
    const ProgramRun run = render({u"good.skn"_s, u"-o"_s, target.path()}, dir.path());
    EXPECT_EQ(run.exitCode, target.takesBytes() ? 0 : 2);
    const QString why = GetParam() == WriteTarget::FullDevice ? u"No space left on device"_s
                        : GetParam() == WriteTarget::Folder   ? u"Is a directory"_s
                                                              : QString();
    EXPECT_EQ(run.err, why.isEmpty() ? QString()
                                     : u"tarnby-skin-render: cannot write %1: %2\n"_s.arg(
                                           target.path(), why));
    EXPECT_EQ(target.check(png), QString());
}

INSTANTIATE_TEST_SUITE_P(Targets, RendererTarget, ::testing::ValuesIn(WriteTarget::kinds()),
                         [](const auto &info) { return WriteTarget::name(info.param); });

TEST_F(Renderer, HelpAndVersionGoToStandardOutput)
{
    const ProgramRun help = render({u"--help"_s}, dir.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(u"-o, --output <OUT.png>"_s)) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(u"--level-number <N>"_s));
    EXPECT_EQ(help.err, QString());
    const ProgramRun version = render({u"--version"_s}, dir.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, u"tarnby-skin-render %1\n"_s.arg(QStringLiteral(TARNBY_VERSION)));
}

TEST_F(Renderer, NamesThatAreNoUtf8AreTakenAsTheSystemsBytes)
{
    const QByteArray skin = QFile::encodeName(dir.path()) + "/bad\xff.skn";
    const RemovedAtEnd removed(skin);
    writeNativeFile(skin, readFile(path(u"good.skn"_s)));
    // QProcess can't pass such an argument: the shell makes it from octal escapes.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" \"$(printf 'bad\\377.skn')\" -o out.png"_s,
                                 QStringLiteral(TARNBY_RENDERER)});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QImage(path(u"out.png"_s)).isNull());
}

TEST_F(Renderer, NeedsNoDisplay)
{
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
        bare.remove(name);
    const ProgramRun run =
        render({u"good.skn"_s, u"--level"_s, u"lf.txt"_s, u"-o"_s, u"out.png"_s}, dir.path(), bare);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(written(path(u"out.png"_s)), expected(u"good.skn"_s, level(1), 16, false));
}
