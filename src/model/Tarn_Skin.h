#pragma once

#include "model/SkinFinding.h"
#include "skin/Bitmap.h"
#include "skin/IniText.h"
#include "skin/SkinLayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class QPainter;

// One skin in memory. The constructor loads and checks it in one pass: the tile strip and
// the background, embedded or external, every tile role resolved to an index of the strip,
// the strip cut into tiles, the title and the copyright line. A bad skin never makes it
// fail: each problem becomes a line of GetMessages(), in the order found. Only image data
// that is no valid bitmap throws (BitmapError), and a skin file or an image file that is
// there but can't be read (FileReadError): no permission, no regular file (a FIFO, a
// device), larger than MaxFileSize.
//
// Tile indices that the skin doesn't set, or sets to no tile, are NoTile; every lookup of
// a tile gives null for an index outside the tiles built, whatever the skin holds.
class Tarn_Skin
{
public:
    static constexpr int MaxTiles = 60;
    static constexpr int BlendedCount = 6;
    static constexpr int NoTile = -1;
    static constexpr int TileKeyRequired = -100;
    static constexpr int TileKeyOptional = -200;
    static constexpr int MaxBlendWeight = 16;

    enum Direction
    {
        Up,
        Right,
        Down,
        Left,
        NoDirection,
        DirectionCount
    };

    // Loads the skin file at `fileName`; external images are found beside it.
    Tarn_Skin(const QString &fileName, int blendWeight);

    // What the images of a skin loaded from bytes keep of their blocks.
    enum class ImageFiles
    {
        Kept,   // their BMP files, for a byte-exact save
        Dropped // nothing: the strip is decoded over the bytes' own buffer
    };

    // What a load does with image data that is no valid bitmap, or an image file that can't
    // be read.
    enum class BrokenImages
    {
        Thrown,  // throws, as any load that checks a skin
        Reported // loads on without the image; imageProblem() says why
    };

    // Whether a load cuts the strip into tiles, or leaves that to BuildTiles(): a tool that
    // only reports on a skin has no use for tile images, which cost more than the rest of a
    // small skin's load.
    enum class TileImages
    {
        Built,  // the tiles and the blended tiles, as the constructors' comment says
        Unbuilt // none; every tile lookup gives null until BuildTiles()
    };

    // Loads a skin from the bytes of a skin file, finding its external images in
    // `imageFolder`. `fileName` only names the skin in messages. With ImageFiles::Dropped
    // and bytes that no one else holds (moved in), the strip's pixels take over the bytes'
    // buffer and the load's peak memory is about the file's size: the checker loads so.
    Tarn_Skin(QByteArray skinFile, const QString &imageFolder, const QString &fileName,
              int blendWeight, ImageFiles images = ImageFiles::Kept,
              BrokenImages broken = BrokenImages::Thrown, TileImages tiles = TileImages::Built);

    // The picture of the image file at `path` that a key names, as LoadImageFile reads it:
    // nothing when no file is there; throws as it does.
    using ImageFileReader = std::function<std::optional<Bitmap>(const QString &path)>;

    // Loads a skin from its text lines and the bitmaps of its embedded images (null where
    // there is none): what a skin file of them would load as, without composing one. The
    // image files that its keys name are read by `readFile`; from disk when it is empty.
    Tarn_Skin(const QList<QByteArray> &textLines, const Bitmap *strip, const Bitmap *background,
              const QString &imageFolder, const QString &fileName, int blendWeight,
              ImageFileReader readFile = {});

    Tarn_Skin(const Tarn_Skin &) = delete;
    Tarn_Skin &operator=(const Tarn_Skin &) = delete;

    // The findings of the load; empty when the skin passed every check.
    const QStringList &GetMessages() const { return Messages; }
    // The key each message is about, in step with GetMessages(): the key it names, or
    // "Image_File" for one on the tile strip; empty for none.
    const QList<QByteArray> &messageKeys() const { return MessageKeys; }
    // What each message is about, in step with GetMessages().
    const QList<SkinFinding::Kind> &messageKinds() const { return MessageKinds; }

    // The tile strip (kind 0) or the background (kind 1), or null.
    const Bitmap *GetImage(int kind) const;

    // Why the image of `kind` could not be read (BrokenImages::Reported): the error that
    // would have been thrown; empty when it was read or is absent.
    const QString &imageProblem(int kind) const { return ImageProblems.at(std::size_t(kind)); }

    // The value of `key` in section SKIN as the load read it; empty when absent, and when no
    // text was read.
    QByteArray skinValue(QByteArrayView key) const;

    // The value of "Image_File" (kind 0) or "Background_File" (kind 1) as the file holds
    // it; empty when absent, and for a file that doesn't exist.
    QString GetImageFileName(int kind) const;

    // Cuts the strip into tiles of `tileSize` pixels, each with its transparency. With
    // `includeBlended`, and room for them behind the strip's tiles, the blended tiles
    // follow scaled to the same size.
    void BuildTiles(int tileSize, bool includeBlended);

    // Builds the six blended tiles with `weight` sixteenths of the floor or goal mixed in;
    // a weight of 0 builds none. Weights are clamped to 0 to 16.
    void BuildBlendedTiles(int weight);

    // `front` with `weight` sixteenths of `back` mixed into every pixel that isn't the
    // front's transparent colour.
    static Bitmap BlendTile(const Bitmap &front, const Bitmap &back, int weight);

    // The man's tile for a pose; a pose without a tile falls back to the direction found
    // last, and a found one becomes the last direction.
    const Bitmap *GetManTile(int onGoal, int direction, int pushing);

    // Draws the standing man at (x, y), over the floor or goal when his tile is
    // transparent.
    void DrawMan(QPainter &canvas, int x, int y, int onGoal, int direction);

    const Bitmap *GetCellTile(int onGoal) const;
    const Bitmap *GetPackTile(int onGoal) const;

    // What the load found, for tools that report on a skin. The bitmap lookups above and
    // tile(), blendedTile() and tileTransparent() give null (false) for an argument out of
    // range; the ...TileIndex accessors give NoTile. None masks or clamps an argument.
    int tileCount() const { return TileCount; }
    int imageTileSize() const { return ImageTileSize; }
    int tileSize() const { return TileSize; }
    int builtTileCount() const;
    const Bitmap *tile(int index) const;
    const Bitmap *blendedTile(int index) const;
    bool tileTransparent(int index) const;
    int cellTileIndex(int onGoal) const;
    int packTileIndex(int onGoal) const;
    int outsideTileIndex() const { return OutsideTile; }
    // The tile the skin sets for the pose, without GetManTile's fallback.
    int manPoseTileIndex(int onGoal, int direction, int pushing) const;
    // The key that gave the pose its tile ("Man_Up", or "Man" for a Man_Up it lacks);
    // empty for a pose without one.
    QByteArray manPoseKey(int onGoal, int direction, int pushing) const;
    // Whether the tile key's value was outside the strip, which the load took as tile 0.
    bool keyOutOfRange(QByteArrayView key) const { return OutOfRange.contains(key); }
    int wallTileIndex(int shape) const;
    int wallTopTileIndex() const { return WallTopTile; }
    int wallTopX() const { return WallTopX; }
    int wallTopY() const { return WallTopY; }
    int scaledWallTopX() const { return ScaledWallTopX; }
    int scaledWallTopY() const { return ScaledWallTopY; }
    int lastDirection() const { return LastDirection; }
    const QString &title() const { return Title; }
    const QString &copyright() const { return Copyright; }
    // Where the text part and the blocks lie in the skin file it was loaded from, found by
    // the load's own index; an empty file's for a skin not loaded from a file's bytes.
    const SkinLayout &layout() const { return Layout; }

private:
    // The embedded image of kind 0 (strip) or 1 (background), if the skin holds one.
    using EmbeddedImage = std::function<std::optional<Bitmap>(int kind)>;

    void ResetTileIndices();
    void LoadFile(QByteArray skinFile, const QString &imageFolder, ImageFiles images);
    std::optional<Bitmap> ReadImageOrProblem(const QString &imageFolder, int kind,
                                             const EmbeddedImage &embedded);
    void Load(IniText ini, const QString &imageFolder, const EmbeddedImage &embedded);
    std::optional<Bitmap> ReadImage(const QString &imageFolder, int kind,
                                    const EmbeddedImage &embedded) const;
    void ReadTransparency();
    void ReadTileRoles();
    void ReadManTiles();
    void CheckManTiles();
    void ReadWalls();
    void ReadDescription();
    bool ReadTileKey(const QByteArray &key, int &field, int defaultValue);
    using Kind = SkinFinding::Kind;
    void AddMessage(Kind kind, const QString &message, QByteArrayView key = {});

    int manTileIndex(int onGoal, int direction, int pushing);

    using ManTiles = std::array<std::array<std::array<int, 2>, DirectionCount>, 2>;

    std::optional<IniText> Ini;
    SkinLayout Layout;
    ImageFileReader ReadFile;
    QString FileName;
    std::optional<Bitmap> Image;
    std::array<std::optional<Bitmap>, MaxTiles> Tiles;
    std::array<std::optional<Bitmap>, BlendedCount> BlendedTiles;
    std::optional<Bitmap> Background;
    std::array<bool, MaxTiles> TileTransparent{};
    int TileSize = 0;
    int ImageTileSize = 0;
    int TileCount = 0;
    std::array<int, 2> CellTile{NoTile, NoTile};
    std::array<int, 2> PackTile{NoTile, NoTile};
    ManTiles ManTile;
    std::array<std::array<std::array<QByteArray, 2>, DirectionCount>, 2> ManKey;
    std::array<int, 16> WallTile;
    int WallTopTile = NoTile;
    int WallTopX = 0;
    int WallTopY = 0;
    int ScaledWallTopX = 0;
    int ScaledWallTopY = 0;
    int OutsideTile = NoTile;
    int BlendWeight;
    BrokenImages Broken = BrokenImages::Thrown;
    TileImages LoadTiles = TileImages::Built;
    std::array<QString, 2> ImageProblems;
    qint8 LastDirection = Right;
    QString Title;
    QString Copyright;
    QStringList Messages;
    QByteArrayList OutOfRange; // the tile keys that gave no tile of the strip
    QList<QByteArray> MessageKeys;
    QList<SkinFinding::Kind> MessageKinds;
};
