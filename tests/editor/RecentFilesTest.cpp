#include "editor/RecentFiles.h"
#include "EditorFixture.h"
#include "editor/EditorRules.h"
#include "editor/EditorSettings.h"
#include "skin/NativePath.h"
#include "support/RemovedAtEnd.h"

#include <QDir>
#include <QMenu>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

QStringList numbered(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(u"/skins/%1.skn"_s.arg(i));
    return paths;
}

class OpenRecent : public EditorFixture
{
protected:
    QStringList entries() const
    {
        QStringList texts;
        for (const QAction *entry : menu()->actions())
            texts.append(entry->text());
        return texts;
    }
    QMenu *menu() const { return main->findChild<QMenu *>(u"OpenRecent1"_s); }
};

} // namespace

TEST(RecentFiles, NewestFirstOnceAndTenAtMost)
{
    struct Case
    {
        const char *name;
        QStringList before;
        QString added;
        QStringList after;
    };
    const Case cases[] = {
        {"the first", {}, u"/skins/a.skn"_s, {u"/skins/a.skn"_s}},
        {"a new one goes first",
         {u"/skins/a.skn"_s},
         u"/skins/b.skn"_s,
         {u"/skins/b.skn"_s, u"/skins/a.skn"_s}},
        {"one there already moves up",
         {u"/skins/a.skn"_s, u"/skins/b.skn"_s, u"/skins/c.skn"_s},
         u"/skins/c.skn"_s,
         {u"/skins/c.skn"_s, u"/skins/a.skn"_s, u"/skins/b.skn"_s}},
        {"the same file by another way",
         {u"/skins/a.skn"_s, u"/skins/b.skn"_s},
         u"/skins/old/../b.skn"_s,
         {u"/skins/b.skn"_s, u"/skins/a.skn"_s}},
        {"the eleventh drops the oldest", numbered(10), u"/skins/new.skn"_s,
         QStringList{u"/skins/new.skn"_s} + numbered(9)},
        {"a list that grew too long elsewhere", numbered(14), u"/skins/3.skn"_s,
         QStringList{u"/skins/3.skn"_s} + numbered(3) + numbered(10).mid(4)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecentFiles::withFirst(c.before, c.added), c.after) << c.name;
}

TEST(RecentFiles, KeptInTheEditorsOwnSettings)
{
    EditorSettings::open()->clear();
    RecentFiles().add(u"/skins/a.skn"_s);
    RecentFiles().add(u"/skins/b.skn"_s);
    EXPECT_EQ(RecentFiles().files(), (QStringList{u"/skins/b.skn"_s, u"/skins/a.skn"_s}));
    RecentFiles().remove(u"/skins/b.skn"_s);
    EXPECT_EQ(RecentFiles().files(), QStringList{u"/skins/a.skn"_s});
    const QString file = EditorSettings::open()->fileName();
    EXPECT_TRUE(file.contains(u"tarnby-skintool"_s)) << file.toStdString();
    EXPECT_FALSE(file.contains(u"Orvella"_s)) << "never the game's settings";
    EXPECT_TRUE(file.startsWith(QDir::homePath())) << "the test's home, not the user's";
    EditorSettings::open()->clear();
}

TEST_F(OpenRecent, OpenedAndSavedSkinsAreOfferedAndOpen)
{
    const QString wood = writeSkin(u"Wood.skn"_s, makeSkin(validSkinText()));
    QList<QByteArray> stoneText = validSkinText();
    stoneText.append("; stone");
    const QString stone = writeSkin(u"Stone & Co.skn"_s, makeSkin(stoneText));
    start({wood});
    EXPECT_EQ(entries(), QStringList{u"&1 "_s + QDir::toNativeSeparators(wood)});
    dialogs.files = {stone};
    trigger("Open");
    type(u"x"_s);
    dialogs.files = {docPath(u"Copy.skn"_s)};
    trigger("SaveAs1");
    EXPECT_EQ(entries(),
              (QStringList{u"&1 "_s + QDir::toNativeSeparators(docPath(u"Copy.skn"_s)),
                           u"&2 "_s + QDir::toNativeSeparators(docPath(u"Stone && Co.skn"_s)),
                           u"&3 "_s + QDir::toNativeSeparators(wood)}));

    // Another run offers the same; an entry opens its skin after the save question.
    start();
    ASSERT_EQ(menu()->actions().size(), 3);
    EXPECT_EQ(menu()->actions()[1]->statusTip(), QDir::toNativeSeparators(stone));
    type(u"y"_s);
    dialogs.answers = {UserDialogs::Answer::No};
    menu()->actions()[1]->trigger();
    EXPECT_TRUE(dialogs.answers.isEmpty()) << "asked whether to save";
    EXPECT_EQ(text(), textOf(stoneText));
    EXPECT_EQ(caption(), EditorRules::Caption(stone, false));
    EXPECT_EQ(box("SkinFile"), u"No Image"_s);
    EXPECT_TRUE(entries().first().endsWith(u"Stone && Co.skn"_s)) << "it moves up";
}

TEST_F(OpenRecent, ANameThatIsNoUtf8IsShownReadablyAndOpensInTheNextRun)
{
    const QByteArray native = QFile::encodeName(docs.path()) + "/bad\xff.skn";
    const RemovedAtEnd removed(native);
    writeNativeFile(native, makeSkin(validSkinText()));
    start({NativePath::decode(native)});
    stop();
    // Another run reads the file itself: this process keeps what it wrote in memory.
    const QString settings = EditorSettings::open()->fileName();
    ASSERT_TRUE(QFile::rename(settings, settings + u".moved"_s));
    ASSERT_TRUE(QFile::copy(settings + u".moved"_s, settings));
    start();
    EXPECT_EQ(entries(), QStringList{u"&1 "_s + docPath(u"bad\uFFFD.skn"_s)});
    menu()->actions()[0]->trigger();
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [bad\uFFFD.skn]"_s);
    EXPECT_EQ(text(), textOf(validSkinText()));
}

TEST_F(OpenRecent, AVanishedSkinIsReportedAndLeavesTheList)
{
    const QString wood = writeSkin(u"Wood.skn"_s, makeSkin(validSkinText()));
    const QString gone = writeSkin(u"Gone.skn"_s, makeSkin(validSkinText()));
    RecentFiles().add(wood);
    RecentFiles().add(gone);
    QFile::remove(gone);
    start({wood});
    ASSERT_EQ(menu()->actions().size(), 2);
    const QString before = text();
    menu()->actions()[1]->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, u"message"_s);
    EXPECT_EQ(dialogs.shown[0].text, QDir::toNativeSeparators(gone) + u" doesn't exist"_s);
    EXPECT_EQ(dialogs.shown[0].title, u"Error"_s);
    EXPECT_EQ(text(), before) << "the document stays";
    EXPECT_EQ(caption(), EditorRules::Caption(wood, false));
    EXPECT_EQ(entries(), QStringList{u"&1 "_s + QDir::toNativeSeparators(wood)});

    EditorSettings::open()->clear();
    start();
    EXPECT_FALSE(menu()->menuAction()->isEnabled()) << "nothing to offer";
}
