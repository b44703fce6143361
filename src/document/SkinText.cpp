#include "document/SkinText.h"

#include "skin/AnsiText.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SkinText {

namespace {

constexpr char16_t CarriageReturnSymbol = u'\u240D';

// `changed` is `before` after an INI edit, both as (lossy) bytes. The result takes the
// original text of every line the edit left alone: the lines before and after the edited
// stretch, and inside it each remaining line, matched in order.
QStringList mergeEdit(const QStringList &before, const QList<QByteArray> &beforeBytes,
                      const QList<QByteArray> &changed)
{
    qsizetype prefix = 0;
    while (prefix < beforeBytes.size() && prefix < changed.size() &&
           beforeBytes[prefix] == changed[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < beforeBytes.size() - prefix && suffix < changed.size() - prefix &&
           beforeBytes[beforeBytes.size() - 1 - suffix] == changed[changed.size() - 1 - suffix])
        ++suffix;
    QStringList merged = before.first(prefix);
    qsizetype next = prefix;
    const qsizetype beforeEnd = beforeBytes.size() - suffix;
    for (qsizetype j = prefix; j < changed.size() - suffix; ++j) {
        qsizetype match = next;
        while (match < beforeEnd && beforeBytes[match] != changed[j])
            ++match;
        if (match < beforeEnd) {
            merged.append(before[match]);
            next = match + 1;
        } else {
            merged.append(fromFileLines({changed[j]}).first());
        }
    }
    merged += before.sliced(beforeEnd);
    return merged;
}

} // namespace

QStringList fromFileLines(const QList<QByteArray> &lines)
{
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray &line : lines)
        text.append(AnsiText::toText(line).replace(u'\r', CarriageReturnSymbol));
    return text;
}

std::optional<QList<QByteArray>> toFileLines(const QStringList &lines, qsizetype *badLine)
{
    QList<QByteArray> bytes;
    bytes.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto line = AnsiText::toBytes(QString(lines[i]).replace(CarriageReturnSymbol, u'\r'));
        if (!line) {
            if (badLine)
                *badLine = i;
            return std::nullopt;
        }
        bytes.append(*line);
    }
    return bytes;
}

QList<QByteArray> toFileLinesLossy(const QStringList &lines)
{
    QList<QByteArray> bytes;
    bytes.reserve(lines.size());
    for (const QString &line : lines)
        bytes.append(AnsiText::toBytesLossy(QString(line).replace(CarriageReturnSymbol, u'\r')));
    return bytes;
}

QString readKey(const QStringList &lines, QByteArrayView section, QByteArrayView key)
{
    const IniText ini(toFileLinesLossy(lines));
    return AnsiText::toText(ini.ReadString(section, key, {}));
}

QStringList writeKey(const QStringList &lines, QByteArrayView section, QByteArrayView key,
                     const QString &value)
{
    const QList<QByteArray> bytes = toFileLinesLossy(lines);
    IniText ini(bytes);
    if (value.isEmpty())
        ini.DeleteKey(section, key);
    else
        ini.WriteString(section, key, AnsiText::toBytesLossy(value));
    return mergeEdit(lines, bytes, ini.lines());
}

QStringList setTransparent(const QStringList &lines, int tileCount, int tile, bool transparent)
{
    QString value = readKey(lines, "SKIN", "Transparent");
    QStringList result = lines;
    if (value.size() != tileCount) {
        value = (value + QString(tileCount, u'0')).left(tileCount);
        result = writeKey(result, "SKIN", "Transparent", value);
    }
    if (tile >= 0 && tile < value.size())
        value[tile] = transparent ? u'1' : u'0';
    for (QString &line : result) {
        if (line.startsWith("Transparent"_L1))
            line = "Transparent = "_L1 + value;
    }
    return result;
}

qsizetype firstBlockMarker(const QList<QByteArray> &lines)
{
    const auto it = std::find_if(lines.cbegin(), lines.cend(), SkinFormat::isBlockMarker);
    return it == lines.cend() ? -1 : it - lines.cbegin();
}

} // namespace SkinText
