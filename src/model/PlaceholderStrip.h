#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

class IniText;

// A strip to start a skin from: every tile shows what it is for, the floor, a goal, a pack,
// the man facing his way, each wall shape with the joins its number gives, and the name of
// the role that uses it, so that a board drawn with it reads at once and the artist paints
// over it. Drawn pixel by pixel, its letters from a small font of its own, so that it is the
// same on every system.
namespace PlaceholderStrip {

inline constexpr int TileSide = 48;

// For each tile of a strip, the tile keys of section SKIN of `text` that name it, as the
// skin model spells them, in its order; as many tiles as the last one named.
QList<QList<QByteArray>> rolesOf(const IniText &text);

// The strip whose tile i shows the first role of `roles[i]`, `side` pixels square; a tile
// without a role is blank. Its name is written only where it fits.
QImage draw(const QList<QList<QByteArray>> &roles, int side = TileSide);

// The colour of a wall, which reaches the middle of each side of a wall tile that its shape
// joins (1 above, 2 right, 4 below, 8 left), and of no other.
inline constexpr QRgb WallColor = 0xffa3a9b7;

} // namespace PlaceholderStrip
