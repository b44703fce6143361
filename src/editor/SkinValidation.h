#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class Bitmap;

// What validation reports on a skin file's bytes: the skin model's findings, or "Skin is
// OK", and then a line for each text line that the game's readers can't hold. External
// images are looked up in `imageFolder`; `name` names the skin in messages; embedded
// blocks made from `embedded` take those bitmaps rather than decoding them again. Throws
// as the model does for image data that is no valid bitmap.
QStringList ValidateSkinFile(const QByteArray &skinFile, const QList<QByteArray> &textLines,
                             const QString &imageFolder, const QString &name,
                             const QList<Bitmap> &embedded);
