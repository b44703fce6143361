#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

// One line of what a check of a skin reports, with the line of the skin file it belongs to,
// so that an editor or a CI log can point at it.
struct SkinFinding
{
    enum Severity
    {
        Error,   // a message of the skin model
        Warning, // a line the game can't hold, or what the lint finds
        Ok       // "Skin is OK", which names no line
    };

    // What a finding is about, whatever its text says, so that tools can sort and filter
    // findings by a name that stays when a message's wording changes.
    enum class Kind
    {
        // the skin model's messages
        SkinMissing,
        NoImage,
        ColorDepth,
        ImageWidth,
        TooManyTiles,
        TransparentCount,
        NoMan,
        MissingKey,
        OutOfRange,
        // a line longer than the game's readers hold
        LongLine,
        // the lint's warnings
        KeyBeforeSection,
        NoEquals,
        SectionAgain,
        UnknownSection,
        NoKeyName,
        KeyAgain,
        ValueComment,
        NotANumber,
        WrongSection,
        UnknownKey,
        Last = UnknownKey
    };

    // The kind's name in reports, as "out-of-range": lower case words joined by "-", never
    // changed once published, since scripts match on it.
    static QLatin1StringView code(Kind kind);

    QString message;
    int line = 0; // 1-based, in the skin file; 0 for "Skin is OK"
    QString key;  // the key it is about; empty when none
    Severity severity = Error;
    // Every finding of the model and the lint has one; the editor's own notes on its images
    // have none.
    std::optional<Kind> kind;
    // The 1-based byte of its line where the key it names starts, or 1 when it names no key
    // on that line (a section header, a line as a whole); 0 where nothing tells, as for "Skin
    // is OK" and the editor's notes.
    int column = 0;

    bool operator==(const SkinFinding &) const = default;
};
