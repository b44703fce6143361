#include "model/Tarn_Skin.h"

#include "skin/AnsiText.h"
#include "skin/BitmapError.h"
#include "skin/FileBytes.h"
#include "skin/FileReadError.h"
#include "skin/ImagePath.h"
#include "skin/ImageReaders.h"
#include "skin/SkinFormat.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr char Skin[] = "SKIN";
constexpr char Description[] = "DESCRIPTION";
constexpr const char *DirectionNames[] = {"Up", "Right", "Down", "Left"};
// What messages on the tile strip are about.
constexpr char ImageKey[] = "Image_File";

int clampedWeight(int weight)
{
    return std::clamp(weight, 0, Tarn_Skin::MaxBlendWeight);
}

// The square of `strip` at column `x`. For 32-bit strips it shares the strip's pixels,
// copy-on-write like any QImage copy, which spares a long strip sixty allocations; other
// depths, whose squares need not start on a byte, are copied.
QImage square(const QImage &strip, int x, int side)
{
    if (strip.depth() != 32)
        return strip.copy(x, 0, side, side);
    auto *owner = new QImage(strip);
    return QImage(
        owner->constScanLine(0) + qsizetype{x} * 4, side, side, owner->bytesPerLine(),
        owner->format(), [](void *image) { delete static_cast<QImage *>(image); }, owner);
}

} // namespace

Tarn_Skin::Tarn_Skin(const QString &fileName, int blendWeight)
    : FileName(fileName), BlendWeight(clampedWeight(blendWeight))
{
    ResetTileIndices();
    // A folder is no skin file, as the platform's test for a file has it; whatever else is
    // there, the reading says what is wrong with it.
    if (!PathExists(fileName) || IsFolder(fileName)) {
        AddMessage(Kind::SkinMissing, FileName + " doesn't exist"_L1);
        return;
    }
    LoadFile(ReadFileBytes(fileName), QFileInfo(fileName).path(), ImageFiles::Kept);
}

Tarn_Skin::Tarn_Skin(QByteArray skinFile, const QString &imageFolder, const QString &fileName,
                     int blendWeight, ImageFiles images, BrokenImages broken, TileImages tiles)
    : FileName(fileName), BlendWeight(clampedWeight(blendWeight)), Broken(broken), LoadTiles(tiles)
{
    ResetTileIndices();
    LoadFile(std::move(skinFile), imageFolder, images);
}

Tarn_Skin::Tarn_Skin(const QList<QByteArray> &textLines, const Bitmap *strip,
                     const Bitmap *background, const QString &imageFolder, const QString &fileName,
                     int blendWeight, ImageFileReader readFile)
    : ReadFile(std::move(readFile)), FileName(fileName), BlendWeight(clampedWeight(blendWeight))
{
    ResetTileIndices();
    Load(IniText(textLines), imageFolder, [strip, background](int kind) -> std::optional<Bitmap> {
        const Bitmap *image = kind == 0 ? strip : background;
        return image ? std::optional(*image) : std::nullopt;
    });
}

void Tarn_Skin::ResetTileIndices()
{
    for (auto &onGoal : ManTile) {
        for (auto &poses : onGoal)
            poses.fill(NoTile);
    }
    WallTile.fill(NoTile);
}

void Tarn_Skin::LoadFile(QByteArray skinFile, const QString &imageFolder, ImageFiles images)
{
    IniText ini = IniText::fromBytes(skinFile);
    Layout = SkinLayout(ini);
    if (images == ImageFiles::Kept) {
        Load(std::move(ini), imageFolder, [this](int kind) -> std::optional<Bitmap> {
            const char *marker = kind == 0 ? SkinFormat::ImageMarker : SkinFormat::BackgroundMarker;
            const auto bytes = ReadImbeddedBytes(Ini->text(), Layout.block(marker));
            if (!bytes)
                return std::nullopt;
            return Bitmap::fromBmp(*bytes, SkinFormat::blockName(marker));
        });
        return;
    }
    // The background's bytes first, as the strip's decoding overwrites the file; then
    // the index lets go of the file, so that only `skinFile` holds it.
    const auto strip = Layout.block(SkinFormat::ImageMarker);
    auto background = ReadImbeddedBytes(ini.text(), Layout.block(SkinFormat::BackgroundMarker));
    ini.dropSkippedLines();
    Load(std::move(ini), imageFolder, [&](int kind) -> std::optional<Bitmap> {
        if (kind == 0 && strip)
            return ReadImbeddedImageInPlace(std::move(skinFile), *strip, SkinFormat::ImageMarker);
        if (kind == 1 && background)
            return Bitmap::fromBmpInBuffer(std::move(*background), 0, background->size(),
                                           SkinFormat::blockName(SkinFormat::BackgroundMarker));
        return std::nullopt;
    });
}

void Tarn_Skin::Load(IniText ini, const QString &imageFolder, const EmbeddedImage &embedded)
{
    Ini = std::move(ini);
    Image = ReadImageOrProblem(imageFolder, 0, embedded);
    if (!Image) {
        AddMessage(Kind::NoImage, u"No imbedded or external image"_s, ImageKey);
        return;
    }
    Background = ReadImageOrProblem(imageFolder, 1, embedded);

    if (Image->bitsPerPixel() != 24 && Image->bitsPerPixel() != 32)
        AddMessage(Kind::ColorDepth, u"Color depth is less than 24 bit"_s, ImageKey);
    ImageTileSize = Image->height();
    TileCount = Image->width() / Image->height();
    if (Image->width() % Image->height() != 0)
        AddMessage(Kind::ImageWidth, u"Image width is not a multiple of image height"_s, ImageKey);
    if (TileCount > MaxTiles)
        AddMessage(Kind::TooManyTiles, u"Image has more than %1 tiles"_s.arg(MaxTiles), ImageKey);

    ReadTransparency();
    ReadTileRoles();
    ReadManTiles();
    CheckManTiles();
    ReadWalls();
    if (LoadTiles == TileImages::Built) {
        BuildTiles(ImageTileSize, false);
        BuildBlendedTiles(BlendWeight);
    }
    ReadDescription();
}

// The external file that the image's key names, or the embedded image when the key is
// absent or empty.
std::optional<Bitmap> Tarn_Skin::ReadImage(const QString &imageFolder, int kind,
                                           const EmbeddedImage &embedded) const
{
    const QByteArray value = Ini->ReadString(Skin, kind == 0 ? ImageKey : "Background_File", {});
    if (value.isEmpty())
        return embedded(kind);
    const QString path = ResolveImagePath(imageFolder, AnsiText::toText(value));
    return ReadFile ? ReadFile(path) : LoadImageFile(path);
}

std::optional<Bitmap> Tarn_Skin::ReadImageOrProblem(const QString &imageFolder, int kind,
                                                    const EmbeddedImage &embedded)
{
    auto problem = [&](const std::exception &e) {
        if (Broken == BrokenImages::Thrown)
            throw;
        ImageProblems.at(std::size_t(kind)) = QString::fromLocal8Bit(e.what());
        return std::optional<Bitmap>();
    };
    try {
        return ReadImage(imageFolder, kind, embedded);
    } catch (const BitmapError &e) {
        return problem(e);
    } catch (const FileReadError &e) {
        return problem(e);
    }
}

void Tarn_Skin::ReadTransparency()
{
    const QByteArray value = Ini->ReadString(Skin, "Transparent", {});
    if (!value.isEmpty() && value.size() != TileCount)
        AddMessage(Kind::TransparentCount, u"Transparent string does not match number of images"_s,
                   "Transparent");
    TileTransparent.fill(false);
    const auto flags = std::min<qsizetype>(value.size(), MaxTiles);
    for (qsizetype i = 0; i < flags; ++i)
        TileTransparent[static_cast<std::size_t>(i)] = value[i] == '1';
}

void Tarn_Skin::ReadTileRoles()
{
    ReadTileKey("Floor", CellTile[0], TileKeyRequired);
    ReadTileKey("Goal", CellTile[1], TileKeyRequired);
    ReadTileKey("Outside", OutsideTile, CellTile[0]);
    ReadTileKey("Pack", PackTile[0], TileKeyRequired);
    ReadTileKey("Pack_Goal", PackTile[1], TileKeyRequired);
}

void Tarn_Skin::ReadManTiles()
{
    // Each pose keeps the key that gave it its tile, also when it took another pose's.
    auto read = [this](const QByteArray &key, int onGoal, int d, int pushing, int defaultValue,
                       const QByteArray &defaultKey) {
        const auto g = static_cast<std::size_t>(onGoal);
        const auto at = static_cast<std::size_t>(d);
        const auto p = static_cast<std::size_t>(pushing);
        const bool found = ReadTileKey(key, ManTile[g][at][p], defaultValue);
        if (found)
            ManKey[g][at][p] = key;
        else if (defaultValue != TileKeyOptional)
            ManKey[g][at][p] = defaultKey;
        return found;
    };
    const auto &floor = ManTile[0];
    const auto &floorKeys = ManKey[0];
    read("Man", 0, NoDirection, 0, NoTile, {});
    for (int d = Up; d < NoDirection; ++d)
        read("Man_"_ba + DirectionNames[d], 0, d, 0, floor[NoDirection][0],
             floorKeys[NoDirection][0]);
    for (int d = Up; d < NoDirection; ++d)
        read("Push_"_ba + DirectionNames[d], 0, d, 1, floor[d][0], floorKeys[d][0]);

    ManTile[1] = ManTile[0];
    ManKey[1] = ManKey[0];
    if (read("Man_Goal", 1, NoDirection, 0, floor[NoDirection][0], floorKeys[NoDirection][0])) {
        for (auto &poses : ManTile[1])
            poses.fill(ManTile[1][NoDirection][0]);
        for (auto &keys : ManKey[1])
            keys.fill("Man_Goal");
    }
    for (int d = Up; d < NoDirection; ++d) {
        const QByteArray key = "Man_"_ba + DirectionNames[d] + "_Goal";
        if (read(key, 1, d, 0, TileKeyOptional, {})) {
            ManTile[1][std::size_t(d)][1] = ManTile[1][std::size_t(d)][0];
            ManKey[1][std::size_t(d)][1] = key;
        }
    }
    for (int d = Up; d < NoDirection; ++d)
        read("Push_"_ba + DirectionNames[d] + "_Goal", 1, d, 1, TileKeyOptional, {});
}

void Tarn_Skin::CheckManTiles()
{
    for (const auto &onGoal : ManTile) {
        for (int d = Up; d < NoDirection; ++d) {
            for (const int index : onGoal[d]) {
                if (index < 0 || index >= TileCount) {
                    AddMessage(Kind::NoMan, u"There are no valid Man image(s)"_s, "Man");
                    return;
                }
            }
        }
    }
}

void Tarn_Skin::ReadWalls()
{
    int wall = 0;
    if (ReadTileKey("Wall", wall, 0)) {
        WallTile.fill(wall);
    } else {
        for (int shape = 0; shape < 16; ++shape) {
            const QByteArray key = "Wall_"_ba + QByteArray::number(shape, 16).toUpper();
            ReadTileKey(key, WallTile[static_cast<std::size_t>(shape)], TileKeyRequired);
        }
    }
    ReadTileKey("Wall_Top", WallTopTile, NoTile);
    WallTopX = Ini->ReadInteger(Skin, "Wall_Top_X", 0);
    WallTopY = Ini->ReadInteger(Skin, "Wall_Top_Y", 0);
}

void Tarn_Skin::ReadDescription()
{
    Title = AnsiText::toText(Ini->ReadString(Description, "Title", {}));
    if (Title.isEmpty())
        AddMessage(Kind::MissingKey, u"Title is missing"_s, "Title");
    Copyright = AnsiText::toText(Ini->ReadString(Description, "Copyright", {}));
    if (Copyright.isEmpty())
        AddMessage(Kind::MissingKey, u"Copyright is missing"_s, "Copyright");
}

bool Tarn_Skin::ReadTileKey(const QByteArray &key, int &field, int defaultValue)
{
    if (Ini->ValueExists(Skin, key)) {
        field = Ini->ReadInteger(Skin, key, defaultValue);
        if (field < 0 || field >= TileCount) {
            AddMessage(Kind::OutOfRange,
                       "Value of "_L1 + QString::fromLatin1(key) + " is out of range"_L1, key);
            OutOfRange.append(key);
            field = 0;
        }
        return true;
    }
    if (defaultValue == TileKeyRequired)
        AddMessage(Kind::MissingKey, QString::fromLatin1(key) + " is missing"_L1, key);
    else if (defaultValue != TileKeyOptional)
        field = defaultValue;
    return false;
}

void Tarn_Skin::AddMessage(Kind kind, const QString &message, QByteArrayView key)
{
    Messages.append(message);
    MessageKeys.append(key.toByteArray());
    MessageKinds.append(kind);
}

const Bitmap *Tarn_Skin::GetImage(int kind) const
{
    const auto &image = kind == 0 ? Image : Background;
    return image ? &*image : nullptr;
}

QByteArray Tarn_Skin::skinValue(QByteArrayView key) const
{
    return Ini ? Ini->ReadString(Skin, key, {}) : QByteArray();
}

QString Tarn_Skin::GetImageFileName(int kind) const
{
    if (!Ini)
        return {};
    return AnsiText::toText(
        Ini->ReadString(Skin, kind == 0 ? "Image_File" : "Background_File", {}));
}

void Tarn_Skin::BuildTiles(int tileSize, bool includeBlended)
{
    TileSize = std::max(tileSize, 1);
    const int side = ImageTileSize;
    ScaledWallTopX = side ? static_cast<int>(qint64{WallTopX} * TileSize / side) : 0;
    ScaledWallTopY = side ? static_cast<int>(qint64{WallTopY} * TileSize / side) : 0;

    const int stripTiles = std::min(TileCount, MaxTiles);
    // The blended tiles come behind the strip's only when all six are built and there is
    // room for them.
    const bool blended = includeBlended && TileCount + BlendedCount <= MaxTiles &&
                         std::all_of(BlendedTiles.begin(), BlendedTiles.end(),
                                     [](const auto &tile) { return tile.has_value(); });
    const int count = stripTiles + (blended ? BlendedCount : 0);
    auto fitted = [this](const QImage &square) {
        return square.width() == TileSize ? square
                                          : square.scaled(TileSize, TileSize, Qt::IgnoreAspectRatio,
                                                          Qt::FastTransformation);
    };
    for (int i = 0; i < MaxTiles; ++i) {
        auto &slot = Tiles[static_cast<std::size_t>(i)];
        if (i >= count) {
            slot.reset();
            continue;
        }
        const bool fromStrip = i < stripTiles;
        const Bitmap *blend = fromStrip ? nullptr : &*BlendedTiles[std::size_t(i - stripTiles)];
        Bitmap tile(fitted(fromStrip ? square(Image->image(), i * side, side) : blend->image()));
        tile.setTransparent(fromStrip ? TileTransparent[std::size_t(i)] : blend->transparent());
        tile.setTransparentColor(tile.image().pixel(0, TileSize - 1));
        slot = std::move(tile);
    }
}

void Tarn_Skin::BuildBlendedTiles(int weight)
{
    for (auto &tile : BlendedTiles)
        tile.reset();
    weight = clampedWeight(weight);
    if (weight == 0)
        return;
    const Bitmap *floor = GetCellTile(0);
    const Bitmap *goal = GetCellTile(1);
    const Bitmap *pack = GetPackTile(0);
    const Bitmap *packOnGoal = GetPackTile(1);
    const Bitmap *man = GetManTile(0, NoDirection, 0);
    const Bitmap *manOnGoal = GetManTile(1, NoDirection, 0);
    auto blend = [&](int k, const Bitmap *front, const Bitmap *back) {
        if (front && back)
            BlendedTiles[static_cast<std::size_t>(k)] = BlendTile(*front, *back, weight);
    };
    blend(0, man, floor);
    blend(1, manOnGoal, goal);
    blend(2, pack, floor);
    blend(3, packOnGoal, goal);
    if (!floor)
        return;
    // The pack over the floor with the man drawn on it, then with the man on a goal too.
    QImage scratch = floor->image().convertToFormat(QImage::Format_RGB32);
    auto withMan = [&](int onGoal) {
        QPainter painter(&scratch);
        DrawMan(painter, 0, 0, onGoal, NoDirection);
        painter.end();
        return Bitmap(scratch.copy());
    };
    const Bitmap manOnFloor = withMan(0);
    blend(4, pack, &manOnFloor);
    const Bitmap manOnBoth = withMan(1);
    blend(5, packOnGoal, &manOnBoth);
}

Bitmap Tarn_Skin::BlendTile(const Bitmap &front, const Bitmap &back, int weight)
{
    weight = clampedWeight(weight);
    QImage result = front.image().convertToFormat(QImage::Format_RGB32);
    const QImage &behind = back.image();
    const QRgb key = front.transparentColor() & RGB_MASK;
    auto mix = [weight](int f, int b) {
        return (f * (16 - weight) + b * weight) >> 4;
    };
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb f = result.pixel(x, y);
            if ((f & RGB_MASK) == key || !behind.valid(x, y))
                continue;
            const QRgb b = behind.pixel(x, y);
            result.setPixel(
                x, y,
                qRgb(mix(qRed(f), qRed(b)), mix(qGreen(f), qGreen(b)), mix(qBlue(f), qBlue(b))));
        }
    }
    Bitmap blended(result);
    blended.setTransparent(front.transparent());
    blended.setTransparentColor(front.transparentColor());
    return blended;
}

namespace {

// The one range rule of every lookup: an argument outside [0, end) finds no tile.
constexpr bool inRange(int value, int end)
{
    return value >= 0 && value < end;
}

template <typename T, std::size_t N> const T *slotAt(const std::array<T, N> &items, int index)
{
    return inRange(index, static_cast<int>(N)) ? &items[static_cast<std::size_t>(index)] : nullptr;
}

template <std::size_t N> int indexAt(const std::array<int, N> &indices, int at)
{
    const int *index = slotAt(indices, at);
    return index ? *index : Tarn_Skin::NoTile;
}

template <std::size_t N>
const Bitmap *bitmapAt(const std::array<std::optional<Bitmap>, N> &tiles, int index)
{
    const auto *slot = slotAt(tiles, index);
    return slot && *slot ? &**slot : nullptr;
}

} // namespace

int Tarn_Skin::manTileIndex(int onGoal, int direction, int pushing)
{
    if (!inRange(onGoal, 2) || !inRange(direction, DirectionCount) || !inRange(pushing, 2))
        return NoTile;
    const int index = manPoseTileIndex(onGoal, direction, pushing);
    if (index == NoTile)
        return manPoseTileIndex(onGoal, LastDirection, pushing);
    LastDirection = static_cast<qint8>(direction);
    return index;
}

const Bitmap *Tarn_Skin::GetManTile(int onGoal, int direction, int pushing)
{
    return tile(manTileIndex(onGoal, direction, pushing));
}

void Tarn_Skin::DrawMan(QPainter &canvas, int x, int y, int onGoal, int direction)
{
    const int index = manTileIndex(onGoal, direction, 0);
    const Bitmap *man = tile(index);
    if (!man)
        return;
    const Bitmap *cell = GetCellTile(onGoal);
    if (tileTransparent(index) && cell)
        cell->draw(canvas, QPoint(x, y));
    man->draw(canvas, QPoint(x, y));
}

const Bitmap *Tarn_Skin::GetCellTile(int onGoal) const
{
    return tile(cellTileIndex(onGoal));
}

const Bitmap *Tarn_Skin::GetPackTile(int onGoal) const
{
    return tile(packTileIndex(onGoal));
}

const Bitmap *Tarn_Skin::tile(int index) const
{
    return bitmapAt(Tiles, index);
}

int Tarn_Skin::builtTileCount() const
{
    return static_cast<int>(
        std::count_if(Tiles.begin(), Tiles.end(), [](const auto &t) { return t.has_value(); }));
}

const Bitmap *Tarn_Skin::blendedTile(int index) const
{
    return bitmapAt(BlendedTiles, index);
}

bool Tarn_Skin::tileTransparent(int index) const
{
    const bool *transparent = slotAt(TileTransparent, index);
    return transparent && *transparent;
}

int Tarn_Skin::cellTileIndex(int onGoal) const
{
    return indexAt(CellTile, onGoal);
}

int Tarn_Skin::packTileIndex(int onGoal) const
{
    return indexAt(PackTile, onGoal);
}

int Tarn_Skin::manPoseTileIndex(int onGoal, int direction, int pushing) const
{
    const auto *side = slotAt(ManTile, onGoal);
    const auto *poses = side ? slotAt(*side, direction) : nullptr;
    return poses ? indexAt(*poses, pushing) : NoTile;
}

QByteArray Tarn_Skin::manPoseKey(int onGoal, int direction, int pushing) const
{
    const auto *side = slotAt(ManKey, onGoal);
    const auto *poses = side ? slotAt(*side, direction) : nullptr;
    const QByteArray *key = poses ? slotAt(*poses, pushing) : nullptr;
    return key ? *key : QByteArray();
}

int Tarn_Skin::wallTileIndex(int shape) const
{
    return indexAt(WallTile, shape);
}
