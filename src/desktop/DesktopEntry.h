#pragma once

#include <QString>
#include <QStringList>

// The few rules of freedesktop.org desktop entries that starting a program needs.
namespace DesktopEntry {

// The arguments that an Exec value stands for, with `url` given to the program: the
// value's escapes and quoting undone; %u, %U, %f and %F replaced by the url; %i, %c, %k
// and the deprecated codes dropped; %% a single "%". When the value has no code for a
// file, the url is added at the end. Empty when the value can't be parsed.
QStringList ExpandExec(const QString &exec, const QString &url);

// `argument` quoted for an Exec value, so that a path with blanks, quotes, "$", "%" or "\"
// stays one argument as it is.
QString QuoteExecArgument(const QString &argument);

// The value of `key` in the [Desktop Entry] group of the file's text; empty when none.
QString ValueOf(const QString &desktopFile, QLatin1StringView key);

// The Exec value of the [Desktop Entry] group of the file's text; empty when none.
QString ExecOf(const QString &desktopFile);

} // namespace DesktopEntry
