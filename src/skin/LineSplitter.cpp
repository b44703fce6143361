#include "skin/LineSplitter.h"

QByteArrayView LineSplitter::next()
{
    const qsizetype start = m_position;
    qsizetype lineFeed = m_text.indexOf('\n', start);
    if (lineFeed < 0)
        lineFeed = m_text.size();
    m_position = lineFeed + 1;
    qsizetype end = lineFeed;
    if (lineFeed < m_text.size() && end > start && m_text[end - 1] == '\r')
        --end;
    return m_text.sliced(start, end - start);
}
