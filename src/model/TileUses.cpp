#include "model/TileUses.h"

#include "model/Tarn_Skin.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Role
{
    QByteArray name;
    int tile;
};

// Every role with the tile it resolved to, in the order of the skin's keys.
std::vector<Role> rolesOf(const Tarn_Skin &skin, bool oneWallKey)
{
    static constexpr const char *Directions[] = {"Up", "Right", "Down", "Left"};
    std::vector<Role> roles = {{"Floor", skin.cellTileIndex(0)},
                               {"Goal", skin.cellTileIndex(1)},
                               {"Outside", skin.outsideTileIndex()},
                               {"Pack", skin.packTileIndex(0)},
                               {"Pack_Goal", skin.packTileIndex(1)},
                               {"Man", skin.manPoseTileIndex(0, Tarn_Skin::NoDirection, 0)}};
    for (const int onGoal : {0, 1}) {
        const QByteArray goal = onGoal ? "_Goal" : "";
        if (onGoal)
            roles.push_back({"Man_Goal", skin.manPoseTileIndex(1, Tarn_Skin::NoDirection, 0)});
        for (const int pushing : {0, 1}) {
            for (int d = Tarn_Skin::Up; d < Tarn_Skin::NoDirection; ++d) {
                const QByteArray name = (pushing ? "Push_"_ba : "Man_"_ba) + Directions[d] + goal;
                roles.push_back({name, skin.manPoseTileIndex(onGoal, d, pushing)});
            }
        }
    }
    if (oneWallKey) {
        roles.push_back({"Wall", skin.wallTileIndex(0)});
    } else {
        for (int shape = 0; shape < 16; ++shape)
            roles.push_back(
                {"Wall_"_ba + QByteArray::number(shape, 16).toUpper(), skin.wallTileIndex(shape)});
    }
    roles.push_back({"Wall_Top", skin.wallTopTileIndex()});
    return roles;
}

QString join(const QList<QByteArray> &names)
{
    return QString::fromLatin1(names.join(", "));
}

} // namespace

QStringList TileUses::describe(const Tarn_Skin &skin,
                               const std::function<bool(const QByteArray &)> &keySet)
{
    const int count = skin.tileCount();
    std::vector<QList<QByteArray>> own(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<QList<QByteArray>> following(own.size());
    for (const Role &role : rolesOf(skin, keySet("Wall"))) {
        if (role.tile < 0 || role.tile >= count)
            continue;
        auto &names = keySet(role.name) ? own : following;
        names[static_cast<std::size_t>(role.tile)].append(role.name);
    }
    QStringList texts;
    for (std::size_t tile = 0; tile < own.size(); ++tile) {
        if (own[tile].isEmpty() && following[tile].isEmpty())
            texts.append(u"unused"_s);
        else if (following[tile].isEmpty())
            texts.append(join(own[tile]));
        else if (own[tile].isEmpty())
            texts.append(join(following[tile]));
        else
            texts.append(join(own[tile]) + u" (also "_s + join(following[tile]) + u')');
    }
    return texts;
}
