#include "EditorFixture.h"
#include "support/WaitFor.h"

#include <QCheckBox>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

class StripViewer : public EditorFixture
{
protected:
    void SetUp() override
    {
        start({writeSkin(u"Wood.skn"_s, makeSkin(validSkinText(), makeStripBmp(5, 8)))});
        ASSERT_TRUE(imgViewer()->isVisible());
    }

    QStringList hovered()
    {
        QStringList texts;
        const StripLayout &layout = imgViewer()->stripLayout();
        for (int tile = 0; tile < layout.tileCount; ++tile)
            texts.append(imgViewer()->hoverText(layout.tileRect(tile).center()));
        return texts;
    }

    // validSkinText() with `line`, if any, at the end of its [SKIN] section.
    static QString skinTextWith(const QByteArray &line)
    {
        QList<QByteArray> lines = validSkinText();
        if (!line.isEmpty())
            lines.insert(7, line);
        return textOf(lines);
    }

    QRgb cornerOnScreen(int tile)
    {
        const QImage painted = imgViewer()->findChild<QWidget *>(u"PB"_s)->grab().toImage();
        return painted.pixel(imgViewer()->stripLayout().tileRect(tile).bottomLeft()) | 0xff000000;
    }
};

} // namespace

TEST_F(StripViewer, HoverNamesTheRolesOfTheTextAsItStands)
{
    const QString man = u"Goal, Man (also Man_Up, Man_Right, Man_Down, Man_Left, Push_Up, "
                        "Push_Right, Push_Down, Push_Left, Man_Goal, Man_Up_Goal, Man_Right_Goal, "
                        "Man_Down_Goal, Man_Left_Goal, Push_Up_Goal, Push_Right_Goal, "
                        "Push_Down_Goal, Push_Left_Goal)"_s;
    EXPECT_EQ(hovered(), (QStringList{u"Floor, Wall (also Outside)"_s, man, u"Pack"_s,
                                      u"Pack_Goal"_s, u"unused"_s}));
    edit()->moveCursor(QTextCursor::EndOfLine); // of [SKIN]
    QTest::keyClick(edit(), Qt::Key_Return);
    type(u"Outside=4"_s);
    EXPECT_EQ(hovered(),
              (QStringList{u"Floor, Wall"_s, man, u"Pack"_s, u"Pack_Goal"_s, u"Outside"_s}));
}

TEST_F(StripViewer, TicksAndTransparentTilesFollowTheTextAndItsUndo)
{
    const auto &boxes = imgViewer()->boxes();
    boxes[3]->click();
    EXPECT_EQ(text(), skinTextWith("Transparent = 00010"));
    EXPECT_NE(cornerOnScreen(3), cornerColor(3)) << "left out, over the checkerboard";
    trigger("Undo1");
    EXPECT_EQ(text(), skinTextWith({}));
    EXPECT_FALSE(boxes[3]->isChecked()) << "the undo shows at once";
    EXPECT_EQ(cornerOnScreen(3), cornerColor(3));
    trigger("Redo1");
    EXPECT_EQ(text(), skinTextWith("Transparent = 00010"));
    EXPECT_TRUE(boxes[3]->isChecked());

    QTextCursor value = edit()->document()->find(u"00010"_s);
    ASSERT_FALSE(value.isNull());
    edit()->setTextCursor(value);
    type(u"1"_s);
    ASSERT_EQ(text(), skinTextWith("Transparent = 1"));
    EXPECT_TRUE(waitFor([&] { return boxes[0]->isChecked(); }))
        << "typing into the value shows too, once it pauses";
    EXPECT_FALSE(boxes[3]->isChecked());
    EXPECT_NE(cornerOnScreen(0), cornerColor(0));
}

TEST_F(StripViewer, ANewVersionOfTheStripKeepsTheZoom)
{
    imgViewer()->setZoom(3);
    writeFile(docPath(u"same.bmp"_s), makeStripBmp(5, 8));
    writeFile(docPath(u"other.bmp"_s), makeStripBmp(3, 8));
    dialogs.files = {docPath(u"same.bmp"_s)};
    trigger("AssSkin_m");
    EXPECT_EQ(imgViewer()->zoom(), 3) << "as many tiles of the same size";
    dialogs.files = {docPath(u"other.bmp"_s)};
    trigger("AssSkin_m");
    EXPECT_EQ(imgViewer()->zoom(), 8) << "another strip fits the screen anew";
    EXPECT_EQ(imgViewer()->boxes().size(), 3u);
}
