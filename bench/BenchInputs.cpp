#include "BenchInputs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <random>

namespace BenchInputs {

const QByteArray &randomBytes()
{
    static const QByteArray bytes = [] {
        std::mt19937 random(1234);
        QByteArray b(DataSize, Qt::Uninitialized);
        for (char &c : b)
            c = static_cast<char>(random());
        return b;
    }();
    return bytes;
}

const QByteArray &blockText()
{
    static const QByteArray text = [] {
        const QByteArray plain = randomBytes().toBase64();
        QByteArray t;
        t.reserve(plain.size() + plain.size() / 32 + 4);
        for (qsizetype at = 0; at < plain.size(); at += 64)
            t += plain.mid(at, 64) + "\r\n";
        return t;
    }();
    return text;
}

const QByteArray &largeStripBmp()
{
    static const QByteArray bmp = [] {
        std::mt19937 random(99);
        QImage image(60 * 128, 128, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                row[x] = qRgb(x / 128 * 4, static_cast<int>(random() % 256), y * 2);
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        return bytes;
    }();
    return bmp;
}

const QByteArray &largeSkinFile()
{
    static const QByteArray skin = [] {
        QByteArray s = "[SKIN]\r\nFloor=0\r\nGoal=1\r\nPack=2\r\nPack_Goal=3\r\nMan=4\r\n"
                       "Wall=5\r\nTransparent=" +
                       QByteArray(60, '0') +
                       "\r\n[DESCRIPTION]\r\nTitle=Bench\r\nCopyright=Nobody\r\n[IMAGE]\r\n";
        const QByteArray text = largeStripBmp().toBase64();
        for (qsizetype at = 0; at < text.size(); at += 64)
            s += text.mid(at, 64) + "\r\n";
        return s + "[END]\r\n";
    }();
    return skin;
}

QString largeSkinPath()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Large.skn"));
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(largeSkinFile());
    }
    return path;
}

QString manySectionsPath()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ManySections.skn"));
    if (!QFile::exists(path)) {
        QByteArray text;
        for (int i = 0; i < 2'000'000; ++i)
            text += "[S" + QByteArray::number(i) + "]\nk=v\n";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    return path;
}

const QByteArray &oneLongLine()
{
    static const QByteArray line(50 << 20, 'x');
    return line;
}

} // namespace BenchInputs
