#pragma once

#include "model/WallBuilder.h"

#include <QByteArray>
#include <QStringList>

#include <array>

// What a wall build writes into the skin's text, by the INI rules that keep every other
// byte: in section SKIN the sixteen keys "Wall_0" to "Wall_F", no "Wall" (which would
// override them), the "Transparent" value, and the recipe line. A key whose value stays is
// left as it is written, and so is a recipe line that keeps the same tiles. A new recipe
// line goes above the first wall key of the section.
namespace WallsText {

QStringList write(QStringList lines, const std::array<int, WallBuilder::ShapeCount> &shapeTiles,
                  const QByteArray &transparent, const WallBuilder::Sources &sources);

} // namespace WallsText
