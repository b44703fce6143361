#include "document/StripText.h"

#include "document/SkinText.h"
#include "model/SkinKeys.h"
#include "model/SkinOutline.h"
#include "model/WallBuilder.h"
#include "skin/AnsiText.h"
#include "skin/IniSyntax.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace StripText {

namespace {

const QByteArrayView Skin = SkinKeys::SkinSection;
const QString RecipeName = u"the walls' recipe"_s;

// The line of `key` that counts, as read; nothing when the key is absent.
std::optional<std::pair<int, IniSyntax::Line>> keyOf(const SkinOutline &outline, QByteArrayView key)
{
    const int number = outline.keyLine(Skin, key);
    if (number == 0)
        return std::nullopt;
    return std::pair{number, outline.line(number)};
}

// The tile that a value names, when it is one of a strip of `tileCount` tiles.
std::optional<int> tileOf(QByteArrayView value, int tileCount)
{
    const auto tile = IniSyntax::toInteger(value);
    return tile && *tile >= 0 && *tile < tileCount ? tile : std::nullopt;
}

// Each character of the text holds one byte of the file, so the value's place in the bytes
// is its place in the line.
void setValue(QStringList &lines, int number, const IniSyntax::Line &line, const QString &value)
{
    lines[number - 1].replace(line.valueStart, line.value.size(), value);
}

std::optional<WallBuilder::Sources> recipeOf(const SkinOutline &outline, int tileCount)
{
    const int number = WallBuilder::recipeLineNumber(outline);
    const auto sources = number ? WallBuilder::readRecipe(outline.lineText(number)) : std::nullopt;
    if (!sources)
        return std::nullopt;
    for (const int tile : *sources) {
        if (tile >= tileCount)
            return std::nullopt;
    }
    return sources;
}

QString transparentOf(QByteArrayView value, const QList<int> &origin, int tileCount)
{
    const QByteArray flags = value.first(qMin(value.size(), qsizetype(tileCount)))
                                 .toByteArray()
                                 .leftJustified(tileCount, '0');
    QByteArray result;
    for (const int tile : origin)
        result += tile >= 0 ? flags[tile] : '0';
    // What stands beyond the strip's tiles stays behind them.
    return AnsiText::toText(result +
                            value.sliced(qMin(value.size(), qsizetype(tileCount))).toByteArray());
}

} // namespace

QStringList write(QStringList lines, const QList<int> &origin, int tileCount, int oldSide,
                  int newSide)
{
    const SkinOutline outline(SkinText::toFileLinesLossy(lines));
    auto newIndex = [&](int tile) {
        return int(origin.indexOf(tile));
    };
    for (const SkinKeys::Key &key : SkinKeys::all()) {
        const auto line = keyOf(outline, key.name);
        if (!line || !IniSyntax::sameName(key.section, Skin))
            continue;
        const auto &[number, read] = *line;
        if (key.value == SkinKeys::Value::Tile) {
            const auto tile = tileOf(read.value, tileCount);
            if (tile && newIndex(*tile) >= 0 && newIndex(*tile) != *tile)
                setValue(lines, number, read, QString::number(newIndex(*tile)));
        } else if (key.value == SkinKeys::Value::Offset && oldSide != newSide) {
            const auto offset = IniSyntax::toInteger(read.value);
            if (offset && oldSide > 0)
                setValue(lines, number, read, QString::number(qint64{*offset} * newSide / oldSide));
        }
    }
    bool rearranged = origin.size() != tileCount;
    for (qsizetype i = 0; i < origin.size(); ++i)
        rearranged = rearranged || origin[i] != i;
    if (const auto line = keyOf(outline, "Transparent");
        rearranged && line && !line->second.value.isEmpty()) {
        const QString value = transparentOf(line->second.value, origin, tileCount);
        if (value != AnsiText::toText(line->second.value))
            setValue(lines, line->first, line->second, value);
    }
    if (auto sources = recipeOf(outline, tileCount)) {
        const WallBuilder::Sources before = *sources;
        for (int &tile : *sources)
            tile = newIndex(tile);
        if (*sources != before && !std::ranges::count(*sources, -1))
            lines[WallBuilder::recipeLineNumber(outline) - 1] =
                QString::fromLatin1(WallBuilder::recipeLine(*sources));
    }
    return lines;
}

QStringList namesOf(const QStringList &lines, int tile, int tileCount)
{
    const SkinOutline outline(SkinText::toFileLinesLossy(lines));
    QStringList names;
    for (const SkinKeys::Key &key : SkinKeys::all()) {
        if (key.value != SkinKeys::Value::Tile)
            continue;
        if (const auto line = keyOf(outline, key.name);
            line && tileOf(line->second.value, tileCount) == tile)
            names.append(QString::fromLatin1(key.name));
    }
    if (const auto sources = recipeOf(outline, tileCount);
        sources && std::ranges::count(*sources, tile))
        names.append(RecipeName);
    return names;
}

} // namespace StripText
