#include "BenchInputs.h"

#include <QApplication>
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

namespace {

// A 24-bit strip of 60 tiles of `side` pixels as a BMP file.
QByteArray stripBmp(int side)
{
    std::mt19937 random(99);
    QImage image(60 * side, side, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x / side * 4, static_cast<int>(random() % 256), y * 2 % 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A valid skin with `bmp` embedded as its strip.
QByteArray skinFile(const QByteArray &bmp)
{
    QByteArray s = "[SKIN]\r\nFloor=0\r\nGoal=1\r\nPack=2\r\nPack_Goal=3\r\nMan=4\r\n"
                   "Wall=5\r\nTransparent=" +
                   QByteArray(60, '0') +
                   "\r\n[DESCRIPTION]\r\nTitle=Bench\r\nCopyright=Nobody\r\n[IMAGE]\r\n";
    const QByteArray text = bmp.toBase64();
    s.reserve(s.size() + text.size() / 64 * 66 + 80);
    for (qsizetype at = 0; at < text.size(); at += 64)
        s += text.mid(at, 64) + "\r\n";
    return s + "[END]\r\n";
}

QString writtenOnce(const QString &name, const QByteArray &(*content)())
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content());
    }
    return path;
}

} // namespace

const QByteArray &largeStripBmp()
{
    static const QByteArray bmp = stripBmp(128);
    return bmp;
}

const QByteArray &largeSkinFile()
{
    static const QByteArray skin = skinFile(largeStripBmp());
    return skin;
}

QString largeSkinPath()
{
    return writtenOnce(QStringLiteral("Large.skn"), largeSkinFile);
}

QString hugeSkinPath()
{
    return writtenOnce(QStringLiteral("Huge.skn"), []() -> const QByteArray & {
        static const QByteArray skin = skinFile(stripBmp(256));
        return skin;
    });
}

QString tinySkinPath()
{
    return writtenOnce(QStringLiteral("Tiny.skn"), []() -> const QByteArray & {
        static const QByteArray skin = skinFile(stripBmp(1));
        return skin;
    });
}

QString manySectionsPath()
{
    return writtenOnce(QStringLiteral("ManySections.skn"), []() -> const QByteArray & {
        static const QByteArray text = [] {
            QByteArray t;
            for (int i = 0; i < 2'000'000; ++i)
                t += "[S" + QByteArray::number(i) + "]\nk=v\n";
            return t;
        }();
        return text;
    });
}

const QByteArray &manyUnknownKeys()
{
    static const QByteArray text = [] {
        QByteArray t = "[SKIN]\r\n";
        for (int i = 0; i < 1'000'000; ++i)
            t += "Unknown" + QByteArray::number(i) + '=' + QByteArray::number(i) + "\r\n";
        return t;
    }();
    return text;
}

const QByteArray &oneLongLine()
{
    static const QByteArray line(50 << 20, 'x');
    return line;
}

QApplication &application()
{
    static int argc = 1;
    static char name[] = "skin_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit it would go after Qt's own statics, which a shown window
    // leaves it pointing to.
    static auto *app = new QApplication(argc, argv);
    return *app;
}

} // namespace BenchInputs
