#include "app/SkinCheck.h"

#include "model/SkinFindings.h"
#include "model/Tarn_Skin.h"
#include "skin/FileBytes.h"
#include "skin/SkinFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

const QString Usage = u"usage: tarnby-skin-check [--json] FILE..."_s;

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
    QJsonArray transparent;
    for (int i = 0; i < skin.builtTileCount(); ++i)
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

} // namespace

// The report goes out in one write per file, and the first write that fails ends it.
class Report
{
public:
    explicit Report(QIODevice &device) : m_device(device) {}

    void write(const QByteArray &bytes)
    {
        if (!m_failed && m_device.write(bytes) != bytes.size())
            m_failed = true;
    }
    bool failed() const { return m_failed; }
    QString errorString() const { return m_device.errorString(); }

private:
    QIODevice &m_device;
    bool m_failed = false;
};

SkinCheck::Result SkinCheck::check(const QByteArray &file)
{
    const QString name = QFile::decodeName(file);
    try {
        QFile skinFile;
        if (!OpenFileForReading(skinFile, file, name))
            return {file, nullptr, {}, u"%1 doesn't exist"_s.arg(name)};
        QByteArray bytes = ReadOpenFile(skinFile, MaxFileSize, name);
        QList<int> longLines = SkinFormat::longLines(bytes);
        // The skin takes the bytes over: nothing is saved, so its images need no BMP file.
        auto skin = std::make_shared<Tarn_Skin>(std::move(bytes), QFileInfo(name).path(), name, 0,
                                                Tarn_Skin::ImageFiles::Dropped);
        return {file, std::move(skin), std::move(longLines), {}};
    } catch (const std::exception &e) {
        return {file, nullptr, {}, QString::fromLocal8Bit(e.what())};
    }
}

QJsonObject SkinCheck::toJson(const Result &result)
{
    const QString file = QFile::decodeName(result.file);
    if (!result.skin) {
        return {{u"file"_s, file},
                {u"ok"_s, false},
                {u"messages"_s, QJsonArray()},
                {u"error"_s, result.error}};
    }
    const Tarn_Skin &skin = *result.skin;
    const QStringList findings = SkinFindings::findings(skin, result.longLines);
    QJsonObject json{{u"file"_s, file},
                     {u"ok"_s, findings.isEmpty()},
                     {u"messages"_s, QJsonArray::fromStringList(findings)},
                     {u"image"_s, imageJson(skin.GetImage(0))},
                     {u"background"_s, imageJson(skin.GetImage(1))},
                     {u"imageFile"_s, skin.GetImageFileName(0)},
                     {u"backgroundFile"_s, skin.GetImageFileName(1)},
                     {u"tileCount"_s, skin.tileCount()}};
    addTileKeys(json, skin);
    return json;
}

int SkinCheck::run(const QByteArrayList &arguments, QIODevice &out, QIODevice &err)
{
    Report report(out);
    Report errors(err);
    bool json = false;
    bool optionsDone = false;
    QByteArrayList files;
    for (const QByteArray &argument : arguments) {
        if (!optionsDone && argument == "--") {
            optionsDone = true;
        } else if (!optionsDone && (argument == "-h" || argument == "--help")) {
            report.write(Usage.toUtf8() + '\n');
            return report.failed() ? Failed : AllOk;
        } else if (!optionsDone && argument == "--json") {
            json = true;
        } else if (!optionsDone && argument.startsWith('-') && argument != "-") {
            errors.write("tarnby-skin-check: unknown option " + argument + '\n' + Usage.toUtf8() +
                         '\n');
            return Failed;
        } else {
            files.append(argument);
        }
    }
    if (files.isEmpty()) {
        errors.write(Usage.toUtf8() + '\n');
        return Failed;
    }

    int exitCode = AllOk;
    QJsonArray results;
    for (const QByteArray &file : files) {
        const Result result = check(file);
        if (!result.skin) {
            exitCode = Failed;
            errors.write(file + ": error: " + result.error.toUtf8() + '\n');
        } else if (!SkinFindings::findings(*result.skin, result.longLines).isEmpty() &&
                   exitCode == AllOk) {
            exitCode = Findings;
        }
        if (json) {
            results.append(toJson(result));
        } else if (result.skin) {
            QByteArray lines;
            for (const QString &line : SkinFindings::report(*result.skin, result.longLines))
                lines += file + ": " + line.toUtf8() + '\n';
            report.write(lines);
        }
    }
    if (json)
        report.write(QJsonDocument(results).toJson(QJsonDocument::Indented));
    if (report.failed()) {
        errors.write(
            "tarnby-skin-check: cannot write the report: " + report.errorString().toUtf8() + '\n');
        return Failed;
    }
    return exitCode;
}
