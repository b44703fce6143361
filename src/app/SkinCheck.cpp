#include "app/SkinCheck.h"

#include "app/CEscaped.h"
#include "app/CheckFormat.h"
#include "app/CheckOptions.h"
#include "model/SkinFindings.h"
#include "model/SkinLint.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"
#include "skin/FileBytes.h"
#include "skin/FileReadError.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

QJsonValue tileIndex(int index)
{
    return index == Tarn_Skin::NoTile ? QJsonValue() : QJsonValue(index);
}

QJsonValue imageJson(const Bitmap *image)
{
    if (!image)
        return QJsonValue();
    return QJsonObject{{u"width"_s, image->width()},
                       {u"height"_s, image->height()},
                       {u"bitsPerPixel"_s, image->bitsPerPixel()}};
}

// man[onGoal][direction] = [standing, pushing]; direction none has no pushing entry.
QJsonArray manJson(const Tarn_Skin &skin)
{
    QJsonArray sides;
    for (int onGoal = 0; onGoal < 2; ++onGoal) {
        QJsonArray directions;
        for (int d = Tarn_Skin::Up; d <= Tarn_Skin::NoDirection; ++d) {
            const bool none = d == Tarn_Skin::NoDirection;
            directions.append(
                QJsonArray{tileIndex(skin.manPoseTileIndex(onGoal, d, 0)),
                           none ? QJsonValue() : tileIndex(skin.manPoseTileIndex(onGoal, d, 1))});
        }
        sides.append(directions);
    }
    return sides;
}

// The keys that a load which stopped before reading them (no image) leaves null.
void addTileKeys(QJsonObject &json, const Tarn_Skin &skin)
{
    const bool read = skin.GetImage(0) != nullptr;
    auto value = [read](const QJsonValue &v) {
        return read ? v : QJsonValue();
    };
    // The checker's load builds no tiles: the flags are those of the tiles it would cut.
    QJsonArray transparent;
    for (int i = 0; i < std::min(skin.tileCount(), Tarn_Skin::MaxTiles); ++i)
        transparent.append(skin.tileTransparent(i) ? 1 : 0);
    QJsonArray walls;
    for (int shape = 0; shape < 16; ++shape)
        walls.append(tileIndex(skin.wallTileIndex(shape)));
    json.insert(u"tileSize"_s, value(skin.imageTileSize()));
    json.insert(u"transparent"_s, transparent);
    json.insert(u"floor"_s, value(tileIndex(skin.cellTileIndex(0))));
    json.insert(u"goal"_s, value(tileIndex(skin.cellTileIndex(1))));
    json.insert(u"outside"_s, value(tileIndex(skin.outsideTileIndex())));
    json.insert(u"pack"_s, value(tileIndex(skin.packTileIndex(0))));
    json.insert(u"packGoal"_s, value(tileIndex(skin.packTileIndex(1))));
    json.insert(u"wallTop"_s, value(tileIndex(skin.wallTopTileIndex())));
    json.insert(u"wallTopX"_s, value(skin.wallTopX()));
    json.insert(u"wallTopY"_s, value(skin.wallTopY()));
    json.insert(u"man"_s, value(manJson(skin)));
    json.insert(u"walls"_s, value(walls));
    json.insert(u"title"_s, value(skin.title()));
    json.insert(u"copyright"_s, value(skin.copyright()));
}

// Standard input has no size to go by: it is read straight into one buffer that grows as
// it fills, and refused as soon as more than the cap has come, so that the peak stays near
// the cap. `in` is null when the program was started without it.
QByteArray readStandardInput(QIODevice *in)
{
    if (!in)
        throw FileReadError("Standard input is closed");
    constexpr qsizetype FirstSize = qsizetype{1} << 16;
    QByteArray bytes;
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min<qsizetype>(std::max(size * 2, FirstSize), MaxFileSize + 1));
        const qint64 read = in->read(bytes.data() + size, bytes.size() - size);
        if (read < 0)
            throw FileReadError(
                u"Cannot read standard input: %1"_s.arg(in->errorString()).toStdString());
        if (read == 0) {
            bytes.resize(size);
            return bytes;
        }
        size += read;
        if (size > MaxFileSize)
            throw FileReadError("Standard input is too large (at most 512 MiB)");
    }
}

// "file", and "file_base64" too when the name is no UTF-8: "file" then has U+FFFD for each
// byte that isn't, so that two such names may read the same.
QJsonObject fileJson(const QByteArray &file)
{
    QJsonObject json{{u"file"_s, QFile::decodeName(file)}};
    if (!QByteArrayView(file).isValidUtf8())
        json.insert(u"file_base64"_s, QString::fromLatin1(file.toBase64()));
    return json;
}

} // namespace

SkinCheck::Result SkinCheck::check(const QByteArray &file, bool lint, QIODevice *input)
{
    const QString name = QFile::decodeName(file);
    try {
        QByteArray bytes;
        if (file == "-") {
            bytes = readStandardInput(input);
        } else {
            QFile skinFile;
            if (!OpenFileForReading(skinFile, file, name))
                return {file, nullptr, {}, {}, u"%1 doesn't exist"_s.arg(name)};
            bytes = ReadOpenFile(skinFile, MaxFileSize, name);
        }
        const SkinLayout layout(bytes);
        const SkinOutline outline(layout.textPart(bytes));
        const int marker = layout.markerLineNumber(bytes, SkinFormat::ImageMarker);
        // The skin takes the bytes over: nothing is saved, so its images need no BMP file,
        // and nothing is drawn, so it needs no tiles.
        auto skin = std::make_shared<Tarn_Skin>(
            std::move(bytes), QFileInfo(name).path(), name, 0, Tarn_Skin::ImageFiles::Dropped,
            Tarn_Skin::BrokenImages::Thrown, Tarn_Skin::TileImages::Unbuilt);
        return {file,
                skin,
                SkinFindings::report(*skin, outline, marker),
                lint ? SkinLint::warnings(outline) : QList<SkinFinding>(),
                {}};
    } catch (const std::exception &e) {
        return {file, nullptr, {}, {}, QString::fromLocal8Bit(e.what())};
    }
}

QJsonObject SkinCheck::toJson(const Result &result, bool lint)
{
    QJsonObject json = fileJson(result.file);
    if (!result.skin) {
        json.insert(u"ok"_s, false);
        json.insert(u"messages"_s, QJsonArray());
        json.insert(u"findings"_s, QJsonArray());
        json.insert(u"counts"_s, CheckFormat::countsJson({}));
        json.insert(u"error"_s, result.error);
        json.insert(u"version"_s, CheckFormat::JsonVersion);
        return json;
    }
    const Tarn_Skin &skin = *result.skin;
    QStringList messages;
    for (const SkinFinding &finding : result.report) {
        if (finding.severity != SkinFinding::Ok)
            messages.append(finding.message);
    }
    json.insert(u"ok"_s, messages.isEmpty() && result.warnings.isEmpty());
    json.insert(u"messages"_s, QJsonArray::fromStringList(messages));
    const QList<SkinFinding> findings = result.report + result.warnings;
    json.insert(u"findings"_s, CheckFormat::findingsJson(findings));
    json.insert(u"counts"_s, CheckFormat::countsJson(findings));
    json.insert(u"version"_s, CheckFormat::JsonVersion);
    json.insert(u"image"_s, imageJson(skin.GetImage(0)));
    json.insert(u"background"_s, imageJson(skin.GetImage(1)));
    json.insert(u"imageFile"_s, skin.GetImageFileName(0));
    json.insert(u"backgroundFile"_s, skin.GetImageFileName(1));
    json.insert(u"tileCount"_s, skin.tileCount());
    addTileKeys(json, skin);
    if (lint) {
        QStringList warnings;
        for (const SkinFinding &warning : result.warnings)
            warnings.append(warning.message);
        json.insert(u"warnings"_s, QJsonArray::fromStringList(warnings));
    }
    return json;
}

SkinCheck::FileReport SkinCheck::checkFile(const QByteArray &file, const CheckOptions &options,
                                           QIODevice *input)
{
    const Result result = check(file, options.lint, input);
    FileReport report = result.skin ? FileReport{{}, {}, {}, AllOk} : failure(file, result.error);
    if (result.skin && (SkinFindings::hasFindings(result.report) || !result.warnings.isEmpty()))
        report.status = Findings;
    if (options.format == CheckFormat::Json)
        report.json = toJson(result, options.lint);
    else if (result.skin)
        report.out = CheckFormat::lines(options.format, file, result.report, result.warnings);
    return report;
}

SkinCheck::FileReport SkinCheck::failure(const QByteArray &path, const QString &error)
{
    return {{}, cEscaped(path) + ": error: " + cEscaped(error.toUtf8()) + '\n', {}, Failed};
}

QByteArray SkinCheck::jsonReport(const QJsonArray &files)
{
    return QJsonDocument(files).toJson(QJsonDocument::Indented);
}
