#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What an edit of the strip's tiles writes into the skin's text, so that every role shows
// the picture it showed: in section SKIN the value of each tile key that names a tile of the
// strip, the "Transparent" value, whose characters go with their tiles, and the walls'
// recipe. Only those values change; every other byte of every line stays. A tile key whose
// value is no tile of the strip is left as it is, and so is an empty "Transparent" value
// (every tile opaque) and one of tiles that stay where they are; a value shorter than the
// strip counts "0" for the tiles it lacks, and once its tiles move it has one for each.
namespace StripText {

// The lines after an edit that made a strip of `tileCount` tiles, `oldSide` pixels square,
// into one whose tile i is old tile `origin[i]` (-1 for a new, opaque tile), `newSide`
// pixels square; the offsets of the wall top are scaled with the tiles, truncated toward
// zero as the skin model scales them.
QStringList write(QStringList lines, const QList<int> &origin, int tileCount, int oldSide,
                  int newSide);

// What names tile `tile` of a strip of `tileCount` tiles: the tile keys that name it, as the
// skin model spells them, and "the walls' recipe" when that builds from it.
QStringList namesOf(const QStringList &lines, int tile, int tileCount);

} // namespace StripText
