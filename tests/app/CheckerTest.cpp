#include "ProgramProcess.h"
#include "support/BadInputs.h"
#include "support/RemovedAtEnd.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class Checker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(dir.filePath(u"good.skn"_s), makeSkin(validSkinText(), makeStripBmp(4, 8)));
        QList<QByteArray> faulty = validSkinText();
        faulty.removeAll("Floor=0");
        faulty.removeAll("Copyright=Nobody");
        writeFile(dir.filePath(u"faulty.skn"_s), makeSkin(faulty, makeStripBmp(4, 8)));
        writeFile(dir.filePath(u"broken.skn"_s), "[SKIN]\r\n[IMAGE]\r\nAAAA\r\n[END]\r\n");
        QDir(dir.path()).mkdir(u"folder.skn"_s);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Checker, PrintsOneLinePerFinding)
{
    const CheckRun run = check({u"good.skn"_s, u"faulty.skn"_s}, dir.path());
    EXPECT_EQ(run.out, u"good.skn: Skin is OK\n"
                       "faulty.skn: Floor is missing\n"
                       "faulty.skn: Copyright is missing\n"_s);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(check({u"good.skn"_s}, dir.path()).exitCode, 0);
}

TEST_F(Checker, LongLinesAreFindingsAfterTheModelsMessages)
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "; " + QByteArray(98, 'x'));
    writeFile(dir.filePath(u"long.skn"_s), makeSkin(text, makeStripBmp(4, 8)));
    text.removeAll("Copyright=Nobody");
    writeFile(dir.filePath(u"both.skn"_s), makeSkin(text, makeStripBmp(4, 8)));
    const CheckRun run = check({u"long.skn"_s, u"both.skn"_s}, dir.path());
    EXPECT_EQ(run.out, u"long.skn: Skin is OK\n"
                       "long.skn: Line 2 is longer than 99 characters\n"
                       "both.skn: Copyright is missing\n"
                       "both.skn: Line 2 is longer than 99 characters\n"_s);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.exitCode, 1);

    const CheckRun json = check({u"--json"_s, u"long.skn"_s}, dir.path());
    const QJsonObject report = jsonFiles(json.out)[0].toObject();
    EXPECT_EQ(report[u"ok"_s], false);
    EXPECT_EQ(report[u"messages"_s].toArray(),
              QJsonArray{u"Line 2 is longer than 99 characters"_s});
    EXPECT_EQ(json.exitCode, 1);
}

TEST_F(Checker, PathsThatNameNoRegularFileCannotBeChecked)
{
    const CheckRun run =
        check({u"missing.skn"_s, u"folder.skn"_s, u"/dev/zero"_s, u"good.skn"_s}, dir.path());
    EXPECT_EQ(run.out, u"good.skn: Skin is OK\n"_s);
    EXPECT_EQ(run.err, u"missing.skn: error: missing.skn doesn't exist\n"
                       "folder.skn: error: folder.skn is not a regular file\n"
                       "/dev/zero: error: /dev/zero is not a regular file\n"_s);
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(Checker, NamesThatAreNoUtf8AreTakenAsTheSystemsBytes)
{
    const QByteArray name = "bad\xff\xfename.skn";
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    const RemovedAtEnd removed(path);
    writeNativeFile(path, readFile(dir.filePath(u"faulty.skn"_s)));
    // QProcess can't pass such an argument: the shell makes it from octal escapes.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(u"/bin/sh"_s, {u"-c"_s, u"exec \"$0\" \"$(printf 'bad\\377\\376name.skn')\""_s,
                                 QStringLiteral(TARNBY_CHECKER)});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.readAllStandardOutput(),
              name + ": Floor is missing\n" + name + ": Copyright is missing\n");
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    EXPECT_EQ(process.exitCode(), 1);
}

// Two names that are no UTF-8 may read the same in "file"; "file_base64" keeps their bytes,
// for the checked file and for the one that can't be.
TEST_F(Checker, JsonGivesTheBytesOfANameThatIsNoUtf8)
{
    QDir(dir.path()).mkdir(u"raw"_s);
    const QByteArray folder = QFile::encodeName(dir.filePath(u"raw"_s));
    const RemovedAtEnd faulty(folder + "/bad\xff.skn");
    const RemovedAtEnd broken(folder + "/bad\xfe.skn");
    writeNativeFile(faulty.path(), readFile(dir.filePath(u"faulty.skn"_s)));
    writeNativeFile(broken.path(), readFile(dir.filePath(u"broken.skn"_s)));
    writeFile(dir.filePath(u"raw/gut\u00e9.skn"_s), readFile(dir.filePath(u"good.skn"_s)));
    const CheckRun run = check({u"--json"_s, u"-r"_s, u"raw"_s}, dir.path());
    const QJsonArray report = jsonFiles(run.out);
    ASSERT_EQ(report.size(), 3);
    const struct
    {
        QString file;
        QJsonValue bytes;
        QJsonValue error;
    } expected[] = {
        {u"raw/bad\ufffd.skn"_s, QString::fromLatin1(QByteArray("raw/bad\xfe.skn").toBase64()),
         u"embedded image: Bitmap image is not valid"_s},
        {u"raw/bad\ufffd.skn"_s, QString::fromLatin1(QByteArray("raw/bad\xff.skn").toBase64()),
         QJsonValue::Undefined},
        {u"raw/gut\u00e9.skn"_s, QJsonValue::Undefined, QJsonValue::Undefined},
    };
    for (qsizetype i = 0; i < report.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(report[i][u"file"_s], expected[i].file);
        EXPECT_EQ(report[i][u"file_base64"_s], expected[i].bytes);
        EXPECT_EQ(report[i][u"error"_s], expected[i].error);
    }
    EXPECT_EQ(report[1][u"messages"_s].toArray(),
              (QJsonArray{u"Floor is missing"_s, u"Copyright is missing"_s}));
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(Checker, AFailedWriteOfTheReportFails)
{
    for (const QStringList &arguments :
         {QStringList{u"good.skn"_s}, QStringList{u"--json"_s, u"good.skn"_s}}) {
        const CheckRun run = check(arguments, dir.path(), u"/dev/full"_s);
        EXPECT_EQ(run.err,
                  u"tarnby-skin-check: cannot write the report: No space left on device\n"_s);
        EXPECT_EQ(run.exitCode, 2);
    }
}

TEST_F(Checker, GoesOnPastAFileThatCannotBeChecked)
{
    const CheckRun run = check({u"broken.skn"_s, u"good.skn"_s}, dir.path());
    EXPECT_EQ(run.out, u"good.skn: Skin is OK\n"_s);
    EXPECT_EQ(run.err, u"broken.skn: error: embedded image: Bitmap image is not valid\n"_s);
    EXPECT_EQ(run.exitCode, 2);
}

TEST_F(Checker, RefusesBadUsage)
{
    const struct
    {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{}, u"no FILE given"_s},
        {{u"--bogus"_s, u"good.skn"_s}, u"Unknown option 'bogus'."_s},
        {{u"-j"_s, u"none"_s, u"good.skn"_s},
         u"the number of jobs must be a whole number from 1 to 1024, not 'none'"_s},
        // A later good value does not hide a bad one.
        {{u"-j"_s, u"0"_s, u"--jobs=2"_s, u"good.skn"_s},
         u"the number of jobs must be a whole number from 1 to 1024, not '0'"_s},
        {{u"--format=bogus"_s, u"--json"_s, u"good.skn"_s},
         u"the format must be one of text, gcc, github, json, not 'bogus'"_s},
        // A name that the shell's * made into an option can't start a line.
        {{u"--a\n::error::b.skn"_s, u"good.skn"_s}, u"Unknown option 'a\\n::error::b.skn'."_s}};
    for (const auto &c : cases) {
        const CheckRun run = check(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, u"tarnby-skin-check: "_s + c.error +
                               u"\nUsage: tarnby-skin-check [options] FILE...\n"
                               "Try 'tarnby-skin-check --help' for more information.\n"_s);
        EXPECT_EQ(run.out, QString());
    }
}

TEST_F(Checker, ReportsAsJson)
{
    const CheckRun run =
        check({u"--json"_s, u"good.skn"_s, u"faulty.skn"_s, u"missing.skn"_s, u"broken.skn"_s},
              dir.path());
    EXPECT_EQ(run.exitCode, 2);
    const QJsonArray report = QJsonDocument::fromJson(run.out.toUtf8()).array();
    ASSERT_EQ(report.size(), 4);

    const QJsonObject good = report[0].toObject();
    const QStringList keys = {
        u"background"_s, u"backgroundFile"_s, u"copyright"_s, u"counts"_s,   u"file"_s,
        u"findings"_s,   u"floor"_s,          u"goal"_s,      u"image"_s,    u"imageFile"_s,
        u"man"_s,        u"messages"_s,       u"ok"_s,        u"outside"_s,  u"pack"_s,
        u"packGoal"_s,   u"tileCount"_s,      u"tileSize"_s,  u"title"_s,    u"transparent"_s,
        u"version"_s,    u"wallTop"_s,        u"wallTopX"_s,  u"wallTopY"_s, u"walls"_s};
    EXPECT_EQ(good.keys(), keys);
    EXPECT_EQ(good[u"ok"_s], true);
    EXPECT_EQ(good[u"image"_s].toObject(),
              (QJsonObject{{u"width"_s, 32}, {u"height"_s, 8}, {u"bitsPerPixel"_s, 24}}));
    EXPECT_EQ(good[u"background"_s], QJsonValue());
    EXPECT_EQ(good[u"tileCount"_s], 4);
    EXPECT_EQ(good[u"tileSize"_s], 8);
    EXPECT_EQ(good[u"transparent"_s].toArray(), (QJsonArray{0, 0, 0, 0}));
    EXPECT_EQ(good[u"man"_s][1][0], (QJsonArray{1, 1}));
    EXPECT_EQ(good[u"man"_s][0][4], (QJsonArray{1, QJsonValue()}));
    EXPECT_EQ(good[u"walls"_s].toArray().size(), 16);
    EXPECT_EQ(good[u"wallTop"_s], QJsonValue()) << "no wall top";
    EXPECT_EQ(good[u"title"_s], u"Test skin"_s);

    const QJsonObject faulty = report[1].toObject();
    EXPECT_EQ(faulty[u"ok"_s], false);
    EXPECT_EQ(faulty[u"messages"_s].toArray(),
              (QJsonArray{u"Floor is missing"_s, u"Copyright is missing"_s}));
    EXPECT_EQ(faulty[u"floor"_s], QJsonValue());
    EXPECT_EQ(faulty[u"outside"_s], QJsonValue());

    const QJsonObject missing = report[2].toObject();
    EXPECT_EQ(missing,
              (QJsonObject{{u"file"_s, u"missing.skn"_s},
                           {u"ok"_s, false},
                           {u"messages"_s, QJsonArray()},
                           {u"findings"_s, QJsonArray()},
                           {u"counts"_s, QJsonObject{{u"errors"_s, 0}, {u"warnings"_s, 0}}},
                           {u"error"_s, u"missing.skn doesn't exist"_s},
                           {u"version"_s, 2}}));

    const QJsonObject broken = report[3].toObject();
    EXPECT_EQ(broken.keys(), (QStringList{u"counts"_s, u"error"_s, u"file"_s, u"findings"_s,
                                          u"messages"_s, u"ok"_s, u"version"_s}));
    EXPECT_EQ(broken[u"error"_s], u"embedded image: Bitmap image is not valid"_s);

    QList<QByteArray> noImage = validSkinText();
    noImage.removeAll("Copyright=Nobody");
    writeFile(dir.filePath(u"no-image.skn"_s), makeSkin(noImage));
    const QJsonObject bare =
        jsonFiles(check({u"--json"_s, u"no-image.skn"_s}, dir.path()).out)[0].toObject();
    EXPECT_EQ(bare[u"messages"_s].toArray(), QJsonArray{u"No imbedded or external image"_s});
    EXPECT_EQ(bare[u"man"_s], QJsonValue()) << "the load never reached the tile keys";
    EXPECT_EQ(bare[u"title"_s], QJsonValue());
}

TEST_F(Checker, ReportsOnEveryBadInput)
{
    QTemporaryDir bad;
    const QList<BadInput> inputs = writeBadInputs(bad.path());
    QStringList files;
    for (const BadInput &input : inputs)
        files.append(input.skin);
    const CheckRun run = check(files, bad.path());
    EXPECT_EQ(run.exitCode, 2);
    QString errors;
    for (const BadInput &input : inputs) {
        if (!input.openError().isEmpty())
            errors += input.skin + u": error: "_s + input.openError() + u'\n';
        else
            EXPECT_TRUE(run.out.contains(
                input.skin + u": "_s + (input.finding.isEmpty() ? u"Skin is OK"_s : input.finding)))
                << input.name.toStdString();
    }
    EXPECT_EQ(run.err, errors) << "one line for each file, nothing from Qt";
}

// The fixtures of tests/data/check in every format, against the expected output beside them.
TEST(CheckerFormats, MatchTheirGoldenFiles)
{
    const QStringList files = {u"clean.skn"_s, u"faulty.skn"_s, u"lint.skn"_s, u"embedded.skn"_s};
    struct Case
    {
        QStringList options;
        const char *golden;
    };
    const Case cases[] = {
        {{}, "text"},
        {{u"--format=text"_s}, "text"},
        {{u"--format=gcc"_s}, "gcc"},
        {{u"--format=github"_s}, "github"},
        {{u"--format=json"_s}, "json"},
        {{u"--json"_s}, "json"},
        {{u"--lint"_s}, "text-lint"},
        {{u"--lint"_s, u"--format=gcc"_s}, "gcc-lint"},
        {{u"--format=github"_s, u"--lint"_s}, "github-lint"},
        {{u"--lint"_s, u"--json"_s}, "json-lint"},
        // Of the options that set the same thing, the last one given wins.
        {{u"--json"_s, u"--format=text"_s}, "text"},
        {{u"--format=gcc"_s, u"--json"_s}, "json"},
        {{u"--format=json"_s, u"--format"_s, u"github"_s}, "github"},
        {{u"--json"_s, u"--lint"_s, u"--format=gcc"_s, u"--lint"_s}, "gcc-lint"},
        {{u"-j"_s, u"1"_s, u"--format=github"_s, u"--jobs=4"_s, u"--json"_s, u"-j2"_s}, "json"},
    };
    for (const Case &c : cases) {
        const CheckRun run = check(c.options + files, testDataPath(u"check"_s));
        const QString golden = u"check/expected/%1.txt"_s.arg(QLatin1StringView(c.golden));
        EXPECT_EQ(run.out, QString::fromUtf8(readTestData(golden)))
            << c.options.join(u' ').toStdString();
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(run.exitCode, 1);
    }
}

// Skins of every layout that the reading rules tell apart (blocks in any order, twice, empty
// or without end, markers with more on their line, sections and keys after the blocks and
// inside their data, CR alone, NUL bytes): the whole reports stay as they were.
TEST(CheckerFormats, LayoutsMatchTheirGoldenFiles)
{
    const QString folder = testDataPath(u"check/layouts"_s);
    const QStringList files = QDir(folder).entryList({u"*.skn"_s}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    const QString errors = QString::fromUtf8(readTestData(u"check/layouts/expected/errors.txt"_s));
    for (const char *format : {"text", "json"}) {
        SCOPED_TRACE(format);
        const CheckRun run = check(
            QStringList{u"--lint"_s, u"--format="_s + QLatin1StringView(format)} + files, folder);
        const QString golden =
            u"check/layouts/expected/%1-lint.txt"_s.arg(QLatin1StringView(format));
        EXPECT_EQ(run.out, QString::fromUtf8(readTestData(golden)));
        EXPECT_EQ(run.err, errors);
        EXPECT_EQ(run.exitCode, 2);
    }
}

TEST(CheckerFormats, LintWarningsCountOnlyWithLint)
{
    const QString folder = testDataPath(u"check"_s);
    EXPECT_EQ(check({u"lint.skn"_s}, folder).exitCode, 0);
    EXPECT_EQ(check({u"--lint"_s, u"lint.skn"_s}, folder).exitCode, 1);
    const CheckRun clean = check({u"--lint"_s, u"--format=gcc"_s, u"clean.skn"_s}, folder);
    EXPECT_EQ(clean.out, QString()) << "a clean skin prints nothing";
    EXPECT_EQ(clean.exitCode, 0);
    const QJsonObject json =
        jsonFiles(check({u"--json"_s, u"--lint"_s, u"lint.skn"_s}, folder).out)[0].toObject();
    EXPECT_EQ(json[u"ok"_s], false);
    EXPECT_EQ(json[u"messages"_s].toArray(), QJsonArray());
    EXPECT_EQ(json[u"warnings"_s].toArray().size(), 4);
}

TEST(CheckerFormats, GithubCommandsEscapeTheFileName)
{
    QTemporaryDir dir;
    QList<QByteArray> text = validSkinText();
    text.removeAll("Floor=0");
    writeFile(dir.filePath(u"a,b:c%.skn"_s), makeSkin(text, makeStripBmp(4, 8)));
    const CheckRun run = check({u"--format=github"_s, u"a,b:c%.skn"_s}, dir.path());
    EXPECT_EQ(run.out, u"::error file=a%2Cb%3Ac%25.skn,line=1::Floor is missing\n"_s);
}

// A name with a line end would forge a finding or a workflow command, an escape sequence
// would drive the terminal: on both streams they are C escapes, and so is "\".
TEST(CheckerFormats, ControlCharactersInNamesAreEscaped)
{
    QTemporaryDir dir;
    QList<QByteArray> text = validSkinText();
    text.removeAll("Floor=0");
    const QByteArray faulty = makeSkin(text, makeStripBmp(4, 8));
    const struct
    {
        QString name;
        QString shown;
    } names[] = {
        {u"a\nfake.skn:7: error: x.skn"_s, u"a\\nfake.skn:7: error: x.skn"_s},
        {u"b\r\n::warning::x.skn"_s, u"b\\r\\n::warning::x.skn"_s},
        {u"c\td.skn"_s, u"c\\td.skn"_s},
        {u"e\x1b[31m.skn"_s, u"e\\x1b[31m.skn"_s},
        {u"f\\g.skn"_s, u"f\\\\g.skn"_s},
        {u"h\x7f\x01.skn"_s, u"h\\x7f\\x01.skn"_s},
    };
    for (const auto &n : names) {
        writeFile(dir.filePath(n.name), faulty);
        const QString gone = u"gone-%1: error: gone-%1 doesn't exist\n"_s.arg(n.shown);
        const struct
        {
            QString format;
            QString out;
        } formats[] = {{u"--format=text"_s, n.shown + u": Floor is missing\n"_s},
                       {u"--format=gcc"_s, n.shown + u":1:1: error: Floor is missing\n"_s}};
        for (const auto &f : formats) {
            SCOPED_TRACE((f.format + u' ' + n.shown).toStdString());
            const CheckRun run = check({f.format, n.name, u"gone-"_s + n.name}, dir.path());
            EXPECT_EQ(run.out, f.out);
            EXPECT_EQ(run.err, gone);
            EXPECT_EQ(run.exitCode, 2);
        }
    }
}

// What the lint quotes from the skin is escaped as the name is; JSON has its own escapes.
TEST(CheckerFormats, ControlBytesThatMessagesQuoteAreEscaped)
{
    QTemporaryDir dir;
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Col\x1bour\\=red");
    text.insert(2, "Outside=\x01\x7f");
    writeFile(dir.filePath(u"echo.skn"_s), makeSkin(text, makeStripBmp(4, 8)));
    const QString unknown = u"Col\\x1bour\\\\: unknown key\n"_s;
    const QString outside = u"Outside: \"\\x01\\x7f\" is not a number, so the game uses the "
                            "default, the Floor tile\n"_s;
    const struct
    {
        QString format;
        QString out;
    } cases[] = {
        {u"--format=text"_s, u"echo.skn: Skin is OK\necho.skn: warning: "_s + unknown +
                                 u"echo.skn: warning: "_s + outside},
        {u"--format=gcc"_s,
         u"echo.skn:2:1: warning: "_s + unknown + u"echo.skn:3:1: warning: "_s + outside},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        const CheckRun run = check({c.format, u"--lint"_s, u"echo.skn"_s}, dir.path());
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(run.exitCode, 1);
    }
    const CheckRun json = check({u"--json"_s, u"--lint"_s, u"echo.skn"_s}, dir.path());
    EXPECT_EQ(jsonFiles(json.out)[0][u"warnings"_s].toArray(),
              (QJsonArray{u"Col\x1bour\\: unknown key"_s,
                          u"Outside: \"\x01\x7f\" is not a number, so the game uses the default, "
                          "the Floor tile"_s}));
}
