#include "SkinFixtures.h"
#include "skin/BitmapError.h"
#include "skin/NativePath.h"
#include "support/RemovedAtEnd.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray indexedStrip(int tiles, int side)
{
    const QImage rgb = Bitmap::fromBmp(makeStripBmp(tiles, side)).image();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    rgb.convertToFormat(QImage::Format_Indexed8).save(&buffer, "BMP");
    return bytes;
}

QStringList messagesOf(const QList<QByteArray> &text, const QByteArray &strip)
{
    return loadSkin(makeSkin(text, strip))->GetMessages();
}

} // namespace

TEST(Load, ReportsEachFindingInItsOrder)
{
    const QByteArray strip = makeStripBmp(4, 16);
    struct Case
    {
        const char *name;
        QList<QByteArray> changes;
        QByteArray strip;
        QStringList messages;
    };
    const Case cases[] = {
        {"valid", {}, strip, {}},
        {"8-bit strip", {}, indexedStrip(10, 8), {u"Color depth is less than 24 bit"_s}},
        {"width not a multiple",
         {"Floor=3"},
         makeBmp(100, 32, [](int, int) { return qRgb(1, 2, 3); }),
         {u"Image width is not a multiple of image height"_s, u"Value of Floor is out of range"_s,
          u"Value of Pack_Goal is out of range"_s}},
        {"more than 60 tiles", {}, makeStripBmp(61, 2), {u"Image has more than 60 tiles"_s}},
        {"transparent too short",
         {"Transparent=101"},
         strip,
         {u"Transparent string does not match number of images"_s}},
        {"required keys missing",
         {"-Floor", "-Goal", "-Pack", "-Pack_Goal"},
         strip,
         {u"Floor is missing"_s, u"Goal is missing"_s, u"Pack is missing"_s,
          u"Pack_Goal is missing"_s}},
        {"wall shape B missing",
         {"-Wall", "Wall_0=0", "Wall_1=0", "Wall_2=0", "Wall_3=0", "Wall_4=0", "Wall_5=0",
          "Wall_6=0", "Wall_7=0", "Wall_8=0", "Wall_9=0", "Wall_A=0", "Wall_C=0", "Wall_D=0",
          "Wall_E=0", "Wall_F=9"},
         strip,
         {u"Wall_B is missing"_s, u"Value of Wall_F is out of range"_s}},
        {"out of range and not numeric",
         {"Goal=-1", "Pack=4", "Pack_Goal=abc", "Wall_Top=99", "Man=x"},
         strip,
         {u"Value of Goal is out of range"_s, u"Value of Pack is out of range"_s,
          u"Value of Pack_Goal is out of range"_s, u"Value of Man is out of range"_s,
          u"Value of Wall_Top is out of range"_s}},
        {"no man at all", {"-Man"}, strip, {u"There are no valid Man image(s)"_s}},
        {"one bad push", {"Push_Left=7"}, strip, {u"Value of Push_Left is out of range"_s}},
        {"description missing",
         {"-DESCRIPTION:Title", "DESCRIPTION:Copyright="},
         strip,
         {u"Title is missing"_s, u"Copyright is missing"_s}},
        {"everything at once",
         {"-Floor", "Transparent=1", "-Man", "-DESCRIPTION:Copyright"},
         indexedStrip(3, 4),
         {u"Color depth is less than 24 bit"_s,
          u"Transparent string does not match number of images"_s, u"Floor is missing"_s,
          u"Value of Pack_Goal is out of range"_s, u"There are no valid Man image(s)"_s,
          u"Copyright is missing"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(messagesOf(skinText(c.changes), c.strip), c.messages) << c.name;
}

TEST(Load, MissingFileIsTheOnlyFinding)
{
    QTemporaryDir dir;
    for (const QString &path : {dir.filePath(u"none.skn"_s), dir.path()}) {
        const Tarn_Skin skin(path, 0);
        EXPECT_EQ(skin.GetMessages(), QStringList{path + u" doesn't exist"_s});
        EXPECT_EQ(skin.GetImage(0), nullptr);
        EXPECT_EQ(skin.GetImage(1), nullptr);
        EXPECT_EQ(skin.GetImageFileName(0), QString());
        EXPECT_EQ(skin.tileCount(), 0);
    }
}

TEST(Load, MissingImageStopsTheLoad)
{
    const auto skin = loadSkin(makeSkin(skinText({"Image_File=missing.bmp", "-Floor", "Man=x"})));
    EXPECT_EQ(skin->GetMessages(), QStringList{u"No imbedded or external image"_s});
    EXPECT_EQ(skin->GetImageFileName(0), u"missing.bmp"_s);
    EXPECT_EQ(skin->title(), QString()) << "the description isn't read either";
    EXPECT_EQ(skin->builtTileCount(), 0);
}

TEST(Load, FindsImagesEmbeddedOrBesideTheSkin)
{
    QTemporaryDir dir;
    const QByteArray strip = makeStripBmp(4, 8);
    const QByteArray background = makeBmp(7, 5, [](int x, int) { return qRgb(x, x, x); });
    writeFile(dir.filePath(u"Img/Strip.bmp"_s), strip);
    writeFile(dir.filePath(u"back.bmp"_s), background);

    const auto external =
        loadSkin(makeSkin(skinText({"Image_File=img\\strip.BMP", "Background_File= back.bmp "})),
                 dir.path());
    EXPECT_EQ(external->GetMessages(), QStringList());
    EXPECT_EQ(external->GetImage(0)->toBmp(), strip);
    EXPECT_EQ(external->GetImage(1)->toBmp(), background);
    EXPECT_EQ(external->GetImageFileName(0), u"img\\strip.BMP"_s);
    EXPECT_EQ(external->GetImageFileName(1), u"back.bmp"_s);

    for (const QByteArray &change : {QByteArray("-Image_File"), QByteArray("Image_File=")}) {
        const auto embedded = loadSkin(makeSkin(skinText({change}), strip, background));
        EXPECT_EQ(embedded->GetMessages(), QStringList()) << change.constData();
        EXPECT_EQ(embedded->GetImage(0)->toBmp(), strip);
        EXPECT_EQ(embedded->GetImage(1)->toBmp(), background);
        EXPECT_EQ(embedded->GetImageFileName(0), QString());
    }
    EXPECT_EQ(loadSkin(makeSkin(skinText({}), strip))->GetImage(1), nullptr)
        << "a missing background is no finding";
}

// The background's name keeps the code page's byte of the key, as a skin unpacked from a
// Windows archive has it.
TEST(Load, FindsImagesInAFolderAndByANameThatAreNoUtf8)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QByteArray strip = makeStripBmp(4, 8);
    const QByteArray background = makeBmp(7, 5, [](int x, int) { return qRgb(x, x, x); });
    const QByteArray skin =
        makeSkin(skinText({"Image_File=Strip.bmp", "Background_File=CAF\xc9.bmp"}));
    const RemovedAtEnd removed[] = {RemovedAtEnd(folder + "/strip.bmp"),
                                    RemovedAtEnd(folder + "/caf\xe9.bmp"),
                                    RemovedAtEnd(folder + "/Wood.skn")};
    writeNativeFile(folder + "/strip.bmp", strip);
    writeNativeFile(folder + "/caf\xe9.bmp", background);
    writeNativeFile(folder + "/Wood.skn", skin);

    const Tarn_Skin fromFile(NativePath::decode(folder + "/Wood.skn"), 0);
    const std::unique_ptr<const Tarn_Skin> fromMemory = loadSkin(skin, NativePath::decode(folder));
    for (const Tarn_Skin *loaded : {&fromFile, fromMemory.get()}) {
        EXPECT_EQ(loaded->GetMessages(), QStringList());
        ASSERT_NE(loaded->GetImage(0), nullptr);
        ASSERT_NE(loaded->GetImage(1), nullptr);
        EXPECT_EQ(loaded->GetImage(0)->toBmp(), strip);
        EXPECT_EQ(loaded->GetImage(1)->toBmp(), background);
        EXPECT_EQ(loaded->GetImageFileName(1), u"CAF\u00C9.bmp"_s);
    }
}

TEST(Load, LoadsFromAFileLikeFromMemory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Wood.skn"_s);
    writeFile(dir.filePath(u"strip.bmp"_s), makeStripBmp(4, 8));
    writeFile(path, makeSkin(skinText({"Image_File=strip.bmp", "Pack=9"})));
    const Tarn_Skin skin(path, 0);
    EXPECT_EQ(skin.GetMessages(), QStringList{u"Value of Pack is out of range"_s});
    EXPECT_EQ(skin.tileCount(), 4);
}

TEST(Load, InvalidImageDataThrows)
{
    EXPECT_THROW(loadSkin("[SKIN]\r\n[IMAGE]\r\nAAAA\r\n[END]\r\n"), BitmapError);
    QByteArray badBackground = makeSkin(skinText({}), makeStripBmp(4, 8));
    badBackground.insert(badBackground.indexOf("[END]"), "[BACKGROUND]\r\n!!!!\r\n");
    EXPECT_THROW(loadSkin(badBackground), BitmapError);
}

TEST(Load, NarrowStripHasNoTiles)
{
    const auto skin = loadSkin(makeSkin(skinText({}), makeBmp(8, 16, [](int, int) { return 0u; })));
    EXPECT_EQ(skin->tileCount(), 0);
    EXPECT_EQ(skin->builtTileCount(), 0);
    EXPECT_TRUE(skin->GetMessages().contains(u"Value of Floor is out of range"_s));
    EXPECT_EQ(skin->GetCellTile(0), nullptr);
}

TEST(Load, TransparencyFlags)
{
    struct Case
    {
        int tiles;
        QByteArray value;
        QList<bool> flags;
        bool message;
    };
    const Case cases[] = {
        {4, "", {false, false, false, false}, false},
        {4, "1010", {true, false, true, false}, false},
        {5, "1010", {true, false, true, false, false}, true},
        {4, "1x1y", {true, false, true, false}, false},
    };
    for (const Case &c : cases) {
        const QList<QByteArray> change = {"Transparent=" + c.value};
        const auto skin = loadSkin(makeSkin(
            skinText(c.value.isEmpty() ? QList<QByteArray>{} : change), makeStripBmp(c.tiles, 4)));
        QList<bool> flags;
        for (int i = 0; i < c.tiles; ++i)
            flags.append(skin->tileTransparent(i));
        EXPECT_EQ(flags, c.flags) << c.value.constData();
        EXPECT_EQ(
            skin->GetMessages().contains(u"Transparent string does not match number of images"_s),
            c.message)
            << c.value.constData();
    }
}

TEST(Load, TitleAndCopyrightKeepTheirCharacters)
{
    const auto skin = loadSkin(
        makeSkin(skinText({"DESCRIPTION:Title=Caf\xe9 \x80", "DESCRIPTION:Copyright=(c) 2026"}),
                 makeStripBmp(4, 4)));
    EXPECT_EQ(skin->title(), QStringView(u"Caf\u00e9 \u20ac"));
    EXPECT_EQ(skin->copyright(), u"(c) 2026"_s);
}

TEST(Load, TheShippedTemplateValidatesWithItsStripAndWithOneAssigned)
{
    QByteArray text = readFile(projectPath(u"data/Template.skn"_s));
    EXPECT_EQ(loadSkin(text)->GetMessages(), QStringList());
    QTemporaryDir dir;
    writeFile(dir.filePath(u"strip.bmp"_s), makeStripBmp(26, 8));
    text.replace("Image_File=\r\n", "Image_File=strip.bmp\r\n");
    EXPECT_EQ(loadSkin(text, dir.path())->GetMessages(), QStringList());
    for (const QByteArray &line : text.split('\n'))
        EXPECT_LE(line.size(), 100) << "the game reads 99 characters and the CR";
}

// A load that drops the images' BMP files, decoding the strip over the file's bytes, finds
// what a load that keeps them finds: messages, keys, images, tiles.
TEST(Load, DroppingTheBmpFilesChangesNothingElse)
{
    const QByteArray strip = makeStripBmp(4, 16);
    const QByteArray background = makeBmp(7, 5, [](int x, int y) { return qRgb(x, y, 9); });
    QByteArray reversed = "[SKIN]\r\n[BACKGROUND]\r\n" + blockLines(background) + "[IMAGE]\r\n" +
                          blockLines(strip) + "[END]\r\n";
    const QByteArray cases[] = {
        makeSkin(validSkinText(), strip, background),
        makeSkin(skinText({"Transparent=0101", "Floor=7"}), strip),
        makeSkin(skinText({"DESCRIPTION:Title="}), strip) + "[DESCRIPTION]\r\nTitle=Late\r\n",
        reversed,
        makeSkin(validSkinText(), indexedStrip(6, 8), background),
        makeSkin(validSkinText(), {}, background),
        makeSkin(skinText({"Image_File=missing.bmp"}), strip),
    };
    for (const QByteArray &file : cases) {
        const Tarn_Skin kept(file, {}, u"test.skn"_s, 4);
        const Tarn_Skin dropped(QByteArray(file), {}, u"test.skn"_s, 4,
                                Tarn_Skin::ImageFiles::Dropped);
        EXPECT_EQ(dropped.GetMessages(), kept.GetMessages());
        EXPECT_EQ(dropped.title(), kept.title());
        EXPECT_EQ(dropped.cellTileIndex(1), kept.cellTileIndex(1));
        for (const int kind : {0, 1}) {
            ASSERT_EQ(dropped.GetImage(kind) != nullptr, kept.GetImage(kind) != nullptr);
            if (kept.GetImage(kind)) {
                EXPECT_EQ(dropped.GetImage(kind)->image(), kept.GetImage(kind)->image());
                EXPECT_EQ(dropped.GetImage(kind)->bitsPerPixel(),
                          kept.GetImage(kind)->bitsPerPixel());
            }
        }
        ASSERT_EQ(dropped.builtTileCount(), kept.builtTileCount());
        for (int i = 0; i < kept.builtTileCount(); ++i) {
            EXPECT_EQ(dropped.tile(i)->image(), kept.tile(i)->image()) << "tile " << i;
            EXPECT_EQ(dropped.tileTransparent(i), kept.tileTransparent(i));
        }
        for (int i = 0; i < Tarn_Skin::BlendedCount; ++i) {
            ASSERT_EQ(dropped.blendedTile(i) != nullptr, kept.blendedTile(i) != nullptr);
            if (kept.blendedTile(i)) {
                EXPECT_EQ(dropped.blendedTile(i)->image(), kept.blendedTile(i)->image());
            }
        }
    }
    EXPECT_THROW(Tarn_Skin(QByteArray("[IMAGE]\r\n!!!!\r\n[END]\r\n"), {}, u"t"_s, 0,
                           Tarn_Skin::ImageFiles::Dropped),
                 BitmapError);
}

// A load that builds no tiles finds all else as one that does, and BuildTiles() then cuts
// the same tiles; before it, no lookup finds one.
TEST(Load, ALoadWithoutTilesFindsTheSameAndBuildsThemWhenAsked)
{
    const QByteArray cases[] = {
        makeSkin(skinText({"Transparent=0101"}), makeStripBmp(4, 16)),
        makeSkin(skinText({}), makeStripBmp(61, 2)),
        makeSkin(skinText({}), makeBmp(8, 16, [](int, int) { return 0u; })),
        makeSkin(skinText({"Image_File=missing.bmp"}), makeStripBmp(4, 16)),
    };
    for (const QByteArray &file : cases) {
        const Tarn_Skin built(file, {}, u"test.skn"_s, 4);
        Tarn_Skin unbuilt(file, {}, u"test.skn"_s, 4, Tarn_Skin::ImageFiles::Kept,
                          Tarn_Skin::BrokenImages::Thrown, Tarn_Skin::TileImages::Unbuilt);
        EXPECT_EQ(unbuilt.GetMessages(), built.GetMessages());
        EXPECT_EQ(unbuilt.tileCount(), built.tileCount());
        EXPECT_EQ(unbuilt.builtTileCount(), 0);
        EXPECT_EQ(unbuilt.GetCellTile(0), nullptr);
        EXPECT_EQ(unbuilt.GetManTile(0, Tarn_Skin::NoDirection, 0), nullptr);
        EXPECT_EQ(unbuilt.blendedTile(0), nullptr);
        for (int i = 0; i < Tarn_Skin::MaxTiles; ++i)
            EXPECT_EQ(unbuilt.tileTransparent(i), built.tileTransparent(i)) << "tile " << i;
        for (int shape = 0; shape < 16; ++shape)
            EXPECT_EQ(unbuilt.wallTileIndex(shape), built.wallTileIndex(shape));

        unbuilt.BuildTiles(built.imageTileSize(), false);
        unbuilt.BuildBlendedTiles(4);
        ASSERT_EQ(unbuilt.builtTileCount(), built.builtTileCount());
        for (int i = 0; i < built.builtTileCount(); ++i)
            EXPECT_EQ(unbuilt.tile(i)->image(), built.tile(i)->image()) << "tile " << i;
        for (int i = 0; i < Tarn_Skin::BlendedCount; ++i) {
            ASSERT_EQ(unbuilt.blendedTile(i) != nullptr, built.blendedTile(i) != nullptr);
            if (built.blendedTile(i)) {
                EXPECT_EQ(unbuilt.blendedTile(i)->image(), built.blendedTile(i)->image());
            }
        }
    }
}
