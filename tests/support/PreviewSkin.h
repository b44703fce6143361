#pragma once

#include <QByteArray>
#include <QPoint>

// The skin that the preview's tests show: a strip of six tiles of `Side` pixels, as
// makeStripBmp() draws them, for the floor (0), the goal (1), the pack (2), the pack on a
// goal (3), the man (4) and the walls (5).
namespace PreviewSkin {

constexpr int Side = 16;

// The skin file, its strip embedded.
QByteArray file();

// On the first sample level: the man starts at (2, 2), a pack stands at (3, 2), the goal at
// (5, 2); (1, 1) is a floor.
constexpr QPoint ManStart{2, 2};
constexpr QPoint Floor{1, 1};

} // namespace PreviewSkin
