#include "EditorFixture.h"
#include "help/HelpContexts.h"
#include "help/HelpRouting.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class WindowHelp : public EditorFixture
{
protected:
    void TearDown() override { qunsetenv("BROWSER"); }

    // The help pages in the program's folder and a browser that the BROWSER variable names.
    QString installHelpAndBrowser()
    {
        installHelp();
        const QString browser = exeDir.filePath(u"browser"_s);
        writeFile(browser, "#!/bin/sh\n");
        QFile::setPermissions(browser, QFile::ReadOwner | QFile::ExeOwner);
        qputenv("BROWSER", browser.toLocal8Bit());
        return browser;
    }

    void installHelp()
    {
        for (const HelpContexts::Topic &topic : HelpContexts::Topics)
            writeFile(helpPage(topic.context), "<html></html>");
    }

    QString helpPage(int item) const
    {
        return exeDir.filePath(u"help/"_s + HelpRouting::TopicPage(item));
    }

    QAction *action(const char *name) const
    {
        return main->findChild<QAction *>(QString::fromLatin1(name));
    }
};

} // namespace

TEST_F(WindowHelp, F1OpensTheTopicOfTheHighlightedItem)
{
    start();
    struct Case
    {
        const char *action;
        int context;
    };
    const Case cases[] = {{"New1", 4101},      {"Open", 4103},     {"Validate1", 4205},
                          {"AssBack_m", 4200}, {"Content1", 4301}, {"About1", 4302}};
    for (const Case &c : cases)
        EXPECT_EQ(HelpRouting::HelpContextFor(action(c.action)), c.context) << c.action;
    EXPECT_EQ(HelpRouting::HelpContextFor(main->findChild<QMenu *>(u"File1"_s)->menuAction()),
              4100);
    EXPECT_EQ(HelpRouting::HelpContextFor(nullptr), 4000);
}

TEST_F(WindowHelp, HelpOpensTheBrowserAtTheTopicsPage)
{
    const QString browser = installHelpAndBrowser();
    start();
    started.clear();
    trigger("Content1");
    const auto url = [this](int item) {
        return u"file://"_s + helpPage(item);
    };
    EXPECT_EQ(started, (QList<QStringList>{{browser, url(2000)}}));
    EXPECT_EQ(url(2000), u"file://"_s + exeDir.filePath(u"help/contents.htm"_s));

    started.clear();
    bool callHelp = true;
    main->ApplicationEvents1Help(HelpRouting::HELP_CONTEXTPOPUP, 4205, callHelp);
    EXPECT_FALSE(callHelp);
    EXPECT_EQ(started, (QList<QStringList>{{browser, url(4205)}}));
    EXPECT_EQ(url(4205), u"file://"_s + exeDir.filePath(u"help/skin-validate.htm"_s));

    started.clear();
    callHelp = true;
    main->ApplicationEvents1Help(HelpRouting::HELP_CONTEXT, 4999, callHelp);
    EXPECT_EQ(started, (QList<QStringList>{{browser, url(2000)}})) << "no topic: the contents";

    started.clear();
    for (const quint16 command :
         {HelpRouting::HELP_KEY, HelpRouting::HELP_CONTENTS, HelpRouting::HELP_SETPOPUP_POS}) {
        callHelp = true;
        main->ApplicationEvents1Help(command, 4205, callHelp);
        EXPECT_TRUE(callHelp);
    }
    EXPECT_TRUE(started.isEmpty());

    started.clear();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    edit()->setFocus();
    QTest::keyClick(edit(), Qt::Key_F1);
    EXPECT_EQ(started, (QList<QStringList>{{browser, url(4000)}}))
        << "F1 without a menu open: the main window's topic";

    struct Case
    {
        const char *menu;
        const char *highlighted; // nothing when null
        int item;
    };
    const Case cases[] = {{"File1", nullptr, 4100},
                          {"Image1", nullptr, 4200},
                          {"Help1", nullptr, 4300},
                          {"File1", "Open", 4103},
                          {"Image1", "RemoveBack_m", 4200}};
    for (const Case &c : cases) {
        started.clear();
        auto *menu = main->findChild<QMenu *>(QString::fromLatin1(c.menu));
        menu->popup(main->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(c.highlighted ? action(c.highlighted) : nullptr);
        QTest::keyClick(menu, Qt::Key_F1);
        EXPECT_EQ(started, (QList<QStringList>{{browser, url(c.item)}}))
            << c.menu << " " << (c.highlighted ? c.highlighted : "nothing highlighted");
        menu->hide();
    }

    started.clear();
    QFile::remove(helpPage(2000));
    trigger("Content1");
    EXPECT_TRUE(started.isEmpty()) << "no page, no browser";
    EXPECT_EQ(dialogs.takeMessages(),
              QStringList{u"The help page %1 is missing: the help was not installed with the "
                          "program"_s.arg(helpPage(2000))});
}

TEST_F(WindowHelp, HelpWithoutABrowserSaysSoAndNamesThePage)
{
    installHelp();
    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir noPrograms;
    qputenv("PATH", noPrograms.path().toLocal8Bit());
    start();
    trigger("Content1");
    qputenv("PATH", path);
    const QString page = helpPage(2000);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(openedWithDesktop, QStringList{u"file://"_s + page}) << "the desktop is asked last";
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, u"message"_s);
    EXPECT_EQ(dialogs.shown[0].text, u"No web browser was found to show the help page "_s + page);
    EXPECT_EQ(dialogs.shown[0].title, u"Error"_s);
    EXPECT_TRUE(dialogs.shown[0].overShownWindow);
}

// Every topic the window can ask for, its commands' and menus' included, has its own page.
TEST_F(WindowHelp, EveryHelpContextOfTheWindowHasItsPage)
{
    start();
    QList<int> items = {HelpContexts::Contents, main->property("HelpContext").toInt()};
    for (const QAction *action : main->findChildren<QAction *>()) {
        if (const int item = action->property("HelpContext").toInt(); item > 0)
            items.append(item);
    }
    EXPECT_TRUE(items.contains(HelpContexts::Validate)) << "the commands are there";
    for (const int item : items) {
        const QString page = HelpRouting::TopicPage(item);
        EXPECT_TRUE(item == HelpContexts::Contents || page != HelpRouting::TopicPage(0))
            << item << " has a topic of its own";
        EXPECT_TRUE(QFile::exists(projectPath(u"data/help/"_s + page))) << page.toStdString();
    }
}
