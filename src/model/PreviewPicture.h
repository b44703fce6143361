#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

class Tarn_Skin;

// The parts of a skin's preview put together: the board, the row of blended tiles and the
// poses panel, one under the other.
class PreviewPicture
{
public:
    static constexpr int Gap = 8;

    // The six blended tiles that the skin builds with `weight`, side by side (a tile the
    // skin can't build is hatched). Building them asks for the standing man, which may
    // change the direction his lookups fall back to.
    static QImage blendRow(Tarn_Skin &skin, int weight);

    // Everything of `skin` that the preview's drawings of it depend on: skins of equal keys
    // draw equal pictures, whatever else differs in their texts.
    static QByteArray drawingKey(const Tarn_Skin &skin);

    // `text` in `font`, black on white: a line under a picture.
    static QImage caption(const QString &text, const QFont &font);

    // The non-null parts one under the other, left-aligned on white, Gap pixels apart; a
    // part that is alone is the picture itself.
    static QImage stack(const QList<QImage> &parts);
    // The size of what stack() makes of `parts`.
    static QSize stackSize(const QList<QImage> &parts);

    // `picture` as a file of `format` ("png", "jpg" ...), a PNG file at zlib's fastest
    // level; empty with `error` set when Qt's writer fails.
    static QByteArray encode(const QImage &picture, const char *format, QString *error);

    // Writes `picture` as a file of `format` at `path`, replacing a file there only once it
    // is whole; empty on success, else the reason.
    static QString save(const QImage &picture, const QString &path, const char *format = "png");
};
