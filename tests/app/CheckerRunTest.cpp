#include "ProgramProcess.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QString golden(const QString &name)
{
    return QString::fromUtf8(readFile(projectPath(u"tests/app/golden/"_s + name)));
}

// This process's environment without a display, as in a terminal without a desktop.
QProcessEnvironment withoutADisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

// A folder of skins with every kind of result: OK, findings, long lines, files that can't
// be checked, and skins of very different sizes, so that parallel checks finish out of order.
class SkinPack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QList<QByteArray> faulty = validSkinText();
        faulty.removeAll("Floor=0");
        QList<QByteArray> longLine = validSkinText();
        longLine.insert(1, "; " + QByteArray(120, 'x'));
        const QList<QByteArray> kinds = {
            makeSkin(validSkinText(), makeStripBmp(4, 8)),
            makeSkin(faulty, makeStripBmp(4, 8)),
            makeSkin(validSkinText(), makeStripBmp(60, 128)),
            makeSkin(longLine, makeStripBmp(4, 8)),
            "[SKIN]\r\n[IMAGE]\r\nAAAA\r\n[END]\r\n",
            makeSkin(validSkinText()),
        };
        for (int i = 0; i < 36; ++i) {
            const QString name = u"pack/%1/skin%2.skn"_s.arg(i % 3).arg(i, 2, 10, QChar(u'0'));
            writeFile(dir.filePath(name), kinds[(i * 5) % kinds.size()]);
            names.append(name);
        }
        names.insert(7, u"pack/missing.skn"_s);
        names.insert(20, u"pack/1"_s); // a folder, given without -r
    }

    QTemporaryDir dir;
    QStringList names;
};

} // namespace

TEST(CheckerCommandLine, PrintsHelpAndVersionOnStandardOutput)
{
    QTemporaryDir dir;
    for (const QString &option : {u"--help"_s, u"-h"_s}) {
        const CheckRun run = check({option, u"--bogus"_s}, dir.path());
        EXPECT_EQ(run.out, golden(u"tarnby-skin-check.help"_s));
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(run.exitCode, 0);
    }
    const CheckRun version = check({u"--version"_s}, dir.path());
    EXPECT_EQ(version.out, u"tarnby-skin-check " TARNBY_VERSION "\n"_s);
    EXPECT_EQ(version.err, QString());
    EXPECT_EQ(version.exitCode, 0);
}

// What the editor's command line gets without a display: help, the version and a usage
// error as with one; Qt's own options are no usage error; and a window system that can't
// start is one line that says so, not an abort.
TEST(CheckerCommandLine, TheEditorAnswersItsCommandLineWithoutADisplay)
{
    const QString unknownFrob =
        QRegularExpression::escape(u"tarnby-skintool: Unknown option 'frob'.\n"
                                   "Usage: tarnby-skintool [options] [FILE]\n"
                                   "Try 'tarnby-skintool --help' for more information.\n"_s);
    const QString cannotStart = u"tarnby-skintool: cannot start the window system: "_s;
    const QString anyReason = u"\\S[^\\n]*\\n"_s;
    const struct
    {
        QStringList arguments;
        QString out;
        QString err; // a pattern for the whole of it
        int exitCode;
    } cases[] = {
        {{u"--help"_s}, golden(u"tarnby-skintool.help"_s), {}, 0},
        {{u"--version"_s}, u"tarnby-skintool " TARNBY_VERSION "\n"_s, {}, 0},
        {{u"--frob"_s}, {}, unknownFrob, 2},
        {{u"-style"_s, u"fusion"_s, u"-reverse"_s, u"a.skn"_s, u"--frob"_s}, {}, unknownFrob, 2},
        {{u"a.skn"_s}, {}, cannotStart + anyReason, 2},
        {{u"-style"_s, u"fusion"_s, u"-reverse"_s, u"-stylesheet"_s, u"x.qss"_s, u"a.skn"_s},
         {},
         cannotStart + anyReason,
         2},
        {{u"-platform"_s, u"nosuch"_s}, {}, cannotStart + u"[^\\n]*\"nosuch\"[^\\n]*\\n"_s, 2},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess editor;
        editor.setProcessEnvironment(withoutADisplay());
        const ProgramRun run =
            runProgram(editor, QStringLiteral(TARNBY_EDITOR), c.arguments, dir.path());
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(c.err))
                        .match(run.err)
                        .hasMatch())
            << run.err.toStdString();
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << "no abort";
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

// Qt's own options still reach Qt: -platform starts the editor without a display.
TEST(CheckerCommandLine, TheEditorTakesQtsOwnOptions)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"wood.skn"_s), makeSkin(validSkinText(), makeStripBmp(4, 8)));
    QProcessEnvironment environment = withoutADisplay();
    environment.insert(u"TARNBY_QUIT_AFTER_FIRST_PAINT"_s, u"1"_s);
    QProcess editor;
    editor.setProcessEnvironment(environment);
    const ProgramRun run =
        runProgram(editor, QStringLiteral(TARNBY_EDITOR),
                   {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s,
                    u"-stylesheet"_s, u"none.qss"_s, u"wood.skn"_s},
                   dir.path());
    EXPECT_TRUE(QRegularExpression(u"^[0-9]+\\n$"_s).match(run.out).hasMatch())
        << "the window painted the skin: " << run.out.toStdString();
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(SkinPack, ParallelOutputIsByteForByteTheSerialOne)
{
    // Each file alone, one after another, is what a run over all of them must print.
    CheckRun alone{0, {}, {}};
    for (const QString &name : names) {
        const CheckRun run = check({u"-j"_s, u"1"_s, name}, dir.path());
        alone.out += run.out;
        alone.err += run.err;
        alone.exitCode = std::max(alone.exitCode, run.exitCode);
    }
    ASSERT_EQ(alone.exitCode, 2);
    ASSERT_TRUE(alone.out.contains(u"Floor is missing"_s));
    ASSERT_TRUE(alone.out.contains(u"is longer than 99 characters"_s));
    for (const QString &jobs : {u"1"_s, u"4"_s, u"16"_s}) {
        SCOPED_TRACE(jobs.toStdString());
        const CheckRun run = check(QStringList{u"--jobs"_s, jobs} + names, dir.path());
        EXPECT_EQ(run.out, alone.out);
        EXPECT_EQ(run.err, alone.err);
        EXPECT_EQ(run.exitCode, alone.exitCode);
    }
    const CheckRun serialJson = check(QStringList{u"--json"_s, u"-j1"_s} + names, dir.path());
    const CheckRun parallelJson = check(QStringList{u"--json"_s, u"-j8"_s} + names, dir.path());
    EXPECT_EQ(parallelJson.out, serialJson.out);
    EXPECT_EQ(parallelJson.err, serialJson.err);
    EXPECT_EQ(parallelJson.exitCode, 2);
}

TEST_F(SkinPack, RecursiveTakesEverySkinBelowAFolderInSortedOrder)
{
    writeFile(dir.filePath(u"pack/2/notes.txt"_s), "not a skin");
    writeFile(dir.filePath(u"pack/2/deep/SHOUT.SKN"_s), makeSkin(validSkinText()));
    QDir(dir.path()).mkpath(u"pack/empty.skn"_s); // a folder named like a skin
    QStringList sorted;
    for (const QString &name : names) {
        if (name.endsWith(u".skn"_s) && QFileInfo(dir.filePath(name)).isFile())
            sorted.append(name);
    }
    sorted.append(u"pack/2/deep/SHOUT.SKN"_s);
    std::sort(sorted.begin(), sorted.end());
    const CheckRun walked =
        check({u"-r"_s, u"pack"_s, u"pack/0/skin00.skn"_s, u"-j"_s, u"4"_s}, dir.path());
    const CheckRun listed =
        check(QStringList{u"-j1"_s} + sorted + QStringList{u"pack/0/skin00.skn"_s}, dir.path());
    EXPECT_EQ(walked.out, listed.out);
    EXPECT_EQ(walked.err, listed.err);
    EXPECT_EQ(walked.exitCode, listed.exitCode);
    EXPECT_TRUE(walked.out.startsWith(u"pack/0/skin00.skn: "_s));
    EXPECT_TRUE(walked.out.contains(u"pack/2/deep/SHOUT.SKN: No imbedded or external image\n"_s));

    const CheckRun flat = check({u"pack"_s}, dir.path());
    EXPECT_EQ(flat.out, QString());
    EXPECT_EQ(flat.err, u"pack: error: pack is not a regular file\n"_s);
    EXPECT_EQ(flat.exitCode, 2);
}

// A "*.skn" of the walk that is no regular file is told as for a file given by name, not
// passed over; a link to a folder is still not followed.
TEST(CheckerCommandLine, RecursiveReportsSkinsThatAreNoRegularFiles)
{
    QTemporaryDir dir;
    const QByteArray good = makeSkin(validSkinText(), makeStripBmp(4, 8));
    writeFile(dir.filePath(u"skins/ok.skn"_s), good);
    writeFile(dir.filePath(u"elsewhere/hidden.skn"_s), good);
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(u"skins/fifo.skn"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"loop.skn"_s, dir.filePath(u"skins/loop.skn"_s)));
    ASSERT_TRUE(QFile::link(u"nothing"_s, dir.filePath(u"skins/gone.skn"_s)));
    ASSERT_TRUE(QFile::link(u"../elsewhere"_s, dir.filePath(u"skins/folder.skn"_s)));
    const CheckRun run = check({u"-r"_s, u"skins"_s}, dir.path());
    EXPECT_EQ(run.out, u"skins/ok.skn: Skin is OK\n"_s);
    EXPECT_EQ(run.err, u"skins/fifo.skn: error: skins/fifo.skn is not a regular file\n"
                       "skins/gone.skn: error: skins/gone.skn doesn't exist\n"
                       "skins/loop.skn: error: Cannot open file \"skins/loop.skn\": Too many "
                       "levels of symbolic links\n"_s);
    EXPECT_EQ(run.exitCode, 2);
}

TEST(CheckerCommandLine, ReadsOneSkinFromStandardInputWithImagesFromTheCurrentFolder)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"strip.bmp"_s), makeStripBmp(4, 8));
    QList<QByteArray> external = validSkinText();
    external.insert(1, "Image_File=strip.bmp");
    QList<QByteArray> faulty = validSkinText();
    faulty.removeAll("Copyright=Nobody");
    writeFile(dir.filePath(u"faulty.skn"_s), makeSkin(faulty, makeStripBmp(4, 8)));
    const struct
    {
        QStringList arguments;
        QByteArray input;
        QString out;
        QString err;
        int exitCode;
    } cases[] = {
        {{u"-"_s}, makeSkin(external), u"-: Skin is OK\n"_s, {}, 0},
        {{u"faulty.skn"_s, u"-"_s},
         makeSkin(validSkinText(), makeStripBmp(4, 8)),
         u"faulty.skn: Copyright is missing\n-: Skin is OK\n"_s,
         {},
         1},
        {{u"--"_s, u"-"_s},
         "[SKIN]\r\n[IMAGE]\r\nAAAA\r\n[END]\r\n",
         {},
         u"-: error: embedded image: Bitmap image is not valid\n"_s,
         2},
        {{u"-"_s}, {}, u"-: No imbedded or external image\n"_s, {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CheckRun run = check(c.arguments, dir.path(), {}, c.input);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

// Standard input that never ends is refused at the cap; a closed one is told as such, not
// read from whatever descriptor took its number.
TEST(CheckerCommandLine, RefusesStandardInputThatIsTooLargeOrClosed)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(u"good.skn"_s), makeSkin(validSkinText(), makeStripBmp(4, 8)));
    const QString closed = u"-: error: Standard input is closed\n"_s;
    const struct
    {
        QString command;
        QString out;
        QString err;
        int exitCode;
    } cases[] = {
        {u"yes | exec \"$0\" -"_s,
         {},
         u"-: error: Standard input is too large (at most 512 MiB)\n"_s,
         2},
        {u"exec \"$0\" good.skn - <&-"_s, u"good.skn: Skin is OK\n"_s, closed, 2},
        {u"exec \"$0\" --json - <&-"_s,
         u"[\n    {\n        \"counts\": {\n            \"errors\": 0,\n"
         "            \"warnings\": 0\n        },\n"
         "        \"error\": \"Standard input is closed\",\n        \"file\": \"-\",\n"
         "        \"findings\": [\n        ],\n        \"messages\": [\n"
         "        ],\n        \"ok\": false,\n        \"version\": 2\n    }\n]\n"_s,
         closed, 2},
        {u"exec \"$0\" good.skn <&-"_s, u"good.skn: Skin is OK\n"_s, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        QProcess process;
        const CheckRun run =
            runProgram(process, u"/bin/sh"_s, {u"-c"_s, c.command, QStringLiteral(TARNBY_CHECKER)},
                       dir.path());
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

namespace {

// A pack with a folder that can't be read between skins that can, errors before and after
// it, and a link back up that a walk following links would never leave.
class UnreadableFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QByteArray broken = "[SKIN]\r\n[IMAGE]\r\nAAAA\r\n[END]\r\n";
        QList<QByteArray> faulty = validSkinText();
        faulty.removeAll("Floor=0");
        const QByteArray good = makeSkin(validSkinText(), makeStripBmp(4, 8));
        writeFile(dir.filePath(u"skins/a.skn"_s), broken);
        writeFile(dir.filePath(u"skins/b/d.skn"_s), makeSkin(faulty, makeStripBmp(4, 8)));
        writeFile(dir.filePath(u"skins/b/locked/c.skn"_s), good);
        writeFile(dir.filePath(u"skins/b/z.skn"_s), good);
        writeFile(dir.filePath(u"skins/e.skn"_s), good);
        writeFile(dir.filePath(u"skins/f/g.skn"_s), broken);
        ASSERT_TRUE(QFile::link(u".."_s, dir.filePath(u"skins/b/loop"_s)));
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(u"skins/b/locked"_s), {}));
    }
    // Else a test run without root could not remove it.
    void TearDown() override
    {
        QFile::setPermissions(dir.filePath(u"skins/b/locked"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(UnreadableFolder, IsReportedInItsPlaceAndTheWalkGoesOn)
{
    if (checkBoundByPermissions({u"-r"_s, u"skins/b/locked"_s}, dir.path()).err.isEmpty())
        GTEST_SKIP() << "the checker can read a locked folder here: root that can't give up "
                        "the right";
    const QString locked = u"skins/b/locked: error: cannot read the folder: Permission denied\n"_s;
    const QStringList all = {u"skins/a.skn"_s, u"skins/b/d.skn"_s, u"skins/b/z.skn"_s,
                             u"skins/e.skn"_s, u"skins/f/g.skn"_s};
    const QString allErrors =
        u"skins/a.skn: error: embedded image: Bitmap image is not valid\n"_s + locked +
        u"skins/f/g.skn: error: embedded image: Bitmap image is not valid\n"_s;
    const struct
    {
        QStringList options;
        QString folder;
        QStringList found; // what the walk must check, in its order
        QString err;
    } cases[] = {
        {{}, u"skins"_s, all, allErrors},
        {{u"--json"_s, u"-j"_s, u"4"_s}, u"skins"_s, all, allErrors},
        // Only the folder fails here, and that alone makes the exit status 2.
        {{u"--format=gcc"_s}, u"skins/b"_s, {u"skins/b/d.skn"_s, u"skins/b/z.skn"_s}, locked},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.options.join(u' ') + u' ' + c.folder).toStdString());
        const CheckRun walked =
            checkBoundByPermissions(c.options + QStringList{u"-r"_s, c.folder}, dir.path());
        const CheckRun listed = check(c.options + c.found, dir.path());
        EXPECT_EQ(walked.out, listed.out);
        EXPECT_EQ(walked.err, c.err);
        EXPECT_EQ(walked.exitCode, 2);
    }
}
