#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include "support/QtPrinters.h"

#include <functional>

// Skin files and BMP files for tests, built with Qt's own base64 and BMP writer so that
// they don't depend on the code under test.

// A 24-bit BMP file of the given size, each pixel from `color`.
QByteArray makeBmp(int width, int height, const std::function<QRgb(int x, int y)> &color);

// A strip of `tiles` square tiles of `side` pixels; tile i is filled with tileColor(i),
// except its bottom-left pixel, which is cornerColor(i).
QByteArray makeStripBmp(int tiles, int side);
QRgb tileColor(int tile);
QRgb cornerColor(int tile);

// The lines of an image block for `bmp`, as the skin format lays them out: 64 characters
// each, an empty last line when the length is a multiple of 48; CR LF after each.
QByteArray blockLines(const QByteArray &bmp);

// A skin file: the text lines, then the blocks of the images given, then "[END]" if any.
QByteArray makeSkin(const QList<QByteArray> &text, const QByteArray &imageBmp = {},
                    const QByteArray &backgroundBmp = {});

// The keys of a skin that loads without a message on a strip of at least 4 tiles.
QList<QByteArray> validSkinText();
