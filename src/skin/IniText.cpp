#include "skin/IniText.h"

#include "skin/LineSplitter.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

QByteArray folded(QByteArrayView name)
{
    return name.trimmed().toByteArray().toLower();
}

qsizetype leadingBlanks(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    return i;
}

std::optional<int> parseDecimal(QByteArrayView text)
{
    // from_chars takes a minus sign but no plus sign
    if (text.startsWith('+') && text.size() > 1 && text[1] != '-')
        text = text.sliced(1);
    const char *first = text.data();
    const char *last = first + text.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (text.isEmpty() || error != std::errc() || end != last)
        return std::nullopt;
    return value;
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

std::optional<IniText> IniText::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromBytes(file.readAll());
}

// Only lines with a "[" or an "=" can matter, so the index jumps from one of these
// characters to the next, over the thousands of base64 lines behind a skin's text.
void IniText::index()
{
    m_sections.clear();
    m_sectionByName.clear();
    const QByteArrayView text(m_text);
    Section *current = nullptr;
    qsizetype nextBracket = -1;
    qsizetype nextEquals = -1;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        if (nextBracket < lineStart)
            nextBracket = find(text, '[', lineStart);
        if (nextEquals < lineStart)
            nextEquals = find(text, '=', lineStart);
        const qsizetype at = std::min(nextBracket, nextEquals);
        if (at >= text.size())
            break;
        qsizetype start = at;
        while (start > lineStart && text[start - 1] != '\n')
            --start;
        const qsizetype feed = find(text, '\n', at);
        const qsizetype next = feed < text.size() ? feed + 1 : feed;
        const qsizetype end =
            feed < text.size() && feed > start && text[feed - 1] == '\r' ? feed - 1 : feed;
        indexLine(start, end, next, current);
        lineStart = next;
    }
    if (current)
        current->bodyEnd = text.size();
}

void IniText::indexLine(qsizetype start, qsizetype end, qsizetype next, Section *&current)
{
    const QByteArrayView line = QByteArrayView(m_text).sliced(start, end - start);
    const qsizetype first = leadingBlanks(line);
    if (first == line.size() || line[first] == ';')
        return;
    if (line[first] == '[') {
        if (current)
            current->bodyEnd = start;
        QByteArrayView name = line.sliced(first + 1);
        const qsizetype close = name.indexOf(']');
        if (close >= 0)
            name = name.first(close);
        const QByteArray key = folded(name);
        current = nullptr; // a later section of a name that was seen is never read
        if (!m_sectionByName.contains(key)) {
            m_sectionByName.insert(key, m_sections.size());
            m_sections.push_back({next, next, next, {}});
            current = &m_sections.back();
        }
        return;
    }
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || !current)
        return;
    current->newKeyAt = next;
    const QByteArray name = folded(line.first(equals));
    if (current->keys.contains(name))
        return;
    const QByteArrayView rawValue = line.sliced(equals + 1);
    const QByteArrayView value = rawValue.trimmed();
    const qsizetype valueStart =
        start + equals + 1 + (value.isEmpty() ? 0 : value.data() - rawValue.data());
    current->keys.insert(name, {start, end, valueStart, value.size()});
}

const IniText::Section *IniText::findSection(QByteArrayView name) const
{
    const auto it = m_sectionByName.constFind(folded(name));
    return it == m_sectionByName.cend() ? nullptr : &m_sections[*it];
}

const IniText::Key *IniText::findKey(QByteArrayView section, QByteArrayView key) const
{
    const Section *s = findSection(section);
    if (!s)
        return nullptr;
    const auto it = s->keys.constFind(folded(key));
    return it == s->keys.cend() ? nullptr : &*it;
}

QByteArray IniText::ReadString(QByteArrayView section, QByteArrayView key,
                               QByteArrayView defaultValue) const
{
    const Key *k = findKey(section, key);
    if (!k)
        return defaultValue.toByteArray();
    return m_text.sliced(k->valueStart, k->valueLength);
}

int IniText::ReadInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const
{
    const Key *k = findKey(section, key);
    if (!k)
        return defaultValue;
    return parseDecimal(QByteArrayView(m_text).sliced(k->valueStart, k->valueLength))
        .value_or(defaultValue);
}

bool IniText::ValueExists(QByteArrayView section, QByteArrayView key) const
{
    return findKey(section, key) != nullptr;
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
    if (const Key *k = findKey(section, key)) {
        splice(k->lineStart, k->lineEnd - k->lineStart, keyLine);
    } else if (const Section *s = findSection(section)) {
        splice(s->newKeyAt, 0,
               (s->newKeyAt == m_text.size() ? before : QByteArray()) + keyLine + end);
    } else {
        splice(m_text.size(), 0, before + '[' + section.toByteArray() + ']' + end + keyLine + end);
    }
}

void IniText::DeleteKey(QByteArrayView section, QByteArrayView key)
{
    const Section *s = findSection(section);
    if (!s || !findKey(section, key))
        return;
    const QByteArray name = folded(key);
    const QByteArrayView body =
        QByteArrayView(m_text).sliced(s->bodyStart, s->bodyEnd - s->bodyStart);
    QByteArray kept;
    LineSplitter splitter(body);
    while (!splitter.atEnd()) {
        const qsizetype start = splitter.position();
        const QByteArrayView line = splitter.next();
        const qsizetype equals = line.indexOf('=');
        const bool comment = line.sliced(leadingBlanks(line)).startsWith(';');
        if (equals >= 0 && !comment && folded(line.first(equals)) == name)
            continue;
        kept += body.sliced(start, std::min(splitter.position(), body.size()) - start);
    }
    splice(s->bodyStart, body.size(), kept);
}

QList<QByteArray> IniText::lines() const
{
    QList<QByteArray> result;
    LineSplitter splitter(m_text);
    while (!splitter.atEnd())
        result.append(splitter.next().toByteArray());
    return result;
}
