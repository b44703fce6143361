#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// What validation reports on a skin file's bytes: the skin model's findings, or "Skin is
// OK", and then a line for each text line that the game's readers can't hold. External
// images are looked up in `imageFolder`; `name` names the skin in messages. Throws as the
// model does for image data that is no valid bitmap.
QStringList ValidateSkinFile(const QByteArray &skinFile, const QList<QByteArray> &textLines,
                             const QString &imageFolder, const QString &name);
