#include "support/BadInputs.h"

#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <QDir>
#include <QtEndian>

#include <random>

using namespace Qt::StringLiterals;

namespace {

QByteArray changed(QByteArray bytes, int at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

} // namespace

QList<BadInput> writeBadInputs(const QString &folder)
{
    const QDir dir(folder);
    auto skin = [&](const QString &name, const QByteArray &bytes) {
        writeFile(dir.filePath(name), bytes);
        return dir.filePath(name);
    };
    const QString noImage = u"No imbedded or external image"_s;
    const QString notValid = u"Bitmap image is not valid"_s;
    const QByteArray bmp = makeStripBmp(4, 8);
    const QByteArray bmp8 = readTestData(u"bmp/strip-8bit.bmp"_s);
    auto withImage = [&](const QByteArray &image) {
        return makeSkin(validSkinText(), image);
    };
    auto external = [&](const QByteArray &value) {
        QList<QByteArray> text = validSkinText();
        text.insert(1, "Image_File=" + value);
        return makeSkin(text);
    };

    std::mt19937 random(5);
    QByteArray noise(4096, Qt::Uninitialized);
    for (char &c : noise)
        c = static_cast<char>(random());
    QByteArray large = withImage(makeStripBmp(60, 200)); // a strip of 9 MB, a file of 13
    dir.mkpath(u"folder.skn"_s);
    dir.mkpath(u"images.bmp"_s);

    return {
        {u"a folder"_s,
         dir.filePath(u"folder.skn"_s),
         dir.filePath(u"folder.skn"_s) + u" doesn't exist"_s,
         {}},
        {u"an empty file"_s, skin(u"empty.skn"_s, {}), noImage, {}},
        {u"random bytes"_s, skin(u"random.skn"_s, noise), noImage, {}},
        {u"one line of 1 MB"_s, skin(u"line.skn"_s, QByteArray(1 << 20, 'x')), noImage, {}},
        {u"NUL bytes in the text"_s,
         skin(u"nul.skn"_s, withImage(bmp).replace("Goal=1", QByteArray("Go\0al=1", 7))),
         u"Goal is missing"_s,
         {}},
        {u"a block of zero bytes"_s,
         skin(u"zero.skn"_s, "[SKIN]\r\n[IMAGE]\r\n[END]\r\n"),
         {},
         notValid},
        {u"a block of garbage"_s,
         skin(u"garbage.skn"_s, "[IMAGE]\r\n!@#$%^&*()\r\n[END]\r\n"),
         {},
         notValid},
        {u"100000 x 100000 pixels"_s,
         skin(u"huge.skn"_s, withImage(changed(changed(bmp, 18, 100000), 22, 100000))),
         {},
         notValid},
        {u"cut in its pixels"_s,
         skin(u"cut.skn"_s, withImage(bmp.first(bmp.size() - 100))),
         {},
         notValid},
        {u"data offset past the end"_s,
         skin(u"offset.skn"_s, withImage(changed(bmp, 10, 1 << 24))),
         {},
         notValid},
        {u"palette cut short"_s, skin(u"palette.skn"_s, withImage(bmp8.first(200))), {}, notValid},
        {u"Image_File names a folder"_s,
         skin(u"folder-image.skn"_s, external("images.bmp")),
         noImage,
         {}},
        {u"Image_File names a missing file"_s,
         skin(u"missing-image.skn"_s, external("none.bmp")),
         noImage,
         {}},
        {u"Image_File climbs out"_s,
         skin(u"climb.skn"_s, external("..\\..\\..\\..\\..\\..\\..\\..\\etc\\passwd")),
         {},
         notValid},
        {u"a skin of 13 MB"_s, skin(u"large.skn"_s, large), {}, {}},
    };
}
