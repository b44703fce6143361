#pragma once

#include "model/SkinFinding.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <optional>

// The report formats of tarnby-skin-check, for people, editors and CI.
namespace CheckFormat {

enum Kind
{
    Text,   // FILE: MESSAGE, and FILE: warning: TEXT for the lint
    Gcc,    // FILE:LINE:COLUMN: error: MESSAGE, or warning: for long lines and the lint
    Github, // ::error file=FILE,line=LINE::MESSAGE workflow commands, or ::warning
    Json    // an array with one object per file
};

// The version of the JSON objects' layout, which each object carries. Within a version keys
// are only added (as "code", "column" and "counts" were); one that goes or changes its
// meaning or type takes the next version.
inline constexpr int JsonVersion = 2;

// The format of a --format value; nothing for an unknown one.
std::optional<Kind> fromName(QByteArrayView name);
// The --format values, in the order of Kind.
QStringList names();

// The lines on one checked file in a line format (not Json): `report` (the model's messages
// or "Skin is OK", then the long lines), then the lint's `warnings`. The gcc and github
// formats leave out "Skin is OK", so a clean skin prints nothing. What a line echoes, the
// file's name and what a message quotes from the skin, can't start a line of its own: the
// text and gcc formats write it with C escapes (cEscaped()), github with its own.
QByteArray lines(Kind kind, const QByteArray &file, const QList<SkinFinding> &report,
                 const QList<SkinFinding> &warnings);

// [{"message", "line", "column", "key", "severity", "code"}] of the findings, without "Skin
// is OK"; "key" is null where a finding names none.
QJsonArray findingsJson(const QList<SkinFinding> &findings);
// {"errors", "warnings"}: how many of the findings have each severity.
QJsonObject countsJson(const QList<SkinFinding> &findings);

} // namespace CheckFormat
