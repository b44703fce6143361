#pragma once

#include <QString>

// Decisions of the main window that depend on its state alone.
namespace EditorRules {

inline constexpr char ProgramCaption[] = "Tarnby Skin Tool";

// "Tarnby Skin Tool [" + the file's name (or "Untitled.skn") + "]", the "]" preceded by
// "*" while the document is changed.
QString Caption(const QString &skinFileName, bool changed);

// Which image commands of a slot are available.
struct SlotCommands
{
    bool imbed;       // an external image
    bool exportImage; // an embedded image
    bool remove;      // any image (the background's command)

    bool operator==(const SlotCommands &) const = default;
};
SlotCommands EnabledCommands(bool hasBitmap, bool imbedded);

} // namespace EditorRules
