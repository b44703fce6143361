#include "viewers/StripLayout.h"

#include <algorithm>

StripLayout StripLayout::forTiles(int tileCount)
{
    tileCount = std::max(tileCount, 1);
    const int tileSize = std::max(600 / tileCount, 25);
    const int stripWidth = tileCount * tileSize;
    const QSize client(stripWidth + 56, tileSize + 50);
    return {tileCount,
            tileSize,
            stripWidth,
            client,
            QRect(55, 0, client.width() - 55, tileSize + 20),
            tileSize + 27,
            tileSize + 25};
}
