#include "skin/SkinFormat.h"

#include "skin/LineSplitter.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace SkinFormat {

QString blockName(QByteArrayView marker)
{
    return marker == BackgroundMarker ? u"embedded background"_s : u"embedded image"_s;
}

bool isBlockMarker(QByteArrayView line)
{
    return line.startsWith(ImageMarker) || line.startsWith(BackgroundMarker);
}

bool hasBlock(QByteArrayView file, QByteArrayView marker)
{
    return blockLine(file, marker) > 0;
}

int blockLine(QByteArrayView file, QByteArrayView marker)
{
    LineSplitter splitter(file);
    for (int number = 1; !splitter.atEnd(); ++number) {
        if (splitter.next().startsWith(marker))
            return number;
    }
    return 0;
}

QByteArrayView textPart(QByteArrayView file)
{
    LineSplitter splitter(file);
    while (!splitter.atEnd()) {
        const qsizetype start = splitter.position();
        if (isBlockMarker(splitter.next()))
            return file.first(start);
    }
    return file;
}

QList<QByteArray> ReadTextPart(QByteArrayView file)
{
    QList<QByteArray> lines;
    for (LineSplitter splitter(textPart(file)); !splitter.atEnd();)
        lines.append(splitter.next().toByteArray());
    return lines;
}

QList<QByteArray> ReadTextPart(QIODevice &file)
{
    // Each byte is looked at once: the search for line ends goes on where the last chunk
    // ended, and a line is tested for a marker once, when it is complete.
    constexpr qint64 ChunkSize = 64 * 1024;
    QByteArray head;
    qsizetype lineStart = 0;
    for (;;) {
        const QByteArray chunk = file.read(ChunkSize);
        if (chunk.isEmpty())
            break;
        qsizetype from = head.size();
        head += chunk;
        bool marker = false;
        for (qsizetype feed; !marker && (feed = head.indexOf('\n', from)) >= 0; from = feed + 1) {
            marker = isBlockMarker(QByteArrayView(head).sliced(lineStart, feed - lineStart));
            lineStart = feed + 1;
        }
        if (marker)
            break;
    }
    return ReadTextPart(head);
}

} // namespace SkinFormat
