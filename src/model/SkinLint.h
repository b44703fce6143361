#pragma once

#include "model/SkinFinding.h"

#include <QList>

class SkinOutline;

// Warnings on what the game's reading rules hide without a word, beside the skin model's
// messages (which they never change): unknown keys, tile values that are no number where
// the game takes a default, keys and sections given twice (the first counts), comments
// behind a value, keys before the first section, lines without "=" in a section of the
// skin. Each points at its line, in the order of the lines.
namespace SkinLint {

QList<SkinFinding> warnings(const SkinOutline &text);

} // namespace SkinLint
