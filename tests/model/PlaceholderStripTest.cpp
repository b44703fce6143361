#include "model/PlaceholderStrip.h"
#include "model/Tarn_Skin.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Qt::StringLiterals;

namespace {

using Roles = QList<QList<QByteArray>>;

QImage tileOf(const QImage &strip, int tile)
{
    const int side = strip.height();
    return strip.copy(tile * side, 0, side, side);
}

} // namespace

// The template ships the strip that is drawn for its keys, a tile for each role it sets and
// no two alike; run scripts/make-template when this fails after a change of either.
TEST(PlaceholderStrip, TheShippedTemplateCarriesTheStripDrawnForItsKeys)
{
    const QByteArray file = readFile(projectPath(u"data/Template.skn"_s));
    const Roles roles = PlaceholderStrip::rolesOf(IniText(SkinFormat::ReadTextPart(file)));
    ASSERT_EQ(roles.size(), 26);
    EXPECT_EQ(roles[0], QList<QByteArray>{"Floor"});
    EXPECT_EQ(roles[4], (QList<QByteArray>{"Man", "Man_Down"}));
    EXPECT_EQ(roles[8], QList<QByteArray>{"Man_Goal"});
    EXPECT_EQ(roles[9], QList<QByteArray>{"Outside"});
    for (int shape = 0; shape < 16; ++shape)
        EXPECT_EQ(roles[10 + shape],
                  QList<QByteArray>{"Wall_" + QByteArray::number(shape, 16).toUpper()});

    const Tarn_Skin skin(file, {}, u"Template.skn"_s, 0);
    ASSERT_NE(skin.GetImage(0), nullptr);
    const QImage shipped = skin.GetImage(0)->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shipped, PlaceholderStrip::draw(roles));
    EXPECT_EQ(shipped.height(), PlaceholderStrip::TileSide);
    QList<QImage> seen;
    for (int tile = 0; tile < roles.size(); ++tile) {
        EXPECT_FALSE(seen.contains(tileOf(shipped, tile))) << "tile " << tile << " is another's";
        seen.append(tileOf(shipped, tile));
    }
}

// A wall reaches the middle of each side that its shape joins, and of no other, so that the
// walls of a board join as the game draws them.
TEST(PlaceholderStrip, WallTilesShowTheirJoins)
{
    Roles roles;
    for (int shape = 0; shape < 16; ++shape)
        roles.append({"Wall_" + QByteArray::number(shape, 16).toUpper()});
    roles.append({"Wall"});
    for (const int side : {PlaceholderStrip::TileSide, 16, 96}) {
        const QImage strip = PlaceholderStrip::draw(roles, side);
        for (int tile = 0; tile < roles.size(); ++tile) {
            const QImage wall = tileOf(strip, tile);
            const int shape = tile < 16 ? tile : 0;
            const int m = side / 2;
            const QPoint edges[] = {{m, 0}, {side - 1, m}, {m, side - 1}, {0, m}};
            for (int bit = 0; bit < 4; ++bit) {
                EXPECT_EQ(wall.pixel(edges[bit]) == PlaceholderStrip::WallColor,
                          bool(shape & (1 << bit)))
                    << roles[tile].first().toStdString() << " side " << bit << " at " << side;
            }
        }
    }
}

// The roles of each tile from the keys that name one, as the skin model reads them: keys of
// other sections, values that are no tile and tiles beyond a strip to start from don't count.
TEST(PlaceholderStrip, RolesAreTheTileKeysThatNameATile)
{
    const IniText text({"[SKIN]", "Goal = 2", "floor=2", "Pack=x", "Man=-1", "Wall_Top=300",
                        "Transparent=1", "Wall_Top_X=1", "[DESCRIPTION]", "Wall=0"});
    EXPECT_EQ(PlaceholderStrip::rolesOf(text), (Roles{{}, {}, {"Floor", "Goal"}}));
    const QImage strip = PlaceholderStrip::draw({{}, {"Goal"}});
    QImage white(PlaceholderStrip::TileSide, PlaceholderStrip::TileSide, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(tileOf(strip, 0), white) << "a tile without a role is blank";
    EXPECT_NE(tileOf(strip, 1), white);
}
