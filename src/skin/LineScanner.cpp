#include "skin/LineScanner.h"

#include <algorithm>
#include <cstring>

LineScanner::LineScanner(QByteArrayView text, Wanted wanted, qsizetype from)
    : m_text(text), m_bracket(nextOpeningBracket(from)),
      m_equals(wanted == Wanted::BracketsAndEquals ? find('=', from) : text.size())
{}

// Offset of the first `c` at or after `from`, or the text's size.
qsizetype LineScanner::find(char c, qsizetype from) const
{
    if (from >= m_text.size())
        return m_text.size();
    const void *at = std::memchr(m_text.data() + from, c, std::size_t(m_text.size() - from));
    return at ? static_cast<const char *>(at) - m_text.data() : m_text.size();
}

// The first "[" at or after `from` that has only blanks before it on its line.
qsizetype LineScanner::nextOpeningBracket(qsizetype from) const
{
    for (qsizetype at = find('[', from); at < m_text.size(); at = find('[', at + 1)) {
        qsizetype start = at;
        while (start > 0 && (m_text[start - 1] == ' ' || m_text[start - 1] == '\t'))
            --start;
        if (start == 0 || m_text[start - 1] == '\n')
            return at;
    }
    return m_text.size();
}

LineScanner::Line LineScanner::next()
{
    const qsizetype hit = std::min(m_bracket, m_equals);
    const qsizetype start = m_text.first(hit).lastIndexOf('\n') + 1;
    const qsizetype feed = find('\n', hit);
    const qsizetype next = feed < m_text.size() ? feed + 1 : feed;
    const qsizetype end =
        feed < m_text.size() && feed > start && m_text[feed - 1] == '\r' ? feed - 1 : feed;
    // Each line once, also when it holds both characters.
    if (m_bracket < next)
        m_bracket = nextOpeningBracket(next);
    if (m_equals < next)
        m_equals = find('=', next);
    return {start, end, next};
}
