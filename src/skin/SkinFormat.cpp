#include "skin/SkinFormat.h"

#include "skin/LineScanner.h"
#include "skin/LineSplitter.h"
#include "skin/SkinLayout.h"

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

namespace {

QList<QByteArray> lines(QByteArrayView text)
{
    QList<QByteArray> result;
    for (LineSplitter splitter(text); !splitter.atEnd();)
        result.append(splitter.next().toByteArray());
    return result;
}

} // namespace

QList<QByteArray> ReadTextPart(QByteArrayView file)
{
    return lines(SkinLayout(file).textPart(file));
}

QList<QByteArray> ReadTextPart(QIODevice &file)
{
    // The scan goes on where the last chunk ended. A line that the chunk cut off is judged
    // once it is long enough for a marker, or has its line end.
    constexpr qint64 ChunkSize = 64 * 1024;
    constexpr qsizetype LongestMarker = sizeof(BackgroundMarker) - 1;
    QByteArray head;
    qsizetype from = 0;
    for (QByteArray chunk; !(chunk = file.read(ChunkSize)).isEmpty();) {
        head += chunk;
        LineScanner scanner(head, LineScanner::Wanted::Brackets, from);
        from = head.size();
        while (!scanner.atEnd()) {
            const LineScanner::Line line = scanner.next();
            if (line.next == line.end && line.end - line.start < LongestMarker) {
                from = line.start;
                break;
            }
            if (isBlockMarker(QByteArrayView(head).sliced(line.start, line.end - line.start)))
                return lines(QByteArrayView(head).first(line.start));
        }
    }
    return ReadTextPart(QByteArrayView(head));
}

} // namespace SkinFormat
