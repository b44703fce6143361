// Level files on any bytes: a file gives levels or an error, never both; every level keeps
// to its bounds with one man on an open square; play on it keeps the packs and undoes back
// to the start.
#include "model/Board.h"
#include "model/LevelFile.h"

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void play(const Level &level, const QByteArray &moves)
{
    Board board(level);
    check(level.isOpen(board.man()) && level.isReachable(board.man()));
    const int packs = level.packCount();
    for (const char move : moves) {
        board.move(static_cast<unsigned char>(move) % 5);
        check(level.isOpen(board.man()));
        check(!board.hasPack(board.man()));
    }
    int count = 0;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x)
            count += board.hasPack({x, y}) ? 1 : 0;
    }
    check(count == packs);
    while (board.undo()) {
    }
    check(board.man() == level.manStart() && board.moveCount() == 0);
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x)
            check(board.hasPack({x, y}) == level.hasPack({x, y}));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const LevelFile::Result result = LevelFile::parse(text);
    check(result.error.isEmpty() != result.levels.isEmpty());
    for (const Level &level : result.levels) {
        check(level.width() >= 1 && level.width() <= LevelFile::MaxSide);
        check(level.height() >= 1 && level.height() <= LevelFile::MaxSide);
        play(level, text.left(64));
    }
    return 0;
}
