#include "document/TextLines.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

struct Replacement
{
    const char *name;
    QStringList before;
    QStringList after;
};

class TextLinesReplace : public ::testing::TestWithParam<Replacement>
{};

const QStringList Skin = {u"[SKIN]"_s, u"Floor=0"_s, u"Goal=1"_s, u"Pack=2"_s};

} // namespace

TEST_P(TextLinesReplace, GivesTheNewLinesInOneUndoStep)
{
    const Replacement &r = GetParam();
    QTextDocument document;
    document.setPlainText(r.before.join(u'\n'));
    document.clearUndoRedoStacks();
    ASSERT_EQ(TextLines::lines(document), r.before);

    EXPECT_TRUE(TextLines::replace(document, r.after));
    EXPECT_EQ(TextLines::lines(document), r.after);
    document.undo();
    EXPECT_EQ(TextLines::lines(document), r.before);
    EXPECT_FALSE(document.isUndoAvailable()) << "one step undoes it all";
    document.redo();
    EXPECT_EQ(TextLines::lines(document), r.after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPlaceOfTheChange, TextLinesReplace,
    ::testing::Values(
        Replacement{"FirstLine", Skin, {u"[skin]"_s, u"Floor=0"_s, u"Goal=1"_s, u"Pack=2"_s}},
        Replacement{"Middle", Skin, {u"[SKIN]"_s, u"Floor=0"_s, u"Goal=7"_s, u"Pack=2"_s}},
        Replacement{"LastLine", Skin, {u"[SKIN]"_s, u"Floor=0"_s, u"Goal=1"_s, u"Pack=3"_s}},
        Replacement{"AppendAfterTheLast", Skin, Skin + QStringList{u"Image_File=a.bmp"_s}},
        Replacement{"InsertInTheMiddle",
                    Skin,
                    {u"[SKIN]"_s, u"Floor=0"_s, u"Image_File=a.bmp"_s, u"Goal=1"_s, u"Pack=2"_s}},
        Replacement{"DeleteTheLast", Skin, Skin.first(3)},
        Replacement{"DeleteTheFirst", Skin, Skin.sliced(1)},
        Replacement{"DeleteInTheMiddle", Skin, {u"[SKIN]"_s, u"Floor=0"_s, u"Pack=2"_s}},
        Replacement{"DeleteAll", Skin, {}},
        Replacement{"IntoAnEmptyText", {}, {u"[SKIN]"_s, u"Image_File=a.bmp"_s}},
        Replacement{"AppendAnEmptyLine", Skin, Skin + QStringList{QString()}},
        Replacement{"SameLinesTwice", {u"a"_s, u"a"_s}, {u"a"_s, u"a"_s, u"a"_s}},
        Replacement{"NoBreakSpace", {u"Title=a\u00a0b"_s}, {u"Title=a\u00a0b"_s, u"x"_s}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextLines, SameLinesChangeNothing)
{
    for (const QStringList &lines : {Skin, QStringList(), QStringList{u"a\u00a0"_s, QString()}}) {
        QTextDocument document;
        document.setPlainText(lines.join(u'\n'));
        document.clearUndoRedoStacks();
        document.setModified(false);
        EXPECT_FALSE(TextLines::replace(document, lines));
        EXPECT_EQ(TextLines::lines(document), lines);
        EXPECT_FALSE(document.isUndoAvailable());
        EXPECT_FALSE(document.isModified());
    }
}

TEST(TextLines, CaretStaysInALineThatDidNotChange)
{
    QTextDocument document;
    document.setPlainText(Skin.join(u'\n'));
    QTextCursor caret(document.findBlockByNumber(3));
    caret.movePosition(QTextCursor::EndOfBlock);
    TextLines::replace(document, {u"[SKIN]"_s, u"Floor=0"_s, u"Goal=12"_s, u"Pack=2"_s});
    EXPECT_EQ(caret.blockNumber(), 3);
    EXPECT_EQ(caret.positionInBlock(), 6);
}
