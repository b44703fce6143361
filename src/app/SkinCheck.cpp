#include "app/SkinCheck.h"

#include "model/Tarn_Skin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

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

SkinCheck::Result SkinCheck::check(const QString &file)
{
    try {
        return {file, std::make_shared<Tarn_Skin>(file, 0), {}};
    } catch (const std::exception &e) {
        return {file, nullptr, QString::fromLocal8Bit(e.what())};
    }
}

QJsonObject SkinCheck::toJson(const Result &result)
{
    if (!result.skin) {
        return {{u"file"_s, result.file},
                {u"ok"_s, false},
                {u"messages"_s, QJsonArray()},
                {u"error"_s, result.error}};
    }
    const Tarn_Skin &skin = *result.skin;
    QJsonObject json{{u"file"_s, result.file},
                     {u"ok"_s, skin.GetMessages().isEmpty()},
                     {u"messages"_s, QJsonArray::fromStringList(skin.GetMessages())},
                     {u"image"_s, imageJson(skin.GetImage(0))},
                     {u"background"_s, imageJson(skin.GetImage(1))},
                     {u"imageFile"_s, skin.GetImageFileName(0)},
                     {u"backgroundFile"_s, skin.GetImageFileName(1)},
                     {u"tileCount"_s, skin.tileCount()}};
    addTileKeys(json, skin);
    return json;
}

int SkinCheck::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    bool json = false;
    bool optionsDone = false;
    QStringList files;
    for (const QString &argument : arguments) {
        if (!optionsDone && argument == "--"_L1) {
            optionsDone = true;
        } else if (!optionsDone && (argument == "-h"_L1 || argument == "--help"_L1)) {
            out << Usage << '\n';
            return AllOk;
        } else if (!optionsDone && argument == "--json"_L1) {
            json = true;
        } else if (!optionsDone && argument.startsWith(u'-') && argument != "-"_L1) {
            err << "tarnby-skin-check: unknown option " << argument << '\n' << Usage << '\n';
            return Failed;
        } else {
            files.append(argument);
        }
    }
    if (files.isEmpty()) {
        err << Usage << '\n';
        return Failed;
    }

    int exitCode = AllOk;
    QJsonArray report;
    for (const QString &file : files) {
        const Result result = check(file);
        if (!result.skin) {
            exitCode = Failed;
            err << file << ": error: " << result.error << '\n';
        } else if (!result.skin->GetMessages().isEmpty() && exitCode == AllOk) {
            exitCode = Findings;
        }
        if (json) {
            report.append(toJson(result));
        } else if (result.skin) {
            const QStringList messages = result.skin->GetMessages();
            for (const QString &message :
                 messages.isEmpty() ? QStringList{u"Skin is OK"_s} : messages)
                out << file << ": " << message << '\n';
        }
    }
    if (json)
        out << QJsonDocument(report).toJson(QJsonDocument::Indented);
    return exitCode;
}
