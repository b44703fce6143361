#pragma once

#include <QByteArrayView>

#include <span>

// The keys that the skin model reads, with what the game makes of a value that is no number.
namespace SkinKeys {

inline constexpr char SkinSection[] = "SKIN";
inline constexpr char DescriptionSection[] = "DESCRIPTION";

enum class Value
{
    Text,
    Tile,
    Offset
};

struct Key
{
    const char *name;
    const char *section;
    Value value;
    // What the game takes, without a word, for a tile or offset value that is no number;
    // null where the skin model reports such a value as out of range.
    const char *fallback;
};

std::span<const Key> all();

// The key of that name in any section, by the INI rules' matching; null when there is none.
const Key *find(QByteArrayView name);

// The section the key belongs to: DESCRIPTION for Title and Copyright, else SKIN.
QByteArrayView sectionOf(QByteArrayView key);

bool isKnownSection(QByteArrayView name);

} // namespace SkinKeys
