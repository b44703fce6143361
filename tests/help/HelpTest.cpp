#include "desktop/BrowserLauncher.h"
#include "desktop/DesktopEntry.h"
#include "help/HelpContexts.h"
#include "help/HelpRouting.h"
#include "help/TAboutBox.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

void writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct Recorder
{
    QList<QStringList> started;
    QStringList openedWithDesktop;
    bool desktopOpens = false;
    ProgramStarter starter()
    {
        return [this](const QString &program, const QStringList &arguments) {
            started.append(QStringList{program} + arguments);
            return true;
        };
    }
    DesktopOpener desktop()
    {
        return [this](const QString &url) {
            openedWithDesktop.append(url);
            return desktopOpens;
        };
    }
};

const QString Url = u"file:///opt/Skin Tool/help/file-open.htm"_s;

} // namespace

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

TEST(DesktopEntry, ExecExpansion)
{
    struct Case
    {
        QString exec;
        QStringList expected;
    };
    const Case cases[] = {
        {u"firefox %u"_s, {u"firefox"_s, Url}},
        {u"\"/opt/My Browser/bin/browser\" --new-window %U"_s,
         {u"/opt/My Browser/bin/browser"_s, u"--new-window"_s, Url}},
        {u"env A=1 browser %u"_s, {u"env"_s, u"A=1"_s, u"browser"_s, Url}},
        {u"browser --percent=100%% %u"_s, {u"browser"_s, u"--percent=100%"_s, Url}},
        {u"browser %i %c %k %u"_s, {u"browser"_s, Url}},
        {u"browser %f"_s, {u"browser"_s, Url}},
        {u"browser --url=%u"_s, {u"browser"_s, u"--url="_s + Url}},
        {u"browser"_s, {u"browser"_s, Url}},
        {u"\"/a/\\\\\"q\\\\\" b\" %u"_s, {u"/a/\"q\" b"_s, Url}},
        {u"\"/open quote %u"_s, {}},
        {u""_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopEntry::ExpandExec(c.exec, Url), c.expected) << c.exec.toStdString();
}

TEST(DesktopEntry, QuotedPathsComeBackWhole)
{
    for (const QString &path :
         {u"/opt/a b/tool"_s, u"/x$y/`z`"_s, u"/p%q"_s, u"/back\\slash"_s, u"/quo\"te"_s}) {
        const QString exec = DesktopEntry::QuoteExecArgument(path) + u" %f"_s;
        EXPECT_EQ(DesktopEntry::ExpandExec(exec, u"x.skn"_s), (QStringList{path, u"x.skn"_s}))
            << exec.toStdString();
    }
    EXPECT_EQ(DesktopEntry::ExecOf(u"[Other]\nExec=no\n[Desktop Entry]\nName=B\nExec = b %u\n"_s),
              u"b %u"_s);
}

TEST(BrowserLauncher, TakesTheBrowserVariableFirst)
{
    QTemporaryDir bin;
    writeScript(bin.filePath(u"fake-browser"_s), "exit 0\n");
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, bin.path());
    environment.insert(u"BROWSER"_s, u"missing-browser:fake-browser --new %s"_s);
    Recorder recorder;
    EXPECT_TRUE(BrowserLauncher(recorder.starter(), recorder.desktop(), environment).open(Url));
    EXPECT_EQ(recorder.started,
              (QList<QStringList>{{bin.filePath(u"fake-browser"_s), u"--new"_s, Url}}));
}

TEST(BrowserLauncher, StartsTheDefaultBrowsersDesktopEntry)
{
    QTemporaryDir root;
    const QString bin = root.filePath(u"bin"_s);
    writeScript(bin + u"/xdg-settings"_s, "echo fake-web.desktop\n");
    writeScript(root.filePath(u"Browser Dir/browse"_s), "exit 0\n");
    writeFile(root.filePath(u"data/applications/fake/web.desktop"_s),
              "[Desktop Entry]\nName=Fake\nExec=\"" +
                  root.filePath(u"Browser Dir/browse"_s).toUtf8() + "\" --private %u\n");
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, bin);
    environment.insert(u"XDG_DATA_HOME"_s, root.filePath(u"data"_s));
    environment.insert(u"XDG_DATA_DIRS"_s, root.filePath(u"none"_s));
    Recorder recorder;
    EXPECT_TRUE(BrowserLauncher(recorder.starter(), recorder.desktop(), environment).open(Url));
    EXPECT_EQ(recorder.started,
              (QList<QStringList>{{root.filePath(u"Browser Dir/browse"_s), u"--private"_s, Url}}));
}

// Without BROWSER and a default browser: a browser by name, then the generic openers, and
// the desktop's own opener when none of them is on PATH.
TEST(BrowserLauncher, FallsBackToAKnownBrowserThenTheGenericOpenersThenTheDesktop)
{
    const struct
    {
        QStringList onPath;
        QString started; // none: the desktop is asked
    } cases[] = {
        {{u"chromium"_s, u"xdg-open"_s, u"www-browser"_s}, u"chromium"_s},
        {{u"xdg-open"_s, u"sensible-browser"_s, u"www-browser"_s}, u"xdg-open"_s},
        {{u"sensible-browser"_s, u"www-browser"_s}, u"sensible-browser"_s},
        {{u"www-browser"_s}, u"www-browser"_s},
        {{}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.onPath.join(u' ').toStdString());
        QTemporaryDir bin;
        for (const QString &program : c.onPath)
            writeScript(bin.filePath(program), "exit 0\n");
        QProcessEnvironment environment;
        environment.insert(u"PATH"_s, bin.path());
        for (const bool desktopOpens : {false, true}) {
            Recorder recorder;
            recorder.desktopOpens = desktopOpens;
            const bool opened =
                BrowserLauncher(recorder.starter(), recorder.desktop(), environment).open(Url);
            if (c.started.isEmpty()) {
                EXPECT_TRUE(recorder.started.isEmpty());
                EXPECT_EQ(recorder.openedWithDesktop, QStringList{Url});
                EXPECT_EQ(opened, desktopOpens);
            } else {
                EXPECT_EQ(recorder.started, (QList<QStringList>{{bin.filePath(c.started), Url}}));
                EXPECT_TRUE(recorder.openedWithDesktop.isEmpty());
                EXPECT_TRUE(opened);
            }
        }
    }
}

TEST(BrowserLauncher, ARealBrowserGetsTheWholeUrlAsOneArgument)
{
    QTemporaryDir bin;
    const QString log = bin.filePath(u"arguments"_s);
    writeScript(bin.filePath(u"recorder"_s),
                "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log.toUtf8() + "'; done\n");
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, bin.path());
    environment.insert(u"BROWSER"_s, bin.filePath(u"recorder"_s));
    EXPECT_TRUE(BrowserLauncher(
                    &StartDetached, [](const QString &) { return false; }, environment)
                    .open(Url));
    for (int i = 0; i < 100 && !QFile::exists(log); ++i)
        QThread::msleep(50);
    EXPECT_EQ(readFile(log), Url.toUtf8() + "\n");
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
