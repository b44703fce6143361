#include "model/StripEditor.h"

#include "skin/BmpHeader.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

using Result = StripEditor::Result;

QImage::Format formatOf(const QImage &strip)
{
    return strip.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

std::optional<Result> fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

// Why the strip's tiles can't be rearranged, with `count` tiles of `side` pixels as the
// result: it is no whole tiles, or the result would be wider than an image may be.
QString whyNot(const QImage &strip, qint64 count, int side)
{
    const int tiles = StripEditor::tileCount(strip);
    if (tiles < 1)
        return u"The strip is %1 x %2 pixels: it holds no whole tile"_s.arg(strip.width())
            .arg(strip.height());
    if (strip.width() % strip.height() != 0)
        return u"The strip is %1 pixels wide, not a whole number of its %2-pixel tiles, so its "
               "tiles can't be rearranged"_s.arg(strip.width())
                   .arg(strip.height());
    if (count * side > BmpHeader::MaxSide)
        return u"%1 tiles of %2 pixels would make the strip %3 pixels wide, more than the %4 "
               "that a skin's image may be"_s.arg(count)
                   .arg(side)
                   .arg(count * side)
                   .arg(BmpHeader::MaxSide);
    return {};
}

// The strip made of the tiles `origin` names, each drawn from the old strip or, for -1, from
// the next picture of `added`.
Result compose(const QImage &strip, const QList<int> &origin, const QList<QImage> &added)
{
    const int side = strip.height();
    Result result{QImage(int(origin.size()) * side, side, formatOf(strip)), origin};
    result.strip.fill(Qt::black);
    QPainter painter(&result.strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    qsizetype next = 0;
    for (qsizetype i = 0; i < origin.size(); ++i) {
        const QPoint at(int(i) * side, 0);
        if (origin[i] >= 0)
            painter.drawImage(at, strip, QRect(origin[i] * side, 0, side, side));
        else
            painter.drawImage(at, added[next++]);
    }
    return result;
}

QList<int> identity(int count)
{
    QList<int> origin(count);
    for (int i = 0; i < count; ++i)
        origin[i] = i;
    return origin;
}

} // namespace

int StripEditor::tileCount(const QImage &strip)
{
    return strip.height() > 0 ? strip.width() / strip.height() : 0;
}

QString StripEditor::notInStrip(int tile, int count)
{
    return u"Tile %1 is not in the strip, whose tiles are 0 to %2"_s.arg(tile).arg(count - 1);
}

std::optional<Result> StripEditor::move(const QImage &strip, int from, int to, QString *error)
{
    const int count = tileCount(strip);
    if (const QString why = whyNot(strip, count, strip.height()); !why.isEmpty())
        return fail(error, why);
    for (const int tile : {from, to}) {
        if (tile < 0 || tile >= count)
            return fail(error, notInStrip(tile, count));
    }
    QList<int> origin = identity(count);
    origin.move(from, to);
    return compose(strip, origin, {});
}

std::optional<Result> StripEditor::insert(const QImage &strip, int at, const QImage &tiles,
                                          QString *error)
{
    const int count = tileCount(strip);
    const int side = strip.height();
    const int added = tileCount(tiles);
    if (const QString why = whyNot(strip, qint64{count} + added, side); !why.isEmpty())
        return fail(error, why);
    if (at < 0 || at > count)
        return fail(error, u"Tiles can go in before tile 0 to %1 (%1 is behind the last tile), "
                           "not before %2"_s.arg(count)
                               .arg(at));
    if (tiles.height() != side)
        return fail(error, u"The picture is %1 pixels high, and the strip's tiles are %2"_s
                               .arg(tiles.height())
                               .arg(side));
    if (added < 1 || tiles.width() % side != 0)
        return fail(error, u"The picture is %1 pixels wide, not a whole number of the strip's "
                           "%2-pixel tiles"_s.arg(tiles.width())
                               .arg(side));
    QList<int> origin = identity(count);
    origin.insert(at, added, -1);
    QList<QImage> pictures;
    for (int i = 0; i < added; ++i)
        pictures.append(tiles.copy(i * side, 0, side, side).convertToFormat(formatOf(strip)));
    return compose(strip, origin, pictures);
}

std::optional<Result> StripEditor::remove(const QImage &strip, int tile, QString *error)
{
    const int count = tileCount(strip);
    if (const QString why = whyNot(strip, count, strip.height()); !why.isEmpty())
        return fail(error, why);
    if (tile < 0 || tile >= count)
        return fail(error, notInStrip(tile, count));
    if (count == 1)
        return fail(error, u"Tile 0 is the strip's only tile"_s);
    QList<int> origin = identity(count);
    origin.removeAt(tile);
    return compose(strip, origin, {});
}

std::optional<Result> StripEditor::replace(const QImage &strip, int tile, const QImage &picture,
                                           QString *error)
{
    const int count = tileCount(strip);
    const int side = strip.height();
    if (count < 1)
        return fail(error, whyNot(strip, count, side));
    if (tile < 0 || tile >= count)
        return fail(error, notInStrip(tile, count));
    if (picture.size() != QSize(side, side))
        return fail(error, u"A picture of %1 x %2 pixels is no tile of the strip, whose tiles "
                           "are %3 x %3"_s.arg(picture.width())
                               .arg(picture.height())
                               .arg(side));
    Result result{strip.convertToFormat(formatOf(strip)), identity(count)};
    QPainter painter(&result.strip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(tile * side, 0, picture);
    return result;
}

std::optional<Result> StripEditor::resize(const QImage &strip, int side, QString *error)
{
    const int count = tileCount(strip);
    if (side < 1)
        return fail(error, u"Tiles of %1 pixels have no pixel"_s.arg(side));
    if (const QString why = whyNot(strip, count, side); !why.isEmpty())
        return fail(error, why);
    const int old = strip.height();
    Result result{QImage(count * side, side, formatOf(strip)), identity(count)};
    const QImage source = strip.convertToFormat(formatOf(strip));
    // Pixel x of a new tile shows pixel x * old / side of the old one: each tile by itself.
    for (int y = 0; y < side; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y * old / side));
        auto *out = reinterpret_cast<QRgb *>(result.strip.scanLine(y));
        for (int tile = 0; tile < count; ++tile) {
            for (int x = 0; x < side; ++x)
                out[tile * side + x] = in[tile * old + x * old / side];
        }
    }
    return result;
}

QImage StripEditor::scaledToTiles(const QImage &picture, int side)
{
    const int tiles =
        picture.height() > 0 ? qMax(1, qRound(double(picture.width()) / picture.height())) : 1;
    return picture.scaled(tiles * side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<QList<QImage>> StripEditor::tiles(const QImage &strip, QString *error)
{
    const int side = strip.height();
    if (tileCount(strip) < 1) {
        if (error)
            *error = whyNot(strip, 0, side);
        return std::nullopt;
    }
    QList<QImage> pictures;
    for (int tile = 0; tile < tileCount(strip); ++tile)
        pictures.append(strip.copy(tile * side, 0, side, side));
    return pictures;
}

QString StripEditor::tileFileName(int tile, int count)
{
    const int digits = qMax(2, int(QString::number(qMax(count - 1, 0)).size()));
    return u"tile-%1.png"_s.arg(tile, digits, 10, QChar(u'0'));
}
