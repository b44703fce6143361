#pragma once

#include "model/SkinFinding.h"

#include <QList>

class SkinOutline;
class Tarn_Skin;

// What the editor's validation and the checker report on a loaded skin, by one rule.
namespace SkinFindings {

// The model's messages, or "Skin is OK" when it has none, then "Line N is longer than 99
// characters" for each line of the text part that the game's readers can't hold. Each
// points at the line it belongs to: the key it names; for a missing key, its section's
// header (line 1 without the section); for a message on the tile strip, the Image_File
// key when it names a file, else `imageMarkerLine`, the strip's block marker (0 when the
// skin has none).
QList<SkinFinding> report(const Tarn_Skin &skin, const SkinOutline &text, int imageMarkerLine);

// Whether any of them is a finding, not "Skin is OK".
bool hasFindings(const QList<SkinFinding> &findings);

} // namespace SkinFindings
