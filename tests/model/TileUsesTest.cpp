#include "model/TileUses.h"
#include "SkinFixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList usesOf(const QList<QByteArray> &changes)
{
    const QList<QByteArray> text = skinText(changes);
    const auto skin = loadSkin(makeSkin(text, makeStripBmp(6, 4)));
    return TileUses::describe(*skin, [&text](const QByteArray &key) {
        for (const QByteArray &line : text) {
            if (line.startsWith(key + '='))
                return true;
        }
        return false;
    });
}

} // namespace

TEST(TileUses, NamesTheRolesOfEachTileOwnKeysFirst)
{
    struct Case
    {
        const char *name;
        QList<QByteArray> changes;
        QStringList uses;
    };
    const Case cases[] = {
        {"the man and all his poses on one tile",
         {},
         {u"Floor, Wall (also Outside)"_s,
          u"Goal, Man (also Man_Up, Man_Right, Man_Down, Man_Left, Push_Up, Push_Right, "
          "Push_Down, Push_Left, Man_Goal, Man_Up_Goal, Man_Right_Goal, Man_Down_Goal, "
          "Man_Left_Goal, Push_Up_Goal, Push_Right_Goal, Push_Down_Goal, Push_Left_Goal)"_s,
          u"Pack"_s, u"Pack_Goal"_s, u"unused"_s, u"unused"_s}},
        {"four directions, no Man",
         {"-Man", "Man_Up=4", "Man_Right=5", "Man_Down=5", "Man_Left=5", "Outside=5"},
         {u"Floor, Wall"_s, u"Goal"_s, u"Pack"_s, u"Pack_Goal"_s,
          u"Man_Up (also Push_Up, Man_Up_Goal, Push_Up_Goal)"_s,
          u"Outside, Man_Right, Man_Down, Man_Left (also Push_Right, Push_Down, Push_Left, "
          "Man_Right_Goal, Man_Down_Goal, Man_Left_Goal, Push_Right_Goal, Push_Down_Goal, "
          "Push_Left_Goal)"_s}},
        {"wall shapes one by one, and the wall top",
         {"-Wall", "Wall_5=4", "Wall_A=5", "Wall_Top=5", "Man=3"},
         {u"Floor (also Outside)"_s, u"Goal"_s, u"Pack"_s,
          u"Pack_Goal, Man (also Man_Up, Man_Right, Man_Down, Man_Left, Push_Up, Push_Right, "
          "Push_Down, Push_Left, Man_Goal, Man_Up_Goal, Man_Right_Goal, Man_Down_Goal, "
          "Man_Left_Goal, Push_Up_Goal, Push_Right_Goal, Push_Down_Goal, Push_Left_Goal)"_s,
          u"Wall_5"_s, u"Wall_A, Wall_Top"_s}},
        {"a key out of range is tile 0, as the model takes it",
         {"Pack=9", "-Pack_Goal", "-Man"},
         {u"Floor, Pack, Wall (also Outside)"_s, u"Goal"_s, u"unused"_s, u"unused"_s, u"unused"_s,
          u"unused"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(usesOf(c.changes), c.uses) << c.name;
}
