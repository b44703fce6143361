#pragma once

#include <QByteArrayView>

#include <optional>

// What the headers of a BMP file state, read before any pixel is decoded, so that damaged
// or absurd files are refused without allocating for them.
struct BmpHeader
{
    static constexpr int MaxSide = 16384;
    static constexpr qint64 MaxPixelBytes = qint64{64} << 20;

    int width = 0;
    int height = 0; // always positive; see topDown
    int bitsPerPixel = 0;
    bool topDown = false;
    // Uncompressed 24 or 32 bits with no more than the basic info header: no bit fields,
    // no colour space, every pixel as blue, green, red (and an unused byte).
    bool plainTrueColor = false;
    qsizetype dataOffset = 0; // where the pixels start
    // Palette entries the file holds; more than the depth can index is allowed, the rest
    // are never used.
    int colors = 0;

    // The headers of `file`, or nothing when they don't describe a BMP file that fits
    // into `file` and into the limits above.
    static std::optional<BmpHeader> inspect(QByteArrayView file);

    // The bytes at the start of a file that hold every field extent() needs.
    static constexpr qsizetype HeadSize = 54;

    // How much of a file its headers call for, from its first HeadSize bytes (or all of a
    // shorter file): the end of its pixels, or for compressed pixels the most that runs of
    // that many pixels can take; 0 when the head is no BMP file.
    static qint64 extent(QByteArrayView head);
};
