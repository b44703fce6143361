#include "document/RecoveryFile.h"

#include <QDataStream>
#include <QIODevice>

#include <exception>

namespace {

constexpr quint32 Magic = 0x54535243; // "TSRC"
constexpr quint32 Version = 1;
constexpr auto StreamVersion = QDataStream::Qt_6_4;

void writeSlot(QDataStream &out, const Image_t &slot)
{
    out << slot.FileName << slot.Bitmap.has_value() << slot.Imbedded << slot.UnreadBlock;
    if (slot.Bitmap)
        out << slot.Bitmap->toBmp();
}

// One by one, not as a list: a damaged count must not make the reader reserve room for it.
void writeLines(QDataStream &out, const QStringList &lines)
{
    out << static_cast<quint32>(lines.size());
    for (const QString &line : lines)
        out << line;
}

bool readLines(QDataStream &in, QStringList &lines)
{
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString line;
        in >> line;
        lines.append(line);
    }
    return in.status() == QDataStream::Ok;
}

bool readSlot(QDataStream &in, Image_t &slot)
{
    bool hasBitmap = false;
    in >> slot.FileName >> hasBitmap >> slot.Imbedded >> slot.UnreadBlock;
    if (!hasBitmap)
        return in.status() == QDataStream::Ok;
    QByteArray bmp;
    in >> bmp;
    if (in.status() != QDataStream::Ok)
        return false;
    try {
        slot.Bitmap = Bitmap::fromBmp(bmp);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

// A time as the instant it stands for. The stream also reads a zone that only damage writes
// (a name of no zone), which would turn into another time, or none, when written again.
QDateTime instant(const QDateTime &time)
{
    return time.isValid() ? QDateTime::fromMSecsSinceEpoch(time.toMSecsSinceEpoch(), Qt::UTC)
                          : QDateTime();
}

} // namespace

namespace RecoveryFile {

QByteArray encode(const SkinDocument::State &state, const QDateTime &written)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Magic << Version << written << state.fileName;
    writeLines(out, state.lines);
    for (const Image_t &slot : state.imageSlots)
        writeSlot(out, slot);
    out << state.stamp.path << state.stamp.modified << state.stamp.size;
    return bytes;
}

std::optional<Contents> decode(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (magic != Magic || version != Version)
        return std::nullopt;
    Contents contents;
    SkinDocument::State &state = contents.state;
    in >> contents.written >> state.fileName;
    if (!readLines(in, state.lines))
        return std::nullopt;
    for (Image_t &slot : state.imageSlots) {
        if (!readSlot(in, slot))
            return std::nullopt;
    }
    in >> state.stamp.path >> state.stamp.modified >> state.stamp.size;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    contents.written = instant(contents.written);
    state.stamp.modified = instant(state.stamp.modified);
    return contents;
}

} // namespace RecoveryFile
