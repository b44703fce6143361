#include "model/PlaceholderStrip.h"

#include "model/SkinKeys.h"
#include "skin/IniSyntax.h"
#include "skin/IniText.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace PlaceholderStrip {

namespace {

constexpr QRgb Floor = 0xffd9c9a3;
constexpr QRgb FloorEdge = 0xffc2b08a;
constexpr QRgb GoalRing = 0xffc8463c;
constexpr QRgb Outside = 0xff2e3440;
constexpr QRgb WallGround = 0xff4c566a;
constexpr QRgb WallTop = 0xffc9cfdb;
constexpr QRgb Pack = 0xffa86f32;
constexpr QRgb PackEdge = 0xff6e4520;
constexpr QRgb PackOnGoal = 0xff6f9a3a;
constexpr QRgb PackOnGoalEdge = 0xff466224;
constexpr QRgb Man = 0xff3b6fc4;
constexpr QRgb Face = 0xfff2f2f2;
constexpr QRgb Dark = 0xff1b1f27;
constexpr QRgb Light = 0xfff2f2f2;
constexpr QRgb Blank = 0xffffffff;

constexpr int LastTile = 255; // a key beyond is no tile of a strip to start from

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

// The letters and digits of the roles' names, five pixels by seven, row by row.
struct Glyph
{
    char character;
    const char *rows; // GlyphHeight rows of GlyphWidth, "#" for ink
};

constexpr Glyph Font[] = {
    {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...##...#####.#...##...#####."},
    {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
    {'E', "######....#....####.#....#....#####"}, {'F', "######....#....####.#....#....#...."},
    {'G', ".###.#...##....#.####...##...#.###."}, {'H', "#...##...##...#######...##...##...#"},
    {'I', ".###...#....#....#....#....#...###."}, {'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
    {'L', "#....#....#....#....#....#....#####"}, {'M', "#...###.###.#.##.#.##...##...##...#"},
    {'N', "#...###..##.#.##..###...##...##...#"}, {'O', ".###.#...##...##...##...##...#.###."},
    {'P', "####.#...##...#####.#....#....#...."}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
    {'S', ".#####....#.....###.....#....#####."}, {'T', "#####..#....#....#....#....#....#.."},
    {'U', "#...##...##...##...##...##...#.###."}, {'W', "#...##...##...##.#.##.#.###.###...#"},
    {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
    {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "####.....#....#.###.....#....#####."},
    {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
    {'6', ".###.#....#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
    {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#....#.###."},
};

const char *glyphOf(char c)
{
    const auto *glyph = std::find_if(std::begin(Font), std::end(Font),
                                     [c](const Glyph &g) { return g.character == c; });
    return glyph == std::end(Font) ? nullptr : glyph->rows;
}

// One tile, drawn in place in the strip.
class Tile
{
public:
    Tile(QImage &strip, int index) : m_strip(strip), m_left(index * strip.height()) {}

    int side() const { return m_strip.height(); }

    void fill(QRgb color) { rect(0, 0, side(), side(), color); }

    void rect(int x, int y, int width, int height, QRgb color)
    {
        for (int row = std::max(y, 0); row < std::min(y + height, side()); ++row) {
            for (int column = std::max(x, 0); column < std::min(x + width, side()); ++column)
                m_strip.setPixel(m_left + column, row, color);
        }
    }

    // The pixels whose centres lie `inner` to `outer` from (x, y); a disc from 0.
    void ring(double x, double y, double inner, double outer, QRgb color)
    {
        for (int row = 0; row < side(); ++row) {
            for (int column = 0; column < side(); ++column) {
                const double distance = std::hypot(column + 0.5 - x, row + 0.5 - y);
                if (distance >= inner && distance <= outer)
                    m_strip.setPixel(m_left + column, row, color);
            }
        }
    }

    // Lines of text, each centred, from `top` down; false, drawing nothing, when a line is
    // wider than the tile.
    bool text(const QList<QByteArray> &lines, int top, QRgb ink)
    {
        const int scale = std::max(1, side() / TileSide);
        for (const QByteArray &line : lines) {
            if ((int(line.size()) * (GlyphWidth + 1) - 1) * scale > side() - 2)
                return false;
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray &line = lines[i];
            const int width = (int(line.size()) * (GlyphWidth + 1) - 1) * scale;
            const int y = top + int(i) * (GlyphHeight + 2) * scale;
            for (qsizetype c = 0; c < line.size(); ++c) {
                const char *glyph = glyphOf(line[c]);
                const int x = (side() - width) / 2 + int(c) * (GlyphWidth + 1) * scale;
                for (int cell = 0; glyph && cell < GlyphWidth * GlyphHeight; ++cell) {
                    if (glyph[cell] == '#')
                        rect(x + cell % GlyphWidth * scale, y + cell / GlyphWidth * scale, scale,
                             scale, ink);
                }
            }
        }
        return true;
    }

private:
    QImage &m_strip;
    int m_left;
};

QList<QByteArray> wordsOf(const QByteArray &role)
{
    return role.toUpper().split('_');
}

void floorTile(Tile &tile)
{
    const int s = tile.side();
    tile.fill(Floor);
    tile.rect(s - 1, 0, 1, s, FloorEdge);
    tile.rect(0, s - 1, s, 1, FloorEdge);
}

// The middle of what stands on a square, below a name of two lines.
double middleOf(const Tile &tile)
{
    return tile.side() * 0.69;
}

void goalRing(Tile &tile)
{
    const double s = tile.side();
    tile.ring(s / 2, middleOf(tile), s * 0.28 - s / 16, s * 0.28, GoalRing);
}

void packTile(Tile &tile, bool onGoal)
{
    const int s = tile.side();
    floorTile(tile);
    if (onGoal)
        goalRing(tile);
    const int size = int(s * (onGoal ? 0.34 : 0.46));
    const int left = (s - size) / 2;
    const int top = int(middleOf(tile)) - size / 2;
    const int edge = std::max(1, s / 24);
    const QRgb rim = onGoal ? PackOnGoalEdge : PackEdge;
    tile.rect(left, top, size, size, rim);
    tile.rect(left + edge, top + edge, size - 2 * edge, size - 2 * edge,
              onGoal ? PackOnGoal : Pack);
    tile.rect(left, top + size / 2, size, edge, rim);
}

// The man facing his way, a dot for his face, with a hand before him when he pushes.
void manTile(Tile &tile, const QByteArray &role)
{
    const double s = tile.side();
    floorTile(tile);
    if (role.contains("Goal"))
        goalRing(tile);
    const double x = s / 2;
    const double y = middleOf(tile);
    const double body = s * 0.18;
    int dx = 0;
    int dy = 1; // facing the player when he has no direction
    if (role.contains("Up"))
        dy = -1;
    else if (role.contains("Right"))
        std::tie(dx, dy) = std::pair(1, 0);
    else if (role.contains("Left"))
        std::tie(dx, dy) = std::pair(-1, 0);
    tile.ring(x, y, 0, body, Man);
    tile.ring(x + dx * body * 0.55, y + dy * body * 0.55, 0, body * 0.3, Face);
    if (role.startsWith("Push"))
        tile.ring(x + dx * body * 1.3, y + dy * body * 1.3, 0, body * 0.35, Man);
}

// A block in the middle and an arm to each side that the shape joins.
void wallTile(Tile &tile, int shape, const QList<QByteArray> &label)
{
    const int s = tile.side();
    const int margin = s / 4;
    const int middle = s - 2 * margin;
    tile.fill(WallGround);
    tile.rect(margin, margin, middle, middle, WallColor);
    if (shape & 1)
        tile.rect(margin, 0, middle, margin, WallColor);
    if (shape & 2)
        tile.rect(s - margin, margin, margin, middle, WallColor);
    if (shape & 4)
        tile.rect(margin, s - margin, middle, margin, WallColor);
    if (shape & 8)
        tile.rect(0, margin, margin, middle, WallColor);
    const int scale = std::max(1, s / TileSide);
    const int height = (int(label.size()) * (GlyphHeight + 2) - 2) * scale;
    tile.text(label, (s - height) / 2, Dark);
}

void drawTile(Tile &tile, const QByteArray &role)
{
    const int s = tile.side();
    const int labelTop = std::max(1, s / 24);
    if (role.isEmpty()) {
        tile.fill(Blank);
    } else if (role == "Wall") {
        wallTile(tile, 0, {"WALL"});
    } else if (role.startsWith("Wall_") && role.size() == 6) {
        wallTile(tile, QByteArray(1, role[5]).toInt(nullptr, 16), {"WALL", role.sliced(5)});
    } else if (role == "Wall_Top") {
        tile.fill(WallGround);
        tile.rect(s / 8, s / 8, s - s / 4, s - s / 4, WallTop);
        tile.text(wordsOf(role), s / 3, Dark);
    } else if (role == "Outside") {
        tile.fill(Outside);
        tile.text(wordsOf(role), labelTop, Light);
    } else if (role == "Floor" || role == "Goal") {
        floorTile(tile);
        if (role == "Goal")
            goalRing(tile);
        tile.text(wordsOf(role), labelTop, Dark);
    } else if (role == "Pack" || role == "Pack_Goal") {
        packTile(tile, role == "Pack_Goal");
        tile.text(wordsOf(role), labelTop, Dark);
    } else {
        manTile(tile, role);
        tile.text(wordsOf(role), labelTop, Dark);
    }
}

} // namespace

QList<QList<QByteArray>> rolesOf(const IniText &text)
{
    QList<QList<QByteArray>> roles;
    for (const SkinKeys::Key &key : SkinKeys::all()) {
        if (key.value != SkinKeys::Value::Tile ||
            !text.ValueExists(SkinKeys::SkinSection, key.name))
            continue;
        const auto tile =
            IniSyntax::toInteger(text.ReadString(SkinKeys::SkinSection, key.name, {}));
        if (!tile || *tile < 0 || *tile > LastTile)
            continue;
        if (*tile >= roles.size())
            roles.resize(*tile + 1);
        roles[*tile].append(key.name);
    }
    return roles;
}

QImage draw(const QList<QList<QByteArray>> &roles, int side)
{
    QImage strip(int(roles.size()) * side, side, QImage::Format_RGB32);
    for (qsizetype i = 0; i < roles.size(); ++i) {
        Tile tile(strip, int(i));
        drawTile(tile, roles[i].isEmpty() ? QByteArray() : roles[i].first());
    }
    return strip;
}

} // namespace PlaceholderStrip
