#include "EditorFixture.h"
#include "editor/DropHandler.h"
#include "skin/NativePath.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using Drop = DropHandler::Drop;

const QByteArray Strip = makeStripBmp(4, 8);

class Drops : public EditorFixture
{
protected:
    void SetUp() override
    {
        writeFile(docPath(u"Skins/art.bmp"_s), Strip);
        start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText(), Strip))});
    }

    QString skinPath() const { return docPath(u"Skins/Wood.skn"_s); }

    // Drops `urls` on `receiver` at `at`, as the window system hands them over.
    void drop(QWidget *receiver, QPoint at, const QList<QUrl> &urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        mime.setText(urls.first().toString()); // file managers offer the text too
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &event);
        EXPECT_TRUE(event.isAccepted());
        // The drop's work comes after the drop.
        QCoreApplication::processEvents();
    }

    // Drops a file on the window where `widget` is.
    void dropOn(const char *widget, const QString &file)
    {
        auto *target = main->findChild<QWidget *>(QString::fromLatin1(widget));
        drop(main.get(), target->mapTo(main.get(), target->rect().center()),
             {QUrl::fromLocalFile(file)});
    }
};

} // namespace

TEST(DropDecision, SkinsOpenImagesGoToTheirSlotOtherUrlsAreRefused)
{
    const QUrl skin = QUrl::fromLocalFile(u"/home/a/Wood.SKN"_s);
    const QUrl image = QUrl::fromLocalFile(u"/home/a/wood.png"_s);
    const QUrl web(u"https://example.org/wood.png"_s);
    const struct
    {
        QList<QUrl> urls;
        int slot;
        Drop drop;
    } cases[] = {
        {{skin}, 1, {Drop::OpenSkin, u"/home/a/Wood.SKN"_s, 0}},
        {{image}, 1, {Drop::AssignImage, u"/home/a/wood.png"_s, 1}},
        {{image}, -1, {Drop::AssignImage, u"/home/a/wood.png"_s, 0}},
        {{image, skin}, 0, {Drop::AssignImage, u"/home/a/wood.png"_s, 0}},
        {{QUrl::fromEncoded("file:///home/a/bad%FF/w%20ood.png")},
         1,
         {Drop::AssignImage, NativePath::decode("/home/a/bad\xff/w ood.png"), 1}},
        {{web},
         0,
         {Drop::Refuse,
          u"Only files on this computer can be dropped here, not https://example.org/wood.png"_s,
          0}},
        {{}, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.drop.path.toStdString());
        EXPECT_EQ(DropHandler::decide(c.urls, c.slot), c.drop);
    }
}

TEST_F(Drops, AnImageGoesToTheSlotItIsDroppedOn)
{
    const QString png = docPath(u"Skins/back.png"_s);
    writeFile(png, readTestData(u"images/strip-rgb.png"_s));
    ASSERT_FALSE(enabled("ImbedBack_m"));
    dropOn("ImbedBackG", png);
    EXPECT_EQ(box("BackGFile"), u"[IMBEDDED]"_s) << "a disabled button is its slot's too";
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_TRUE(bgView()->isVisible());

    dropOn("SkinFile", docPath(u"Skins/art.bmp"_s));
    EXPECT_EQ(box("SkinFile"), u"art.bmp"_s);
    EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Image_File"_s), u"art.bmp"_s);
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    QList<QByteArray> lines = validSkinText();
    lines.insert(7, "Image_File=art.bmp"); // at the end of [SKIN]
    EXPECT_EQ(text(), textOf(lines));
    const QByteArray background = main->backgroundSlot().Bitmap->toBmp();
    trigger("Save1");
    EXPECT_EQ(readFile(skinPath()), makeSkin(lines, {}, background));
}

TEST_F(Drops, AnImageDroppedElsewhereIsTheStripAndNoText)
{
    const QString png = docPath(u"Skins/strip.png"_s);
    writeFile(png, readTestData(u"images/strip-rgb.png"_s));
    const QString before = text();
    drop(edit()->viewport(), {5, 5}, {QUrl::fromLocalFile(png)});
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(main->skinSlot().TileCount, 3);
    EXPECT_EQ(text(), before) << "the file's name is not typed into the text";
    EXPECT_TRUE(status().endsWith(u"strip.png: converted from PNG, embedded"_s));
}

TEST_F(Drops, ASkinOpensAfterTheSaveQuestion)
{
    const QString other = writeSkin(u"Other.skn"_s, makeSkin({"[SKIN]", "Floor=1"}, Strip));
    type(u"; mine"_s);
    dialogs.answers = {UserDialogs::Answer::No};
    dropOn("Edit", other);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, u"Save changes to Skin file "_s + skinPath());
    EXPECT_EQ(dialogs.shown[0].title, u"Confirm"_s);
    EXPECT_EQ(main->skinFileName(), other);
    EXPECT_EQ(text(), u"[SKIN]\nFloor=1"_s);
    EXPECT_EQ(readFile(skinPath()), makeSkin(validSkinText(), Strip)) << "not saved";
}

TEST_F(Drops, WhatIsNoLocalFileIsRefused)
{
    const QString before = text();
    drop(main.get(), {5, 5}, {QUrl(u"https://example.org/wood.png"_s)});
    EXPECT_EQ(dialogs.takeMessages(),
              QStringList{u"Only files on this computer can be dropped here, not "
                          "https://example.org/wood.png"_s});
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(main->isChanged());
}
