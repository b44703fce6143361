#include "SkinFixtures.h"
#include "model/SkinFindings.h"
#include "model/SkinOutline.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLayout.h"
#include "support/FindingPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The report on a skin file, located as the checker locates it.
QList<SkinFinding> reportOn(const QByteArray &file, const QString &folder = {})
{
    const auto skin = loadSkin(file, folder);
    const SkinLayout layout(file);
    return SkinFindings::report(*skin, SkinOutline(layout.textPart(file)),
                                layout.markerLineNumber(file, SkinFormat::ImageMarker));
}

using Kind = SkinFinding::Kind;

SkinFinding error(Kind kind, const char *message, int line, int column, const char *key)
{
    return {QString::fromLatin1(message), line, QString::fromLatin1(key),
            SkinFinding::Error,           kind, column};
}

} // namespace

// validSkinText(): 1 [SKIN], 2 Floor, 3 Goal, 4 Pack, 5 Pack_Goal, 6 Man, 7 Wall,
// 8 [DESCRIPTION], 9 Title, 10 Copyright; an embedded strip's marker is line 11.
TEST(FindingLines, EachMessageOfTheModelPointsAtItsLine)
{
    const QByteArray strip = makeStripBmp(4, 8);
    const QByteArray uneven = makeBmp(36, 8, [](int, int) { return qRgb(1, 2, 3); });
    struct Case
    {
        const char *name;
        QList<QByteArray> text;
        QByteArray strip;
        QList<SkinFinding> expected;
    };
    const Case cases[] = {
        {"out of range: the key",
         skinText({"Goal=19"}),
         strip,
         {error(Kind::OutOfRange, "Value of Goal is out of range", 3, 1, "Goal")}},
        {"key names match in any case",
         skinText({"-Goal", "goal =19"}),
         strip,
         {error(Kind::OutOfRange, "Value of Goal is out of range", 7, 1, "Goal")}},
        {"an indented key: where it starts",
         skinText({"-Goal", "  Goal = 19"}),
         strip,
         {error(Kind::OutOfRange, "Value of Goal is out of range", 7, 3, "Goal")}},
        {"the first of a key given twice",
         validSkinText() << "[SKIN]"
                         << "Goal=19",
         strip,
         {}},
        {"missing: its section",
         skinText({"-Floor"}),
         strip,
         {error(Kind::MissingKey, "Floor is missing", 1, 1, "Floor")}},
        {"missing from a section given twice: the first",
         QList<QByteArray>{"; notes", "[SKIN]", "Goal=1", "Pack=2", "Pack_Goal=3", "Man=1",
                           "Wall=0", "[SKIN]", "Floor=0", "[DESCRIPTION]", "Title=T",
                           "Copyright=C"},
         strip,
         {error(Kind::MissingKey, "Floor is missing", 2, 1, "Floor")}},
        {"missing with the section: line 1",
         QList<QByteArray>{"[SKIN]", "Floor=0", "Goal=1", "Pack=2", "Pack_Goal=3", "Man=1",
                           "Wall=0"},
         strip,
         {error(Kind::MissingKey, "Title is missing", 1, 1, "Title"),
          error(Kind::MissingKey, "Copyright is missing", 1, 1, "Copyright")}},
        {"an empty title: its key",
         skinText({"DESCRIPTION:Title="}),
         strip,
         {error(Kind::MissingKey, "Title is missing", 9, 1, "Title")}},
        {"transparent flags",
         skinText({"Transparent=01"}),
         strip,
         {error(Kind::TransparentCount, "Transparent string does not match number of images", 8, 1,
                "Transparent")}},
        {"no man: the section",
         skinText({"-Man"}),
         strip,
         {error(Kind::NoMan, "There are no valid Man image(s)", 1, 1, "Man")}},
        {"embedded strip: its block's marker",
         validSkinText(),
         uneven,
         {error(Kind::ImageWidth, "Image width is not a multiple of image height", 11, 1,
                "Image_File")}},
        {"no strip at all: the section",
         validSkinText(),
         {},
         {error(Kind::NoImage, "No imbedded or external image", 1, 1, "Image_File")}},
        {"external strip: its key",
         skinText({"Image_File=gone.bmp"}),
         {},
         {error(Kind::NoImage, "No imbedded or external image", 8, 1, "Image_File")}},
    };
    const QList<SkinFinding> ok = {{u"Skin is OK"_s, 0, {}, SkinFinding::Ok, std::nullopt, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(reportOn(makeSkin(c.text, c.strip)), c.expected.isEmpty() ? ok : c.expected)
            << c.name;
}

TEST(FindingLines, LongLinesFollowAsWarningsWithTheirKey)
{
    QList<QByteArray> text = validSkinText();
    text.insert(2, "; " + QByteArray(98, 'x'));
    text.insert(4, " Outside=0 " + QByteArray(90, ' ') + "x");
    text.removeAll("Copyright=Nobody");
    EXPECT_EQ(
        reportOn(makeSkin(text, makeStripBmp(4, 8))),
        (QList<SkinFinding>{error(Kind::MissingKey, "Copyright is missing", 10, 1, "Copyright"),
                            {u"Line 3 is longer than 99 characters"_s,
                             3,
                             {},
                             SkinFinding::Warning,
                             Kind::LongLine,
                             1},
                            {u"Line 5 is longer than 99 characters"_s, 5, u"Outside"_s,
                             SkinFinding::Warning, Kind::LongLine, 2}}));
}

TEST(FindingLines, LongLinesAreThoseOfTheTextPartOnly)
{
    const QByteArray line99(99, 'a');
    const QByteArray line100(100, 'b');
    // Lines 3 and 4 end in LF and in CR CR LF; a long line past the image block.
    const QByteArray file =
        makeSkin({"[SKIN]", line99, line100 + "\n" + line99 + "\r"}, makeStripBmp(4, 8)) + line100 +
        "\r\n";
    QList<int> longLines;
    for (const SkinFinding &finding : reportOn(file)) {
        if (finding.message.startsWith(u"Line "_s))
            longLines.append(finding.line);
    }
    EXPECT_EQ(longLines, (QList<int>{3, 4}))
        << "a CR before the line end is no part of the line, one before it is";
}
