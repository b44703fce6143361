#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

class Tarn_Skin;

// Which tile roles of a loaded skin use each of its tiles, for the user to read: "Floor",
// "Wall_5", "Man_Up (also Man_Right)". Roles that get a tile from a key of their own come
// first; those that only follow another role's tile, their key being absent, are named in
// brackets after them. A tile that no role uses is "unused".
namespace TileUses {

// One text for each of the skin's tiles; `keySet` tells whether the skin's text sets a key
// of section SKIN.
QStringList describe(const Tarn_Skin &skin, const std::function<bool(const QByteArray &)> &keySet);

} // namespace TileUses
