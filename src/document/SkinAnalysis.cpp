#include "document/SkinAnalysis.h"

#include "document/SkinText.h"
#include "model/SkinFindings.h"
#include "model/SkinLint.h"
#include "model/TileUses.h"
#include "skin/AnsiText.h"
#include "skin/NativePath.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

const Bitmap *embedded(const Image_t &image)
{
    return image.Imbedded ? &*image.Bitmap : nullptr;
}

} // namespace

SkinAnalysis::SkinAnalysis(const QStringList &lines, const std::array<Image_t, 2> &imageSlots,
                           const QString &folder, const QString &name,
                           const Tarn_Skin::ImageFileReader &readImageFile)
    : m_fileLines(SkinText::toFileLinesLossy(lines)), m_outline(m_fileLines)
{
    try {
        m_model =
            std::make_shared<Tarn_Skin>(m_fileLines, embedded(imageSlots[0]),
                                        embedded(imageSlots[1]), folder, name, 0, readImageFile);
    } catch (const std::exception &e) {
        m_loadError = QString::fromLocal8Bit(e.what());
    }
    m_findings = findingsOf(imageSlots);
    if (m_model) {
        m_tileRoles = TileUses::describe(
            *m_model, [this](const QByteArray &key) { return !m_model->skinValue(key).isEmpty(); });
    }
    if (const int line = m_outline.keyLine("SKIN", "Transparent"))
        m_transparent = AnsiText::toText(m_outline.line(line).value);
}

QList<SkinFinding> SkinAnalysis::findingsOf(const std::array<Image_t, 2> &imageSlots) const
{
    QList<SkinFinding> findings;
    const int end = static_cast<int>(m_fileLines.size());
    if (m_model) {
        // A save writes the strip's block right behind the text; one that could not be read
        // stays where it was in the opened file.
        const Image_t &strip = imageSlots[0];
        const int marker = strip.Imbedded      ? end + 1
                           : strip.UnreadBlock ? end + strip.UnreadLine
                                               : 0;
        findings = SkinFindings::report(*m_model, m_outline, marker);
    } else {
        // An external image that is broken is a finding like any other, on its key.
        const auto broken = std::find_if(imageSlots.begin(), imageSlots.end(), [&](auto &image) {
            return image.SourceProblem == m_loadError;
        });
        const QByteArray key = broken == imageSlots.end() ? QByteArray() : broken->KeyName;
        findings = {{m_loadError, keyLine(key), QString::fromLatin1(key), SkinFinding::Error,
                     std::nullopt, 0}};
    }
    // What the model could not tell, as the image was not there to read, and which the
    // model's findings follow from.
    for (auto image = imageSlots.rbegin(); image != imageSlots.rend(); ++image) {
        if (image->UnreadProblem.isEmpty())
            continue;
        findings.removeIf([](const SkinFinding &f) { return f.severity == SkinFinding::Ok; });
        findings.prepend({image->UnreadProblem, end + image->UnreadLine,
                          QString::fromLatin1(image->KeyName), SkinFinding::Error, std::nullopt,
                          0});
    }
    findings += SkinLint::warnings(m_outline);
    for (const SkinFinding &note : imageNotes(imageSlots)) {
        const bool known = std::any_of(findings.begin(), findings.end(), [&](const auto &finding) {
            return finding.message == note.message;
        });
        if (!known)
            findings.append(note);
    }
    const auto unread = std::find_if(imageSlots.begin(), imageSlots.end(),
                                     [](const Image_t &image) { return image.UnreadBlock; });
    if (unread != imageSlots.end())
        findings.append({u"The file holds image data that could not be read; saving the skin "
                         "drops it"_s,
                         end + unread->UnreadLine,
                         {},
                         SkinFinding::Warning,
                         std::nullopt,
                         0});
    return findings;
}

int SkinAnalysis::keyLine(QByteArrayView key) const
{
    return key.isEmpty() ? 0 : m_outline.keyLine("SKIN", key);
}

// What the user should know of the slots' sources: conversions, dropped alpha, a source
// that could not be read again.
QList<SkinFinding> SkinAnalysis::imageNotes(const std::array<Image_t, 2> &imageSlots) const
{
    QList<SkinFinding> notes;
    for (const Image_t &image : imageSlots) {
        const QString name = NativePath::shown(QFileInfo(image.Source.path).fileName());
        if (!image.Imbedded) {
            // The model's finding tells what the game would find; the slot still holds what
            // the artist made.
            if (!image.SourceProblem.isEmpty() && image.Bitmap)
                notes.append({u"%1 %2; the editor keeps its last picture, which Imbed saves in "
                              "the skin"_s.arg(name, image.Source.size < 0 ? u"is gone"_s
                                                                           : u"can't be read"_s),
                              keyLine(image.KeyName), QString::fromLatin1(image.KeyName),
                              SkinFinding::Warning, std::nullopt, 0});
            continue;
        }
        if (!image.SourceProblem.isEmpty())
            notes.append({image.SourceProblem + u"; the skin keeps the image converted before"_s,
                          0,
                          {},
                          SkinFinding::Warning,
                          std::nullopt,
                          0});
        if (!image.ConvertedFrom.isEmpty())
            notes.append({u"%1: converted from %2, embedded"_s.arg(
                              name, QString::fromLatin1(image.ConvertedFrom)),
                          0,
                          {},
                          SkinFinding::Ok,
                          std::nullopt,
                          0});
        if (image.AlphaDropped)
            notes.append({u"%1: the game ignores alpha; transparency comes from each tile's "
                          "bottom-left pixel"_s.arg(name),
                          0,
                          {},
                          SkinFinding::Warning,
                          std::nullopt,
                          0});
    }
    return notes;
}
