#include "model/SkinLint.h"
#include "SkinFixtures.h"
#include "model/SkinOutline.h"
#include "skin/SkinFormat.h"
#include "support/FindingPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<SkinFinding> lint(const QList<QByteArray> &text)
{
    return SkinLint::warnings(SkinOutline(text));
}

using Kind = SkinFinding::Kind;

SkinFinding warning(Kind kind, int line, int column, const char *key, const char *message)
{
    return {QString::fromUtf8(message), line, QString::fromLatin1(key),
            SkinFinding::Warning,       kind, column};
}

} // namespace

// Each case: validSkinText() (lines 1 to 10, [SKIN] on 1, [DESCRIPTION] on 8) with lines
// put in before `at` (1-based), and the one warning they give.
TEST(SkinLint, WarnsWithTheLine)
{
    struct Case
    {
        int at;
        QList<QByteArray> lines;
        SkinFinding expected;
    };
    const Case cases[] = {
        {2,
         {"Pak=2"},
         warning(Kind::UnknownKey, 2, 1, "Pak", "Pak: unknown key; did you mean Pack?")},
        {2,
         {"man_upp=1"},
         warning(Kind::UnknownKey, 2, 1, "man_upp", "man_upp: unknown key; did you mean Man_Up?")},
        {2, {"Colour=red"}, warning(Kind::UnknownKey, 2, 1, "Colour", "Colour: unknown key")},
        {10, {"Autor=Ann"}, warning(Kind::UnknownKey, 10, 1, "Autor", "Autor: unknown key")},
        {10,
         {"Floor=1"},
         warning(Kind::WrongSection, 10, 1, "Floor",
                 "Floor: unknown key in [DESCRIPTION]; it belongs in [SKIN]")},
        {2,
         {"Man_Up=five"},
         warning(Kind::NotANumber, 2, 1, "Man_Up",
                 "Man_Up: \"five\" is not a number, so the game uses the default, the Man tile")},
        {2,
         {"Outside="},
         warning(Kind::NotANumber, 2, 1, "Outside",
                 "Outside: no value, so the game uses the default, the Floor tile")},
        {2,
         {"Push_Left=x"},
         warning(Kind::NotANumber, 2, 1, "Push_Left",
                 "Push_Left: \"x\" is not a number, so the game uses the default, "
                 "the Man_Left tile")},
        {2,
         {"Man_Goal=+-1"},
         warning(Kind::NotANumber, 2, 1, "Man_Goal",
                 "Man_Goal: \"+-1\" is not a number, so the game uses the default, the Man tile")},
        {2,
         {"Wall_Top_Y=1.5"},
         warning(Kind::NotANumber, 2, 1, "Wall_Top_Y",
                 "Wall_Top_Y: \"1.5\" is not a number, so the game uses the default, 0")},
        {5,
         {"Goal=2"},
         warning(Kind::KeyAgain, 5, 1, "Goal",
                 "Goal: given again; the first one, on line 3, counts")},
        {5,
         {" GOAL = 1"},
         warning(Kind::KeyAgain, 5, 2, "GOAL",
                 "GOAL: given again; the first one, on line 3, counts")},
        {2,
         {"Outside = 2 ; crate"},
         warning(Kind::ValueComment, 2, 1, "Outside",
                 "Outside: \"; crate\" is read as part of the value, not as a comment")},
        {2,
         {"Outside=2;crate"},
         warning(Kind::ValueComment, 2, 1, "Outside",
                 "Outside: \";crate\" is read as part of the value, not as a comment")},
        {2,
         {"Image_File=strip.bmp ; the strip"},
         warning(Kind::ValueComment, 2, 1, "Image_File",
                 "Image_File: \"; the strip\" is read as part of the value, not as a comment")},
        {11,
         {"[SKIN]", "Floor=1"},
         warning(Kind::SectionAgain, 11, 1, "",
                 "[SKIN] given again; the game reads only the first one, on line 1")},
        {11,
         {"[description]"},
         warning(Kind::SectionAgain, 11, 1, "",
                 "[description] given again; the game reads only the first one, on line 8")},
        {8,
         {"[DESCRIPTON]"},
         warning(Kind::UnknownSection, 8, 1, "",
                 "[DESCRIPTON]: unknown section; did you mean [DESCRIPTION]?")},
        {1,
         {"Floor=0"},
         warning(Kind::KeyBeforeSection, 1, 1, "Floor",
                 "Floor: key before the first section; the game ignores it")},
        {2,
         {"Floor 0"},
         warning(Kind::NoEquals, 2, 1, "", "No \"=\" in this line of [SKIN]; the game skips it")},
        {9,
         {"Title"},
         warning(Kind::NoEquals, 9, 1, "",
                 "No \"=\" in this line of [DESCRIPTION]; the game skips it")},
        {2,
         {"=5"},
         warning(Kind::NoKeyName, 2, 1, "", "No key before \"=\"; the game skips this line")},
    };
    for (const Case &c : cases) {
        QList<QByteArray> text = validSkinText();
        for (qsizetype i = 0; i < c.lines.size(); ++i)
            text.insert(c.at - 1 + i, c.lines[i]);
        EXPECT_EQ(lint(text), QList<SkinFinding>{c.expected}) << c.lines.join('|').toStdString();
    }
}

TEST(SkinLint, QuietOnCleanSkinsAndTheTemplate)
{
    const QList<QList<QByteArray>> clean = {
        validSkinText(),
        SkinFormat::ReadTextPart(readFile(projectPath(u"data/Template.skn"_s))),
        // what the reading rules take as they are meant: case, blanks, comments, empty
        // texts, other sections, keys that take no number, a title with a semicolon
        {"; a skin", "", "[ skin ]", "  floor = 0", "GOAL=1", "Pack=+2", "Pack_Goal=3", "Man=1",
         "Man_Up=-1", "Wall=0", "Image_File=", "Transparent=", "; Pak=2", "[Notes]",
         "Anything=at all", "no equals here", "[DESCRIPTION]", "Title=Boxes; crates", "Copyright="},
    };
    for (const auto &text : clean)
        EXPECT_EQ(lint(text), QList<SkinFinding>()) << text.join('|').toStdString();
}

TEST(SkinLint, WarningsComeInTheOrderOfTheLines)
{
    const QList<QByteArray> text = {"Floor=0", "[SKIN]", "Pak=2", "Goal=1", "Goal=2", "[SKIN]"};
    QList<int> lines;
    for (const SkinFinding &finding : lint(text))
        lines.append(finding.line);
    EXPECT_EQ(lines, (QList<int>{1, 3, 5, 6}));
}
