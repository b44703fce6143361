#pragma once

#include <QList>
#include <QStringList>

class Tarn_Skin;

// What the editor's validation and the checker report on a loaded skin, by one rule.
namespace SkinFindings {

// The model's messages, then "Line N is longer than 99 characters" for each of
// `longLines` (SkinFormat::longLines), the lines of the text part that the game's readers
// can't hold; empty when the skin is OK.
QStringList findings(const Tarn_Skin &skin, const QList<int> &longLines);

// The same, with "Skin is OK" where the model's messages would stand when it has none.
QStringList report(const Tarn_Skin &skin, const QList<int> &longLines);

} // namespace SkinFindings
