#include "EditorFixture.h"
#include "skin/SkinFormat.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <QFile>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);
const QByteArray Background = makeBmp(6, 5, [](int x, int y) { return qRgb(x * 40, 90, y * 50); });

class ImageCommands : public EditorFixture
{
protected:
    // Skins/Wood.skn with the valid keys and no image yet, opened.
    void openWood(const QByteArray &strip = {}, const QByteArray &background = {})
    {
        start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText(), strip, background))});
        dialogs.shown.clear();
    }

    void assign(const char *action, const QString &file)
    {
        dialogs.files = {file};
        trigger(action);
    }
};

// What the strip's slot holds before a command: the strip's bytes and the slot's box.
struct SlotBefore
{
    const char *name;
    QByteArray strip;
    const char *box;
};

void PrintTo(const SlotBefore &slot, std::ostream *os)
{
    *os << slot.name;
}

class UnreadableImage : public ImageCommands, public ::testing::WithParamInterface<SlotBefore>
{};

} // namespace

TEST_F(ImageCommands, AssignToAnUntitledSkinAsksToSaveFirst)
{
    start();
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("AssSkin_m");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text,
              u"You must save the skin before assigning an image! Continue?"_s);
    EXPECT_EQ(dialogs.shown[0].title, u"Confirm"_s);
    EXPECT_EQ(box("SkinFile"), u"No Image"_s);
    EXPECT_FALSE(main->isChanged());
}

TEST_F(ImageCommands, AssignWritesTheRelativePath)
{
    writeFile(docPath(u"Skins/Img/Wood.bmp"_s), Strip);
    writeFile(docPath(u"Shared/Back.bmp"_s), Background);
    openWood();
    assign("AssSkin_m", docPath(u"Skins/Img/Wood.bmp"_s));
    EXPECT_EQ(dialogs.shown.last().title, docPath(u"Skins"_s)) << "starts in the skin's folder";
    EXPECT_EQ(box("SkinFile"), u"Img\\Wood.bmp"_s);
    EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Image_File"_s), u"Img\\Wood.bmp"_s);
    EXPECT_TRUE(text().startsWith(u"[SKIN]\nFloor=0"_s)) << "the other lines stay in place";
    EXPECT_TRUE(caption().endsWith(u"*]"_s));
    EXPECT_TRUE(main->isChanged());
    EXPECT_TRUE(imgViewer()->isVisible());
    EXPECT_TRUE(enabled("ImbedSkin_m"));

    assign("AssBack_m", docPath(u"Shared/Back.bmp"_s));
    EXPECT_EQ(box("BackGFile"), u"..\\Shared\\Back.bmp"_s);
    EXPECT_TRUE(bgView()->isVisible());
    EXPECT_EQ(bgView()->windowTitle(), u"BG 6 x 5 px"_s);
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

TEST_F(ImageCommands, ImbedThenExportGoesBackToAFile)
{
    writeFile(docPath(u"Skins/Img/Wood.bmp"_s), Strip);
    openWood();
    assign("AssSkin_m", docPath(u"Skins/Img/Wood.bmp"_s));
    trigger("ImbedSkin_m");
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Image_File"_s), QString());
    EXPECT_FALSE(text().contains(u"Image_File"_s));
    EXPECT_FALSE(enabled("ImbedSkin_m"));
    EXPECT_TRUE(enabled("ExportSkin_m"));

    dialogs.files = {docPath(u"Skins/Exported.bmp"_s)};
    trigger("ExportSkin_m");
    EXPECT_EQ(dialogs.shown.last().title, docPath(u"Skins"_s)) << "no file name to start with";
    EXPECT_EQ(readFile(docPath(u"Skins/Exported.bmp"_s)), Strip);
    EXPECT_EQ(box("SkinFile"), u"Exported.bmp"_s);
    EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Image_File"_s), u"Exported.bmp"_s);
    EXPECT_TRUE(enabled("ImbedSkin_m"));
    EXPECT_FALSE(enabled("ExportSkin_m"));
}

TEST_F(ImageCommands, RemoveEmbeddedBackground)
{
    openWood(Strip, Background);
    EXPECT_TRUE(bgView()->isVisible());
    EXPECT_FALSE(main->isChanged());
    trigger("RemoveBack_m");
    EXPECT_EQ(box("BackGFile"), u"No Image"_s);
    EXPECT_FALSE(bgView()->isVisible());
    EXPECT_TRUE(main->isChanged()) << "the text is rewritten although it had no key";
    EXPECT_FALSE(enabled("RemoveBack_m"));
    trigger("Undo1");
    EXPECT_TRUE(bgView()->isVisible()) << "the undo brings the background back into view";
    EXPECT_EQ(box("BackGFile"), u"[IMBEDDED]"_s);
    trigger("Redo1");
    EXPECT_FALSE(bgView()->isVisible());
    trigger("Save1");
    EXPECT_EQ(readFile(docPath(u"Skins/Wood.skn"_s)), makeSkin(validSkinText(), Strip))
        << "the whole text and the strip stay";
}

// Every file that can't be read as an image, assigned to the strip, is told of and leaves
// the slot, the text and the strip's viewer as they were.
TEST_P(UnreadableImage, LeavesTheSlotAsItWas)
{
    const QString bad = docPath(u"Skins/bad.bmp"_s);
    const QString pipe = docPath(u"Skins/pipe.bmp"_s);
    const QString zero = docPath(u"Skins/zero.bmp"_s);
    const QString large = docPath(u"Skins/large.bmp"_s);
    const QString broken = docPath(u"Skins/broken.png"_s);
    const QString notes = docPath(u"Skins/notes.png"_s);
    writeFile(bad, "not a bitmap");
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    QFile::link(u"/dev/zero"_s, zero);
    writeFile(large, Strip);
    QFile(large).resize((qint64{512} << 20) + 1);
    writeFile(broken, readTestData(u"images/strip-broken.png"_s));
    writeFile(notes, "Floor is tile 0");
    const struct
    {
        QString path;
        QString message;
    } cases[] = {
        {bad, bad + u": Bitmap image is not valid"_s},
        {pipe, pipe + u" is not a regular file"_s},
        {zero, zero + u" is not a regular file"_s},
        {large, large + u" is too large: 536870913 bytes (at most 512 MiB)"_s},
        {broken, broken + u": Unable to read image data"_s},
        {notes, notes + u": not an image in a format that can be read"_s},
    };
    const SlotBefore &slot = GetParam();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        openWood(slot.strip);
        const QString before = text();
        assign("AssSkin_m", c.path);
        EXPECT_EQ(dialogs.takeMessages(), QStringList{c.message});
        EXPECT_EQ(box("SkinFile"), QString::fromLatin1(slot.box));
        const std::optional<Bitmap> &bitmap = main->skinSlot().Bitmap;
        EXPECT_EQ(bitmap ? bitmap->toBmp() : QByteArray(), slot.strip);
        EXPECT_EQ(text(), before);
        EXPECT_FALSE(main->isChanged());
        EXPECT_EQ(imgViewer()->isVisible(), !slot.strip.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Strip, UnreadableImage,
                         ::testing::Values(SlotBefore{"Embedded", Strip, "[IMBEDDED]"},
                                           SlotBefore{"Empty", {}, "No Image"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ImageCommands, FailedExportKeepsTheImageEmbedded)
{
    openWood(Strip);
    dialogs.files = {docPath(u"Skins/no/such/folder/x.bmp"_s)};
    trigger("ExportSkin_m");
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Can't export the image to"_s));
    EXPECT_TRUE(main->skinSlot().Imbedded);
    EXPECT_EQ(main->skinSlot().FileName, QString());
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_FALSE(text().contains(u"Image_File"_s));
}

TEST_F(ImageCommands, FullCycleKeepsTheImageByteForByte)
{
    const QByteArray original = readTestData(u"bmp/strip-8bit.bmp"_s);
    writeFile(docPath(u"Skins/orig.bmp"_s), original);
    openWood();
    dialogs.answers = {UserDialogs::Answer::No};
    assign("AssSkin_m", docPath(u"Skins/orig.bmp"_s));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_TRUE(
        dialogs.shown[1].text.endsWith(u"Convert to 24 bit? The converted image is "
                                       "embedded in the skin; No keeps the file as it is."_s));
    EXPECT_EQ(box("SkinFile"), u"orig.bmp"_s) << "No keeps the file as it is";
    trigger("ImbedSkin_m");
    trigger("Save1");
    start({docPath(u"Skins/Wood.skn"_s)});
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(status(), u"Color depth is less than 24 bit\nValue of Pack_Goal is out of range"_s);
    dialogs.files = {docPath(u"Skins/back-out.bmp"_s)};
    trigger("ExportSkin_m");
    EXPECT_EQ(readFile(docPath(u"Skins/back-out.bmp"_s)), original);
}

TEST_F(ImageCommands, ValidationSeesAnImageNotYetSaved)
{
    writeFile(docPath(u"Skins/odd.bmp"_s), makeBmp(20, 8, [](int, int) { return 0u; }));
    openWood(Strip);
    EXPECT_EQ(status(), u"Skin is OK"_s);
    assign("AssSkin_m", docPath(u"Skins/odd.bmp"_s));
    trigger("Validate1");
    EXPECT_TRUE(status().startsWith(u"Image width is not a multiple of image height"_s));
}

TEST_F(ImageCommands, KeyEditsKeepEveryOtherLineAndAreOneUndoStep)
{
    const QList<QByteArray> text = {"; head", "[skin]",        "floor = 0",
                                    "",       "[DESCRIPTION]", "Title=x"};
    start({writeSkin(u"Case.skn"_s, makeSkin(text, Strip))});
    main->document().WriteSkinKey(u"SKIN"_s, u"Image_File"_s, u"a.bmp"_s);
    EXPECT_EQ(this->text(),
              u"; head\n[skin]\nfloor = 0\nImage_File=a.bmp\n\n[DESCRIPTION]\nTitle=x"_s);
    EXPECT_EQ(main->ReadSkinKey(u"Skin"_s, u"FLOOR"_s), u"0"_s);
    EXPECT_TRUE(caption().endsWith(u"*]"_s));
    edit()->undo();
    EXPECT_EQ(this->text(), u"; head\n[skin]\nfloor = 0\n\n[DESCRIPTION]\nTitle=x"_s);
    EXPECT_EQ(QDir(exeDir.path()).entryList(QDir::Files), QStringList())
        << "no scratch file in the program's folder";
}

TEST_F(ImageCommands, TransparencyBoxesEditTheText)
{
    openWood(Strip);
    ASSERT_TRUE(imgViewer()->isVisible());
    const auto &boxes = imgViewer()->boxes();
    ASSERT_EQ(boxes.size(), 4u);
    boxes[2]->click();
    EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Transparent"_s), u"0010"_s);
    EXPECT_TRUE(text().contains(u"\nTransparent = 0010"_s));
    boxes[0]->click();
    EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Transparent"_s), u"1010"_s);

    QString edited = text();
    edited.replace(u"Transparent = 1010"_s, u"Transparent = 0101"_s);
    edit()->setPlainText(edited);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(imgViewer(), &activate);
    EXPECT_EQ(boxes[1]->isChecked(), true) << "activation reads the text again";
    EXPECT_EQ(boxes[2]->isChecked(), false);
}

TEST_F(ImageCommands, CtrlZInTheTextUndoesTheImageCommandWithItsKey)
{
    writeFile(docPath(u"Skins/Img/Wood.bmp"_s), Strip);
    openWood();
    assign("AssSkin_m", docPath(u"Skins/Img/Wood.bmp"_s));
    const QString assigned = text();
    trigger("ImbedSkin_m");
    ASSERT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box("SkinFile"), u"Img\\Wood.bmp"_s);
    EXPECT_EQ(text(), assigned);
    QTest::keyClick(edit(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_FALSE(text().contains(u"Image_File"_s));
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box("SkinFile"), u"No Image"_s);
    EXPECT_FALSE(main->isChanged()) << "undone back to the opened skin";
    EXPECT_FALSE(imgViewer()->isVisible()) << "its image is gone";
    trigger("Save1");
    EXPECT_EQ(readFile(docPath(u"Skins/Wood.skn"_s)), makeSkin(validSkinText()));
}
