#include "skin/IniSyntax.h"

#include <algorithm>
#include <charconv>

namespace IniSyntax {

Line read(QByteArrayView line)
{
    const qsizetype first = leadingBlanks(line);
    if (first == line.size())
        return {LineKind::Blank, {}, {}, 0, 0};
    if (line[first] == ';')
        return {LineKind::Comment, {}, {}, 0, 0};
    if (line[first] == '[') {
        const QByteArrayView name = headerName(line).trimmed();
        return {LineKind::Header, name, {}, name.isEmpty() ? 0 : name.data() - line.data(), 0};
    }
    const qsizetype equals = line.indexOf('=');
    if (equals < 0)
        return {LineKind::Other, {}, {}, 0, 0};
    const QByteArrayView rawName = line.first(equals);
    const QByteArrayView name = rawName.trimmed();
    const QByteArrayView rawValue = line.sliced(equals + 1);
    const QByteArrayView value = rawValue.trimmed();
    const qsizetype nameStart = name.isEmpty() ? 0 : name.data() - line.data();
    const qsizetype valueStart = value.isEmpty() ? equals + 1 : value.data() - line.data();
    return {LineKind::Key, name, value, nameStart, valueStart};
}

qsizetype leadingBlanks(QByteArrayView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    return i;
}

QByteArrayView headerName(QByteArrayView line)
{
    QByteArrayView name = line.sliced(leadingBlanks(line) + 1);
    const qsizetype close = name.indexOf(']');
    return close >= 0 ? name.first(close) : name;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

QByteArray folded(QByteArrayView name)
{
    QByteArray result = name.trimmed().toByteArray();
    for (char &c : result)
        c = asciiLower(c);
    return result;
}

bool sameName(QByteArrayView a, QByteArrayView b)
{
    a = a.trimmed();
    b = b.trimmed();
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

std::optional<int> toInteger(QByteArrayView text)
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

} // namespace IniSyntax
