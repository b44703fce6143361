#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;

// A picture of a skin: the pixels, the bits per pixel that its BMP file states, and that
// file's bytes, so that embedding and exporting write the very file that was read, at its
// own depth and with its palette. Like the platform bitmap it stands in for, it also
// carries the transparency with which a tile is drawn.
class Bitmap
{
public:
    // Decodes a complete BMP file. Throws BitmapError for anything else: empty, truncated
    // or damaged data, sizes that don't fit the data, sides above BmpHeader::MaxSide.
    static Bitmap fromBmp(const QByteArray &file);

    // The same, the error's text beginning with `source`, where the data came from: a
    // file's path, "embedded image" ...
    static Bitmap fromBmp(const QByteArray &file, const QString &source);

    // The same for the BMP file at `start`, `length` bytes, of `buffer`, which it takes
    // over: the pixels of a plain 24- or 32-bit file are converted in the buffer itself,
    // others are read by Qt from a copy. The bitmap keeps no BMP file: toBmp() encodes its
    // pixels anew. The pixels are those that fromBmp gives.
    static Bitmap fromBmpInBuffer(QByteArray &&buffer, qsizetype start, qsizetype length,
                                  const QString &source);

    // Reads and decodes a BMP file, as far as its headers go. Throws BitmapError as
    // fromBmp, naming the file, and FileReadError as OpenExistingFile.
    static Bitmap fromFile(const QString &path);

    // A bitmap made from pixels alone; its BMP file is encoded anew when needed.
    explicit Bitmap(QImage pixels);

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    int bitsPerPixel() const { return m_bitsPerPixel; }
    const QImage &image() const { return m_image; }

    // The BMP file: the bytes it was read from, or a new encoding for pixels alone.
    QByteArray toBmp() const;

    // Writes toBmp() to `path`, replacing the file only once all is written. On failure
    // `error` receives the reason.
    bool saveToFile(const QString &path, QString *error) const;

    bool transparent() const { return m_transparent; }
    void setTransparent(bool on) { m_transparent = on; }
    QRgb transparentColor() const { return m_transparentColor; }
    void setTransparentColor(QRgb color) { m_transparentColor = color; }

    // Draws the bitmap with its top left corner at `at`; when it is transparent, the
    // pixels of its transparent colour are left out.
    void draw(QPainter &painter, QPoint at) const;

private:
    Bitmap(QImage pixels, int bitsPerPixel, QByteArray file);

    QImage m_image;
    int m_bitsPerPixel;
    QByteArray m_file;
    bool m_transparent = false;
    QRgb m_transparentColor = 0;
};
