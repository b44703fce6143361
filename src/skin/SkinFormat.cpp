#include "SkinFormat.h"

#include "LineSplitter.h"

namespace SkinFormat {

bool isBlockMarker(QByteArrayView line)
{
    return line.startsWith(ImageMarker) || line.startsWith(BackgroundMarker);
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

} // namespace SkinFormat
