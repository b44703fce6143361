#include "IniText.h"

#include "LineSplitter.h"

#include <QFile>

#include <charconv>
#include <limits>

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

} // namespace

IniText::IniText(const QList<QByteArray> &lines)
{
    replaceLines(lines);
}

IniText IniText::fromBytes(const QByteArray &text)
{
    IniText ini;
    ini.m_text = text;
    LineSplitter splitter(ini.m_text);
    while (!splitter.atEnd()) {
        const qsizetype start = splitter.position();
        ini.m_lines.push_back({start, splitter.next().size()});
    }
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

QByteArrayView IniText::line(qsizetype i) const
{
    const Line &l = m_lines[static_cast<std::size_t>(i)];
    return QByteArrayView(m_text).sliced(l.start, l.length);
}

void IniText::index()
{
    m_sections.clear();
    m_sectionByName.clear();
    Section *current = nullptr;
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_lines.size()); ++i) {
        const QByteArrayView text = line(i);
        const qsizetype first = leadingBlanks(text);
        if (first == text.size() || text[first] == ';')
            continue;
        if (text[first] == '[') {
            QByteArrayView name = text.sliced(first + 1);
            const qsizetype close = name.indexOf(']');
            if (close >= 0)
                name = name.first(close);
            const QByteArray key = folded(name);
            if (m_sectionByName.contains(key)) {
                current = nullptr; // a later section of the same name is never read
                continue;
            }
            m_sectionByName.insert(key, m_sections.size());
            m_sections.push_back({i, i, {}});
            current = &m_sections.back();
            continue;
        }
        const qsizetype equals = text.indexOf('=');
        if (equals < 0 || !current)
            continue;
        current->lastKeyLine = i;
        const QByteArray name = folded(text.first(equals));
        if (current->keys.contains(name))
            continue;
        const QByteArrayView rawValue = text.sliced(equals + 1);
        const QByteArrayView value = rawValue.trimmed();
        const qsizetype valueStart = m_lines[static_cast<std::size_t>(i)].start + equals + 1 +
                                     (value.isEmpty() ? 0 : value.data() - rawValue.data());
        current->keys.insert(name, {i, valueStart, value.size()});
    }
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

void IniText::WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArray keyLine = key.toByteArray() + '=' + value.toByteArray();
    QList<QByteArray> all = lines();
    if (const Key *k = findKey(section, key)) {
        all[k->line] = keyLine;
    } else if (const Section *s = findSection(section)) {
        all.insert(s->lastKeyLine + 1, keyLine);
    } else {
        all.append('[' + section.toByteArray() + ']');
        all.append(keyLine);
    }
    replaceLines(all);
}

void IniText::DeleteKey(QByteArrayView section, QByteArrayView key)
{
    const Section *s = findSection(section);
    if (!s || !findKey(section, key))
        return;
    const QByteArray name = folded(key);
    const qsizetype first = s->headerLine + 1;
    QList<QByteArray> all = lines();
    QList<QByteArray> kept = all.first(first);
    for (qsizetype i = first; i < all.size(); ++i) {
        const QByteArrayView text = all[i];
        const qsizetype equals = text.indexOf('=');
        const bool inSection = i <= s->lastKeyLine;
        const bool isComment = text.sliced(leadingBlanks(text)).startsWith(';');
        if (inSection && equals >= 0 && !isComment && folded(text.first(equals)) == name)
            continue;
        kept.append(all[i]);
    }
    replaceLines(kept);
}

QList<QByteArray> IniText::lines() const
{
    QList<QByteArray> result;
    result.reserve(static_cast<qsizetype>(m_lines.size()));
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_lines.size()); ++i)
        result.append(line(i).toByteArray());
    return result;
}

QByteArray IniText::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(m_text.size() + static_cast<qsizetype>(m_lines.size()) * 2);
    for (qsizetype i = 0; i < static_cast<qsizetype>(m_lines.size()); ++i) {
        bytes += line(i);
        bytes += "\r\n";
    }
    return bytes;
}

void IniText::replaceLines(const QList<QByteArray> &newLines)
{
    m_text.clear();
    m_lines.clear();
    for (const QByteArray &l : newLines) {
        m_lines.push_back({m_text.size(), l.size()});
        m_text += l;
        m_text += '\n';
    }
    index();
}
