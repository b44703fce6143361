#include "skin/NativePath.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr char16_t FirstKeptByte = 0xDC80; // stands for the byte 0x80
constexpr char16_t LastKeptByte = 0xDCFF;

// A lone surrogate in the range; the same unit after a high surrogate is half of a
// character beyond U+FFFF.
bool isKeptByte(const QString &path, qsizetype i)
{
    const char16_t c = path[i].unicode();
    return c >= FirstKeptByte && c <= LastKeptByte && (i == 0 || !path[i - 1].isHighSurrogate());
}

// The length of the UTF-8 sequence that `lead` starts, or 0 when no valid one starts so.
qsizetype sequenceLength(uchar lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The one character that `sequence` encodes, or empty when it is no valid UTF-8 (an
// overlong form, a surrogate, a bad continuation byte): those bytes round-trip unchanged.
QString decodedSequence(QByteArrayView sequence)
{
    const QString decoded = QString::fromUtf8(sequence);
    return decoded.toUtf8() == sequence ? decoded : QString();
}

} // namespace

namespace NativePath {

#ifdef Q_OS_UNIX

QString decode(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const auto lead = uchar(bytes[i]);
        if (lead < 0x80) {
            name.append(QLatin1Char(char(lead)));
            ++i;
            continue;
        }
        const qsizetype length = sequenceLength(lead);
        const QString character = length && i + length <= bytes.size()
                                      ? decodedSequence(bytes.sliced(i, length))
                                      : QString();
        if (character.isEmpty()) {
            name.append(QChar(char16_t(FirstKeptByte + (lead - 0x80))));
            ++i;
        } else {
            name.append(character);
            i += length;
        }
    }
    return name;
}

QByteArray encode(const QString &path)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isKeptByte(path, i))
            continue;
        bytes.append(QFile::encodeName(path.sliced(runStart, i - runStart)));
        if (i < path.size())
            bytes.append(char(0x80 + (path[i].unicode() - FirstKeptByte)));
        runStart = i + 1;
    }
    return bytes;
}

#else

// Elsewhere names are UTF-16, which Qt passes on unchanged.
QString decode(QByteArrayView bytes)
{
    return QFile::decodeName(bytes.toByteArray());
}

QByteArray encode(const QString &path)
{
    return QFile::encodeName(path);
}

#endif

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(
        withKeptBytesAs(path, [](uchar) { return QChar(QChar::ReplacementCharacter); }));
}

QString withKeptBytesAs(const QString &path, QChar (*character)(uchar byte))
{
    QString name = path;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isKeptByte(path, i))
            name[i] = character(uchar(0x80 + (path[i].unicode() - FirstKeptByte)));
    }
    return name;
}

bool spelledByQt(const QString &path)
{
    return encode(path) == QFile::encodeName(path);
}

QString currentFolder()
{
#ifdef Q_OS_UNIX
    for (std::size_t size = 256;; size *= 2) {
        std::vector<char> buffer(size);
        if (::getcwd(buffer.data(), size))
            return decode(buffer.data());
        if (errno != ERANGE)
            return QDir::currentPath();
    }
#else
    return QDir::currentPath();
#endif
}

QString absolute(const QString &path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : currentFolder() + u'/' + path);
}

} // namespace NativePath
