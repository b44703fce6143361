#include "EditorFixture.h"

#include <QColorSpace>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

constexpr auto Yes = UserDialogs::Answer::Yes;
constexpr auto No = UserDialogs::Answer::No;

const QString AlphaWarning =
    u"the game ignores alpha; transparency comes from each tile's bottom-left pixel"_s;
// validSkinText() wants four tiles; the fixtures' strips have three.
const QString ThreeTiles = u"Value of Pack_Goal is out of range"_s;

// Qt's reading of a BMP file, apart from the editor's own.
QImage decodedBmp(const QByteArray &bmp)
{
    return QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
}

// What the game draws of an image: its colour channels, alpha left out, the colours as
// they are without a colour space (which a BMP has none of).
QImage colourChannels(const QString &path)
{
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    image.setColorSpace({});
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xff000000u;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

int bmpBits(const QByteArray &bmp)
{
    return static_cast<uchar>(bmp.at(28)) | static_cast<uchar>(bmp.at(29)) << 8;
}

class ImageFormats : public EditorFixture
{
protected:
    void SetUp() override
    {
        start({writeSkin(u"Skins/Wood.skn"_s, makeSkin(validSkinText()))});
        dialogs.shown.clear();
    }
};

} // namespace

// Every row starts from the opened skin without an image, assigns the file to the strip and
// saves: a BMP of 24 bits or more is linked byte for byte, anything else converted to a
// 24-bit BMP with the very same colours and embedded.
TEST_F(ImageFormats, AssignTakesWhatTheGameReadsAndConvertsTheRest)
{
    const struct
    {
        const char *fixture;
        QList<UserDialogs::Answer> answers; // to the question whether to convert
        QString box;                        // also the key's value; empty when embedded
        QStringList notes;                  // the status area after the model's findings
    } cases[] = {
        {"images/strip-rgb.png", {}, {}, {u"strip-rgb.png: converted from PNG, embedded"_s}},
        {"images/strip-indexed.png",
         {},
         {},
         {u"strip-indexed.png: converted from PNG, embedded"_s}},
        {"images/strip-alpha.png",
         {},
         {},
         {u"strip-alpha.png: converted from PNG, embedded"_s,
          u"strip-alpha.png: "_s + AlphaWarning}},
        {"images/strip.gif", {}, {}, {u"strip.gif: converted from GIF, embedded"_s}},
        {"bmp/strip-8bit.bmp", {Yes}, {}, {u"strip-8bit.bmp: converted from BMP, embedded"_s}},
        {"bmp/strip-4bit.bmp", {No}, u"strip-4bit.bmp"_s, {}},
        {"bmp/strip-24bit.bmp", {}, u"strip-24bit.bmp"_s, {}},
        {"bmp/strip-32bit.bmp", {}, u"strip-32bit.bmp"_s, {}},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromLatin1(c.fixture);
        SCOPED_TRACE(c.fixture);
        SetUp();
        const QString file = docPath(u"Skins/"_s + name.section(u'/', -1));
        const QByteArray original = readTestData(name);
        writeFile(file, original);
        dialogs.files = {file};
        dialogs.answers = c.answers;
        trigger("AssSkin_m");
        EXPECT_EQ(dialogs.takeMessages(), QStringList());
        EXPECT_TRUE(dialogs.answers.isEmpty()) << "asked only for a BMP below 24 bits";

        const bool embedded = c.box.isEmpty();
        const Image_t &slot = main->skinSlot();
        ASSERT_TRUE(slot.Bitmap);
        const QByteArray bmp = slot.Bitmap->toBmp();
        EXPECT_EQ(slot.Imbedded, embedded);
        EXPECT_EQ(slot.TileCount, 3);
        EXPECT_EQ(box("SkinFile"), embedded ? u"[IMBEDDED]"_s : c.box);
        EXPECT_EQ(main->ReadSkinKey(u"SKIN"_s, u"Image_File"_s), c.box);
        EXPECT_TRUE(enabled(embedded ? "ExportSkin_m" : "ImbedSkin_m"));
        EXPECT_TRUE(imgViewer()->isVisible());
        const QString depth =
            name.endsWith("-4bit.bmp"_L1) ? u"Color depth is less than 24 bit\n"_s : QString();
        EXPECT_EQ(status(), (QStringList{depth + ThreeTiles} + c.notes).join(u'\n'));
        if (embedded) {
            EXPECT_EQ(bmpBits(bmp), 24);
            EXPECT_EQ(decodedBmp(bmp), colourChannels(file)) << "the same pixels";
        } else {
            EXPECT_EQ(bmp, original) << "the file as it is";
        }

        trigger("Save1");
        QList<QByteArray> lines = validSkinText();
        if (!embedded)
            lines.insert(7, "Image_File=" + c.box.toLatin1()); // at the end of [SKIN]
        EXPECT_EQ(text(), QString::fromLatin1(lines.join('\n')));
        EXPECT_EQ(readFile(docPath(u"Skins/Wood.skn"_s)), makeSkin(lines, embedded ? bmp : ""));
        EXPECT_EQ(readFile(file), original) << "the source is only read";
    }
}
