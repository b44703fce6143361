#include "model/SkinKeys.h"

#include "skin/IniSyntax.h"

#include <algorithm>

namespace SkinKeys {

namespace {

constexpr const char *S = SkinSection;
constexpr const char *ManTile = "the Man tile";

constexpr Key Keys[] = {
    {"Image_File", S, Value::Text, nullptr},
    {"Background_File", S, Value::Text, nullptr},
    {"Transparent", S, Value::Text, nullptr},
    {"Floor", S, Value::Tile, nullptr},
    {"Goal", S, Value::Tile, nullptr},
    {"Outside", S, Value::Tile, "the Floor tile"},
    {"Pack", S, Value::Tile, nullptr},
    {"Pack_Goal", S, Value::Tile, nullptr},
    {"Man", S, Value::Tile, nullptr},
    {"Man_Up", S, Value::Tile, ManTile},
    {"Man_Right", S, Value::Tile, ManTile},
    {"Man_Down", S, Value::Tile, ManTile},
    {"Man_Left", S, Value::Tile, ManTile},
    {"Push_Up", S, Value::Tile, "the Man_Up tile"},
    {"Push_Right", S, Value::Tile, "the Man_Right tile"},
    {"Push_Down", S, Value::Tile, "the Man_Down tile"},
    {"Push_Left", S, Value::Tile, "the Man_Left tile"},
    {"Man_Goal", S, Value::Tile, ManTile},
    {"Man_Up_Goal", S, Value::Tile, nullptr},
    {"Man_Right_Goal", S, Value::Tile, nullptr},
    {"Man_Down_Goal", S, Value::Tile, nullptr},
    {"Man_Left_Goal", S, Value::Tile, nullptr},
    {"Push_Up_Goal", S, Value::Tile, nullptr},
    {"Push_Right_Goal", S, Value::Tile, nullptr},
    {"Push_Down_Goal", S, Value::Tile, nullptr},
    {"Push_Left_Goal", S, Value::Tile, nullptr},
    {"Wall", S, Value::Tile, "tile 0 for all sixteen wall shapes"},
    {"Wall_0", S, Value::Tile, nullptr},
    {"Wall_1", S, Value::Tile, nullptr},
    {"Wall_2", S, Value::Tile, nullptr},
    {"Wall_3", S, Value::Tile, nullptr},
    {"Wall_4", S, Value::Tile, nullptr},
    {"Wall_5", S, Value::Tile, nullptr},
    {"Wall_6", S, Value::Tile, nullptr},
    {"Wall_7", S, Value::Tile, nullptr},
    {"Wall_8", S, Value::Tile, nullptr},
    {"Wall_9", S, Value::Tile, nullptr},
    {"Wall_A", S, Value::Tile, nullptr},
    {"Wall_B", S, Value::Tile, nullptr},
    {"Wall_C", S, Value::Tile, nullptr},
    {"Wall_D", S, Value::Tile, nullptr},
    {"Wall_E", S, Value::Tile, nullptr},
    {"Wall_F", S, Value::Tile, nullptr},
    {"Wall_Top", S, Value::Tile, nullptr},
    {"Wall_Top_X", S, Value::Offset, "0"},
    {"Wall_Top_Y", S, Value::Offset, "0"},
    {"Title", DescriptionSection, Value::Text, nullptr},
    {"Copyright", DescriptionSection, Value::Text, nullptr},
};

} // namespace

std::span<const Key> all()
{
    return Keys;
}

const Key *find(QByteArrayView name)
{
    const auto *key = std::find_if(std::begin(Keys), std::end(Keys), [name](const Key &k) {
        return IniSyntax::sameName(QByteArrayView(k.name), name);
    });
    return key == std::end(Keys) ? nullptr : key;
}

QByteArrayView sectionOf(QByteArrayView key)
{
    const Key *known = find(key);
    return known ? QByteArrayView(known->section) : QByteArrayView(SkinSection);
}

bool isKnownSection(QByteArrayView name)
{
    return IniSyntax::sameName(name, SkinSection) || IniSyntax::sameName(name, DescriptionSection);
}

} // namespace SkinKeys
