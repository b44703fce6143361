#include "support/BadInputs.h"

#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <random>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray changed(QByteArray bytes, int at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// A file of `size` bytes that holds nearly none: the file system stores its holes.
void writeSparse(const QString &path, const QByteArray &start, qint64 size)
{
    writeFile(path, start);
    QFile(path).resize(size);
}

} // namespace

QByteArray longPaletteBmp()
{
    QByteArray bmp = readTestData(u"bmp/strip-1bit.bmp"_s);
    const qint32 extra = 254 * 4;
    bmp.insert(62, QByteArray(extra, '\x7f'));
    bmp = changed(bmp, 2, static_cast<qint32>(bmp.size()));
    bmp = changed(bmp, 10, 62 + extra);
    return changed(bmp, 46, 256);
}

QList<BadInput> writeBadInputs(const QString &folder)
{
    const QDir dir(folder);
    auto skin = [&](const QString &name, const QByteArray &bytes) {
        writeFile(dir.filePath(name), bytes);
        return dir.filePath(name);
    };
    const QString noImage = u"No imbedded or external image"_s;
    const QString notValid = u"Bitmap image is not valid"_s;
    const QString embedded = u"embedded image: "_s + notValid;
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
    auto fifo = [&](const QString &name) {
        ::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0600);
        return dir.filePath(name);
    };
    auto notRegular = [&](const QString &name) {
        return dir.filePath(name) + u" is not a regular file"_s;
    };
    const qint64 tooLarge = (qint64{512} << 20) + 1;
    auto tooLargeText = [&](const QString &name) {
        return dir.filePath(name) + u" is too large: 536870913 bytes (at most 512 MiB)"_s;
    };
    QFile::link(u"/dev/zero"_s, dir.filePath(u"zero-link.skn"_s));
    QFile::link(u"/dev/zero"_s, dir.filePath(u"zero.bmp"_s));
    fifo(u"pipe.bmp"_s);
    writeSparse(dir.filePath(u"sparse.skn"_s), withImage(bmp), tooLarge);
    writeSparse(dir.filePath(u"sparse.bmp"_s), bmp, tooLarge);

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
         {},
         notRegular(u"folder.skn"_s)},
        {u"a FIFO"_s, fifo(u"pipe.skn"_s), {}, notRegular(u"pipe.skn"_s)},
        {u"a link to /dev/zero"_s,
         dir.filePath(u"zero-link.skn"_s),
         {},
         notRegular(u"zero-link.skn"_s)},
        {u"larger than 512 MiB"_s,
         dir.filePath(u"sparse.skn"_s),
         {},
         tooLargeText(u"sparse.skn"_s)},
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
         embedded},
        {u"a block of garbage"_s,
         skin(u"garbage.skn"_s, "[IMAGE]\r\n!@#$%^&*()\r\n[END]\r\n"),
         {},
         embedded},
        {u"100000 x 100000 pixels"_s,
         skin(u"huge.skn"_s, withImage(changed(changed(bmp, 18, 100000), 22, 100000))),
         {},
         embedded},
        {u"cut in its pixels"_s,
         skin(u"cut.skn"_s, withImage(bmp.first(bmp.size() - 100))),
         {},
         embedded},
        {u"data offset past the end"_s,
         skin(u"offset.skn"_s, withImage(changed(bmp, 10, 1 << 24))),
         {},
         embedded},
        {u"palette cut short"_s, skin(u"palette.skn"_s, withImage(bmp8.first(200))), {}, embedded},
        {u"a 1-bit strip with 256 colours"_s,
         skin(u"long-palette.skn"_s, withImage(longPaletteBmp())),
         u"Color depth is less than 24 bit"_s,
         {}},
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
         folder + u"/../../../../../../../../etc/passwd: "_s + notValid},
        {u"Image_File names a FIFO"_s,
         skin(u"fifo-image.skn"_s, external("pipe.bmp")),
         {},
         notRegular(u"pipe.bmp"_s)},
        {u"Image_File names /dev/zero"_s,
         skin(u"zero-image.skn"_s, external("zero.bmp")),
         {},
         notRegular(u"zero.bmp"_s)},
        {u"Image_File names a file larger than 512 MiB"_s,
         skin(u"sparse-image.skn"_s, external("sparse.bmp")),
         {},
         tooLargeText(u"sparse.bmp"_s)},
        {u"a skin of 13 MB"_s, skin(u"large.skn"_s, large), {}, {}},
    };
}
