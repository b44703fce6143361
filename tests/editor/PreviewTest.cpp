#include "EditorFixture.h"
#include "model/LevelFile.h"
#include "support/PreviewSkin.h"
#include "support/WaitFor.h"
#include "viewers/TPreview.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;
using PreviewSkin::Floor;
using PreviewSkin::ManStart;
using PreviewSkin::Side;

namespace {

// The preview as the window opens it; what it does on its own is tested in tests/viewers.
class WindowPreview : public EditorFixture
{
protected:
    void SetUp() override
    {
        writeFile(exeDir.filePath(QLatin1StringView(LevelFile::SamplesFile)),
                  readFile(projectPath(u"data/levels/Samples.txt"_s)));
        start({writeSkin(u"colours.skn"_s, PreviewSkin::file())});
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

    TPreview *preview = nullptr;
};

} // namespace

TEST_F(WindowPreview, OpensFromTheSkinMenuOnTheFirstSampleLevel)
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

TEST_F(WindowPreview, FollowsTheTextOnceTypingPausesAndImagesAtOnce)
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

TEST_F(WindowPreview, F1OpensItsOwnHelpTopic)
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

// The preview opens at the next start as the user left it, with its place.
TEST_F(WindowPreview, ComesBackAsTheUserLeftIt)
{
    preview->ChooseLevel(2);
    preview->SetTileSize(40);
    preview->ShowPoses(true);
    const QString title = preview->windowTitle();
    const QPoint place = preview->pos();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main->close());
    start({docPath(u"colours.skn"_s)});
    trigger("Preview1");
    preview = main->findChild<TPreview *>(u"Preview"_s);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->windowTitle(), title);
    EXPECT_EQ(preview->tileSize(), 40);
    EXPECT_EQ(preview->choices().value(u"Poses"_s), true);
    EXPECT_EQ(preview->pos(), place);
}
