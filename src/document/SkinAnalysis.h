#pragma once

#include "document/Image_t.h"
#include "model/SkinFinding.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

// What the document is at one revision, worked out once for every view that shows it: the
// text as a save writes it, its outline, the skin model of the text and the slots' images,
// every finding with its line, the roles that use each tile and the transparency flags.
class SkinAnalysis
{
public:
    // The text's lines and the slots, the folder that external images are found from, the
    // name that messages give the skin, and how the image files that keys name are read.
    SkinAnalysis(const QStringList &lines, const std::array<Image_t, 2> &imageSlots,
                 const QString &folder, const QString &name,
                 const Tarn_Skin::ImageFileReader &readImageFile);

    // The text as a save writes it, a character without a byte as "?".
    const QList<QByteArray> &fileLines() const { return m_fileLines; }
    const SkinOutline &outline() const { return m_outline; }

    // The model, or null when an image could not be read, which loadError() tells. The
    // preview builds its tiles on it.
    const std::shared_ptr<Tarn_Skin> &model() const { return m_model; }
    const QString &loadError() const { return m_loadError; }

    // The model's messages or "Skin is OK", the lines the game's readers can't hold, the
    // lint's warnings, then what the user should know of the images: each with its line, as
    // in the file that a save would write.
    const QList<SkinFinding> &findings() const { return m_findings; }

    // For each tile of the strip, the roles that use it.
    const QStringList &tileRoles() const { return m_tileRoles; }

    // The "Transparent" value of section SKIN.
    const QString &transparent() const { return m_transparent; }

private:
    QList<SkinFinding> findingsOf(const std::array<Image_t, 2> &imageSlots) const;
    QList<SkinFinding> imageNotes(const std::array<Image_t, 2> &imageSlots) const;
    // The line of a key of section SKIN; 0 when none.
    int keyLine(QByteArrayView key) const;

    QList<QByteArray> m_fileLines;
    SkinOutline m_outline;
    std::shared_ptr<Tarn_Skin> m_model;
    QString m_loadError;
    QList<SkinFinding> m_findings;
    QStringList m_tileRoles;
    QString m_transparent;
};
