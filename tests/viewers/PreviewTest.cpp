#include "document/SkinDocument.h"
#include "model/LevelFile.h"
#include "support/PreviewSkin.h"
#include "support/QtPrinters.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "support/WaitFor.h"
#include "viewers/TPreview.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using PreviewSkin::Floor;
using PreviewSkin::ManStart;
using PreviewSkin::Side;

namespace {

// The preview of an open skin on the first sample level, shown and taking the keys; its
// file dialogs answer from `files` and its errors are kept.
class Preview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(path(QLatin1StringView(LevelFile::SamplesFile)),
                  readFile(projectPath(u"data/levels/Samples.txt"_s)));
        writeFile(path(u"colours.skn"_s), PreviewSkin::file());
        ASSERT_EQ(document.OpenSkin(path(u"colours.skn"_s)), QString());
        const auto fileDialog = [this](const QString &kind) {
            return [this, kind](QWidget *, const QString &title, const QString &, const QString &,
                                const QString &name) {
                asked.append(kind);
                proposed.append(name);
                if (files.isEmpty()) {
                    ADD_FAILURE() << "unexpected dialog: " << title.toStdString();
                    return QString();
                }
                return files.takeFirst();
            };
        };
        preview = std::make_unique<TPreview>(
            document, dir.path(),
            TPreview::Dialogs{fileDialog(u"open"_s), fileDialog(u"save"_s),
                              [this](QWidget *, const QString &text) { errors.append(text); },
                              [] {
                              }},
            nullptr);
        preview->ShowPreview();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview.get()));
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // The colour at the centre of the board's square, or at a pixel of it.
    QRgb at(QPoint square, QPoint pixel = {Side / 2, Side / 2}) const
    {
        return preview->picture().pixel(square * preview->tileSize() + pixel);
    }

    void key(QKeyCombination keys)
    {
        QTest::keyClick(preview.get(), keys.key(), keys.keyboardModifiers());
    }

    QStringList takeErrors() { return std::exchange(errors, {}); }

    QTemporaryDir dir; // the program folder and the skin's
    SkinDocument document;
    QStringList files;    // what the file dialogs answer in turn; empty for a cancel
    QStringList asked;    // "open" or "save" for each file dialog shown
    QStringList proposed; // the name each proposed
    QStringList errors;   // the error messages shown
    std::unique_ptr<TPreview> preview;
};

} // namespace

TEST_F(Preview, KeysPlayTheLevel)
{
    key(Qt::Key_Right);
    EXPECT_EQ(preview->statusText(), u"Moves: 1"_s);
    key(Qt::Key_Right);
    EXPECT_EQ(preview->board()->man(), QPoint(4, 2));
    EXPECT_EQ(preview->statusText(), u"Moves: 2    Solved"_s);
    EXPECT_EQ(at({5, 2}), tileColor(3)) << "the pack on its goal";
    key(Qt::Key_Z);
    EXPECT_EQ(preview->statusText(), u"Moves: 1"_s);
    EXPECT_EQ(at({4, 2}), tileColor(2));
    key(Qt::Key_Up);
    key(Qt::Key_Backspace);
    EXPECT_EQ(preview->board()->man(), QPoint(3, 2));
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    key(Qt::Key_Escape);
    EXPECT_EQ(preview->board()->man(), ManStart);
    EXPECT_EQ(preview->statusText(), u"Moves: 0"_s);
}

// To a screen reader every control says what it is by its label, and the board describes
// the play that the picture shows.
TEST_F(Preview, ControlsAndTheBoardSayWhatTheyAre)
{
    // The text of the label that names a control to a screen reader.
    const auto labelOf = [](QAccessibleInterface *face) {
        const auto labels = face->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    };
    const struct
    {
        const char *widget;
        QAccessible::Role role;
        QString name;
        QString label;
    } expected[] = {
        {"LevelBox", QAccessible::ComboBox, u"First push"_s, u"Level"_s},
        {"TileSizeBox", QAccessible::SpinBox, u"Tile size"_s, u"Tile size"_s},
        {"BlendBox", QAccessible::SpinBox, u"Blend"_s, u"Blend"_s},
        {"PosesBox", QAccessible::CheckBox, u"Poses"_s, {}},
        {"SavePng", QAccessible::Button, u"Save preview as PNG ..."_s, {}},
        {"PB", QAccessible::Graphic, u"Board"_s, {}},
    };
    for (const auto &[widget, role, name, label] : expected) {
        SCOPED_TRACE(widget);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(
            preview->findChild<QWidget *>(QString::fromLatin1(widget)));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), role);
        EXPECT_EQ(face->text(QAccessible::Name), name);
        EXPECT_EQ(labelOf(face), label);
    }
    QAccessibleInterface *board =
        QAccessible::queryAccessibleInterface(preview->findChild<QWidget *>(u"PB"_s));
    EXPECT_EQ(board->text(QAccessible::Description),
              u"First push. The man stands in column 3, row 3. Moves: 0."_s);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(board->text(QAccessible::Description),
              u"First push. The man stands in column 5, row 3. Moves: 2. Solved."_s);
}

// Tab goes round every control and the board. A control keeps the keys that it uses, the
// arrows of a box or of the level list among them; Enter in a box gives them back to the
// board, and a click on a control leaves them there.
TEST_F(Preview, TheKeyboardReachesEveryControl)
{
    QStringList order = {QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (QStringList{u"PB"_s, u"LevelBox"_s, u"TileSizeBox"_s, u"BlendBox"_s,
                                  u"PosesBox"_s, u"SavePng"_s, u"PB"_s}));

    files = {path(u"board.png"_s)};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(asked, QStringList{u"save"_s}) << "the button pressed with the space bar";
    EXPECT_FALSE(QImage(path(u"board.png"_s)).isNull());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_GT(preview->picture().height(), 5 * Side) << "the poses shown";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(preview->picture().height(), 5 * Side);

    auto *tileSize = preview->findChild<QWidget *>(u"TileSizeBox"_s);
    tileSize->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(preview->tileSize(), Side + 1);
    EXPECT_EQ(preview->board()->man(), ManStart) << "the arrow was the box's";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"PB"_s);
    key(Qt::Key_Right);
    EXPECT_EQ(preview->statusText(), u"Moves: 1"_s);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(preview->windowTitle(), u"Preview - Cross roads"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(preview->windowTitle(), u"Preview - Pillars"_s) << "the list kept the arrows";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::mouseClick(preview->findChild<QWidget *>(u"PosesBox"_s), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"PB"_s) << "a click leaves the keys";
}

TEST_F(Preview, ZoomsWithCtrlPlusMinusAndTheWheel)
{
    key(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(preview->tileSize(), Side + 8);
    EXPECT_EQ(preview->picture().size(), QSize(7 * (Side + 8), 5 * (Side + 8)));
    key(Qt::CTRL | Qt::Key_Minus);
    key(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(preview->tileSize(), TPreview::MinTileSize);
    QWidget *board = preview->findChild<QWidget *>(u"PB"_s);
    const auto turn = [board](int delta) {
        const QPointF inside(4, 4);
        QWheelEvent wheel(inside, board->mapToGlobal(inside), {}, {0, delta}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(board, &wheel);
    };
    for (int i = 0; i < 20; ++i)
        turn(120);
    EXPECT_EQ(preview->tileSize(), TPreview::MaxTileSize);
    EXPECT_EQ(at(ManStart), tileColor(4));
    // A touchpad turns in small parts of a notch; a whole notch makes a step.
    for (int i = 0; i < 3; ++i)
        turn(-30);
    EXPECT_EQ(preview->tileSize(), TPreview::MaxTileSize);
    turn(-30);
    EXPECT_EQ(preview->tileSize(), TPreview::MaxTileSize - 8);
    EXPECT_EQ(preview->picture().size(),
              QSize(7 * (TPreview::MaxTileSize - 8), 5 * (TPreview::MaxTileSize - 8)));
}

// Typing that changes nothing drawn, as a title does, changes only the messages.
TEST_F(Preview, AnEditThatChangesNoTileKeepsThePictureAndTellsItsMessages)
{
    const qint64 drawn = preview->picture().cacheKey();
    QTextCursor title = document.text().find(u"Title=Preview test"_s);
    ASSERT_FALSE(title.isNull());
    title.removeSelectedText();
    EXPECT_TRUE(waitFor([this] { return preview->messagesText() == u"Title is missing"_s; }));
    EXPECT_EQ(preview->picture().cacheKey(), drawn);
    EXPECT_EQ(at(Floor), tileColor(0));
}

TEST_F(Preview, ShowsBlendedTilesAndPosesUnderTheBoard)
{
    const int boardHeight = 5 * Side;
    preview->SetBlendWeight(16);
    EXPECT_EQ(preview->picture().height(), boardHeight + 8 + Side);
    // The man blended fully into the floor.
    EXPECT_EQ(preview->picture().pixel(Side / 2, boardHeight + 8 + Side / 2), tileColor(0));
    preview->ShowPoses(true);
    const int withPoses = preview->picture().height();
    EXPECT_GT(withPoses, boardHeight + 8 + Side + 8 + 2 * Side);
    preview->SetBlendWeight(0);
    EXPECT_EQ(preview->picture().height(), withPoses - Side - 8);
}

TEST_F(Preview, SavesWhatItShowsAsPng)
{
    key(Qt::Key_Right);
    files = {path(u"shot.png"_s)};
    key(Qt::CTRL | Qt::Key_E);
    ASSERT_EQ(asked.last(), u"save"_s);
    EXPECT_EQ(proposed.last(), u"colours - %1.png"_s.arg(preview->levelNames().first()));
    // What the window shows, with the moves line under it.
    const QImage saved = QImage(path(u"shot.png"_s)).convertToFormat(QImage::Format_RGB32);
    const QImage &board = preview->picture();
    ASSERT_GT(saved.height(), board.height() + 8);
    EXPECT_EQ(saved.copy(QRect(QPoint(0, 0), board.size())), board);
    EXPECT_EQ(preview->statusText(), u"Moves: 1"_s);
    const QImage line = saved.copy(0, board.height() + 8, saved.width(), 20);
    int dark = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x)
            dark += qGray(line.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 20) << "the moves line is written under the board";
    EXPECT_EQ(takeErrors(), QStringList());

    const QString nowhere = path(u"no/such/folder/shot.png"_s);
    files = {nowhere};
    preview->SavePngClick();
    const QStringList messages = takeErrors();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Cannot write "_s + nowhere + u": "_s));
}

// What the user chose comes back in another preview, a level of a file too.
TEST_F(Preview, ChoicesComeBackInANewWindow)
{
    const QString mine = path(u"mine.txt"_s);
    writeFile(mine, "###\r\n#+#\r\n###\r\n\r\n#####\r\n#@$.#\r\n#####\r\nTitle: Second\r\n");
    ASSERT_TRUE(preview->OpenLevelFile(mine));
    preview->ChooseLevel(static_cast<int>(preview->levelNames().indexOf(u"Second"_s)));
    preview->SetTileSize(40);
    preview->SetBlendWeight(4);
    preview->ShowPoses(true);
    const QVariantMap choices = preview->choices();
    const QImage shown = preview->picture();

    TPreview again(document, dir.path(), {}, nullptr);
    again.restoreChoices(choices);
    EXPECT_EQ(again.windowTitle(), u"Preview - Second"_s);
    EXPECT_EQ(again.tileSize(), 40);
    again.ShowPreview();
    EXPECT_EQ(again.picture(), shown);
    EXPECT_EQ(again.choices(), choices);

    QVariantMap gone = choices;
    gone.insert(u"LevelFile"_s, path(u"gone.txt"_s));
    TPreview without(document, dir.path(), {}, nullptr);
    without.restoreChoices(gone);
    EXPECT_EQ(without.windowTitle(), u"Preview - "_s + without.levelNames().first())
        << "a level file that is gone leaves the first sample";
}

TEST_F(Preview, OpensLevelFilesAndKeepsItsLevelOnABadOne)
{
    const QString good = path(u"mine.txt"_s);
    writeFile(good, "#####\r\n#@$.#\r\n#####\r\nTitle: Mine\r\n\r\n###\r\n#+#\r\n###\r\n");
    const QString bad = path(u"bad.txt"_s);
    writeFile(bad, "#####\n#$.#\n");
    auto *chooser = preview->findChild<QComboBox *>(u"LevelBox"_s);
    ASSERT_EQ(chooser->itemText(chooser->count() - 1), u"Open level file ..."_s);

    files = {good};
    preview->ChooseLevel(chooser->count() - 1);
    EXPECT_EQ(preview->levelNames().mid(5), (QStringList{u"Mine"_s, u"Level 2"_s}));
    EXPECT_EQ(preview->windowTitle(), u"Preview - Mine"_s);
    EXPECT_EQ(chooser->currentText(), u"Mine"_s);
    EXPECT_EQ(preview->picture().size(), QSize(5 * Side, 3 * Side));

    key(Qt::Key_Right);
    files = {bad};
    preview->ChooseLevel(chooser->count() - 1);
    EXPECT_EQ(takeErrors(), QStringList{bad + u": Level 1 has no man"_s});
    EXPECT_EQ(preview->levelNames().size(), 7);
    EXPECT_EQ(chooser->currentText(), u"Mine"_s);
    EXPECT_EQ(preview->statusText(), u"Moves: 1    Solved"_s) << "the game goes on";

    files = {QString()};
    preview->ChooseLevel(chooser->count() - 1);
    EXPECT_EQ(chooser->currentText(), u"Mine"_s);
    preview->ChooseLevel(1);
    EXPECT_EQ(preview->windowTitle(), u"Preview - Cross roads"_s);
}

// A board larger than the screen scrolls inside a window that stays on the screen with its
// controls in view; zoomed back, the window is where it was.
TEST_F(Preview, ALargeBoardScrollsAndTheWindowComesBackAfterZooming)
{
    QByteArray rows = QByteArray(100, '#') + '\n';
    for (int y = 1; y < 99; ++y)
        rows += '#' + QByteArray(98, y == 50 ? '$' : ' ') + "#\n";
    rows += QByteArray(100, '#') + '\n';
    rows[150] = '@';
    writeFile(path(u"large.txt"_s), rows);
    ASSERT_TRUE(preview->OpenLevelFile(path(u"large.txt"_s)));
    preview->SetTileSize(TPreview::MinTileSize);
    QCoreApplication::processEvents();
    const QPoint home = preview->pos();
    preview->SetTileSize(TPreview::MaxTileSize);
    QCoreApplication::processEvents();
    const QRect screen = preview->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(preview->frameGeometry()));
    auto *save = preview->findChild<QWidget *>(u"SavePng"_s);
    EXPECT_TRUE(
        preview->rect().contains(QRect(save->mapTo(preview.get(), QPoint(0, 0)), save->size())))
        << "the controls stay in view";
    auto *board = preview->findChild<QWidget *>(u"BoardArea"_s);
    EXPECT_LT(board->width(), preview->picture().width()) << "the board scrolls";

    // The wheel zooms about the pointer: the point of the board under it stays there.
    auto *area = static_cast<QScrollArea *>(board);
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum() / 2);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 3);
    QWidget *picture = preview->findChild<QWidget *>(u"PB"_s);
    const QPoint pointer(area->viewport()->width() / 3, area->viewport()->height() / 2);
    const QPoint before = picture->mapFrom(area->viewport(), pointer);
    QWheelEvent wheel(before, picture->mapToGlobal(QPointF(before)), {}, {0, -120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(picture, &wheel);
    ASSERT_EQ(preview->tileSize(), TPreview::MaxTileSize - 8);
    EXPECT_EQ(picture->mapFrom(area->viewport(), pointer),
              before * (TPreview::MaxTileSize - 8) / TPreview::MaxTileSize);

    preview->SetTileSize(TPreview::MinTileSize);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->pos(), home);
}

// Played with the keys alone, a board larger than the window scrolls to keep the man in view.
TEST_F(Preview, TheViewFollowsTheManOnALargeBoard)
{
    QByteArray rows = QByteArray(40, '#') + '\n';
    for (int y = 1; y < 39; ++y)
        rows += '#' + QByteArray(38, ' ') + "#\n";
    rows += QByteArray(40, '#') + '\n';
    rows[41 + 1] = '@';
    writeFile(path(u"large.txt"_s), rows);
    ASSERT_TRUE(preview->OpenLevelFile(path(u"large.txt"_s)));
    preview->SetTileSize(TPreview::MaxTileSize);
    QCoreApplication::processEvents();
    auto *area = preview->findChild<QScrollArea *>(u"BoardArea"_s);
    const auto manInView = [&] {
        const int side = preview->tileSize();
        const QRect man(preview->board()->man() * side, QSize(side, side));
        const QRect shown(area->widget()->mapFrom(area->viewport(), QPoint(0, 0)),
                          area->viewport()->size());
        return shown.contains(man);
    };
    for (int i = 0; i < 36; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(preview->board()->man(), QPoint(1, 37));
    EXPECT_TRUE(manInView());
    for (int i = 0; i < 36; ++i)
        key(Qt::Key_Right);
    EXPECT_TRUE(manInView());
    key(Qt::Key_Escape);
    EXPECT_EQ(preview->board()->man(), QPoint(1, 1));
    EXPECT_TRUE(manInView());
}

TEST_F(Preview, ListsTheSkinsMessagesAndHatchesMissingRoles)
{
    QTextCursor cursor(document.text().findBlockByNumber(3)); // Pack=2
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    waitFor([this] { return !preview->messagesText().isEmpty(); });
    EXPECT_EQ(preview->messagesText(), u"Pack is missing"_s);
    const QRgb hatch = at({3, 2});
    EXPECT_TRUE(hatch == qRgb(255, 255, 255) || hatch == qRgb(220, 0, 0));
}
