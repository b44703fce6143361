#pragma once

#include "model/Tarn_Skin.h"
#include "support/SkinBuilder.h"

#include <QByteArray>
#include <QList>

#include <memory>

// A skin loaded from memory, with external images looked up in `folder`.
inline std::unique_ptr<Tarn_Skin> loadSkin(const QByteArray &file, const QString &folder = {})
{
    return std::make_unique<Tarn_Skin>(file, folder, QStringLiteral("test.skn"), 0);
}

// validSkinText() with `changes` applied: "Key=value" replaces or adds the key in [SKIN],
// "-Key" removes it; "DESCRIPTION:Key=value" names another section.
QList<QByteArray> skinText(const QList<QByteArray> &changes);
