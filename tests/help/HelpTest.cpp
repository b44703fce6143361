#include "help/HelpContexts.h"
#include "help/HelpRouting.h"
#include "help/TAboutBox.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

TEST(HelpRouting, UrlIsTheTopicsOwnPageWithThePathAsItIs)
{
    const struct
    {
        QString exeDir;
        int item;
        QString url;
    } cases[] = {
        {u"C:\\Tools\\Skin\\"_s, 4103, u"file:///C:/Tools/Skin/help/file-open.htm"_s},
        {u"C:\\Program Files\\Skin Tool\\"_s, 4000,
         u"file:///C:/Program Files/Skin Tool/help/main-window.htm"_s},
        {u"/home/ann/Skin Tool/"_s, 2000, u"file:///home/ann/Skin Tool/help/contents.htm"_s},
        {u"/x/"_s, 4301, u"file:///x/help/help-content.htm"_s},
        {u"/x/"_s, -5, u"file:///x/help/contents.htm"_s},
        {u"/x/"_s, 0, u"file:///x/help/contents.htm"_s},
        {u"/x/"_s, 4999, u"file:///x/help/contents.htm"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HelpRouting::HelpUrl(c.exeDir, c.item), c.url) << c.item;
}

// The table that the program and the index page share names a page that ships for every
// help context.
TEST(HelpRouting, EveryHelpContextHasItsPage)
{
    QStringList pages;
    for (const HelpContexts::Topic &topic : HelpContexts::Topics) {
        const QString page = HelpRouting::TopicPage(topic.context);
        EXPECT_EQ(page, QString::fromLatin1(topic.page)) << topic.context << " is found";
        EXPECT_TRUE(QFile::exists(projectPath(u"data/help/"_s + page))) << page.toStdString();
        pages.append(page);
    }
    EXPECT_TRUE(pages.contains(u"file-open.htm"_s));
}

TEST(AboutBox, ShowsNameVersionAndLink)
{
    QStringList opened;
    TAboutBox about(nullptr, [&](const QString &url) { opened.append(url); });
    EXPECT_EQ(about.windowTitle(), u"About Skin Tool"_s);
    EXPECT_EQ(about.size(), QSize(315, 213));
    EXPECT_EQ(about.findChild<QLabel *>(u"ProductName"_s)->text(), u"Skin Tool for Tarnby"_s);
    EXPECT_EQ(about.findChild<QLabel *>(u"Version"_s)->text(), u"Version 2.0"_s);
    EXPECT_EQ(about.findChild<QLabel *>(u"ProgramIcon"_s)->pixmap().size(), QSize(140, 73));
    auto *web = about.findChild<QLabel *>(u"Web"_s);
    EXPECT_TRUE(web->font().underline());
    EXPECT_EQ(web->cursor().shape(), Qt::PointingHandCursor);
    about.show();
    QTest::mouseClick(web, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QString::fromLatin1(TAboutBox::WebPage)});
    EXPECT_TRUE(about.findChild<QPushButton *>(u"OKButton"_s)->isDefault());
    QTest::keyClick(&about, Qt::Key_Return);
    EXPECT_FALSE(about.isVisible()) << "Enter presses OK";
    EXPECT_EQ(about.result(), QDialog::Accepted);
}
