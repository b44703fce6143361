#include "editor/SkinHighlighter.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace {

using Part = SkinHighlighter::Part;

class Highlighter : public ::testing::Test
{
protected:
    void show(const QString &text) { edit.setPlainText(text); }

    // The part of the skin text that the character at `column` of `line` (1-based) is
    // shown as; PartCount for plain text.
    int partAt(int line, int column) const
    {
        const QTextBlock block = edit.document()->findBlockByNumber(line - 1);
        QTextCharFormat shown;
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (column >= range.start && column < range.start + range.length)
                shown = range.format;
        }
        for (int part = 0; part < Part::PastLimit; ++part) {
            if (shown.foreground() == highlighter.partFormat(Part(part)).foreground() &&
                shown.fontStrikeOut() == highlighter.partFormat(Part(part)).fontStrikeOut() &&
                shown.underlineStyle() == highlighter.partFormat(Part(part)).underlineStyle())
                return part;
        }
        return Part::PartCount;
    }

    bool pastLimit(int line, int column) const
    {
        const QTextBlock block = edit.document()->findBlockByNumber(line - 1);
        for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
            if (column >= range.start && column < range.start + range.length &&
                range.format.background() == highlighter.partFormat(Part::PastLimit).background())
                return true;
        }
        return false;
    }

    QPlainTextEdit edit;
    SkinHighlighter highlighter{edit};
};

} // namespace

TEST_F(Highlighter, ShowsEachPartAsTheGameReadsIt)
{
    show(u"Floor=0\n"      // 1: before the first section
         "[SKIN]\n"        // 2
         "  floor = 10\n"  // 3
         "Pak=2\n"         // 4
         "; a comment\n"   // 5
         "no equals\n"     // 6
         "[Notes]\n"       // 7
         "Any=thing\n"     // 8
         "[skin]\n"        // 9: given again
         "Goal=1\n"        // 10
         "[DESCRIPTION]\n" // 11
         "Title=T\n"       // 12
         "Floor=1"_s);     // 13: not a key of its section
    struct Case
    {
        int line;
        int column;
        int part;
    };
    const Case cases[] = {
        {1, 0, Part::Skipped},     {2, 0, Part::Header},   {3, 2, Part::KnownKey},
        {3, 8, Part::PartCount},   {3, 10, Part::Value},   {4, 0, Part::UnknownKey},
        {4, 4, Part::Value},       {5, 3, Part::Comment},  {6, 0, Part::Skipped},
        {7, 1, Part::Header},      {8, 0, Part::KnownKey}, {9, 0, Part::Skipped},
        {10, 0, Part::Skipped},    {11, 0, Part::Header},  {12, 0, Part::KnownKey},
        {13, 0, Part::UnknownKey},
    };
    for (const Case &c : cases)
        EXPECT_EQ(partAt(c.line, c.column), c.part) << "line " << c.line << ", column " << c.column;
}

TEST_F(Highlighter, AnEditedHeaderRecoloursTheLinesBelow)
{
    show(u"[SKIN]\nFloor=0\n[SKIN]\nGoal=1"_s);
    ASSERT_EQ(partAt(4, 0), Part::Skipped);
    QTextCursor cursor(edit.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(u"[NOTES]"_s);
    EXPECT_EQ(partAt(3, 0), Part::Header);
    EXPECT_EQ(partAt(4, 0), Part::KnownKey);
}

TEST_F(Highlighter, MarksWhatStandsPastTheGamesLineLimit)
{
    show(u"[SKIN]\n; "_s + QString(97, u'x') + u"yz"_s);
    EXPECT_FALSE(pastLimit(2, 98));
    EXPECT_TRUE(pastLimit(2, 99));
    EXPECT_TRUE(pastLimit(2, 100));
    EXPECT_EQ(partAt(2, 100), Part::Comment) << "still shown as a comment";
}

TEST_F(Highlighter, KeepsEachPartsColourUnderTheShadingPastTheLimit)
{
    // The key crosses the limit; the gaps around "=" and the value stand past it.
    show(u"[SKIN]\n"_s + QString(97, u' ') + u"Floor = 12"_s);
    struct Case
    {
        int column;
        int part;
        bool past;
    };
    const Case cases[] = {
        {96, Part::PartCount, false}, {97, Part::KnownKey, false},  {98, Part::KnownKey, false},
        {99, Part::KnownKey, true},   {101, Part::KnownKey, true},  {102, Part::PartCount, true},
        {103, Part::PartCount, true}, {104, Part::PartCount, true}, {105, Part::Value, true},
        {106, Part::Value, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(partAt(2, c.column), c.part) << "column " << c.column;
        EXPECT_EQ(pastLimit(2, c.column), c.past) << "column " << c.column;
    }
}

TEST_F(Highlighter, FollowsADarkPalette)
{
    const QColor light = highlighter.partFormat(Part::KnownKey).foreground().color();
    QPalette dark = edit.palette();
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    edit.setPalette(dark);
    const QColor onDark = highlighter.partFormat(Part::KnownKey).foreground().color();
    EXPECT_GT(onDark.lightness(), light.lightness());
    EXPECT_GT(onDark.lightness(), 128);
}
