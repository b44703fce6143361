#include "model/SkinLint.h"

#include "model/SkinKeys.h"
#include "model/SkinOutline.h"
#include "skin/AnsiText.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;
using IniSyntax::LineKind;

namespace SkinLint {

namespace {

// Edits (insert, delete, replace one character) from `a` to `b`, letter case aside.
int distance(QByteArrayView a, QByteArrayView b)
{
    std::vector<int> row(std::size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[std::size_t(j)];
            const bool same = IniSyntax::asciiLower(a[i - 1]) == IniSyntax::asciiLower(b[j - 1]);
            row[std::size_t(j)] =
                std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// The known name nearest to `name`, when it is close enough to be a slip of the keyboard.
template <typename Names> const char *nearest(QByteArrayView name, const Names &names)
{
    const char *best = nullptr;
    int bestDistance = 3;
    for (const char *candidate : names) {
        const int d = distance(name, candidate);
        if (d < bestDistance && d * 2 < name.size()) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

QList<const char *> keyNames(QByteArrayView section)
{
    QList<const char *> names;
    for (const SkinKeys::Key &key : SkinKeys::all()) {
        if (IniSyntax::sameName(key.section, section))
            names.append(key.name);
    }
    return names;
}

QString text(QByteArrayView bytes)
{
    return AnsiText::toText(bytes);
}

// A comment behind a value: any ";" in a number, a ";" after a blank in a text.
qsizetype commentAt(const SkinKeys::Key &key, QByteArrayView value)
{
    if (key.value != SkinKeys::Value::Text)
        return value.indexOf(';');
    for (qsizetype i = 1; i < value.size(); ++i) {
        if (value[i] == ';' && (value[i - 1] == ' ' || value[i - 1] == '\t'))
            return i;
    }
    return -1;
}

class Lint
{
public:
    explicit Lint(const SkinOutline &outline) : m_text(outline) {}

    QList<SkinFinding> run()
    {
        for (int number = 1; number <= m_text.lines().size(); ++number)
            checkLine(number, m_text.line(number));
        return m_warnings;
    }

private:
    void warn(int line, QByteArrayView key, const QString &message)
    {
        m_warnings.append({message, line, text(key), SkinFinding::Warning});
    }

    // The section the line stands in, when it is one of the skin's that counts.
    const SkinOutline::Section *skinSection(const SkinOutline::Line &line) const
    {
        if (line.section < 0)
            return nullptr;
        const SkinOutline::Section &section = m_text.sections()[line.section];
        const bool counts = section.first == line.section;
        return counts && SkinKeys::isKnownSection(section.name) ? &section : nullptr;
    }

    void checkLine(int number, const SkinOutline::Line &line)
    {
        switch (line.kind) {
        case LineKind::Header:
            checkHeader(number, line);
            break;
        case LineKind::Key:
            if (line.section < 0)
                warn(number, line.name,
                     u"%1: key before the first section; the game ignores it"_s.arg(
                         text(line.name)));
            else if (const SkinOutline::Section *section = skinSection(line))
                checkKey(number, line, *section);
            break;
        case LineKind::Other:
            if (const SkinOutline::Section *section = skinSection(line))
                warn(
                    number, {},
                    u"No \"=\" in this line of [%1]; the game skips it"_s.arg(text(section->name)));
            break;
        case LineKind::Blank:
        case LineKind::Comment:
            break;
        }
    }

    void checkHeader(int number, const SkinOutline::Line &line)
    {
        const SkinOutline::Section &section = m_text.sections()[line.section];
        const bool known = SkinKeys::isKnownSection(section.name);
        if (known && section.first != line.section) {
            warn(number, {},
                 u"[%1] given again; the game reads only the first one, on line %2"_s
                     .arg(text(section.name))
                     .arg(m_text.sections()[section.first].line));
        } else if (!known) {
            const char *names[] = {SkinKeys::SkinSection, SkinKeys::DescriptionSection};
            if (const char *close = nearest(section.name, names))
                warn(number, {},
                     u"[%1]: unknown section; did you mean [%2]?"_s.arg(text(section.name),
                                                                        QLatin1StringView(close)));
        }
    }

    void checkKey(int number, const SkinOutline::Line &line, const SkinOutline::Section &section)
    {
        const QString name = text(line.name);
        if (line.name.isEmpty()) {
            warn(number, {}, u"No key before \"=\"; the game skips this line"_s);
            return;
        }
        const SkinKeys::Key *key = SkinKeys::find(line.name);
        if (!key || !IniSyntax::sameName(key->section, section.name)) {
            unknownKey(number, line, section, key);
            return;
        }
        const int first = m_text.firstKeyLine(line.section, line.name);
        if (first != number) {
            warn(number, line.name,
                 u"%1: given again; the first one, on line %2, counts"_s.arg(name).arg(first));
            return;
        }
        if (const qsizetype comment = commentAt(*key, line.value); comment >= 0) {
            warn(number, line.name,
                 u"%1: \"%2\" is read as part of the value, not as a comment"_s.arg(
                     name, text(line.value.sliced(comment))));
        } else if (key->fallback && !IniSyntax::toInteger(line.value)) {
            const QString what = line.value.isEmpty()
                                     ? u"no value"_s
                                     : u"\"%1\" is not a number"_s.arg(text(line.value));
            warn(number, line.name,
                 u"%1: %2, so the game uses the default, %3"_s.arg(
                     name, what, QLatin1StringView(key->fallback)));
        }
    }

    void unknownKey(int number, const SkinOutline::Line &line, const SkinOutline::Section &section,
                    const SkinKeys::Key *elsewhere)
    {
        const QString name = text(line.name);
        if (elsewhere) {
            warn(number, line.name,
                 u"%1: unknown key in [%2]; it belongs in [%3]"_s.arg(
                     name, text(section.name), QLatin1StringView(elsewhere->section)));
        } else if (const char *close = nearest(line.name, keyNames(section.name))) {
            warn(number, line.name,
                 u"%1: unknown key; did you mean %2?"_s.arg(name, QLatin1StringView(close)));
        } else {
            warn(number, line.name, u"%1: unknown key"_s.arg(name));
        }
    }

    const SkinOutline &m_text;
    QList<SkinFinding> m_warnings;
};

} // namespace

QList<SkinFinding> warnings(const SkinOutline &text)
{
    return Lint(text).run();
}

} // namespace SkinLint
