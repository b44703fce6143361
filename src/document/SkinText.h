#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

// The skin's text as the editor holds it: one string per line, every byte of the file
// as one character. A CR inside a line, which the text area would take for a line break,
// is shown as U+240D and written back as CR.
namespace SkinText {

QStringList fromFileLines(const QList<QByteArray> &lines);

// The lines' bytes, or nothing when a character has no byte in the code page; then
// `badLine` receives the 0-based line that holds it.
std::optional<QList<QByteArray>> toFileLines(const QStringList &lines, qsizetype *badLine);

// As toFileLines, with "?" for each character that has no byte.
QList<QByteArray> toFileLinesLossy(const QStringList &lines);

// The value of the key, empty when absent, by the INI rules.
QString readKey(const QStringList &lines, QByteArrayView section, QByteArrayView key);

// The lines with the key set to `value`, or deleted when `value` is empty, by the INI
// rules; every other line stays as it was, also one that has characters without a byte.
QStringList writeKey(const QStringList &lines, QByteArrayView section, QByteArrayView key,
                     const QString &value);

// The lines with tile `tile` of the "Transparent" value set, the value first brought to
// `tileCount` characters ("0" added or characters cut); every line that begins with
// "Transparent" then reads "Transparent = " and the value.
QStringList setTransparent(const QStringList &lines, int tileCount, int tile, bool transparent);

// The 0-based number of the first line that begins with "[IMAGE]" or "[BACKGROUND]", or
// -1. Such a line would end the text part when the file is read again.
qsizetype firstBlockMarker(const QList<QByteArray> &lines);

} // namespace SkinText
