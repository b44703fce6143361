#include "EditorFixture.h"
#include "support/WaitFor.h"

#include <QCheckBox>
#include <QFile>
#include <QTextBlock>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);

// As paint programs save: a new file renamed over the old one.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    writeFile(path + u".new"_s, bytes);
    std::rename(QFile::encodeName(path + u".new"_s).constData(),
                QFile::encodeName(path).constData());
}

QList<QByteArray> linkedText()
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=art.bmp");
    return text;
}

class Reload : public EditorFixture
{
protected:
    QString skinPath() const { return docPath(u"Skins/Wood.skn"_s); }
};

} // namespace

TEST_F(Reload, AnExternalStripFollowsItsFileAndKeepsItsPictureWhileTheFileIsBad)
{
    const QString art = docPath(u"Skins/art.bmp"_s);
    writeFile(art, makeStripBmp(4, 8));
    start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(linkedText()))});
    ASSERT_EQ(status(), u"Skin is OK"_s);
    ASSERT_TRUE(imgViewer()->isVisible());

    replaceFile(art, makeStripBmp(5, 8));
    ASSERT_TRUE(waitFor([&] { return main->skinSlot().TileCount == 5; }));
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), makeStripBmp(5, 8));
    EXPECT_EQ(imgViewer()->boxes().size(), 5u) << "the viewer follows";
    EXPECT_EQ(box("SkinFile"), u"art.bmp"_s);
    EXPECT_FALSE(main->isChanged()) << "the skin names the same file";

    const QString name = QDir::toNativeSeparators(art);
    const struct
    {
        const char *change;
        std::function<void()> make;
        QString status;
    } steps[] = {
        {"broken", [&] { writeFile(art, "half a picture"); },
         name + u": Bitmap image is not valid\nart.bmp can't be read; the editor keeps its last "
                "picture, which Imbed saves in the skin"_s},
        {"deleted", [&] { QFile::remove(art); },
         u"No imbedded or external image\nart.bmp is gone; the editor keeps its last picture, "
         "which Imbed saves in the skin"_s},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change);
        step.make();
        ASSERT_TRUE(waitFor([&] { return status() == step.status; })) << status().toStdString();
        EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), makeStripBmp(5, 8)) << "the old picture";
        EXPECT_EQ(box("SkinFile"), u"art.bmp (can't be read: last picture kept)"_s);
        EXPECT_TRUE(enabled("ImbedSkin_m"));
        EXPECT_TRUE(imgViewer()->isVisible());
        EXPECT_EQ(imgViewer()->boxes().size(), 5u);
    }

    writeFile(art, makeStripBmp(4, 8));
    ASSERT_TRUE(waitFor([&] { return status() == u"Skin is OK"_s; }));
    EXPECT_EQ(main->skinSlot().TileCount, 4);
    EXPECT_EQ(box("SkinFile"), u"art.bmp"_s);
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

// The artist's strip is gone from the disk while the skin is open: Imbed saves the last
// picture into the skin, and nothing else changes.
TEST_F(Reload, ImbedSavesTheLastPictureOfALinkedStripThatIsGone)
{
    const QString art = docPath(u"Skins/art.bmp"_s);
    writeFile(art, Strip);
    start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(linkedText()))});
    QFile::remove(art);
    ASSERT_TRUE(waitFor([&] { return box("SkinFile") != u"art.bmp"_s; }));
    trigger("ImbedSkin_m");
    trigger("Save1");
    EXPECT_EQ(readFile(skinPath()), makeSkin(validSkinText(), Strip));
    EXPECT_EQ(status(), u"Skin is OK"_s);
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

TEST_F(Reload, AConvertedImageFollowsItsFileUntilAnotherIsAssigned)
{
    const QString png = docPath(u"Skins/art.png"_s);
    const QString bmp = docPath(u"Skins/other.bmp"_s);
    writeFile(png, readTestData(u"images/strip-rgb.png"_s));
    writeFile(bmp, makeStripBmp(4, 8));
    start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText()))});
    dialogs.files = {png};
    trigger("AssSkin_m");
    trigger("Save1");
    const QByteArray first = main->skinSlot().Bitmap->toBmp();

    replaceFile(png, readTestData(u"images/strip-alpha.png"_s));
    ASSERT_TRUE(waitFor([&] { return main->skinSlot().Bitmap->toBmp() != first; }));
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_TRUE(main->isChanged()) << "a save writes the new picture";
    EXPECT_TRUE(status().endsWith(
        u"art.png: the game ignores alpha; transparency comes from each tile's bottom-left pixel"_s));
    const QByteArray second = main->skinSlot().Bitmap->toBmp();
    trigger("Save1");
    EXPECT_EQ(readFile(skinPath()), makeSkin(validSkinText(), second));
    trigger("Undo1");
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), first)
        << "the new picture is a step of the history";
    trigger("Redo1");
    trigger("Save1");

    writeFile(png, readTestData(u"images/strip-broken.png"_s));
    const QString kept = u"Value of Pack_Goal is out of range\n%1: Unable to read image data; the "
                         "skin keeps the image converted before\nart.png: converted from PNG, "
                         "embedded\nart.png: the game ignores alpha; transparency comes from each "
                         "tile's bottom-left pixel"_s.arg(QDir::toNativeSeparators(png));
    ASSERT_TRUE(waitFor([&] { return status() == kept; })) << status().toStdString();
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), second);
    EXPECT_FALSE(main->isChanged()) << "nothing new to save";

    dialogs.files = {bmp};
    trigger("AssSkin_m");
    replaceFile(png, readTestData(u"images/strip-indexed.png"_s));
    replaceFile(bmp, makeStripBmp(5, 8));
    ASSERT_TRUE(waitFor([&] { return main->skinSlot().TileCount == 5; }));
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), makeStripBmp(5, 8)) << "the png is no source now";
    EXPECT_EQ(box("SkinFile"), u"other.bmp"_s);
    trigger("Undo1");
    trigger("Redo1");
    EXPECT_EQ(main->skinSlot().Bitmap->toBmp(), makeStripBmp(5, 8))
        << "a step redone shows the file as it is now, not as it was assigned";
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

TEST_F(Reload, AConvertedImageStillFollowsItsFileAfterTheSkinIsReadAgain)
{
    const QString png = docPath(u"Skins/art.png"_s);
    writeFile(png, readTestData(u"images/strip-rgb.png"_s));
    start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText()))});
    dialogs.files = {png};
    trigger("AssSkin_m");
    trigger("Save1");
    const QByteArray converted = main->skinSlot().Bitmap->toBmp();
    QList<QByteArray> other = validSkinText();
    other.replace(8, "Title=Changed elsewhere");
    replaceFile(skinPath(), makeSkin(other, converted));
    waitFor([&] { return text() != textOf(validSkinText()); });
    ASSERT_EQ(text(), textOf(other));
    EXPECT_TRUE(status().endsWith(u"art.png: converted from PNG, embedded"_s));

    replaceFile(png, readTestData(u"images/strip-indexed.png"_s));
    ASSERT_TRUE(waitFor([&] { return main->skinSlot().Bitmap->toBmp() != converted; }));
    EXPECT_EQ(text(), textOf(other));
    EXPECT_TRUE(main->isChanged());
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

TEST_F(Reload, AnUnchangedSkinIsReadAgainOnItsLine)
{
    start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText(), Strip))});
    edit()->setTextCursor(QTextCursor(edit()->document()->findBlockByNumber(3)));
    QList<QByteArray> other = validSkinText();
    other.replace(8, "Title=Changed elsewhere");
    replaceFile(skinPath(), makeSkin(other, Strip));
    waitFor([&] { return text() != textOf(validSkinText()); });
    ASSERT_EQ(text(), textOf(other));
    EXPECT_EQ(edit()->textCursor().blockNumber(), 3);
    EXPECT_FALSE(main->isChanged());
    EXPECT_EQ(status(), u"Skin is OK"_s);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    type(u"; mine"_s);
    trigger("Save1");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "a save over the reread file asks nothing";
    other[3].prepend("; mine"); // typed where the cursor stayed
    EXPECT_EQ(readFile(skinPath()), makeSkin(other, Strip));
}

TEST_F(Reload, AChangedSkinIsReadAgainOnlyWhenTheUserAgrees)
{
    start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText(), Strip))});
    type(u"; mine"_s);
    const QString mine = text();
    const QString question = u"The skin file %1 was changed by another program. Reload it and "
                             "lose your changes?"_s.arg(QDir::toNativeSeparators(skinPath()));

    QList<QByteArray> other = validSkinText();
    other.replace(8, "Title=Changed elsewhere");
    dialogs.answers = {UserDialogs::Answer::No};
    replaceFile(skinPath(), makeSkin(other, Strip));
    ASSERT_TRUE(waitFor([&] { return !dialogs.shown.isEmpty(); }));
    EXPECT_EQ(dialogs.shown[0].text, question);
    EXPECT_EQ(dialogs.shown[0].title, u"Confirm"_s);
    EXPECT_EQ(dialogs.shown[0].preferred, UserDialogs::Answer::No) << "Enter loses nothing";
    EXPECT_EQ(text(), mine);
    EXPECT_TRUE(main->isChanged());
    dialogs.shown.clear();
    dialogs.answers = {UserDialogs::Answer::No};
    trigger("Save1");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.endsWith(u"was changed by another program since it was "
                                               "opened. Overwrite it?"_s));
    EXPECT_EQ(dialogs.shown[0].preferred, UserDialogs::Answer::No);
    EXPECT_EQ(readFile(skinPath()), makeSkin(other, Strip)) << "the other program's file stays";

    dialogs.shown.clear();
    dialogs.answers = {UserDialogs::Answer::Yes};
    other.replace(8, "Title=Changed again");
    replaceFile(skinPath(), makeSkin(other, Strip));
    waitFor([&] { return text() != mine; });
    ASSERT_EQ(text(), textOf(other));
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(main->isChanged());
}
