#include "viewers/StripLayout.h"

#include <algorithm>

namespace {

constexpr int LabelLeft = 2;
constexpr int LabelGap = 2; // between the label and the first checkbox

} // namespace

QRect StripLayout::paintBoxIn(int clientWidth) const
{
    return QRect(
        paintBox.topLeft(),
        QSize(std::max(paintBox.width(), clientWidth - paintBox.left()), paintBox.height()));
}

StripLayout StripLayout::forTiles(int tileCount, int labelWidth)
{
    tileCount = std::max(tileCount, 1);
    const int tileSize = std::max(600 / tileCount, 25);
    const int stripWidth = tileCount * tileSize;
    // Box 0 stands at left - 5 + tileSize / 2.
    const int left = std::max(55, LabelLeft + labelWidth + LabelGap + 5 - tileSize / 2);
    const QSize client(left + stripWidth + 1, tileSize + 50);
    return {tileCount,
            tileSize,
            stripWidth,
            client,
            QRect(left, 0, stripWidth + 1, tileSize + 20),
            tileSize + 27,
            tileSize + 25};
}
