#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The desktop's programs as freedesktop.org systems find them: on PATH, and as the
// applications of desktop entries in the XDG data folders, the default one for a type as
// xdg-mime tells it.
class DesktopApplications
{
public:
    explicit DesktopApplications(
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    // The program's path: a name with a "/" as it is when it may be run, any other as found
    // on PATH; empty when there is none.
    QString findProgram(const QString &name) const;

    // What the program prints on standard output, trimmed; empty when it isn't there or
    // takes more than 3 s.
    QString query(const QString &program, const QStringList &arguments) const;

    // The file of the desktop entry `desktopId` ("org.example.Paint.desktop"); empty when
    // none is there.
    QString findDesktopFile(const QString &desktopId) const;

    // The command that the desktop entry `desktopId` runs for `argument`, its program found
    // on PATH; empty when the entry or its program isn't there.
    QStringList commandOf(const QString &desktopId, const QString &argument) const;

    // The desktop entry of the default application for `mimeType`; empty when none is set.
    QString defaultFor(const QString &mimeType) const;

    // The data folders that desktop entries and MIME types are looked up in: the user's
    // first, then the system's.
    QStringList dataFolders() const;

    // The desktop entry files in those folders that open `mimeType`, hidden ones left out.
    QStringList handlersOf(const QString &mimeType) const;

    const QProcessEnvironment &environment() const { return m_environment; }

private:
    QProcessEnvironment m_environment;
};
