#include "skin/SkinFormat.h"

#include "skin/LineSplitter.h"

#include <QIODevice>

namespace SkinFormat {

bool isBlockMarker(QByteArrayView line)
{
    return line.startsWith(ImageMarker) || line.startsWith(BackgroundMarker);
}

bool hasBlock(QByteArrayView file, QByteArrayView marker)
{
    LineSplitter splitter(file);
    while (!splitter.atEnd()) {
        if (splitter.next().startsWith(marker))
            return true;
    }
    return false;
}

QList<QByteArray> ReadTextPart(QByteArrayView file)
{
    QList<QByteArray> lines;
    LineSplitter splitter(file);
    while (!splitter.atEnd()) {
        const QByteArrayView line = splitter.next();
        if (isBlockMarker(line))
            break;
        lines.append(line.toByteArray());
    }
    return lines;
}

namespace {

// Whether a line that begins at or after `from`, itself a line's start, opens a block.
bool hasMarkerLine(QByteArrayView text, qsizetype from)
{
    LineSplitter splitter(text.sliced(from));
    while (!splitter.atEnd()) {
        if (isBlockMarker(splitter.next()))
            return true;
    }
    return false;
}

} // namespace

QList<QByteArray> ReadTextPart(QIODevice &file)
{
    constexpr qint64 ChunkSize = 64 * 1024;
    QByteArray head;
    qsizetype from = 0;
    for (;;) {
        const QByteArray chunk = file.read(ChunkSize);
        if (chunk.isEmpty())
            break;
        head += chunk;
        if (hasMarkerLine(head, from))
            break;
        from = head.lastIndexOf('\n') + 1; // the last line may go on in the next chunk
    }
    return ReadTextPart(head);
}

} // namespace SkinFormat
