#include "model/SkinOutline.h"

#include "skin/LineSplitter.h"

#include <algorithm>

SkinOutline::SkinOutline(QByteArrayView text)
{
    m_text.reserve(text.size() + 1);
    m_starts.reserve(std::size_t(text.count('\n')) + 2);
    m_starts.push_back(0);
    for (LineSplitter splitter(text); !splitter.atEnd();)
        append(splitter.next());
}

SkinOutline::SkinOutline(const QList<QByteArray> &lines)
{
    m_starts.push_back(0);
    for (const QByteArray &line : lines)
        append(line);
}

void SkinOutline::append(QByteArrayView line)
{
    m_text.append(line).append('\n');
    m_starts.push_back(static_cast<std::uint32_t>(m_text.size()));
    if (IniSyntax::read(line).kind == IniSyntax::LineKind::Header)
        m_headers.push_back(lineCount());
}

QByteArrayView SkinOutline::lineText(int number) const
{
    if (number < 1 || number > lineCount())
        return {};
    const std::uint32_t start = m_starts[std::size_t(number - 1)];
    return QByteArrayView(m_text).sliced(start, m_starts[std::size_t(number)] - start - 1);
}

int SkinOutline::sectionLine(QByteArrayView name) const
{
    const auto header = std::find_if(m_headers.begin(), m_headers.end(), [&](int number) {
        return IniSyntax::sameName(line(number).name, name);
    });
    return header == m_headers.end() ? 0 : *header;
}

int SkinOutline::keyLine(QByteArrayView section, QByteArrayView key) const
{
    const int header = sectionLine(section);
    if (!header)
        return 0;
    const auto next = std::upper_bound(m_headers.begin(), m_headers.end(), header);
    const int end = next == m_headers.end() ? lineCount() + 1 : *next;
    for (int number = header + 1; number < end; ++number) {
        const IniSyntax::Line read = line(number);
        if (read.kind == IniSyntax::LineKind::Key && IniSyntax::sameName(read.name, key))
            return number;
    }
    return 0;
}
