#include "ProgramProcess.h"
#include "model/SkinFinding.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A strip of 4 tiles of 8 pixels at 8 bits per pixel, which the game can't take.
QByteArray eightBitStrip()
{
    QImage image(32, 8, QImage::Format_Indexed8);
    image.setColorTable({qRgb(10, 20, 30)});
    image.fill(0);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bmp;
}

// One skin that gives one finding, and that finding as the checker reports it.
struct Case
{
    const char *code;
    int at; // the line of validSkinText() that `lines` take the place of
    QList<QByteArray> lines;
    QByteArray strip;
    int line;
    int column;
    QString key;
    const char *severity;
    QString message;
};

const char *const E = "error";
const char *const W = "warning";

QList<Case> cases()
{
    const QByteArray strip = makeStripBmp(4, 8);
    // validSkinText(): 1 [SKIN], 2 Floor, 3 Goal, 4 Pack, 5 Pack_Goal, 6 Man, 7 Wall,
    // 8 [DESCRIPTION], 9 Title, 10 Copyright; an embedded strip's marker is line 11.
    return {
        {"no-image",
         1,
         {"[SKIN]"},
         {},
         1,
         1,
         u"Image_File"_s,
         E,
         u"No imbedded or external image"_s},
        {"color-depth",
         1,
         {"[SKIN]"},
         eightBitStrip(),
         11,
         1,
         u"Image_File"_s,
         E,
         u"Color depth is less than 24 bit"_s},
        {"image-width",
         1,
         {"[SKIN]"},
         makeBmp(36, 8, [](int, int) { return qRgb(1, 2, 3); }),
         11,
         1,
         u"Image_File"_s,
         E,
         u"Image width is not a multiple of image height"_s},
        {"too-many-tiles",
         1,
         {"[SKIN]"},
         makeStripBmp(61, 1),
         11,
         1,
         u"Image_File"_s,
         E,
         u"Image has more than 60 tiles"_s},
        {"transparent-count",
         7,
         {"Wall=0", "Transparent=01"},
         strip,
         8,
         1,
         u"Transparent"_s,
         E,
         u"Transparent string does not match number of images"_s},
        {"no-man", 6, {}, strip, 1, 1, u"Man"_s, E, u"There are no valid Man image(s)"_s},
        {"missing-key", 2, {}, strip, 1, 1, u"Floor"_s, E, u"Floor is missing"_s},
        {"out-of-range",
         3,
         {"  Goal = 9"},
         strip,
         3,
         3,
         u"Goal"_s,
         E,
         u"Value of Goal is out of range"_s},
        {"long-line",
         1,
         {"; " + QByteArray(98, 'x'), "[SKIN]"},
         strip,
         1,
         1,
         {},
         W,
         u"Line 1 is longer than 99 characters"_s},
        {"key-before-section",
         1,
         {" Floor=0", "[SKIN]"},
         strip,
         1,
         2,
         u"Floor"_s,
         W,
         u"Floor: key before the first section; the game ignores it"_s},
        {"no-equals",
         7,
         {"Wall=0", "Wall 0"},
         strip,
         8,
         1,
         {},
         W,
         u"No \"=\" in this line of [SKIN]; the game skips it"_s},
        {"duplicate-section",
         10,
         {"Copyright=Nobody", "[SKIN]"},
         strip,
         11,
         1,
         {},
         W,
         u"[SKIN] given again; the game reads only the first one, on line 1"_s},
        {"unknown-section",
         10,
         {"Copyright=Nobody", "[SKINN]"},
         strip,
         11,
         1,
         {},
         W,
         u"[SKINN]: unknown section; did you mean [SKIN]?"_s},
        {"no-key-name",
         7,
         {"Wall=0", "=5"},
         strip,
         8,
         1,
         {},
         W,
         u"No key before \"=\"; the game skips this line"_s},
        {"duplicate-key",
         7,
         {"Wall=0", "\tGoal=1"},
         strip,
         8,
         2,
         u"Goal"_s,
         W,
         u"Goal: given again; the first one, on line 3, counts"_s},
        {"value-comment",
         7,
         {"Wall=0 ; stone"},
         strip,
         7,
         1,
         u"Wall"_s,
         W,
         u"Wall: \"; stone\" is read as part of the value, not as a comment"_s},
        {"not-a-number",
         7,
         {"Wall=0", "Outside=x"},
         strip,
         8,
         1,
         u"Outside"_s,
         W,
         u"Outside: \"x\" is not a number, so the game uses the default, the Floor tile"_s},
        {"wrong-section",
         10,
         {"Copyright=Nobody", "Floor=0"},
         strip,
         11,
         1,
         u"Floor"_s,
         W,
         u"Floor: unknown key in [DESCRIPTION]; it belongs in [SKIN]"_s},
        {"unknown-key",
         7,
         {"Wall=0", "Pak=2"},
         strip,
         8,
         1,
         u"Pak"_s,
         W,
         u"Pak: unknown key; did you mean Pack?"_s},
    };
}

QString fileOf(const Case &c)
{
    return QLatin1StringView(c.code) + u".skn"_s;
}

} // namespace

// Each kind of finding that a check of a file can give, in the gcc form and in JSON.
TEST(FindingCodes, EachKindIsReportedWithItsCodeLineAndColumn)
{
    QTemporaryDir dir;
    const QList<Case> all = cases();
    QStringList files;
    QString gcc;
    for (const Case &c : all) {
        QList<QByteArray> text = validSkinText();
        text.remove(c.at - 1);
        for (qsizetype i = 0; i < c.lines.size(); ++i)
            text.insert(c.at - 1 + i, c.lines[i]);
        writeFile(dir.filePath(fileOf(c)), makeSkin(text, c.strip));
        files.append(fileOf(c));
        gcc += u"%1:%2:%3: %4: %5\n"_s.arg(fileOf(c)).arg(c.line).arg(c.column).arg(
            QLatin1StringView(c.severity), c.message);
    }
    const CheckRun lines = check(QStringList{u"--lint"_s, u"--format=gcc"_s} + files, dir.path());
    EXPECT_EQ(lines.out, gcc);
    EXPECT_EQ(lines.err, QString());
    EXPECT_EQ(lines.exitCode, 1);

    const CheckRun json = check(QStringList{u"--lint"_s, u"--json"_s} + files, dir.path());
    const QJsonArray reports = jsonFiles(json.out);
    ASSERT_EQ(reports.size(), files.size());
    for (qsizetype i = 0; i < reports.size(); ++i) {
        const Case &c = all[i];
        SCOPED_TRACE(c.code);
        const bool error = QByteArrayView(c.severity) == E;
        EXPECT_EQ(reports[i][u"findings"_s].toArray(),
                  (QJsonArray{QJsonObject{{u"code"_s, QLatin1StringView(c.code)},
                                          {u"column"_s, c.column},
                                          {u"key"_s, c.key.isEmpty() ? QJsonValue() : c.key},
                                          {u"line"_s, c.line},
                                          {u"message"_s, c.message},
                                          {u"severity"_s, QLatin1StringView(c.severity)}}}));
        EXPECT_EQ(reports[i][u"counts"_s].toObject(),
                  (QJsonObject{{u"errors"_s, error ? 1 : 0}, {u"warnings"_s, error ? 0 : 1}}));
    }
    EXPECT_EQ(json.exitCode, 1);
}

// Scripts match on the codes: each kind has its own, in one spelling, and every kind that a
// check of a file can give is reported above. A skin that is not there at all is told
// before any load, as a file that can't be checked.
TEST(FindingCodes, EveryKindHasItsOwnCode)
{
    QSet<QString> reported;
    for (const Case &c : cases())
        reported.insert(QLatin1StringView(c.code));
    const QRegularExpression spelling(u"^[a-z]+(-[a-z]+)*$"_s);
    QSet<QString> codes;
    for (int k = 0; k <= int(SkinFinding::Kind::Last); ++k) {
        const auto kind = SkinFinding::Kind(k);
        const QString code = SkinFinding::code(kind);
        SCOPED_TRACE(code.toStdString());
        EXPECT_TRUE(spelling.match(code).hasMatch());
        EXPECT_FALSE(codes.contains(code)) << "given twice";
        codes.insert(code);
        EXPECT_EQ(reported.contains(code), kind != SkinFinding::Kind::SkinMissing);
    }
}
