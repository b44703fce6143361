#include "desktop/BrowserLauncher.h"

#include <QDesktopServices>
#include <QProcess>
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
      m_applications(std::move(environment))
{}

bool BrowserLauncher::open(const QString &url) const
{
    return fromBrowserVariable(url) || fromDefaultBrowser(url) || fromKnownBrowsers(url) ||
           m_openWithDesktop(url);
}

bool BrowserLauncher::startCommand(const QStringList &command) const
{
    if (command.isEmpty())
        return false;
    const QString program = m_applications.findProgram(command.first());
    return !program.isEmpty() && m_start(program, command.mid(1));
}

bool BrowserLauncher::fromBrowserVariable(const QString &url) const
{
    const QStringList commands =
        m_applications.environment().value(u"BROWSER"_s).split(u':', Qt::SkipEmptyParts);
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

bool BrowserLauncher::fromDefaultBrowser(const QString &url) const
{
    const QList<std::pair<QString, QStringList>> queries = {
        {u"xdg-settings"_s, {u"get"_s, u"default-web-browser"_s}},
        {u"xdg-mime"_s, {u"query"_s, u"default"_s, u"x-scheme-handler/http"_s}},
        {u"xdg-mime"_s, {u"query"_s, u"default"_s, u"text/html"_s}},
    };
    for (const auto &[program, arguments] : queries) {
        const QStringList command =
            m_applications.commandOf(m_applications.query(program, arguments), url);
        if (!command.isEmpty() && m_start(command.first(), command.mid(1)))
            return true;
    }
    return false;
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
