#pragma once

#include "desktop/DesktopApplications.h"
#include "desktop/DesktopOpener.h"
#include "desktop/ProgramStarter.h"

#include <QProcessEnvironment>
#include <QString>

// Opens a URL in the user's web browser, started with the whole URL as one argument and
// never through a shell, else with the desktop's own opener. It tries in turn:
// 1. the commands of the BROWSER variable (separated by ":"; "%s" stands for the URL,
//    which is added at the end when there is none);
// 2. the desktop's default web browser: its desktop entry as "xdg-settings get
//    default-web-browser" names it, else "xdg-mime query default" for
//    x-scheme-handler/http, then text/html; found in the XDG application folders and
//    started by its Exec value;
// 3. a browser known by name, then the generic openers (xdg-open, sensible-browser,
//    www-browser), found on PATH;
// 4. the desktop's own opener.
class BrowserLauncher
{
public:
    BrowserLauncher(ProgramStarter start, DesktopOpener openWithDesktop,
                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    // Whether a browser was started, or the desktop took the URL. Nothing is shown either
    // way.
    bool open(const QString &url) const;

private:
    bool startCommand(const QStringList &command) const;
    bool fromBrowserVariable(const QString &url) const;
    bool fromDefaultBrowser(const QString &url) const;
    bool fromKnownBrowsers(const QString &url) const;

    ProgramStarter m_start;
    DesktopOpener m_openWithDesktop;
    DesktopApplications m_applications;
};
