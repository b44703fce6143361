#pragma once

#include "desktop/ProgramStarter.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>

// The .skn file type, registered so that opening a skin from the desktop starts the
// editor with the skin's path as its first argument. It is written for the current user
// only when no desktop entry opens the type yet (an installed package's does), and never
// reports a failure.
namespace FileAssociation {

struct Entry
{
    QString name;       // a file under the user's data folder, or a registry key
    QByteArray content; // the file's text, or the key's default value

    bool operator==(const Entry &) const = default;
};

inline constexpr QLatin1StringView MimeType{"application/x-tarnby-skin"};

// The freedesktop.org form: a MIME package declaring MimeType for "*.skn".
Entry MimePackage();

// A desktop entry that opens such files with the program at `exePath`. Its name is not
// the installed entry's, which a user's entry of the same name would hide.
Entry UserDesktopEntry(const QString &exePath, const QString &icon);

// The Windows form: ".skn" names the type "Tarnby.SkinFile", whose open command is the
// quoted program and the quoted file.
QList<Entry> RegistryKeys(const QString &exePath);

// Whether "*.skn" has a type on this desktop already, ours or another program's.
bool IsRegistered();

// What the desktop has of the type already.
struct Known
{
    bool type = false;    // "*.skn" has a MIME type
    bool handler = false; // a desktop entry opens MimeType
};

// Writes under `dataHome` what `known` lacks, nothing when a handler is there: the user's
// desktop entry, and the MIME package when the type is unknown; then lets `start` refresh
// the databases written to with their tools, where they are installed.
void RegisterForUser(Known known, const QString &dataHome, const QString &exePath,
                     const QString &icon, const ProgramStarter &start);

// All of it for this desktop and user.
void RegisterFileType(const QString &exePath, const QString &icon, const ProgramStarter &start);

} // namespace FileAssociation
