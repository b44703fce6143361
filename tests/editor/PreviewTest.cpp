#include "EditorFixture.h"
#include "model/LevelFile.h"
#include "support/WaitFor.h"
#include "viewers/TPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int Side = 16;
const QList<QByteArray> Text{"[SKIN]",          "Floor=0",       "Goal=1",
                             "Pack=2",          "Pack_Goal=3",   "Man=4",
                             "Wall=5",          "[DESCRIPTION]", "Title=Preview test",
                             "Copyright=Nobody"};

class Preview : public EditorFixture
{
protected:
    void SetUp() override
    {
        writeFile(exeDir.filePath(QLatin1StringView(LevelFile::SamplesFile)),
                  readFile(projectPath(u"data/levels/Samples.txt"_s)));
        start({writeSkin(u"colours.skn"_s, makeSkin(Text, makeStripBmp(6, Side)))});
        trigger("Preview1");
        preview = main->findChild<TPreview *>(u"Preview"_s);
        ASSERT_NE(preview, nullptr);
        // The strip's viewer, which opens with the skin, takes the keys for a moment; then the
        // preview has them.
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == preview; }));
    }

    // The colour at the centre of the board's square, or at a pixel of it.
    QRgb at(QPoint square, QPoint pixel = {Side / 2, Side / 2}) const
    {
        return preview->picture().pixel(square * preview->tileSize() + pixel);
    }

    void key(QKeyCombination keys)
    {
        QTest::keyClick(preview, keys.key(), keys.keyboardModifiers());
    }

    // The first sample level: the man at (2, 2), a pack at (3, 2), the goal at (5, 2).
    static constexpr QPoint ManStart{2, 2};
    static constexpr QPoint Floor{1, 1};

    TPreview *preview = nullptr;
};

} // namespace

TEST_F(Preview, OpensFromTheSkinMenuOnTheFirstSampleLevel)
{
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), u"Preview - First push"_s);
    EXPECT_EQ(preview->levelNames(), (QStringList{u"First push"_s, u"Cross roads"_s, u"Pillars"_s,
                                                  u"Twin halls"_s, u"Windmill"_s}));
    EXPECT_EQ(preview->picture().size(), QSize(7 * Side, 5 * Side));
    EXPECT_EQ(at(ManStart), tileColor(4));
    EXPECT_EQ(at({3, 2}), tileColor(2));
    EXPECT_EQ(at({5, 2}), tileColor(1));
    EXPECT_EQ(at({0, 0}), tileColor(5));
    EXPECT_EQ(preview->statusText(), u"Moves: 0"_s);
    EXPECT_EQ(preview->messagesText(), QString());
    EXPECT_EQ(main->findChild<QAction *>(u"Preview1"_s)->shortcut(), QKeySequence(u"Ctrl+P"_s));
}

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

TEST_F(Preview, FollowsTheTextOnceTypingPausesAndImagesAtOnce)
{
    // Floor=0 becomes Floor=5 by typing.
    QTextCursor cursor(edit()->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit()->setTextCursor(cursor);
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_Backspace);
    QTest::keyClicks(edit(), u"5"_s);
    EXPECT_EQ(at(Floor), tileColor(0)) << "not while typing";
    waitFor([this] { return at(Floor) == tileColor(5); });
    EXPECT_EQ(at(Floor), tileColor(5));

    // A transparency tick shows at once: the floor's corner under the man's transparent one.
    EXPECT_EQ(at(ManStart, {0, Side - 1}), cornerColor(4));
    main->SetTransparent(4, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(at(ManStart, {0, Side - 1}), cornerColor(5));

    // So does another strip.
    const QString other = docPath(u"other.bmp"_s);
    writeFile(other, makeBmp(6 * Side, Side, [](int x, int y) {
                  const int tile = 10 + x / Side;
                  return x % Side == 0 && y == Side - 1 ? cornerColor(tile) : tileColor(tile);
              }));
    dialogs.files = {other};
    trigger("AssSkin_m");
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(preview->messagesText(), QString());
    EXPECT_EQ(at(Floor), tileColor(15));
    EXPECT_EQ(at(ManStart), tileColor(14));

    // And its undo: the key and the slot go back in steps.
    trigger("Undo1");
    QCoreApplication::processEvents();
    EXPECT_EQ(at(Floor), tileColor(5));
    EXPECT_EQ(at(ManStart, {0, Side - 1}), cornerColor(5));
}

// Typing that changes nothing drawn, as a title does, changes only the messages.
TEST_F(Preview, AnEditThatChangesNoTileKeepsThePictureAndTellsItsMessages)
{
    const qint64 drawn = preview->picture().cacheKey();
    QTextCursor title = edit()->document()->find(u"Title=Preview test"_s);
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
    dialogs.files = {docPath(u"shot.png"_s)};
    key(Qt::CTRL | Qt::Key_E);
    ASSERT_EQ(dialogs.shown.last().kind, u"save"_s);
    EXPECT_EQ(QImage(docPath(u"shot.png"_s)).convertToFormat(QImage::Format_RGB32),
              preview->picture());
    EXPECT_EQ(dialogs.takeMessages(), QStringList());

    const QString nowhere = docPath(u"no/such/folder/shot.png"_s);
    dialogs.files = {nowhere};
    preview->SavePngClick();
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Cannot write "_s + nowhere + u": "_s));
}

TEST_F(Preview, OpensLevelFilesAndKeepsItsLevelOnABadOne)
{
    const QString good = docPath(u"mine.txt"_s);
    writeFile(good, "#####\r\n#@$.#\r\n#####\r\nTitle: Mine\r\n\r\n###\r\n#+#\r\n###\r\n");
    const QString bad = docPath(u"bad.txt"_s);
    writeFile(bad, "#####\n#$.#\n");
    auto *chooser = preview->findChild<QComboBox *>(u"LevelBox"_s);
    ASSERT_EQ(chooser->itemText(chooser->count() - 1), u"Open level file ..."_s);

    dialogs.files = {good};
    preview->ChooseLevel(chooser->count() - 1);
    EXPECT_EQ(preview->levelNames().mid(5), (QStringList{u"Mine"_s, u"Level 2"_s}));
    EXPECT_EQ(preview->windowTitle(), u"Preview - Mine"_s);
    EXPECT_EQ(chooser->currentText(), u"Mine"_s);
    EXPECT_EQ(preview->picture().size(), QSize(5 * Side, 3 * Side));

    key(Qt::Key_Right);
    dialogs.files = {bad};
    preview->ChooseLevel(chooser->count() - 1);
    EXPECT_EQ(dialogs.takeMessages(), QStringList{bad + u": Level 1 has no man"_s});
    EXPECT_EQ(preview->levelNames().size(), 7);
    EXPECT_EQ(chooser->currentText(), u"Mine"_s);
    EXPECT_EQ(preview->statusText(), u"Moves: 1    Solved"_s) << "the game goes on";

    dialogs.files = {QString()};
    preview->ChooseLevel(chooser->count() - 1);
    EXPECT_EQ(chooser->currentText(), u"Mine"_s);
    preview->ChooseLevel(1);
    EXPECT_EQ(preview->windowTitle(), u"Preview - Cross roads"_s);
}

TEST_F(Preview, ListsTheSkinsMessagesAndHatchesMissingRoles)
{
    QTextCursor cursor(edit()->document()->findBlockByNumber(3)); // Pack=2
    cursor.select(QTextCursor::BlockUnderCursor);
    cursor.removeSelectedText();
    waitFor([this] { return !preview->messagesText().isEmpty(); });
    EXPECT_EQ(preview->messagesText(), u"Pack is missing"_s);
    const QRgb hatch = at({3, 2});
    EXPECT_TRUE(hatch == qRgb(255, 255, 255) || hatch == qRgb(220, 0, 0));
}

TEST_F(Preview, F1OpensItsOwnHelpTopic)
{
    writeFile(exeDir.filePath(u"help/skin-preview.htm"_s), "<html></html>");
    const QString browser = exeDir.filePath(u"browser"_s);
    writeFile(browser, "#!/bin/sh\n");
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner);
    qputenv("BROWSER", browser.toLocal8Bit());
    started.clear();
    key(Qt::Key_F1);
    qunsetenv("BROWSER");
    EXPECT_EQ(started, (QList<QStringList>{
                           {browser, u"file://"_s + exeDir.filePath(u"help/skin-preview.htm"_s)}}));
}
