#include "model/Board.h"
#include "model/LevelFile.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

Board boardOf(const QByteArray &rows)
{
    const LevelFile::Result result = LevelFile::parse(rows);
    EXPECT_EQ(result.error, QString());
    return Board(result.levels.value(0, Level({"@"}, {})));
}

// The board as it stands, in the level notation.
QString textOf(const Board &board)
{
    const Level &level = board.level();
    QStringList rows;
    for (int y = 0; y < level.height(); ++y) {
        QString row;
        for (int x = 0; x < level.width(); ++x) {
            const QPoint at(x, y);
            const bool goal = level.isGoal(at);
            if (level.isWall(at))
                row += u'#';
            else if (board.hasPack(at))
                row += goal ? u'*' : u'$';
            else if (board.man() == at)
                row += goal ? u'+' : u'@';
            else
                row += goal ? u'.' : u' ';
        }
        rows.append(row);
    }
    return rows.join(u'\n');
}

enum Key
{
    U = 0,
    R = 1,
    D = 2,
    L = 3,
    Undo = 10,
    Restart = 11
};

} // namespace

TEST(Board, MovesPushesAndTakesBack)
{
    struct Case
    {
        const char *name;
        QByteArray level;
        QList<Key> keys;
        QList<bool> moved; // what each key answered
        QString after;
        int moves;
        int direction;
        bool pushing;
        bool solved;
    };
    const Case cases[] = {
        {"walk",
         "#####\n#@  #\n#####\n",
         {R, R},
         {true, true},
         u"#####\n#  @#\n#####"_s,
         2,
         R,
         false,
         false},
        {"blocked by a wall",
         "####\n#@ #\n####\n",
         {U, L},
         {false, false},
         u"####\n#@ #\n####"_s,
         0,
         4,
         false,
         false},
        {"push",
         "######\n#@$  #\n######\n",
         {R},
         {true},
         u"######\n# @$ #\n######"_s,
         1,
         R,
         true,
         false},
        {"a pack against a wall stays",
         "#####\n#@ $#\n#####\n",
         {R, R},
         {true, false},
         u"#####\n# @$#\n#####"_s,
         1,
         R,
         false,
         false},
        {"two packs don't move",
         "######\n#@$$ #\n######\n",
         {R},
         {false},
         u"######\n#@$$ #\n######"_s,
         0,
         4,
         false,
         false},
        {"push onto a goal solves",
         "#####\n#@$.#\n#####\n",
         {R},
         {true},
         u"#####\n# @*#\n#####"_s,
         1,
         R,
         true,
         true},
        {"push off a goal",
         "######\n#@*  #\n######\n",
         {R, D, U},
         {true, false, false},
         u"######\n# +$ #\n######"_s,
         1,
         R,
         true,
         false},
        {"walking after a push stands",
         "#####\n#   #\n# @ #\n# $ #\n#   #\n#####\n",
         {D, U},
         {true, true},
         u"#####\n#   #\n# @ #\n#   #\n# $ #\n#####"_s,
         2,
         U,
         false,
         false},
        {"undo takes the pack back and the pose before",
         "######\n#@$  #\n######\n",
         {R, R, Undo},
         {true, true, true},
         u"######\n# @$ #\n######"_s,
         1,
         R,
         true,
         false},
        {"undo to the start",
         "######\n#@$  #\n######\n",
         {R, Undo, Undo},
         {true, true, false},
         u"######\n#@$  #\n######"_s,
         0,
         4,
         false,
         false},
        {"restart",
         "#####\n#@$.#\n#####\n",
         {R, Restart},
         {true, true},
         u"#####\n#@$.#\n#####"_s,
         0,
         4,
         false,
         false},
        {"the board's edge stops the man",
         "@$\n",
         {L, U, R},
         {false, false, false},
         u"@$"_s,
         0,
         4,
         false,
         false},
    };
    for (const Case &c : cases) {
        Board board = boardOf(c.level);
        QList<bool> moved;
        for (const Key key : c.keys) {
            if (key == Undo) {
                moved.append(board.undo());
            } else if (key == Restart) {
                board.restart();
                moved.append(true);
            } else {
                moved.append(board.move(key));
            }
        }
        EXPECT_EQ(moved, c.moved) << c.name;
        EXPECT_EQ(textOf(board), c.after) << c.name;
        EXPECT_EQ(board.moveCount(), c.moves) << c.name;
        EXPECT_EQ(board.direction(), c.direction) << c.name;
        EXPECT_EQ(board.pushing(), c.pushing) << c.name;
        EXPECT_EQ(board.isSolved(), c.solved) << c.name;
    }
}

TEST(Board, ALevelWithoutPacksIsNeverSolved)
{
    EXPECT_FALSE(boardOf("#@.#\n").isSolved());
}
