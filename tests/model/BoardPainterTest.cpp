#include "model/BoardPainter.h"
#include "model/Board.h"
#include "model/LevelFile.h"
#include "model/PosePanel.h"
#include "model/PreviewPicture.h"
#include "model/Tarn_Skin.h"
#include "support/SkinBuilder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace {

constexpr int Tiles = 32;
constexpr int Side = 16;
// The roles' tiles; wall shape s has tile WallBase + s.
enum Tile
{
    FloorTile = 0,
    GoalTile,
    OutsideTile,
    PackTile,
    PackGoalTile,
    ManTile,
    ManGoalTile,
    ManUpTile,
    ManRightTile,
    PushRightTile,
    WallBase = 15,
    WallTopTile = 31,
    Hatched = -1,
    Neutral = -2,
    Background = -3
};

constexpr QRgb BackgroundColor = 0xff010203;

QList<QByteArray> roleKeys(const QList<QByteArray> &more = {})
{
    QList<QByteArray> text{"[SKIN]", "Floor=0", "Goal=1", "Outside=2", "Pack=3", "Pack_Goal=4"};
    for (int shape = 0; shape < 16; ++shape)
        text.append("Wall_" + QByteArray::number(shape, 16).toUpper() + '=' +
                    QByteArray::number(WallBase + shape));
    text += more;
    text += {"[DESCRIPTION]", "Title=Colours", "Copyright=Nobody"};
    return text;
}

// A strip of solid tiles, each of its own colour; the tiles in `hollow` have a centre of
// their transparent colour, so that what lies under them shows there when they are
// drawn transparent.
QByteArray stripBmp(const std::set<int> &hollow = {})
{
    return makeBmp(Tiles * Side, Side, [&hollow](int x, int y) {
        const int tile = x / Side;
        const int u = x % Side;
        const bool corner = u == 0 && y == Side - 1;
        const bool centre = u >= Side / 4 && u < Side * 3 / 4 && y >= Side / 4 && y < Side * 3 / 4;
        return corner || (hollow.count(tile) && centre) ? cornerColor(tile) : tileColor(tile);
    });
}

std::unique_ptr<Tarn_Skin> skinOf(const QList<QByteArray> &text, const QByteArray &strip,
                                  const QByteArray &background = {})
{
    return std::make_unique<Tarn_Skin>(makeSkin(text, strip, background), QString(), u"test.skn"_s,
                                       0);
}

Board boardOf(const QByteArray &rows)
{
    const LevelFile::Result result = LevelFile::parse(rows);
    EXPECT_EQ(result.error, QString());
    return Board(result.levels.value(0, Level({"@"}, {})));
}

int tileAt(const QImage &image, QPoint pixel)
{
    const QRgb color = image.pixel(pixel);
    for (int tile = 0; tile < Tiles; ++tile) {
        if (color == tileColor(tile))
            return tile;
    }
    if (color == BoardPainter::NeutralColor)
        return Neutral;
    if (color == BackgroundColor)
        return Background;
    return Hatched;
}

// The tile seen at the centre of every square.
QList<QList<int>> gridOf(const QImage &image, int size)
{
    QList<QList<int>> grid;
    for (int y = 0; y < image.height() / size; ++y) {
        QList<int> row;
        for (int x = 0; x < image.width() / size; ++x)
            row.append(tileAt(image, QPoint(x, y) * size + QPoint(size / 2, size / 2)));
        grid.append(row);
    }
    return grid;
}

int wall(int shape)
{
    return WallBase + shape;
}

} // namespace

TEST(BoardPainter, DrawsEachSquareWithTheTileOfItsRole)
{
    struct Case
    {
        const char *name;
        QByteArray level;
        QList<QList<int>> grid;
    };
    const Case cases[] = {
        {"lone wall, ends, a run; outside by reach",
         "@ #  ###\n",
         {{ManTile, FloorTile, wall(0), OutsideTile, OutsideTile, wall(2), wall(10), wall(8)}}},
        {"a column; beyond a short row is outside",
         "#@\n#-\n#\n",
         {{wall(4), ManTile}, {wall(5), FloorTile}, {wall(1), OutsideTile}}},
        {"corners, tees, a cross; packs and goals drawn where the man can't go",
         "#####\n#.#$#\n#####\n#+#*#\n#####\n",
         {{wall(6), wall(10), wall(14), wall(10), wall(12)},
          {wall(5), GoalTile, wall(5), PackTile, wall(5)},
          {wall(7), wall(10), wall(15), wall(10), wall(13)},
          {wall(5), ManGoalTile, wall(5), PackGoalTile, wall(5)},
          {wall(3), wall(10), wall(11), wall(10), wall(9)}}},
    };
    auto skin = skinOf(roleKeys({"Man=5", "Man_Goal=6"}), stripBmp());
    ASSERT_EQ(skin->GetMessages(), QStringList());
    for (const Case &c : cases) {
        const QImage image = BoardPainter::paint(*skin, boardOf(c.level));
        EXPECT_EQ(gridOf(image, Side), c.grid) << c.name;
    }
}

TEST(BoardPainter, TransparentTilesShowWhatLiesUnder)
{
    const std::set<int> hollow{OutsideTile, PackTile, PackGoalTile, ManTile, ManGoalTile, wall(0)};
    const QByteArray background = makeBmp(5, 3, [](int, int) { return BackgroundColor; });
    QByteArray all(Tiles, '0');
    for (const int tile : hollow)
        all[tile] = '1';
    struct Case
    {
        const char *name;
        QByteArray transparent;
        QByteArray background;
        QList<QRgb> row;     // outside, a lone wall, floor, the man pushing, a pack
        QList<QRgb> onGoals; // the man standing on a goal, a pack on a goal
    };
    const Case cases[] = {
        {"opaque: each tile's own centre",
         "",
         background,
         {cornerColor(OutsideTile), cornerColor(wall(0)), tileColor(FloorTile),
          cornerColor(ManTile), cornerColor(PackTile)},
         {cornerColor(ManGoalTile), cornerColor(PackGoalTile)}},
        {"transparent over a background",
         all,
         background,
         {BackgroundColor, BackgroundColor, tileColor(FloorTile), tileColor(FloorTile),
          tileColor(FloorTile)},
         {tileColor(GoalTile), tileColor(GoalTile)}},
        {"transparent without one",
         all,
         {},
         {BoardPainter::NeutralColor, BoardPainter::NeutralColor, tileColor(FloorTile),
          tileColor(FloorTile), tileColor(FloorTile)},
         {tileColor(GoalTile), tileColor(GoalTile)}},
    };
    for (const Case &c : cases) {
        QList<QByteArray> keys = roleKeys({"Man=5", "Man_Goal=6"});
        if (!c.transparent.isEmpty())
            keys.insert(1, "Transparent=" + c.transparent);
        auto skin = skinOf(keys, stripBmp(hollow), c.background);
        ASSERT_EQ(skin->GetMessages(), QStringList()) << c.name;
        auto centres = [](const QImage &image) {
            QList<QRgb> colors;
            for (int x = 0; x < image.width() / Side; ++x)
                colors.append(image.pixel(x * Side + Side / 2, Side / 2));
            return colors;
        };
        Board row = boardOf(" #@$-\n");
        ASSERT_TRUE(row.move(Tarn_Skin::Right));
        EXPECT_EQ(centres(BoardPainter::paint(*skin, row)), c.row) << c.name;
        EXPECT_EQ(centres(BoardPainter::paint(*skin, boardOf("+*\n"))), c.onGoals) << c.name;
    }
}

TEST(BoardPainter, WallTopsLieOverTheCentreOfEachBlockMovedByTheScaledOffset)
{
    // Wall_Top_X -4 and Wall_Top_Y -6 strip pixels: at 16 pixels the top's corner is at the
    // block's centre (16, 16) less 8, moved by (-4, -6); at 33 at (33, 33) less 16, moved by
    // (-8, -12), the offsets truncated toward zero.
    struct Case
    {
        int size;
        QPoint corner;
    };
    const Case cases[] = {{16, {4, 2}}, {33, {9, 5}}};
    for (const Case &c : cases) {
        auto skin = skinOf(roleKeys({"Man=5", "Wall_Top=31", "Wall_Top_X=-4", "Wall_Top_Y=-6"}),
                           stripBmp());
        skin->BuildTiles(c.size, false);
        const QImage image = BoardPainter::paint(*skin, boardOf("###\n###\n@\n"));
        const QPoint last = c.corner + QPoint(c.size - 1, c.size - 1);
        const int top = WallTopTile;
        EXPECT_EQ(tileAt(image, c.corner), top) << c.size;
        EXPECT_EQ(tileAt(image, last), top) << c.size;
        EXPECT_NE(tileAt(image, c.corner - QPoint(1, 0)), top) << c.size;
        EXPECT_NE(tileAt(image, c.corner - QPoint(0, 1)), top) << c.size;
        EXPECT_NE(tileAt(image, last + QPoint(1, 0)), top) << c.size;
        EXPECT_NE(tileAt(image, last + QPoint(0, 1)), top) << c.size;
        // Both blocks get one, the second one square to the right.
        EXPECT_EQ(tileAt(image, last + QPoint(1, 0) + QPoint(c.size - 1, 0)), top) << c.size;
        EXPECT_EQ(gridOf(image, c.size)[2], (QList<int>{ManTile, OutsideTile, OutsideTile}));
    }
}

TEST(BoardPainter, TheMansPoseFollowsTheMovesWithTheSkinsFallback)
{
    // No Man: the poses without a tile fall back to the direction found last, right after
    // the load. Pushing right has a tile of its own.
    auto skin = skinOf(roleKeys({"Man_Up=7", "Man_Right=8", "Push_Right=9"}), stripBmp());
    Board board = boardOf("#####\n#   #\n# @$ #\n#   #\n######\n");
    struct Step
    {
        int direction; // -1: the start
        QPoint man;
        int tile;
    };
    const Step steps[] = {
        {-1, {2, 2}, ManRightTile},           // none: falls back to right
        {Tarn_Skin::Up, {2, 1}, ManUpTile},   // found: up is the last now
        {Tarn_Skin::Left, {1, 1}, ManUpTile}, // no tile: up
        {Tarn_Skin::Down, {1, 2}, ManUpTile},
        {Tarn_Skin::Right, {2, 2}, ManRightTile},
        {Tarn_Skin::Right, {3, 2}, PushRightTile}, // pushes the pack
        {Tarn_Skin::Down, {3, 3}, ManRightTile},   // falls back to right
    };
    for (const Step &step : steps) {
        if (step.direction >= 0) {
            ASSERT_TRUE(board.move(step.direction));
        }
        ASSERT_EQ(board.man(), step.man);
        const QImage image = BoardPainter::paint(*skin, board);
        EXPECT_EQ(gridOf(image, Side)[step.man.y()][step.man.x()], step.tile) << step.direction;
    }
}

// After every move and undo, drawing only what the move changed gives the picture that a
// whole drawing gives: pushes, poses, transparent tiles over a background, wall tops.
TEST(BoardPainter, AMoveRedrawnAloneIsTheWholeDrawing)
{
    const QByteArray background =
        makeBmp(24, 20, [](int x, int y) { return qRgb(x * 9, y * 11, 77); });
    auto skin = skinOf(roleKeys({"Man=5", "Man_Goal=6", "Push_Right=9", "Wall_Top=31",
                                 "Wall_Top_X=5", "Wall_Top_Y=12", "Transparent=0000011"}),
                       stripBmp({5, 6}), background);
    skin->BuildTiles(Side, false);
    // The wall tops of the two rows of walls reach down over the squares the man walks.
    Board board = boardOf("#######\n#######\n#@ $ .#\n#######\n");
    QImage picture = BoardPainter::paint(*skin, board);
    const struct Step
    {
        bool undo;
        int direction;
    } steps[] = {{false, 1}, {false, 1}, {false, 1}, {false, 2}, {true, 0},
                 {true, 0},  {false, 3}, {false, 1}, {false, 1}, {true, 0}};
    for (const Step &step : steps) {
        const QPoint before = board.man();
        const bool moved = step.undo ? board.undo() : board.move(step.direction);
        if (!moved)
            continue;
        BoardPainter::repaintMove(picture, *skin, board, before);
        EXPECT_EQ(picture, BoardPainter::paint(*skin, board))
            << (step.undo ? "undo" : "move") << " to " << board.man().x() << "," << board.man().y();
    }
    EXPECT_EQ(board.moveCount(), 3);
}

// A key that names no tile of the strip gives tile 0 in the game; the board marks it as it
// marks a missing one, so that the artist sees where.
TEST(BoardPainter, ARoleWhoseKeyIsOutOfRangeIsHatched)
{
    const struct Case
    {
        QByteArray key; // replaced by "KEY=99"
        QList<QList<int>> grid;
    } cases[] = {
        {"Pack", {{ManTile, Hatched, GoalTile}, {wall(0), PackGoalTile, OutsideTile}}},
        {"Goal", {{ManTile, PackTile, Hatched}, {wall(0), PackGoalTile, OutsideTile}}},
        {"Man", {{Hatched, PackTile, GoalTile}, {wall(0), PackGoalTile, OutsideTile}}},
        {"Wall_0", {{ManTile, PackTile, GoalTile}, {Hatched, PackGoalTile, OutsideTile}}},
    };
    for (const Case &c : cases) {
        QList<QByteArray> keys = roleKeys({"Man=5"});
        for (QByteArray &line : keys) {
            if (line.startsWith(c.key + '='))
                line = c.key + "=99";
        }
        auto skin = skinOf(keys, stripBmp());
        ASSERT_EQ(skin->GetMessages(),
                  QStringList{u"Value of %1 is out of range"_s.arg(QString::fromLatin1(c.key))});
        EXPECT_EQ(gridOf(BoardPainter::paint(*skin, boardOf("@$.\n#* \n")), Side), c.grid)
            << c.key.toStdString();
    }
}

TEST(BoardPainter, ARoleWithoutATileIsHatched)
{
    QList<QByteArray> keys = roleKeys({"Man=5"});
    keys.removeAll("Pack=3");
    auto skin = skinOf(keys, stripBmp());
    EXPECT_EQ(skin->GetMessages(), QStringList{u"Pack is missing"_s});
    const QImage image = BoardPainter::paint(*skin, boardOf("@$.\n"));
    EXPECT_EQ(gridOf(image, Side), (QList<QList<int>>{{ManTile, Hatched, GoalTile}}));
    std::set<QRgb> colors;
    for (int y = 0; y < Side; ++y) {
        for (int x = Side; x < 2 * Side; ++x)
            colors.insert(image.pixel(x, y));
    }
    EXPECT_EQ(colors, (std::set<QRgb>{qRgb(255, 255, 255), qRgb(220, 0, 0)}));
}

TEST(PosePanel, LabelsEachPoseWithTheKeyThatGaveItsTile)
{
    struct Case
    {
        QList<QByteArray> keys;
        int onGoal;
        int direction;
        bool pushing;
        QString label;
    };
    const QList<QByteArray> full{"Man=5",           "Man_Up=7",        "Push_Left=9",
                                 "Man_Goal=6",      "Man_Down_Goal=8", "Push_Down_Goal=10",
                                 "Man_Left_Goal=11"};
    const Case cases[] = {
        {{"Man=5"}, 0, Tarn_Skin::Up, false, u"Man"_s},
        {{"Man=5"}, 1, Tarn_Skin::Left, true, u"Man"_s},
        {full, 0, Tarn_Skin::Up, false, u"Man_Up"_s},
        {full, 0, Tarn_Skin::Up, true, u"Man_Up"_s},
        {full, 0, Tarn_Skin::Left, true, u"Push_Left"_s},
        {full, 0, Tarn_Skin::NoDirection, false, u"Man"_s},
        {full, 1, Tarn_Skin::Up, true, u"Man_Goal"_s},
        {full, 1, Tarn_Skin::Down, false, u"Man_Down_Goal"_s},
        {full, 1, Tarn_Skin::Down, true, u"Push_Down_Goal"_s},
        {full, 1, Tarn_Skin::Left, true, u"Man_Left_Goal"_s},
        // Without Man the poses without a key fall back to the last direction: right.
        {{"Man_Right=8"}, 0, Tarn_Skin::Up, false, u"Man_Right"_s},
        {{"Man_Right=8"}, 1, Tarn_Skin::NoDirection, false, u"Man_Right"_s},
        {{"Man_Right=8"}, 1, Tarn_Skin::Right, true, u"Man_Right"_s},
    };
    for (const Case &c : cases) {
        auto skin = skinOf(roleKeys(c.keys), stripBmp());
        EXPECT_EQ(PosePanel::label(*skin, c.onGoal, c.direction, c.pushing), c.label)
            << c.keys.join(' ').toStdString() << " " << c.onGoal << c.direction << c.pushing;
    }
}

TEST(PosePanel, DrawsTheNinePosesOnFloorAndGoal)
{
    auto skin = skinOf(roleKeys({"Man=5", "Man_Up=7", "Man_Right=8", "Push_Right=9", "Man_Goal=6"}),
                       stripBmp());
    const QImage panel = PosePanel::paint(*skin);
    // The tiles in their cells, left to right, at the top of each row.
    std::set<int> seen;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            const int tile = tileAt(panel, QPoint(x, y));
            if (tile >= 0)
                seen.insert(tile);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{ManTile, ManGoalTile, ManUpTile, ManRightTile, PushRightTile}));
}

TEST(PreviewPicture, BlendRowAndStackPutThePartsTogether)
{
    auto skin = skinOf(roleKeys({"Man=5"}), stripBmp());
    const QImage row = PreviewPicture::blendRow(*skin, 16);
    ASSERT_EQ(row.size(), QSize(6 * Side + 5 * PreviewPicture::Gap, Side));
    // At full weight the back shows wherever the front is not its transparent colour.
    const QList<int> backs{FloorTile, GoalTile, FloorTile, GoalTile, ManTile, ManTile};
    for (int k = 0; k < 6; ++k) {
        const QPoint centre(k * (Side + PreviewPicture::Gap) + Side / 2, Side / 2);
        EXPECT_EQ(tileAt(row, centre), backs[k]) << k;
    }
    const QImage board = BoardPainter::paint(*skin, boardOf("@ \n"));
    const QImage picture = PreviewPicture::stack({board, QImage(), row});
    EXPECT_EQ(picture.size(), QSize(row.width(), 2 * Side + PreviewPicture::Gap));
    EXPECT_EQ(picture.copy(0, 0, board.width(), board.height()), board);
    EXPECT_EQ(picture.copy(0, Side + PreviewPicture::Gap, row.width(), Side), row);
}
