#include "document/WallsText.h"

#include "document/SkinText.h"
#include "model/SkinKeys.h"
#include "model/SkinOutline.h"
#include "skin/AnsiText.h"

#include <algorithm>
#include <climits>

namespace WallsText {

namespace {

const QByteArrayView Skin = SkinKeys::SkinSection;

void setKey(QStringList &lines, QByteArrayView key, const QString &value)
{
    if (SkinText::readKey(lines, Skin, key) != value)
        lines = SkinText::writeKey(lines, Skin, key, value);
}

void setRecipe(QStringList &lines, const WallBuilder::Sources &sources)
{
    const SkinOutline outline(SkinText::toFileLinesLossy(lines));
    const QString recipe = QString::fromLatin1(WallBuilder::recipeLine(sources));
    if (const int line = WallBuilder::recipeLineNumber(outline)) {
        if (WallBuilder::readRecipe(outline.lineText(line)) != sources)
            lines[line - 1] = recipe;
        return;
    }
    int first = INT_MAX;
    for (int shape = 0; shape < WallBuilder::ShapeCount; ++shape)
        first = std::min(first, outline.keyLine(Skin, WallBuilder::shapeKey(shape)));
    lines.insert(first - 1, recipe);
}

} // namespace

QStringList write(QStringList lines, const std::array<int, WallBuilder::ShapeCount> &shapeTiles,
                  const QByteArray &transparent, const WallBuilder::Sources &sources)
{
    for (int shape = 0; shape < WallBuilder::ShapeCount; ++shape)
        setKey(lines, WallBuilder::shapeKey(shape), QString::number(shapeTiles[shape]));
    lines = SkinText::writeKey(lines, Skin, "Wall", {});
    setKey(lines, "Transparent", AnsiText::toText(transparent));
    setRecipe(lines, sources);
    return lines;
}

} // namespace WallsText
