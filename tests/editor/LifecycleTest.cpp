#include "EditorFixture.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"
#include "skin/SkinFormat.h"
#include "support/RemovedAtEnd.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);
const QByteArray Background = makeBmp(5, 4, [](int x, int y) { return qRgb(x * 50, y * 60, 1); });

class Lifecycle : public EditorFixture
{
protected:
    // Wood.skn: the strip embedded, the background external.
    QString writeWood()
    {
        writeFile(docPath(u"back.bmp"_s), Background);
        QList<QByteArray> text = validSkinText();
        text.insert(1, "Background_File=back.bmp");
        return writeSkin(u"Wood.skn"_s, makeSkin(text, Strip));
    }

    void expectImageCommands(bool imbedSkin, bool exportSkin, bool imbedBack, bool exportBack,
                             bool remove)
    {
        EXPECT_EQ(enabled("ImbedSkin_m"), imbedSkin);
        EXPECT_EQ(enabled("ExportSkin_m"), exportSkin);
        EXPECT_EQ(enabled("ImbedBack_m"), imbedBack);
        EXPECT_EQ(enabled("ExportBack_m"), exportBack);
        EXPECT_EQ(enabled("RemoveBack_m"), remove);
        EXPECT_EQ(main->findChild<QWidget *>(u"ImbedSkin"_s)->isEnabled(), imbedSkin)
            << "a button and its menu item agree";
        EXPECT_EQ(main->findChild<QWidget *>(u"RemoveBackG"_s)->isEnabled(), remove);
    }
};

} // namespace

TEST_F(Lifecycle, StartsWithANewDocument)
{
    start();
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn]"_s);
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(box("SkinFile"), u"No Image"_s);
    EXPECT_EQ(box("BackGFile"), u"No Image"_s);
    expectImageCommands(false, false, false, false, false);
}

TEST_F(Lifecycle, StartsWithoutDocumentWhenTheArgumentNamesNoFile)
{
    start({u"/no/such.skn"_s, u"ignored.skn"_s});
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.first().overShownWindow) << "the box comes over the window";
    EXPECT_EQ(dialogs.takeMessages(), QStringList{u"/no/such.skn doesn't exist"_s});
    EXPECT_EQ(caption(), u"Tarnby Skin Tool"_s);
    EXPECT_EQ(box("SkinFile"), QString());
    expectImageCommands(false, false, false, false, false);
}

TEST_F(Lifecycle, OpensTheFirstArgumentOnly)
{
    const QString wood = writeWood();
    start({wood, u"/no/such.skn"_s});
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);
}

TEST_F(Lifecycle, RelativeArgumentIsLookedUpInTheStartFolderThenTheProgramFolder)
{
    const QByteArray skin = makeSkin(validSkinText(), Strip);
    writeFile(exeDir.filePath(u"Both.skn"_s), skin);
    writeFile(docPath(u"Both.skn"_s), skin);
    writeFile(exeDir.filePath(u"Prog.skn"_s), skin);
    writeFile(docPath(u"sub/Start.skn"_s), skin);
    struct Case
    {
        QString argument;
        QString opened;
    };
    const Case cases[] = {
        {u"Both.skn"_s, docPath(u"Both.skn"_s)},
        {u"sub/Start.skn"_s, docPath(u"sub/Start.skn"_s)},
        {u"Prog.skn"_s, exeDir.filePath(u"Prog.skn"_s)},
    };
    for (const Case &c : cases) {
        start({c.argument});
        EXPECT_EQ(main->skinFileName(), QFileInfo(c.opened).absoluteFilePath())
            << c.argument.toStdString();
        EXPECT_EQ(dialogs.takeMessages(), QStringList());
    }
    start({u"Both.skn"_s});
    type(u"; mine"_s);
    trigger("Save1");
    EXPECT_TRUE(readFile(docPath(u"Both.skn"_s)).startsWith("; mine"));
    EXPECT_EQ(readFile(exeDir.filePath(u"Both.skn"_s)), skin) << "the program's copy stays";

    start({u"None.skn"_s});
    EXPECT_EQ(dialogs.takeMessages(), QStringList{u"None.skn doesn't exist"_s});
}

TEST_F(Lifecycle, ANameThatIsNoUtf8OpensAndSavesUnderItsOwnBytes)
{
    const QByteArray skin = makeSkin(validSkinText(), Strip);
    const QByteArray native = QFile::encodeName(docs.path()) + "/bad\xff\xfename.skn";
    const RemovedAtEnd removed(native);
    writeNativeFile(native, skin);

    start({NativePath::decode("bad\xff\xfename.skn")});
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [bad\uFFFD\uFFFDname.skn]"_s);
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    type(u"; mine"_s);
    QTest::keyClick(edit(), Qt::Key_Return);
    trigger("Save1");
    EXPECT_EQ(dialogs.takeMessages(), QStringList()) << "not taken for another program's change";
    EXPECT_EQ(ReadFileBytes(NativePath::decode(native)), "; mine\r\n" + skin);
    EXPECT_EQ(folderEntries(QFile::encodeName(docs.path())),
              QList<QByteArray>{"bad\xff\xfename.skn"});
}

// The background's name keeps the code page's byte of its key, as a Windows archive has it.
TEST_F(Lifecycle, ImagesBesideASkinInAFolderThatIsNoUtf8AreShownAndKept)
{
    const QByteArray folder = QFile::encodeName(docs.path()) + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=strip.bmp");
    text.insert(2, "Background_File=CAF\xc9.bmp");
    const QByteArray skin = makeSkin(text);
    const RemovedAtEnd removed[] = {RemovedAtEnd(folder + "/Wood.skn"),
                                    RemovedAtEnd(folder + "/caf\xe9.bmp"),
                                    RemovedAtEnd(folder + "/strip.bmp")};
    writeNativeFile(removed[0].path(), skin);
    writeNativeFile(removed[1].path(), Background);
    writeNativeFile(removed[2].path(), Strip);

    start({NativePath::decode(removed[0].path())});
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);
    EXPECT_EQ(box("SkinFile"), u"strip.bmp"_s);
    EXPECT_EQ(box("BackGFile"), u"CAF\u00C9.bmp"_s);
    EXPECT_EQ(status(), u"Skin is OK"_s);
    EXPECT_TRUE(imgViewer()->isVisible());
    EXPECT_EQ(imgViewer()->boxes().size(), 4u);
    EXPECT_TRUE(bgView()->isVisible());
    EXPECT_EQ(bgView()->windowTitle(), u"BG 5 x 4 px"_s);

    type(u"; mine"_s);
    QTest::keyClick(edit(), Qt::Key_Return);
    trigger("Save1");
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(ReadFileBytes(NativePath::decode(removed[0].path())), "; mine\r\n" + skin)
        << "the keys stay as they were, the images stay outside";
    EXPECT_EQ(folderEntries(folder), (QList<QByteArray>{"Wood.skn", "caf\xe9.bmp", "strip.bmp"}));
    EXPECT_EQ(ReadFileBytes(NativePath::decode(removed[1].path())), Background);
    EXPECT_EQ(ReadFileBytes(NativePath::decode(removed[2].path())), Strip);
}

TEST_F(Lifecycle, OpenFillsSlotsViewersAndStatus)
{
    const QString wood = writeWood();
    start({wood});
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(box("BackGFile"), u"back.bmp"_s);
    expectImageCommands(false, true, true, false, true);
    EXPECT_TRUE(imgViewer()->isVisible());
    EXPECT_TRUE(bgView()->isVisible());
    EXPECT_EQ(status(), u"Skin is OK"_s);
    EXPECT_FALSE(main->isChanged());
    EXPECT_EQ(text(), QString::fromLatin1(validSkinText().join('\n'))
                          .replace(u"[SKIN]\n"_s, u"[SKIN]\nBackground_File=back.bmp\n"_s));
    EXPECT_EQ(edit()->textCursor().position(), 0);
}

// Runs `seen` at the first paint of what it watches.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> seen) : m_seen(std::move(seen)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_seen)
            std::exchange(m_seen, nullptr)();
        return false;
    }

private:
    std::function<void()> m_seen;
};

TEST_F(Lifecycle, TheWindowIsFirstPaintedWithTheSkinAndTheViewersComeAfter)
{
    const QString wood = writeWood();
    main = std::make_unique<TMain>(
        TMain::Environment{exeDir.path() + u'/',
                           exeDir.path() + u'/',
                           docs.path(),
                           {wood},
                           &dialogs,
                           [](const QString &, const QStringList &) { return true; },
                           [](const QString &) {
                               return true;
                           }});
    QString painted;
    bool viewerThen = true;
    FirstPaint watch([&] {
        painted = text();
        viewerThen = main->findChild<TImgViewer *>() != nullptr;
    });
    edit()->viewport()->installEventFilter(&watch);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_EQ(painted, text()) << "one paint, with the skin";
    EXPECT_FALSE(viewerThen) << "no viewer is made before the window is on the screen";
    ASSERT_NE(main->findChild<TImgViewer *>(), nullptr);
    EXPECT_TRUE(main->findChild<TImgViewer *>()->isVisible());
    EXPECT_TRUE(main->findChild<TBGView *>()->isVisible());
}

TEST_F(Lifecycle, SkinWithoutImageOpensWithEmptySlots)
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=missing.bmp");
    text.insert(1, "Background_File=also-missing.bmp");
    start({writeSkin(u"Bare.skn"_s, makeSkin(text))});
    EXPECT_EQ(box("SkinFile"), u"No Image"_s);
    EXPECT_EQ(box("BackGFile"), u"No Image"_s);
    EXPECT_FALSE(imgViewer()->isVisible());
    EXPECT_FALSE(bgView()->isVisible());
    EXPECT_EQ(status(), u"No imbedded or external image"_s);
}

TEST_F(Lifecycle, CaptionFollowsTheDocumentState)
{
    writeFile(exeDir.filePath(u"Template.skn"_s), makeSkin({"[SKIN]", "Floor=0"}, Strip));
    const QString wood = writeWood();
    start();
    type(u"x"_s);
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("NewfromTemplate1");
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
    EXPECT_EQ(text(), u"[SKIN]\nFloor=0"_s) << "the template's text part";
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s) << "and its strip";

    dialogs.answers = {UserDialogs::Answer::No};
    dialogs.files = {wood};
    trigger("Open");
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);
    type(u"y"_s);
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn*]"_s);
    trigger("Save1");
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);
    type(u"z"_s);
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn*]"_s) << "typing on after a save";
    trigger("Save1");

    trigger("New1");
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn]"_s);
    EXPECT_EQ(box("SkinFile"), u"No Image"_s);
    EXPECT_FALSE(imgViewer()->isVisible());
    expectImageCommands(false, false, false, false, false);
    EXPECT_EQ(status(), u"No imbedded or external image"_s) << "the findings follow the document";
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

TEST_F(Lifecycle, QuerySaveAnswers)
{
    const QString wood = writeWood();
    const QByteArray before = readFile(wood);
    struct Case
    {
        const char *name;
        QList<UserDialogs::Answer> answers;
        bool proceeds;
        bool saved;
    };
    const Case cases[] = {
        {"yes saves", {UserDialogs::Answer::Yes}, true, true},
        {"no drops", {UserDialogs::Answer::No}, true, false},
        {"cancel stops", {UserDialogs::Answer::Cancel}, false, false},
    };
    for (const Case &c : cases) {
        writeFile(wood, before);
        start({wood});
        type(u"; edited"_s);
        dialogs.answers = c.answers;
        EXPECT_EQ(main->QuerySave(), c.proceeds) << c.name;
        EXPECT_EQ(dialogs.shown.last().text,
                  u"Save changes to Skin file "_s + main->skinFileName());
        EXPECT_EQ(dialogs.shown.last().title, u"Confirm"_s);
        EXPECT_EQ(readFile(wood).contains("; edited"), c.saved) << c.name;
        EXPECT_EQ(main->isChanged(), !c.saved) << c.name;
        dialogs.shown.clear();
    }
}

TEST_F(Lifecycle, YesForAnUntitledDocumentThenCancelKeepsEverything)
{
    start();
    type(u"[SKIN]"_s);
    dialogs.answers = {UserDialogs::Answer::Yes};
    dialogs.files = {QString()};
    trigger("New1");
    EXPECT_EQ(dialogs.shown.last().kind, u"save"_s) << "Yes asks for a name";
    EXPECT_EQ(text(), u"[SKIN]"_s) << "the pending New did not drop the text";
    EXPECT_TRUE(main->isChanged());
    EXPECT_EQ(dialogs.shown.first().text, u"Save changes to Skin file "_s);
}

TEST_F(Lifecycle, CancelledOpenKeepsTheDocument)
{
    const QString wood = writeWood();
    start();
    type(u"mine"_s);
    dialogs.files = {wood};
    dialogs.answers = {UserDialogs::Answer::Cancel};
    trigger("Open");
    EXPECT_EQ(text(), u"mine"_s);
    EXPECT_EQ(main->skinFileName(), QString());

    dialogs.files = {QString()};
    trigger("Open");
    EXPECT_EQ(text(), u"mine"_s) << "cancelling the dialog asks nothing";
}

TEST_F(Lifecycle, OpenStartsInTheGamesSkinFolder)
{
    start();
    EXPECT_EQ(main->GetSkinsPath(), QString());
    dialogs.files = {QString()};
    trigger("Open");
    EXPECT_EQ(dialogs.shown.last().title, docs.path()) << "no skin folder: the start folder";

    QSettings settings(u"Orvella"_s, u"Tarnby"_s);
    settings.setValue(u"Skins_Path"_s, QStringList{u"a"_s, u"b"_s});
    settings.sync();
    EXPECT_EQ(main->GetSkinsPath(), QString()) << "a value that is no string counts as absent";
    settings.setValue(u"Skins_Path"_s, u"/games/Tarnby/Skins"_s);
    settings.sync();
    dialogs.files = {QString()};
    trigger("Open");
    EXPECT_EQ(dialogs.shown.last().title, u"/games/Tarnby/Skins"_s);
    settings.remove(u"Skins_Path"_s);
    settings.sync();
    dialogs.files = {QString()};
    trigger("Open");
    EXPECT_EQ(dialogs.shown.last().title, u"/games/Tarnby/Skins"_s) << "read once, then kept";
}

TEST_F(Lifecycle, SaveOfAnUntitledDocumentAsksForAName)
{
    start();
    type(u"[SKIN]"_s);
    dialogs.files = {QString()};
    trigger("Save1");
    EXPECT_EQ(dialogs.shown.last().kind, u"save"_s);
    EXPECT_EQ(dialogs.shown.last().text, u"Save Skin"_s);
    EXPECT_EQ(dialogs.shown.last().title, docs.path()) << "starts in the start folder";
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);

    dialogs.files = {docPath(u"New.skn"_s)};
    trigger("Save1");
    EXPECT_EQ(readFile(docPath(u"New.skn"_s)), "[SKIN]\r\n");
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [New.skn]"_s);
}

TEST_F(Lifecycle, ClosingAsksAndCanBeRefused)
{
    start();
    type(u"x"_s);
    dialogs.answers = {UserDialogs::Answer::Cancel};
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    bool closed = false;
    QObject::connect(main.get(), &TMain::closed, [&] { closed = true; });
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("Exit1");
    EXPECT_TRUE(closed);
}

TEST_F(Lifecycle, CtrlAAssignsTheSkinImageAlsoInTheTextArea)
{
    start();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    type(u"text"_s);
    dialogs.answers = {UserDialogs::Answer::No};
    QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last().text,
              u"You must save the skin before assigning an image! Continue?"_s);
    EXPECT_FALSE(edit()->textCursor().hasSelection());
}

TEST_F(Lifecycle, HintsGoToTheStatusBar)
{
    start();
    QStatusTipEvent tip(u"Open an existing skin"_s);
    QCoreApplication::sendEvent(main.get(), &tip);
    EXPECT_EQ(main->statusBar()->currentMessage(), u"Open an existing skin"_s);
    struct Case
    {
        const char *action;
        QString hint;
    };
    const Case cases[] = {
        {"New1", u"Create a new skin file"_s},
        {"NewfromTemplate1", u"New skin from a template file"_s},
        {"Open", u"Open an existing skin"_s},
        {"Save1", u"Save the skin"_s},
        {"SaveAs1", u"Save the skin with a new name"_s},
        {"Exit1", u"Exit the program"_s},
        {"View", u"View the skin image file"_s},
        {"AssSkin_m", u"Assign an external image"_s},
        {"ImbedSkin_m", u"Imbed the externally linked file into the skin file"_s},
        {"ExportSkin_m", u"Export the imbedded image to a file"_s},
        {"AssBack_m", QString()},
        {"ImbedBack_m", QString()},
        {"ExportBack_m", QString()},
        {"RemoveBack_m", QString()},
        {"Validate1", u"Check the validity of the skin"_s},
        {"Content1", u"Show help content"_s},
        {"About1", u"About this tool"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(main->findChild<QAction *>(QString::fromLatin1(c.action))->statusTip(), c.hint)
            << c.action;
    const QAction *open = main->findChild<QAction *>(u"Open"_s);
    EXPECT_EQ(open->shortcut(), QKeySequence(u"Ctrl+O"_s));
    EXPECT_EQ(main->findChild<QAction *>(u"Exit1"_s)->shortcut(), QKeySequence(u"Alt+X"_s));
    EXPECT_EQ(open->property("HelpContext").toInt(), 4103);
}

// The shipped template starts a skin that the game reads as it is, on a strip whose tiles
// name their roles.
TEST_F(Lifecycle, NewFromTemplateStartsWithThePlaceholderStrip)
{
    writeFile(exeDir.filePath(u"Template.skn"_s), readFile(projectPath(u"data/Template.skn"_s)));
    start();
    trigger("NewfromTemplate1");
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
    EXPECT_EQ(text(),
              textOf(SkinFormat::ReadTextPart(readFile(projectPath(u"data/Template.skn"_s)))));
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    ASSERT_TRUE(imgViewer()->isVisible());
    EXPECT_EQ(imgViewer()->stripLayout().tileCount, 26);
    const auto hover = [&](int tile) {
        return imgViewer()->hoverText(imgViewer()->stripLayout().tileRect(tile).center());
    };
    ASSERT_TRUE(waitFor([&] { return hover(10) == "Wall_0"_L1; }));
    EXPECT_EQ(hover(9), u"Outside"_s);
    trigger("Validate1");
    EXPECT_EQ(status(), u"Skin is OK"_s);
}

TEST_F(Lifecycle, TemplateThatCantBeReadKeepsTheDocument)
{
    const QString path = exeDir.filePath(u"Template.skn"_s);
    auto fifo = [&] {
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    };
    auto folder = [&] {
        QDir().mkpath(path);
    };
    const struct
    {
        const char *name;
        std::function<void()> make;
        QString message;
    } cases[] = {
        {"a FIFO", fifo, path + u" is not a regular file"_s},
        {"a folder", folder, path + u" is not a regular file"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        start();
        type(u"mine"_s);
        dialogs.answers = {UserDialogs::Answer::No};
        trigger("NewfromTemplate1");
        EXPECT_EQ(dialogs.takeMessages(), QStringList{c.message});
        EXPECT_EQ(text(), u"mine"_s);
        EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
        QFile::remove(path);
        QDir(path).removeRecursively();
    }

    start();
    type(u"mine"_s);
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("NewfromTemplate1");
    EXPECT_EQ(dialogs.takeMessages(), QStringList()) << "a missing template starts empty";
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
}
