#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one conversion between the 8-bit text of skin files and QString. Skins come from
// Windows, code page 1252; its five unassigned bytes map to the C1 controls of the same
// value, so every byte 0x00 to 0xFF has exactly one character and comes back unchanged.
class AnsiText
{
public:
    static QString toText(QByteArrayView bytes);

    // The bytes of `text`, or nothing when a character has no byte in the code page; then
    // `badIndex`, when given, receives its position.
    static std::optional<QByteArray> toBytes(QStringView text, qsizetype *badIndex = nullptr);

    // As toBytes, with "?" for each character that has no byte.
    static QByteArray toBytesLossy(QStringView text);
};
