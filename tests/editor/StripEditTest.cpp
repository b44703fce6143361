#include "EditorFixture.h"
#include "editor/EditorSettings.h"
#include "model/Board.h"
#include "model/BoardPainter.h"
#include "model/Tarn_Skin.h"
#include "model/WallBuilder.h"
#include "skin/NativePath.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = 8;
constexpr int Tiles = 20;

// A skin on a linked strip of 20 tiles, each of its own colour; tiles 10 to 19 are unused.
QList<QByteArray> woodText()
{
    return {"[SKIN]",
            "Image_File=art.bmp",
            "Floor=0",
            "Goal=1",
            "Pack=2",
            "Pack_Goal=3",
            "Man=4",
            "Man_Up=5",
            "Man_Right=6",
            "Man_Left=7",
            "Wall=8",
            "Wall_Top=9",
            "Transparent=00001000000000000000",
            "[DESCRIPTION]",
            "Title=Wood",
            "Copyright=Nobody"};
}

// woodText() with the strip embedded and `changes` made: each line that begins as the first
// of a pair becomes the second.
QString editedText(const QList<std::pair<QByteArray, QByteArray>> &changes)
{
    QList<QByteArray> lines = woodText();
    lines.removeAll("Image_File=art.bmp");
    for (const auto &[from, to] : changes) {
        for (QByteArray &line : lines) {
            if (line.startsWith(from))
                line = to;
        }
    }
    return QString::fromLatin1(lines.join('\n'));
}

QImage solid(QRgb color, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

class StripEdit : public EditorFixture
{
protected:
    void SetUp() override
    {
        writeFile(docPath(u"art.bmp"_s), makeStripBmp(Tiles, Side));
        start({writeSkin(u"Wood.skn"_s, makeSkin(woodText()))});
        ASSERT_TRUE(imgViewer()->isVisible());
        ASSERT_EQ(dialogs.takeMessages(), QStringList());
    }

    QWidget *strip() const { return imgViewer()->findChild<QWidget *>(u"PB"_s); }
    QPoint tileCentre(int tile) const { return imgViewer()->stripLayout().tileRect(tile).center(); }

    // The board that the preview draws, on the walls' sample level, which has every role.
    QImage board() const
    {
        const auto skin = main->document().model();
        return BoardPainter::paint(*skin, Board(WallBuilder::sampleLevel()));
    }

    QImage tile(int index) const
    {
        return main->document()
            .slot(SkinDocument::Strip)
            .Bitmap->image()
            .copy(index * Side, 0, Side, Side)
            .convertToFormat(QImage::Format_RGB32);
    }

    // Opens a context menu with `open` and picks its entry that reads `caption`.
    void fromMenu(const QString &caption, const std::function<void()> &open)
    {
        bool picked = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no menu";
                return;
            }
            for (QAction *action : menu->actions()) {
                if (action->text() == caption) {
                    menu->hide();
                    action->trigger();
                    picked = true;
                }
            }
            menu->close();
        });
        open();
        EXPECT_TRUE(picked) << caption.toStdString();
    }

    // Right-clicks the strip at `at` and picks the entry of its context menu that reads
    // `caption`.
    void fromContextMenu(QPoint at, const QString &caption)
    {
        fromMenu(caption, [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, strip()->mapToGlobal(at));
            QApplication::sendEvent(strip(), &event);
        });
    }

    void drag(int from, int to)
    {
        QTest::mousePress(strip(), Qt::LeftButton, {}, tileCentre(from));
        QTest::mouseMove(strip(), tileCentre(from) + QPoint(3, 0));
        QTest::mouseMove(strip(), tileCentre(to));
        EXPECT_EQ(imgViewer()->draggedTile(), from);
        EXPECT_EQ(imgViewer()->dropTarget(), to);
        QTest::mouseRelease(strip(), Qt::LeftButton, {}, tileCentre(to));
    }

    QString picturePath(const QString &name, const QImage &picture)
    {
        EXPECT_TRUE(picture.save(docPath(name), "PNG"));
        return docPath(name);
    }
};

} // namespace

// Tiles inserted in the middle of the strip from the Skin menu, then one dragged to a new
// place in the strip window: every key follows its tile, so the board draws as before; the
// hover names the roles where the tiles now are; Undo takes each step back.
TEST_F(StripEdit, InsertAndDragKeepEveryRolesPictureOnTheBoard)
{
    const QImage before = board();
    const QString opened = text();
    dialogs.numbers = {5};
    dialogs.files = {picturePath(u"two.png"_s, solid(0xff112233, {2 * Side, Side}))};
    trigger("InsertTiles1");
    ASSERT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(text(), editedText({{"Man_Up", "Man_Up=7"},
                                  {"Man_Right", "Man_Right=8"},
                                  {"Man_Left", "Man_Left=9"},
                                  {"Wall=", "Wall=10"},
                                  {"Wall_Top", "Wall_Top=11"},
                                  {"Transparent", "Transparent=0000100000000000000000"}}));
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(imgViewer()->stripLayout().tileCount, Tiles + 2) << "the viewer follows";
    EXPECT_EQ(tile(5), solid(0xff112233, {Side, Side}));

    drag(9, 0);
    EXPECT_EQ(text(), editedText({{"Floor", "Floor=1"},
                                  {"Goal", "Goal=2"},
                                  {"Pack=", "Pack=3"},
                                  {"Pack_Goal", "Pack_Goal=4"},
                                  {"Man=", "Man=5"},
                                  {"Man_Up", "Man_Up=8"},
                                  {"Man_Right", "Man_Right=9"},
                                  {"Man_Left", "Man_Left=0"},
                                  {"Wall=", "Wall=10"},
                                  {"Wall_Top", "Wall_Top=11"},
                                  {"Transparent", "Transparent=0000010000000000000000"}}));
    EXPECT_EQ(board(), before) << "every role shows its picture";
    ASSERT_TRUE(
        waitFor([&] { return imgViewer()->hoverText(tileCentre(0)).startsWith("Man_Left"_L1); }));
    EXPECT_EQ(imgViewer()->hoverText(tileCentre(0)),
              u"Man_Left (also Push_Left, Man_Left_Goal, Push_Left_Goal)"_s);
    EXPECT_EQ(imgViewer()->hoverText(tileCentre(6)), u"unused"_s) << "an inserted tile";
    EXPECT_EQ(imgViewer()->hoverText(tileCentre(5)).section(u',', 0, 0), u"Man (also Man_Down"_s);

    trigger("Undo1");
    trigger("Undo1");
    EXPECT_EQ(text(), opened);
    EXPECT_EQ(box("SkinFile"), u"art.bmp"_s);
    EXPECT_EQ(imgViewer()->stripLayout().tileCount, Tiles);
    EXPECT_EQ(readFile(docPath(u"art.bmp"_s)), makeStripBmp(Tiles, Side));
}

// A drag that ends where it began, is let go of outside the strip window or ends with Escape
// moves nothing.
TEST_F(StripEdit, ADragThatEndsInPlaceMovesNothing)
{
    QTest::mousePress(strip(), Qt::LeftButton, {}, tileCentre(3));
    QTest::mouseMove(strip(), tileCentre(6));
    QTest::mouseMove(strip(), tileCentre(3));
    EXPECT_EQ(imgViewer()->dropTarget(), 3);
    QTest::mouseRelease(strip(), Qt::LeftButton, {}, tileCentre(3));
    const QPoint above = tileCentre(6) - QPoint(0, imgViewer()->height() * 2);
    QTest::mousePress(strip(), Qt::LeftButton, {}, tileCentre(2));
    QTest::mouseMove(strip(), tileCentre(6));
    QTest::mouseMove(strip(), above);
    EXPECT_EQ(imgViewer()->dropTarget(), -1);
    QTest::mouseRelease(strip(), Qt::LeftButton, {}, above);
    QTest::mousePress(strip(), Qt::LeftButton, {}, tileCentre(2));
    QTest::mouseMove(strip(), tileCentre(6));
    QTest::keyClick(imgViewer(), Qt::Key_Escape);
    EXPECT_EQ(imgViewer()->draggedTile(), -1);
    QTest::mouseRelease(strip(), Qt::LeftButton, {}, tileCentre(6));
    EXPECT_EQ(text(), textOf(woodText()));
    EXPECT_EQ(main->document().undoStack().count(), 0);
}

// With the keyboard alone: the box that has it moves its tile with Ctrl and an arrow, as far
// as the strip's ends, and the menu key opens the tile's menu.
TEST_F(StripEdit, TheKeyboardMovesATileAndOpensItsMenu)
{
    imgViewer()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(imgViewer()));
    imgViewer()->boxes()[2]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(text(), editedText({{"Pack=", "Pack=3"}, {"Pack_Goal", "Pack_Goal=2"}}));
    EXPECT_EQ(QApplication::focusWidget(), imgViewer()->boxes()[3]) << "the keyboard follows";
    EXPECT_EQ(imgViewer()->boxes()[3]->accessibleName(), u"Tile 3: Pack"_s);

    imgViewer()->boxes()[0]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(main->document().undoStack().count(), 1) << "no tile before the first";
    EXPECT_EQ(dialogs.takeMessages(), QStringList());

    QWidget *last = imgViewer()->boxes()[Tiles - 1];
    last->setFocus();
    fromMenu(u"Delete tile %1"_s.arg(Tiles - 1), [&] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, last->rect().center(),
                                last->mapToGlobal(last->rect().center()));
        QApplication::sendEvent(last, &event);
    });
    EXPECT_EQ(text(), editedText({{"Pack=", "Pack=3"},
                                  {"Pack_Goal", "Pack_Goal=2"},
                                  {"Transparent", "Transparent=0000100000000000000"}}));
    EXPECT_EQ(imgViewer()->boxes().size(), std::size_t{Tiles - 1});
}

// The context menu acts on the tile it was opened on, and behind the last tile inserts there.
TEST_F(StripEdit, TheContextMenuActsOnItsTile)
{
    fromContextMenu(tileCentre(4), u"Delete tile 4"_s);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{u"Tile 4 can't be deleted: Man names it"_s});
    EXPECT_EQ(text(), textOf(woodText()));

    fromContextMenu(tileCentre(12), u"Delete tile 12"_s);
    EXPECT_EQ(text(), editedText({{"Transparent", "Transparent=0000100000000000000"}}));
    EXPECT_EQ(tile(12).pixel(3, 3), tileColor(13)) << "the tiles behind it come forward";

    dialogs.files = {picturePath(u"one.png"_s, solid(0xff445566, {Side, Side}))};
    const QPoint behind(imgViewer()->stripLayout().stripWidth + 4, tileCentre(0).y());
    fromContextMenu(behind, u"Insert tiles behind the last from file ..."_s);
    EXPECT_EQ(main->document().slot(SkinDocument::Strip).TileCount, Tiles);
    EXPECT_EQ(tile(Tiles - 1), solid(0xff445566, {Side, Side}));

    // Replace keeps the keys and the flags; a picture of another size is scaled on request.
    dialogs.files = {picturePath(u"big.png"_s, solid(0xff778899, {2 * Side, 2 * Side})),
                     docPath(u"big.png"_s)};
    dialogs.answers = {UserDialogs::Answer::No, UserDialogs::Answer::Yes};
    const QString deleted = text();
    fromContextMenu(tileCentre(2), u"Replace tile 2 from file ..."_s);
    EXPECT_EQ(main->document().undoStack().count(), 2) << "No: nothing is replaced";
    fromContextMenu(tileCentre(2), u"Replace tile 2 from file ..."_s);
    EXPECT_EQ(dialogs.shown.last().text,
              u"big.png is 16 x 16 pixels, and the strip's tiles are 8 x 8. Scale it to 8 x 8 "
              "pixels?"_s);
    EXPECT_EQ(tile(2), solid(0xff778899, {Side, Side}));
    EXPECT_EQ(text(), deleted);
}

// Change tile size asks for the size, and Split into files for the folder, asking before it
// replaces the files of an earlier split.
TEST_F(StripEdit, TileSizeAndSplitFromTheMenu)
{
    dialogs.numbers = {2 * Side};
    trigger("TileSize1");
    EXPECT_EQ(dialogs.shown.last().title, u"Change Tile Size: 1 to 819, 8"_s);
    EXPECT_EQ(text(), editedText({}));
    EXPECT_EQ(main->document().slot(SkinDocument::Strip).Bitmap->height(), 2 * Side);
    EXPECT_EQ(imgViewer()->findChild<QLineEdit *>(u"ImgSize"_s)->text(), u"16 px"_s);

    const QString folder = docPath(u"tiles"_s);
    dialogs.files = {folder, folder};
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("SplitStrip1");
    ASSERT_EQ(dialogs.takeMessages(), QStringList());
    const QStringList written = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(written.size(), Tiles);
    EXPECT_EQ(written.first(), u"tile-00.png"_s);
    EXPECT_EQ(QImage(folder + u"/tile-07.png"_s).convertToFormat(QImage::Format_RGB32).size(),
              QSize(2 * Side, 2 * Side));
    QFile::remove(folder + u"/tile-07.png"_s);
    trigger("SplitStrip1");
    EXPECT_EQ(
        dialogs.shown.last().text,
        NativePath::shown(folder) +
            u" already holds 19 of the tiles' files (tile-00.png to tile-19.png). Replace them?"_s);
    EXPECT_FALSE(QFileInfo::exists(folder + u"/tile-07.png"_s)) << "No writes nothing";
}

// The strip goes to the chosen image editor; each version it saves arrives as a step of the
// history, in the text's box, the strip window and the board, until another skin is opened.
TEST_F(StripEdit, EachSaveOfTheImageEditorArrives)
{
    trigger("ImbedSkin_m");
    const QString paint = docPath(u"bin/paint"_s);
    writeFile(paint, "#!/bin/sh\ncp \"$2\" \"$1.new\" && mv \"$1.new\" \"$1\"\n");
    QFile::setPermissions(paint, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dialogs.files = {paint};
    trigger("ChooseImageEditor1");
    EXPECT_EQ(EditorSettings::imageEditor(), paint);

    trigger("EditStrip1");
    ASSERT_EQ(dialogs.takeMessages(), QStringList());
    ASSERT_EQ(started.size(), 1);
    ASSERT_EQ(started.first().size(), 2);
    EXPECT_EQ(started.first().first(), paint);
    const QString file = started.first().last();
    EXPECT_EQ(readFile(file), makeStripBmp(Tiles, Side));

    const QString bigger = docPath(u"bigger.bmp"_s);
    writeFile(bigger, makeStripBmp(Tiles + 4, Side));
    ASSERT_EQ(QProcess::execute(paint, {file, bigger}), 0);
    ASSERT_TRUE(waitFor([&] { return imgViewer()->stripLayout().tileCount == Tiles + 4; }));
    EXPECT_EQ(main->document().undoStack().count(), 2);
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(text(), editedText({}));
    trigger("Undo1");
    EXPECT_EQ(imgViewer()->stripLayout().tileCount, Tiles);

    const QString arrived = u"The strip that the image editor saved is in the skin"_s;
    EXPECT_EQ(main->statusBar()->currentMessage(), arrived);
    writeFile(bigger, "no picture");
    ASSERT_EQ(QProcess::execute(paint, {file, bigger}), 0);
    ASSERT_TRUE(waitFor([&] {
        return main->statusBar()->currentMessage().startsWith(
            u"The strip that the image editor saved can't be read: "_s);
    }));
    EXPECT_EQ(imgViewer()->stripLayout().tileCount, Tiles);
    writeFile(bigger, makeStripBmp(Tiles + 1, Side));
    ASSERT_EQ(QProcess::execute(paint, {file, bigger}), 0);
    ASSERT_TRUE(waitFor([&] { return imgViewer()->stripLayout().tileCount == Tiles + 1; }));
    EXPECT_EQ(main->statusBar()->currentMessage(), arrived) << "the failure's message goes";

    dialogs.answers = {UserDialogs::Answer::No};
    trigger("New1");
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).path())) << "it ends with the skin";
}
