#include "EditorFixture.h"
#include "editor/WallsDialog.h"
#include "model/Board.h"
#include "model/BoardPainter.h"
#include "model/Tarn_Skin.h"
#include "support/WaitFor.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = 8;
const QByteArray Strip = makeStripBmp(8, Side);

QList<QByteArray> woodText()
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=art.bmp");
    return text;
}

// woodText() once the walls are built from tiles 4 5 6 7: the one key for all walls and the
// strip's key make way for the sixteen keys, the transparency and the recipe.
QList<QByteArray> builtText()
{
    return {"[SKIN]",
            "Floor=0",
            "Goal=1",
            "Pack=2",
            "Pack_Goal=3",
            "Man=1",
            "; walls built from tiles 4 5 6 7",
            "Wall_0=4",
            "Wall_1=8",
            "Wall_2=9",
            "Wall_3=10",
            "Wall_4=11",
            "Wall_5=5",
            "Wall_6=12",
            "Wall_7=13",
            "Wall_8=14",
            "Wall_9=15",
            "Wall_A=6",
            "Wall_B=16",
            "Wall_C=17",
            "Wall_D=18",
            "Wall_E=19",
            "Wall_F=7",
            "Transparent=00000000000000000000",
            "[DESCRIPTION]",
            "Title=Test skin",
            "Copyright=Nobody"};
}

// As paint programs save: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    writeFile(path + u".new"_s, bytes);
    std::rename(QFile::encodeName(path + u".new"_s).constData(),
                QFile::encodeName(path).constData());
}

class BuildWalls : public EditorFixture
{
protected:
    QString artPath() const { return docPath(u"Skins/art.bmp"_s); }

    void openWood()
    {
        writeFile(artPath(), Strip);
        start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(woodText()))});
        ASSERT_EQ(dialogs.takeMessages(), QStringList());
    }

    // Opens the dialog through the menu and runs `drive` on it once it is on the screen; a
    // dialog that `drive` leaves open is cancelled.
    void throughTheMenu(const std::function<void(WallsDialog &)> &drive)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<WallsDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            drive(*dialog);
            driven = true;
            if (dialog->isVisible())
                dialog->reject();
        });
        trigger("BuildWalls1");
        EXPECT_TRUE(driven);
    }

    static void click(WallsDialog &dialog, int tile)
    {
        QTest::mouseClick(dialog.findChild<QWidget *>(u"Strip"_s), Qt::LeftButton, {},
                          dialog.stripTileRect(tile).center());
    }

    static void press(WallsDialog &dialog, const char *button)
    {
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }
};

} // namespace

// Build walls ..., four tiles clicked, Apply: one step that undo takes back whole.
TEST_F(BuildWalls, TheMenuBuildsTheWallsInOneStep)
{
    openWood();
    EXPECT_TRUE(enabled("BuildWalls1"));
    EXPECT_FALSE(enabled("RebuildWalls1")) << "no recipe yet";
    throughTheMenu([](WallsDialog &dialog) {
        EXPECT_EQ(dialog.plan().sources, (WallBuilder::Sources{0, 0, 0, 0}))
            << "the one wall key's tile to start with";
        for (const int tile : {4, 5, 6, 7})
            click(dialog, tile);
        EXPECT_EQ(dialog.plan().sources, (WallBuilder::Sources{4, 5, 6, 7}));
        EXPECT_EQ(dialog.currentSource(), 0) << "each click goes on to the next tile";
        EXPECT_EQ(dialog.note(), u"Apply adds 12 tiles behind the strip.\nThe wall tiles 4, 5, 6 "
                                 u"and 7 have different bottom-left pixels: "
                                 "made transparent, each built wall would leave out the colour of "
                                 "the tile of its bottom-left quarter, in all its quarters"_s);
        press(dialog, "Apply");
    });
    EXPECT_EQ(text(), textOf(builtText()));
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(main->skinSlot().TileCount, 20);
    EXPECT_TRUE(caption().endsWith(u"*]"_s));
    EXPECT_EQ(status(), u"Skin is OK"_s);
    EXPECT_EQ(imgViewer()->boxes().size(), 20u) << "the strip viewer follows";
    EXPECT_TRUE(enabled("RebuildWalls1"));
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    const QByteArray built = main->skinSlot().Bitmap->toBmp();

    trigger("Undo1");
    EXPECT_EQ(text(), textOf(woodText()));
    EXPECT_EQ(box("SkinFile"), u"art.bmp"_s);
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), Strip);
    EXPECT_FALSE(main->isChanged());
    EXPECT_FALSE(enabled("RebuildWalls1"));
    trigger("Redo1");
    EXPECT_EQ(text(), textOf(builtText()));
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), built);

    trigger("Save1");
    EXPECT_EQ(readFile(docPath(u"Skins/Wood.skn"_s)), makeSkin(builtText(), built));
    EXPECT_EQ(readFile(artPath()), Strip) << "the strip's file is never changed";
}

// The chart and the board show what Apply makes, and follow the choice.
TEST_F(BuildWalls, TheDialogShowsWhatApplyMakes)
{
    openWood();
    WallsDialog dialog(
        main->document(), dialogs, [] {}, main.get());
    dialog.findChild<QSpinBox *>(u"TileB"_s)->setValue(5);
    dialog.setCurrentSource(2);
    click(dialog, 6);
    click(dialog, 7);
    dialog.setCurrentSource(0);
    click(dialog, 4);
    const SkinDocument::WallsPlan plan = dialog.plan();
    ASSERT_EQ(plan.sources, (WallBuilder::Sources{4, 5, 6, 7}));
    EXPECT_TRUE(dialog.findChild<QToolButton *>(u"SourceC"_s)->text().endsWith(u"tile 6"_s));
    EXPECT_EQ(dialog.findChild<QSpinBox *>(u"TileC"_s)->value(), 6);

    const QImage chart = dialog.chart();
    ASSERT_EQ(chart.size(), QSize(4 * Side, 4 * Side));
    for (int shape = 0; shape < 16; ++shape)
        EXPECT_EQ(chart.copy(shape % 4 * Side, shape / 4 * Side, Side, Side),
                  plan.strip.Bitmap->image().copy(plan.shapeTiles[std::size_t(shape)] * Side, 0,
                                                  Side, Side))
            << shape;
    const QImage board = dialog.board();
    EXPECT_EQ(board.size(), QSize(11 * Side, 7 * Side));

    ASSERT_EQ(main->document().BuildWalls(dialog.tiles()), QString());
    auto skin = main->document().model();
    skin->BuildTiles(Side, false);
    EXPECT_EQ(board, BoardPainter::paint(*skin, Board(WallBuilder::sampleLevel())))
        << "the board as the skin now draws it";
    EXPECT_EQ(dialog.note(), u"The skin's walls are built from these tiles already."_s);
    EXPECT_FALSE(dialog.findChild<QPushButton *>(u"Apply"_s)->isEnabled());
}

TEST_F(BuildWalls, CancelChangesNothingAndTheNextDialogStartsFromTheRecipe)
{
    openWood();
    throughTheMenu([](WallsDialog &dialog) {
        click(dialog, 3);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(text(), textOf(woodText()));
    EXPECT_FALSE(main->isChanged());
    EXPECT_FALSE(enabled("Undo1"));

    ASSERT_EQ(main->document().BuildWalls(SkinDocument::wallTiles({4, 5, 7, 6})), QString());
    throughTheMenu([](WallsDialog &dialog) {
        EXPECT_EQ(dialog.plan().sources, (WallBuilder::Sources{4, 5, 7, 6}));
    });
}

TEST_F(BuildWalls, AWallTileFromAnImageFileGoesBehindTheStrip)
{
    openWood();
    QImage picture(Side, Side, QImage::Format_RGB32);
    picture.fill(0xff123456);
    picture.save(docPath(u"Skins/moss.png"_s));
    picture.copy(0, 0, Side + 1, Side).save(docPath(u"Skins/wide.png"_s));
    writeFile(docPath(u"Skins/bad.png"_s), "no picture");

    WallsDialog dialog(
        main->document(), dialogs, [] {}, main.get());
    dialogs.files = {docPath(u"Skins/wide.png"_s), docPath(u"Skins/bad.png"_s),
                     docPath(u"Skins/moss.png"_s)};
    for (int i = 0; i < 3; ++i)
        press(dialog, "FileD");
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QDir::toNativeSeparators(docPath(u"Skins/wide.png"_s)) +
                               u" is 9 x 8 pixels; a tile of this strip is 8 x 8 pixels."_s);
    EXPECT_TRUE(messages[1].startsWith(QDir::toNativeSeparators(docPath(u"Skins/bad.png"_s))));
    EXPECT_EQ(dialog.plan().sources, (WallBuilder::Sources{0, 0, 0, 8}));
    EXPECT_TRUE(dialog.findChild<QToolButton *>(u"SourceD"_s)->text().endsWith(u"moss.png"_s));
    QSpinBox *tileD = dialog.findChild<QSpinBox *>(u"TileD"_s);
    EXPECT_EQ(tileD->text(), u"moss.png"_s);
    tileD->stepUp();
    EXPECT_EQ(dialog.plan().sources, (WallBuilder::Sources{0, 0, 0, 0})) << "a tile instead";
    tileD->stepDown();
    EXPECT_EQ(dialog.plan().sources, (WallBuilder::Sources{0, 0, 0, 0}));
    dialogs.files = {docPath(u"Skins/moss.png"_s)};
    press(dialog, "FileD");

    ASSERT_EQ(main->document().BuildWalls(dialog.tiles()), QString());
    EXPECT_EQ(main->skinSlot().TileCount, 21);
    EXPECT_EQ(main->skinSlot().Bitmap->image().pixel(8 * Side, 0), 0xff123456u);
    EXPECT_EQ(main->document().undoStack().count(), 1);
}

// The artist changes a wall tile in a paint program; the editor offers to rebuild.
TEST_F(BuildWalls, AChangedWallTileInTheStripsFileOffersARebuild)
{
    openWood();
    throughTheMenu([](WallsDialog &dialog) {
        for (const int tile : {4, 5, 6, 7})
            click(dialog, tile);
        press(dialog, "Apply");
    });
    const QString question = u"The strip has changed in its file, and the walls were built from "
                             "its tiles 4, 5, 6 and 7. Rebuild the walls?"_s;
    auto paintTileB = [&](QRgb color) {
        replaceFile(artPath(), makeBmp(8 * Side, Side, [&](int x, int y) {
                        return x / Side == 5 ? color : QImage::fromData(Strip).pixel(x, y);
                    }));
    };

    dialogs.answers = {UserDialogs::Answer::Yes};
    paintTileB(0xff00aa00);
    ASSERT_TRUE(waitFor([&] { return !dialogs.shown.isEmpty(); }));
    EXPECT_EQ(dialogs.shown.first().text, question);
    EXPECT_EQ(dialogs.shown.first().preferred, UserDialogs::Answer::Yes);
    ASSERT_EQ(main->skinSlot().TileCount, 20);
    // Wall_1, tile 8: its top half from B.
    EXPECT_EQ(main->skinSlot().Bitmap->image().pixel(8 * Side + 2, 1), 0xff00aa00u);
    EXPECT_EQ(status(), u"Skin is OK"_s);
    EXPECT_EQ(text(), textOf(builtText()));

    dialogs.shown.clear();
    dialogs.answers = {UserDialogs::Answer::No};
    paintTileB(0xff0000aa);
    ASSERT_TRUE(waitFor([&] { return !dialogs.shown.isEmpty(); }));
    EXPECT_EQ(main->skinSlot().TileCount, 8) << "the file's picture, the walls left to build";
    EXPECT_EQ(text(), textOf(builtText()));
    trigger("RebuildWalls1");
    EXPECT_EQ(main->skinSlot().TileCount, 20);
    EXPECT_EQ(main->skinSlot().Bitmap->image().pixel(8 * Side + 2, 1), 0xff0000aau);
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(BuildWalls, HelpOpensItsTopic)
{
    writeFile(exeDir.filePath(u"help/skin-build-walls.htm"_s), "<html></html>");
    const QString browser = exeDir.filePath(u"browser"_s);
    writeFile(browser, "#!/bin/sh\n");
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner);
    qputenv("BROWSER", browser.toLocal8Bit());
    openWood();
    started.clear();
    throughTheMenu([](WallsDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_F1); });
    qunsetenv("BROWSER");
    const QStringList page{browser, u"file://"_s + exeDir.filePath(u"help/skin-build-walls.htm"_s)};
    EXPECT_EQ(started, (QList<QStringList>{page}));
}

// Every control says what it is, and Tab reaches them in reading order: each wall tile's
// button, number and file, the strip, and the dialog's buttons.
TEST_F(BuildWalls, ControlsSayWhatTheyAreInReadingOrder)
{
    openWood();
    WallsDialog dialog(
        main->document(), dialogs, [] {}, main.get());
    dialog.show();
    const struct
    {
        const char *widget;
        QAccessible::Role role;
        QString name;
    } expected[] = {
        {"SourceB", QAccessible::CheckBox, u"B: above and below\ntile 0"_s},
        {"TileB", QAccessible::SpinBox, u"Tile of B"_s},
        {"Strip", QAccessible::Graphic, u"Strip"_s},
        {"Chart", QAccessible::Graphic, u"The sixteen walls"_s},
        {"Board", QAccessible::Graphic, u"On a board"_s},
    };
    for (const auto &[widget, role, name] : expected) {
        SCOPED_TRACE(widget);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(
            dialog.findChild<QWidget *>(QString::fromLatin1(widget)));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), role);
        EXPECT_EQ(face->text(QAccessible::Name), name);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.findChild<QWidget *>(u"FileC"_s))
                  ->text(QAccessible::Description),
              u"Take the tile of C from an image file"_s);

    QStringList order;
    for (QWidget *widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if (widget->isEnabled() && widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->parentWidget()->inherits("QAbstractSpinBox"))
            order.append(widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName());
    }
    EXPECT_EQ(order, (QStringList{u"SourceA"_s, u"TileA"_s, u"FileA"_s, u"SourceB"_s, u"TileB"_s,
                                  u"FileB"_s, u"SourceC"_s, u"TileC"_s, u"FileC"_s, u"SourceD"_s,
                                  u"TileD"_s, u"FileD"_s, u"QScrollArea"_s, u"Apply"_s,
                                  u"QPushButton"_s, u"QPushButton"_s}));
}
