#include "model/WallBuilder.h"

#include "model/LevelFile.h"
#include "model/SkinKeys.h"
#include "model/SkinOutline.h"
#include "model/StripEditor.h"
#include "skin/BmpHeader.h"
#include "skin/IniSyntax.h"
#include "skin/IniText.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr int ComposedCount = WallBuilder::ShapeCount - WallBuilder::SourceCount;
constexpr QByteArrayView RecipeWords = "walls built from tiles";

constexpr int WallAbove = 1;
constexpr int WallRight = 2;
constexpr int WallBelow = 4;
constexpr int WallLeft = 8;

bool isSourceShape(int shape)
{
    return std::ranges::find(WallBuilder::SourceShapes, shape) != WallBuilder::SourceShapes.end();
}

// The twelve shapes that are built, in increasing order.
std::array<int, ComposedCount> composedShapes()
{
    std::array<int, ComposedCount> shapes{};
    auto next = shapes.begin();
    for (int shape = 0; shape < WallBuilder::ShapeCount; ++shape) {
        if (!isSourceShape(shape))
            *next++ = shape;
    }
    return shapes;
}

// The tile that a key of section SKIN names as a plain number; nothing when it is absent or
// holds anything else.
std::optional<int> keyTile(const IniText &text, QByteArrayView key)
{
    if (!text.ValueExists(SkinKeys::SkinSection, key))
        return std::nullopt;
    return IniSyntax::toInteger(text.ReadString(SkinKeys::SkinSection, key, {}));
}

// The tiles that the keys of the composed shapes name, when an earlier build put them there:
// twelve distinct tiles of the strip, none a source, that no other tile key names.
std::optional<std::array<int, ComposedCount>> rebuildTiles(const IniText &text, int tileCount,
                                                           const WallBuilder::Sources &sources)
{
    const auto shapes = composedShapes();
    std::array<int, ComposedCount> tiles{};
    for (int i = 0; i < ComposedCount; ++i) {
        const auto tile = keyTile(text, WallBuilder::shapeKey(shapes[i]));
        if (!tile || *tile < 0 || *tile >= tileCount)
            return std::nullopt;
        const bool source = std::ranges::find(sources, *tile) != sources.end();
        const bool twice = std::find(tiles.begin(), tiles.begin() + i, *tile) != tiles.begin() + i;
        if (source || twice)
            return std::nullopt;
        tiles[i] = *tile;
    }
    for (const SkinKeys::Key &key : SkinKeys::all()) {
        const QByteArrayView name(key.name);
        const bool composed = std::ranges::any_of(shapes, [&](int shape) {
            return IniSyntax::sameName(name, WallBuilder::shapeKey(shape));
        });
        if (key.value != SkinKeys::Value::Tile || composed)
            continue;
        const auto tile = keyTile(text, name);
        if (tile && std::ranges::find(tiles, *tile) != tiles.end())
            return std::nullopt;
    }
    return tiles;
}

// Copies the `size` pixels at `from` of `source` to `to` of `target`; both of 32 bits a pixel.
void copyPixels(QImage &target, QPoint to, const QImage &source, QPoint from, QSize size)
{
    for (int y = 0; y < size.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(from.y() + y));
        auto *out = reinterpret_cast<QRgb *>(target.scanLine(to.y() + y));
        std::memcpy(out + to.x(), in + from.x(), std::size_t(size.width()) * sizeof(QRgb));
    }
}

// Why `count` tiles can't go behind the strip: it is not whole tiles, or would be too wide.
QString whyNoTilesBehind(const QImage &strip, int count)
{
    const int side = strip.height();
    if (side <= 0 || strip.width() % side != 0)
        return u"The strip is %1 pixels wide, not a whole number of its %2-pixel tiles, so no "
               "tiles can be added behind it"_s.arg(strip.width())
                   .arg(side);
    const qint64 width = strip.width() + qint64{count} * side;
    if (width > BmpHeader::MaxSide)
        return u"%1 more tiles would make the strip %2 pixels wide, more than the %3 that a "
               "skin's image may be"_s.arg(count)
                   .arg(width)
                   .arg(BmpHeader::MaxSide);
    return {};
}

bool flagged(QByteArrayView transparent, int tile)
{
    return tile < transparent.size() && transparent[tile] == '1';
}

// What the user should know when the sources disagree on what the game leaves out of a
// transparent tile: a built tile takes both its transparency and its transparent colour
// from the tile of its bottom-left quarter. Empty when they agree.
QString transparencyWarning(const QImage &strip, const WallBuilder::Sources &sources,
                            QByteArrayView transparent)
{
    const int side = strip.height();
    auto corner = [&](int tile) {
        return strip.pixel(tile * side, side - 1);
    };
    const bool flagsDiffer = std::ranges::any_of(sources, [&](int tile) {
        return flagged(transparent, tile) != flagged(transparent, sources[0]);
    });
    const bool cornersDiffer =
        std::ranges::any_of(sources, [&](int tile) { return corner(tile) != corner(sources[0]); });
    const QString tiles =
        u"%1, %2, %3 and %4"_s.arg(sources[0]).arg(sources[1]).arg(sources[2]).arg(sources[3]);
    if (flagsDiffer)
        return u"The wall tiles %1 are not all transparent or all opaque: each built wall takes "
               "its transparency from the tile of its bottom-left quarter"_s.arg(tiles);
    if (cornersDiffer && flagged(transparent, sources[0]))
        return u"The wall tiles %1 are transparent with different colours, their bottom-left "
               "pixels: each built wall leaves out the colour of the tile of its bottom-left "
               "quarter, in all its quarters"_s.arg(tiles);
    if (cornersDiffer)
        return u"The wall tiles %1 have different bottom-left pixels: made transparent, each "
               "built wall would leave out the colour of the tile of its bottom-left quarter, in "
               "all its quarters"_s.arg(tiles);
    return {};
}

} // namespace

int WallBuilder::quarterSource(int shape, Quarter quarter)
{
    const bool top = quarter == TopLeft || quarter == TopRight;
    const bool left = quarter == TopLeft || quarter == BottomLeft;
    const bool vertical = shape & (top ? WallAbove : WallBelow);
    const bool horizontal = shape & (left ? WallLeft : WallRight);
    return (vertical ? 1 : 0) + (horizontal ? 2 : 0);
}

QRect WallBuilder::quarterRect(Quarter quarter, int tileSize)
{
    const int half = tileSize / 2;
    const bool top = quarter == TopLeft || quarter == TopRight;
    const bool left = quarter == TopLeft || quarter == BottomLeft;
    return QRect(left ? 0 : half, top ? 0 : half, left ? half : tileSize - half,
                 top ? half : tileSize - half);
}

QByteArray WallBuilder::shapeKey(int shape)
{
    return "Wall_"_ba + QByteArray::number(shape, 16).toUpper();
}

std::optional<WallBuilder::Result> WallBuilder::build(const QImage &strip, const Sources &sources,
                                                      QByteArrayView transparent,
                                                      const IniText &text, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const int side = strip.height();
    const int tileCount = side > 0 ? strip.width() / side : 0;
    if (tileCount < 1)
        return fail(u"The strip is %1 x %2 pixels: it holds no whole tile to build walls from"_s
                        .arg(strip.width())
                        .arg(side));
    for (const int tile : sources) {
        if (tile < 0 || tile >= tileCount)
            return fail(StripEditor::notInStrip(tile, tileCount));
    }

    Result result;
    const auto rebuilt = rebuildTiles(text, tileCount, sources);
    result.inPlace = rebuilt.has_value();
    std::array<int, ComposedCount> targets{};
    int width = strip.width();
    if (rebuilt) {
        targets = *rebuilt;
    } else {
        width = (tileCount + ComposedCount) * side;
        if (const QString why = whyNoTilesBehind(strip, ComposedCount); !why.isEmpty())
            return fail(why);
        for (int i = 0; i < ComposedCount; ++i)
            targets[i] = tileCount + i;
    }

    const QImage::Format format =
        strip.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage original = strip.convertToFormat(format);
    result.strip = QImage(width, side, format);
    result.strip.fill(Qt::black);
    copyPixels(result.strip, {0, 0}, original, {0, 0}, original.size());

    const auto shapes = composedShapes();
    for (int i = 0; i < ComposedCount; ++i) {
        const int shape = shapes[i];
        const int target = targets[i];
        for (const Quarter quarter : Quarters) {
            const QRect part = quarterRect(quarter, side);
            const int source = sources[quarterSource(shape, quarter)];
            copyPixels(result.strip, QPoint(target * side, 0) + part.topLeft(), original,
                       QPoint(source * side, 0) + part.topLeft(), part.size());
        }
    }
    for (int i = 0; i < SourceCount; ++i)
        result.shapeTiles[SourceShapes[i]] = sources[i];
    for (int i = 0; i < ComposedCount; ++i)
        result.shapeTiles[shapes[i]] = targets[i];

    // A built tile is transparent as the tile of its bottom-left quarter is, which also gives
    // it its bottom-left pixel, the colour that the game then leaves out.
    const int count = width / side;
    result.transparent = transparent.first(std::min<qsizetype>(transparent.size(), count))
                             .toByteArray()
                             .leftJustified(count, '0');
    for (int i = 0; i < ComposedCount; ++i) {
        const int bottomLeft = sources[quarterSource(shapes[i], BottomLeft)];
        result.transparent[targets[i]] = flagged(transparent, bottomLeft) ? '1' : '0';
    }
    result.warning = transparencyWarning(original, sources, transparent);
    return result;
}

std::optional<QImage> WallBuilder::withTilesBehind(const QImage &strip, const QList<QImage> &tiles,
                                                   QString *error)
{
    const int side = strip.height();
    QString why = whyNoTilesBehind(strip, int(tiles.size()));
    for (const QImage &tile : tiles) {
        if (why.isEmpty() && tile.size() != QSize(side, side))
            why = u"A picture of %1 x %2 pixels is no tile of the strip, whose tiles are %3 x %3"_s
                      .arg(tile.width())
                      .arg(tile.height())
                      .arg(side);
    }
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    const QImage::Format format =
        strip.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QImage result(strip.width() + int(tiles.size()) * side, side, format);
    copyPixels(result, {0, 0}, strip.convertToFormat(format), {0, 0}, strip.size());
    for (qsizetype i = 0; i < tiles.size(); ++i)
        copyPixels(result, {strip.width() + int(i) * side, 0}, tiles[i].convertToFormat(format),
                   {0, 0}, tiles[i].size());
    return result;
}

QByteArray WallBuilder::recipeLine(const Sources &sources)
{
    QByteArray line = "; " + RecipeWords.toByteArray();
    for (const int tile : sources)
        line += ' ' + QByteArray::number(tile);
    return line;
}

std::optional<WallBuilder::Sources> WallBuilder::readRecipe(QByteArrayView line)
{
    line = line.trimmed();
    if (!line.startsWith(';'))
        return std::nullopt;
    const QList<QByteArray> words = line.sliced(1).toByteArray().simplified().split(' ');
    const qsizetype wordCount = RecipeWords.count(' ') + 1;
    if (words.size() != wordCount + SourceCount ||
        IniSyntax::folded(words.first(wordCount).join(' ')) != RecipeWords)
        return std::nullopt;
    Sources sources{};
    for (int i = 0; i < SourceCount; ++i) {
        const auto tile = IniSyntax::toInteger(words[wordCount + i]);
        if (!tile || *tile < 0)
            return std::nullopt;
        sources[i] = *tile;
    }
    return sources;
}

int WallBuilder::recipeLineNumber(const SkinOutline &text)
{
    const int header = text.sectionLine(SkinKeys::SkinSection);
    if (header == 0)
        return 0;
    for (int number = header + 1; number <= text.lineCount(); ++number) {
        const IniSyntax::Line line = text.line(number);
        if (line.kind == IniSyntax::LineKind::Header)
            break;
        if (line.kind == IniSyntax::LineKind::Comment && readRecipe(text.lineText(number)))
            return number;
    }
    return 0;
}

Level WallBuilder::sampleLevel()
{
    // Every shape once at least; the block of 2 x 2 stands at the right.
    static const QByteArray rows = "###########\n"
                                   "#    #    #\n"
                                   "# #  #  ###\n"
                                   "#   ###  ##\n"
                                   "##  $#   .#\n"
                                   "#  @    # #\n"
                                   "###########\n";
    Level level = LevelFile::parse(rows).levels.first();
    level.setTitle(u"Walls"_s);
    return level;
}
