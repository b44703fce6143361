// The skin model on any skin bytes, with the lines of its findings and the lint, then its
// tile operations: findings or BitmapError, never a crash, whatever the keys say. A load
// that drops the images' BMP files finds the same messages and images.
#include "model/SkinFindings.h"
#include "model/SkinLint.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"
#include "skin/BitmapError.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLayout.h"

#include <QPainter>

#include <cstdlib>
#include <memory>

namespace {

bool sameLoad(const Tarn_Skin &a, const Tarn_Skin &b)
{
    for (const int kind : {0, 1}) {
        const Bitmap *x = a.GetImage(kind);
        const Bitmap *y = b.GetImage(kind);
        if ((x == nullptr) != (y == nullptr))
            return false;
        // Qt's images of palettes that the pixels overrun don't even equal themselves.
        if (x && x->image().depth() == 32 && x->image() != y->image())
            return false;
    }
    return a.GetMessages() == b.GetMessages();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int weight = data[0] % 20 - 2;
    const QByteArray file(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1));
    std::unique_ptr<Tarn_Skin> dropped;
    try {
        dropped = std::make_unique<Tarn_Skin>(QByteArray(file), QStringLiteral("/nonexistent"),
                                              QStringLiteral("fuzz.skn"), weight,
                                              Tarn_Skin::ImageFiles::Dropped);
    } catch (const BitmapError &) {
    }
    bool loaded = false;
    try {
        Tarn_Skin skin(file, QStringLiteral("/nonexistent"), QStringLiteral("fuzz.skn"), weight);
        loaded = true;
        if (!dropped || !sameLoad(skin, *dropped))
            std::abort();
        skin.GetMessages();
        const SkinLayout layout(file);
        const SkinOutline outline(layout.textPart(file));
        SkinFindings::report(skin, outline, layout.markerLineNumber(file, SkinFormat::ImageMarker));
        SkinLint::warnings(outline);
        skin.GetImageFileName(0);
        skin.BuildTiles(7, true);
        for (int goal = -1; goal < 3; ++goal) {
            for (int direction = -1; direction <= Tarn_Skin::DirectionCount; ++direction) {
                for (int pushing = -1; pushing < 3; ++pushing) {
                    skin.GetManTile(goal, direction, pushing);
                    skin.manPoseTileIndex(goal, direction, pushing);
                }
            }
            skin.GetCellTile(goal);
            skin.GetPackTile(goal);
            skin.cellTileIndex(goal);
            skin.packTileIndex(goal);
        }
        for (int shape = -1; shape <= 16; ++shape)
            skin.wallTileIndex(shape);
        QImage canvas(16, 16, QImage::Format_RGB32);
        QPainter painter(&canvas);
        skin.DrawMan(painter, 0, 0, 1, Tarn_Skin::NoDirection);
    } catch (const BitmapError &) {
        if (!loaded && dropped)
            std::abort();
    }
    return 0;
}
