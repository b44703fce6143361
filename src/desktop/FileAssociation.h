#pragma once

#include "desktop/ProgramStarter.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The .skn file type, registered so that opening a skin from the desktop starts the
// editor with the skin's path as its first argument. It is written only when the desktop
// knows no type for .skn yet, for the current user, and never reports a failure.
namespace FileAssociation {

struct Entry
{
    QString name;       // a file under the user's data folder, or a registry key
    QByteArray content; // the file's text, or the key's default value

    bool operator==(const Entry &) const = default;
};

// The freedesktop.org form: a MIME package declaring application/x-tarnby-skin for
// "*.skn", and a desktop entry that opens such files with the program at `exePath`.
QList<Entry> DesktopFiles(const QString &exePath, const QString &icon);

// The Windows form: ".skn" names the type "Tarnby.SkinFile", whose open command is the
// quoted program and the quoted file.
QList<Entry> RegistryKeys(const QString &exePath);

// Whether "*.skn" has a type on this desktop already, ours or another program's.
bool IsRegistered();

// Writes DesktopFiles under `dataHome` unless `registered`, then lets `start` refresh the
// desktop's MIME and application databases with their tools, where they are installed.
void RegisterForUser(bool registered, const QString &dataHome, const QString &exePath,
                     const QString &icon, const ProgramStarter &start);

// All of it for this desktop and user.
void RegisterFileType(const QString &exePath, const QString &icon, const ProgramStarter &start);

} // namespace FileAssociation
