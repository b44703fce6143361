#include "skin/IniText.h"

#include "skin/IniSyntax.h"
#include "skin/LineScanner.h"
#include "skin/LineSplitter.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

using IniSyntax::asciiLower;
using IniSyntax::headerName;
using IniSyntax::leadingBlanks;
using IniSyntax::sameName;

// FNV-1a of the name as sameName compares it.
quint32 nameHash(QByteArrayView name)
{
    quint32 hash = 2166136261u;
    for (const char c : name.trimmed())
        hash = (hash ^ static_cast<unsigned char>(asciiLower(c))) * 16777619u;
    return hash;
}

// Offset of the first `c` in `text` at or after `from`, or the text's size.
qsizetype find(QByteArrayView text, char c, qsizetype from)
{
    if (from >= text.size())
        return text.size();
    const void *at = std::memchr(text.data() + from, c, std::size_t(text.size() - from));
    return at ? static_cast<const char *>(at) - text.data() : text.size();
}

} // namespace

IniText::IniText(const QList<QByteArray> &lines)
{
    // CR LF, so that a line that itself ends in CR keeps it when split again
    for (const QByteArray &line : lines) {
        m_text += line;
        m_text += "\r\n";
    }
    index();
}

IniText IniText::fromBytes(const QByteArray &text)
{
    IniText ini;
    ini.m_text = text;
    ini.index();
    return ini;
}

// Only lines with a "[" or an "=" can matter, so the index looks at those alone: the
// thousands of base64 lines behind a skin's text pass at the speed of a memory scan.
void IniText::index()
{
    m_headerStarts.clear();
    m_headers.clear();
    m_keys.clear();
    for (LineScanner scanner(m_text, LineScanner::Wanted::BracketsAndEquals); !scanner.atEnd();) {
        const LineScanner::Line line = scanner.next();
        indexLine(line.start, line.end);
    }
    std::sort(m_headers.begin(), m_headers.end(), [](const Header &a, const Header &b) {
        return std::tie(a.hash, a.number) < std::tie(b.hash, b.number);
    });
    std::sort(m_keys.begin(), m_keys.end(), [](const KeyLine &a, const KeyLine &b) {
        return std::tie(a.section, a.hash, a.lineStart) < std::tie(b.section, b.hash, b.lineStart);
    });
}

void IniText::indexLine(qsizetype start, qsizetype end)
{
    const IniSyntax::Line line = IniSyntax::read(QByteArrayView(m_text).sliced(start, end - start));
    if (line.kind == IniSyntax::LineKind::Header) {
        m_headers.push_back({nameHash(line.name), quint32(m_headerStarts.size())});
        m_headerStarts.push_back(start);
    } else if (line.kind == IniSyntax::LineKind::Key && !m_headerStarts.empty()) {
        // keys before the first section belong to none
        m_keys.push_back({quint32(m_headerStarts.size() - 1), nameHash(line.name), start});
    }
}

// Where the line that starts at `lineStart` ends, before its line end.
qsizetype IniText::lineEndAt(qsizetype lineStart) const
{
    const qsizetype feed = find(m_text, '\n', lineStart);
    return feed < m_text.size() && feed > lineStart && m_text[feed - 1] == '\r' ? feed - 1 : feed;
}

std::optional<IniText::Section> IniText::findSection(QByteArrayView name) const
{
    // The first section of a name counts: the one with the lowest number.
    const quint32 hash = nameHash(name);
    auto it = std::lower_bound(m_headers.cbegin(), m_headers.cend(), hash,
                               [](const Header &h, quint32 value) { return h.hash < value; });
    for (; it != m_headers.cend() && it->hash == hash; ++it) {
        const qsizetype start = m_headerStarts[it->number];
        const qsizetype end = lineEndAt(start);
        if (!sameName(headerName(QByteArrayView(m_text).sliced(start, end - start)), name))
            continue;
        const qsizetype feed = find(m_text, '\n', end);
        const qsizetype bodyStart = feed < m_text.size() ? feed + 1 : feed;
        const qsizetype bodyEnd =
            it->number + 1 < m_headerStarts.size() ? m_headerStarts[it->number + 1] : m_text.size();
        return Section{bodyStart, bodyEnd, it->number};
    }
    return std::nullopt;
}

IniText::Key IniText::keyAt(qsizetype lineStart) const
{
    const qsizetype lineEnd = lineEndAt(lineStart);
    const QByteArrayView line = QByteArrayView(m_text).sliced(lineStart, lineEnd - lineStart);
    const qsizetype equals = line.indexOf('=');
    const QByteArrayView rawValue = line.sliced(equals + 1);
    const QByteArrayView value = rawValue.trimmed();
    const qsizetype valueStart =
        lineStart + equals + 1 + (value.isEmpty() ? 0 : value.data() - rawValue.data());
    return Key{lineStart, lineEnd, valueStart, value.size()};
}

std::optional<IniText::Key> IniText::findKey(const Section &section, QByteArrayView key) const
{
    // The first line of a key in its section counts: the lowest line start.
    const KeyLine wanted{section.number, nameHash(key), 0};
    auto it = std::lower_bound(m_keys.cbegin(), m_keys.cend(), wanted,
                               [](const KeyLine &a, const KeyLine &b) {
                                   return std::tie(a.section, a.hash) < std::tie(b.section, b.hash);
                               });
    for (; it != m_keys.cend() && it->section == wanted.section && it->hash == wanted.hash; ++it) {
        const qsizetype lineEnd = lineEndAt(it->lineStart);
        const QByteArrayView line =
            QByteArrayView(m_text).sliced(it->lineStart, lineEnd - it->lineStart);
        if (sameName(line.first(line.indexOf('=')), key))
            return keyAt(it->lineStart);
    }
    return std::nullopt;
}

std::optional<IniText::Key> IniText::findKey(QByteArrayView section, QByteArrayView key) const
{
    const auto s = findSection(section);
    return s ? findKey(*s, key) : std::nullopt;
}

// After the section's last key line, or after its header when it has none.
qsizetype IniText::newKeyAt(const Section &section) const
{
    const auto [first, last] =
        std::equal_range(m_keys.cbegin(), m_keys.cend(), KeyLine{section.number, 0, 0},
                         [](const KeyLine &a, const KeyLine &b) { return a.section < b.section; });
    qsizetype lastLine = -1;
    for (auto it = first; it != last; ++it)
        lastLine = std::max(lastLine, it->lineStart);
    if (lastLine < 0)
        return section.bodyStart;
    const qsizetype feed = find(m_text, '\n', lastLine);
    return feed < m_text.size() ? feed + 1 : feed;
}

QByteArray IniText::ReadString(QByteArrayView section, QByteArrayView key,
                               QByteArrayView defaultValue) const
{
    const auto k = findKey(section, key);
    if (!k)
        return defaultValue.toByteArray();
    return m_text.sliced(k->valueStart, k->valueLength);
}

int IniText::ReadInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const
{
    const auto k = findKey(section, key);
    if (!k)
        return defaultValue;
    return IniSyntax::toInteger(QByteArrayView(m_text).sliced(k->valueStart, k->valueLength))
        .value_or(defaultValue);
}

bool IniText::ValueExists(QByteArrayView section, QByteArrayView key) const
{
    return findKey(section, key).has_value();
}

// New lines end as the text's first line does; CR LF in a text without line ends.
QByteArray IniText::lineEnd() const
{
    const qsizetype feed = m_text.indexOf('\n');
    return feed > 0 && m_text[feed - 1] == '\r' ? "\r\n" : feed >= 0 ? "\n" : "\r\n";
}

void IniText::splice(qsizetype at, qsizetype length, const QByteArray &replacement)
{
    m_text.replace(at, length, replacement);
    index();
}

void IniText::WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArray keyLine = key.toByteArray() + '=' + value.toByteArray();
    const QByteArray end = lineEnd();
    // A line inserted behind a last line without line end needs one first; CR LF when
    // that line ends in a CR of its own, which would otherwise be taken for a line end.
    const QByteArray before = m_text.isEmpty() || m_text.endsWith('\n') ? QByteArray()
                              : m_text.endsWith('\r')                   ? QByteArray("\r\n")
                                                                        : end;
    const auto s = findSection(section);
    if (const auto k = s ? findKey(*s, key) : std::nullopt) {
        splice(k->lineStart, k->lineEnd - k->lineStart, keyLine);
    } else if (s) {
        const qsizetype at = newKeyAt(*s);
        splice(at, 0, (at == m_text.size() ? before : QByteArray()) + keyLine + end);
    } else {
        splice(m_text.size(), 0, before + '[' + section.toByteArray() + ']' + end + keyLine + end);
    }
}

void IniText::DeleteKey(QByteArrayView section, QByteArrayView key)
{
    const auto s = findSection(section);
    if (!s || !findKey(*s, key))
        return;
    const QByteArrayView body =
        QByteArrayView(m_text).sliced(s->bodyStart, s->bodyEnd - s->bodyStart);
    QByteArray kept;
    LineSplitter splitter(body);
    while (!splitter.atEnd()) {
        const qsizetype start = splitter.position();
        const QByteArrayView line = splitter.next();
        const qsizetype equals = line.indexOf('=');
        const bool comment = line.sliced(leadingBlanks(line)).startsWith(';');
        if (equals >= 0 && !comment && sameName(line.first(equals), key))
            continue;
        kept += body.sliced(start, std::min(splitter.position(), body.size()) - start);
    }
    splice(s->bodyStart, body.size(), kept);
}

void IniText::dropSkippedLines()
{
    auto keptLength = [this](qsizetype start) {
        return lineEndAt(start) - start + 2;
    };
    qsizetype kept = 0;
    for (const qsizetype start : m_headerStarts)
        kept += keptLength(start);
    for (const KeyLine &key : m_keys)
        kept += keptLength(key.lineStart);
    if (kept > m_text.size() / 2)
        return;
    QByteArray text;
    text.reserve(kept);
    auto append = [&](qsizetype start) {
        text += QByteArrayView(m_text).sliced(start, lineEndAt(start) - start);
        text += "\r\n";
    };
    // The key lines of each section stand between its header and the next.
    auto key = m_keys.cbegin();
    std::vector<qsizetype> sectionKeys;
    for (quint32 number = 0; number < m_headerStarts.size(); ++number) {
        append(m_headerStarts[number]);
        sectionKeys.clear();
        for (; key != m_keys.cend() && key->section == number; ++key)
            sectionKeys.push_back(key->lineStart);
        std::sort(sectionKeys.begin(), sectionKeys.end());
        std::for_each(sectionKeys.begin(), sectionKeys.end(), append);
    }
    m_text = text;
    index();
}

QList<QByteArray> IniText::lines() const
{
    QList<QByteArray> result;
    LineSplitter splitter(m_text);
    while (!splitter.atEnd())
        result.append(splitter.next().toByteArray());
    return result;
}
