#include "desktop/BrowserLauncher.h"

#include "desktop/DesktopEntry.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

bool StartDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool OpenWithDesktop(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

BrowserLauncher::BrowserLauncher(ProgramStarter start, DesktopOpener openWithDesktop,
                                 QProcessEnvironment environment)
    : m_start(std::move(start)), m_openWithDesktop(std::move(openWithDesktop)),
      m_environment(std::move(environment))
{}

bool BrowserLauncher::open(const QString &url) const
{
    return fromBrowserVariable(url) || fromDefaultBrowser(url) || fromKnownBrowsers(url) ||
           m_openWithDesktop(url);
}

QString BrowserLauncher::findProgram(const QString &name) const
{
    if (name.contains(u'/'))
        return QFileInfo(name).isExecutable() ? name : QString();
    const QStringList path = m_environment.value(u"PATH"_s).split(u':', Qt::SkipEmptyParts);
    return QStandardPaths::findExecutable(name, path);
}

bool BrowserLauncher::startCommand(const QStringList &command) const
{
    if (command.isEmpty())
        return false;
    const QString program = findProgram(command.first());
    return !program.isEmpty() && m_start(program, command.mid(1));
}

bool BrowserLauncher::fromBrowserVariable(const QString &url) const
{
    const QStringList commands = m_environment.value(u"BROWSER"_s).split(u':', Qt::SkipEmptyParts);
    for (const QString &command : commands) {
        QStringList arguments = QProcess::splitCommand(command);
        bool hasUrl = false;
        for (QString &argument : arguments) {
            if (argument.contains("%s"_L1)) {
                argument.replace("%s"_L1, url);
                hasUrl = true;
            }
        }
        if (!hasUrl)
            arguments.append(url);
        if (startCommand(arguments))
            return true;
    }
    return false;
}

QString BrowserLauncher::query(const QString &program, const QStringList &arguments) const
{
    const QString found = findProgram(program);
    if (found.isEmpty())
        return {};
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(found, arguments);
    if (!process.waitForFinished(3000)) {
        process.kill();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool BrowserLauncher::fromDefaultBrowser(const QString &url) const
{
    const QList<std::pair<QString, QStringList>> queries = {
        {u"xdg-settings"_s, {u"get"_s, u"default-web-browser"_s}},
        {u"xdg-mime"_s, {u"query"_s, u"default"_s, u"x-scheme-handler/http"_s}},
        {u"xdg-mime"_s, {u"query"_s, u"default"_s, u"text/html"_s}},
    };
    for (const auto &[program, arguments] : queries) {
        const QString id = query(program, arguments);
        const QString path = id.endsWith(".desktop"_L1) ? findDesktopFile(id) : QString();
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        const QString exec = DesktopEntry::ExecOf(QString::fromUtf8(file.readAll()));
        if (startCommand(DesktopEntry::ExpandExec(exec, url)))
            return true;
    }
    return false;
}

// A desktop file id names applications/<id> in the data folders, where each "-" of the
// id may also stand for a subfolder ("kde-foo.desktop" is also kde/foo.desktop).
QString BrowserLauncher::findDesktopFile(const QString &desktopId) const
{
    QStringList folders = {
        m_environment.value(u"XDG_DATA_HOME"_s, QDir::homePath() + u"/.local/share"_s)};
    folders += m_environment.value(u"XDG_DATA_DIRS"_s, u"/usr/local/share:/usr/share"_s)
                   .split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : folders) {
        QString relative = desktopId;
        for (;;) {
            const QString candidate = folder + u"/applications/"_s + relative;
            if (QFileInfo(candidate).isFile())
                return candidate;
            const qsizetype dash = relative.indexOf(u'-');
            if (dash < 0)
                break;
            relative[dash] = u'/';
        }
    }
    return {};
}

bool BrowserLauncher::fromKnownBrowsers(const QString &url) const
{
    // Then the generic openers, which pass the URL on to what the system picks; the text
    // browser last, as it needs a terminal.
    for (const char *name :
         {"x-www-browser", "firefox", "firefox-esr", "chromium", "chromium-browser",
          "google-chrome", "google-chrome-stable", "brave-browser", "epiphany", "falkon",
          "konqueror", "xdg-open", "sensible-browser", "www-browser"}) {
        if (startCommand({QString::fromLatin1(name), url}))
            return true;
    }
    return false;
}
