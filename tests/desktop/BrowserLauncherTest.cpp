#include "desktop/BrowserLauncher.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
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
