#pragma once

#include <QString>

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

    QString message;
    int line = 0; // 1-based, in the skin file; 0 for "Skin is OK"
    QString key;  // the key it is about; empty when none
    Severity severity = Error;

    bool operator==(const SkinFinding &) const = default;
};
