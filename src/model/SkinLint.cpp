#include "model/SkinLint.h"

#include "model/SkinKeys.h"
#include "model/SkinOutline.h"
#include "skin/AnsiText.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using IniSyntax::LineKind;
using Kind = SkinFinding::Kind;

namespace SkinLint {

namespace {

// Edits (insert, delete, replace one character) from `a` to `b`, both folded, when fewer
// than `limit`; else `limit`. Only the cells within `limit` of the diagonal can stay below
// it, and the measure gives up when no cell of a row does: each unknown key of a skin is
// measured against every known one, and a name that is nothing like `b` costs a few cells.
int distanceBelow(QByteArrayView a, QByteArrayView b, int limit)
{
    if (std::abs(a.size() - b.size()) >= limit)
        return limit;
    QVarLengthArray<int, 32> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(std::min<qsizetype>(j, limit));
    for (qsizetype i = 1; i <= a.size(); ++i) {
        const qsizetype first = std::max<qsizetype>(1, i - limit + 1);
        const qsizetype last = std::min<qsizetype>(b.size(), i + limit - 1);
        int diagonal = row[first - 1];
        row[first - 1] = first == 1 ? int(std::min<qsizetype>(i, limit)) : limit;
        int least = row[first - 1];
        for (qsizetype j = first; j <= last; ++j) {
            const int above = row[j];
            const int replaced = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[j] = std::min(std::min(above, row[j - 1]) + 1, std::min(replaced, limit));
            diagonal = above;
            least = std::min(least, row[j]);
        }
        if (least >= limit)
            return limit;
    }
    return row.back();
}

// Known names that an unknown one may be a slip of the keyboard for. Each unknown key of a
// skin is measured against all of them, so they are folded once.
class NearNames
{
public:
    NearNames() = default;
    explicit NearNames(const QList<const char *> &names) : m_names(names)
    {
        for (const char *name : names)
            m_folded.append(IniSyntax::folded(name));
    }

    // The name nearest to `name`, letter case aside, when it is close enough; else null.
    const char *nearest(QByteArrayView name) const
    {
        const QByteArray folded = IniSyntax::folded(name);
        const char *best = nullptr;
        int bestDistance = 3;
        for (qsizetype i = 0; i < m_names.size(); ++i) {
            const int d = distanceBelow(folded, m_folded[i], bestDistance);
            if (d < bestDistance && d * 2 < name.size()) {
                best = m_names[i];
                bestDistance = d;
            }
        }
        return best;
    }

private:
    QList<const char *> m_names;
    QByteArrayList m_folded;
};

const NearNames &sectionNames()
{
    static const NearNames names({SkinKeys::SkinSection, SkinKeys::DescriptionSection});
    return names;
}

NearNames namesIn(QByteArrayView section)
{
    QList<const char *> names;
    for (const SkinKeys::Key &key : SkinKeys::all()) {
        if (IniSyntax::sameName(key.section, section))
            names.append(key.name);
    }
    return NearNames(names);
}

// The known keys of one of the skin's sections, folded once for the program's run.
const NearNames &keyNames(QByteArrayView section)
{
    static const NearNames skin = namesIn(SkinKeys::SkinSection);
    static const NearNames description = namesIn(SkinKeys::DescriptionSection);
    return IniSyntax::sameName(section, SkinKeys::SkinSection) ? skin : description;
}

// The line where the name was first given, `number` when it is that line.
int firstLine(QHash<QByteArray, int> &lines, QByteArrayView name, int number)
{
    const QByteArray folded = IniSyntax::folded(name);
    auto first = lines.constFind(folded);
    if (first == lines.cend())
        first = lines.insert(folded, number);
    return *first;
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
        for (int number = 1; number <= m_text.lineCount(); ++number)
            checkLine(number, m_text.line(number));
        return m_warnings;
    }

private:
    // The section the walk stands in. Only the skin's sections that count are looked into,
    // and only their known keys are kept to tell what is given twice: a few entries,
    // however many lines the text has.
    struct Section
    {
        QByteArrayView name;
        bool inSkin = false; // one of the skin's sections, and the one of its name that counts
        const NearNames *knownKeys = nullptr; // the keys that belong in it
        QHash<QByteArray, int> keys;          // folded known key: its first line
    };

    // On the key of a key line, or on a line as a whole.
    void warn(Kind kind, int number, const IniSyntax::Line &line, const QString &message)
    {
        m_warnings.append({message, number, text(line.name), SkinFinding::Warning, kind,
                           int(line.nameStart) + 1});
    }
    void warn(Kind kind, int number, const QString &message)
    {
        m_warnings.append({message, number, {}, SkinFinding::Warning, kind, 1});
    }

    void checkLine(int number, const IniSyntax::Line &line)
    {
        switch (line.kind) {
        case LineKind::Header:
            checkHeader(number, line);
            break;
        case LineKind::Key:
            if (!m_inSection)
                warn(Kind::KeyBeforeSection, number, line,
                     u"%1: key before the first section; the game ignores it"_s.arg(
                         text(line.name)));
            else if (m_section.inSkin)
                checkKey(number, line);
            break;
        case LineKind::Other:
            if (m_section.inSkin)
                warn(Kind::NoEquals, number,
                     u"No \"=\" in this line of [%1]; the game skips it"_s.arg(
                         text(m_section.name)));
            break;
        case LineKind::Blank:
        case LineKind::Comment:
            break;
        }
    }

    void checkHeader(int number, const IniSyntax::Line &line)
    {
        m_inSection = true;
        m_section.name = line.name;
        m_section.keys.clear();
        const bool known = SkinKeys::isKnownSection(line.name);
        const int first = known ? firstLine(m_firstSections, line.name, number) : 0;
        m_section.inSkin = known && first == number;
        m_section.knownKeys = m_section.inSkin ? &keyNames(line.name) : nullptr;
        if (known && first != number) {
            warn(Kind::SectionAgain, number,
                 u"[%1] given again; the game reads only the first one, on line %2"_s
                     .arg(text(line.name))
                     .arg(first));
        } else if (!known) {
            if (const char *close = sectionNames().nearest(line.name))
                warn(Kind::UnknownSection, number,
                     u"[%1]: unknown section; did you mean [%2]?"_s.arg(text(line.name),
                                                                        QLatin1StringView(close)));
        }
    }

    void checkKey(int number, const IniSyntax::Line &line)
    {
        const QString name = text(line.name);
        if (line.name.isEmpty()) {
            warn(Kind::NoKeyName, number, u"No key before \"=\"; the game skips this line"_s);
            return;
        }
        const SkinKeys::Key *key = SkinKeys::find(line.name);
        if (!key || !IniSyntax::sameName(key->section, m_section.name)) {
            unknownKey(number, line, key);
            return;
        }
        const int first = firstLine(m_section.keys, line.name, number);
        if (first != number) {
            warn(Kind::KeyAgain, number, line,
                 u"%1: given again; the first one, on line %2, counts"_s.arg(name).arg(first));
            return;
        }
        if (const qsizetype comment = commentAt(*key, line.value); comment >= 0) {
            warn(Kind::ValueComment, number, line,
                 u"%1: \"%2\" is read as part of the value, not as a comment"_s.arg(
                     name, text(line.value.sliced(comment))));
        } else if (key->fallback && !IniSyntax::toInteger(line.value)) {
            const QString what = line.value.isEmpty()
                                     ? u"no value"_s
                                     : u"\"%1\" is not a number"_s.arg(text(line.value));
            warn(Kind::NotANumber, number, line,
                 u"%1: %2, so the game uses the default, %3"_s.arg(
                     name, what, QLatin1StringView(key->fallback)));
        }
    }

    void unknownKey(int number, const IniSyntax::Line &line, const SkinKeys::Key *elsewhere)
    {
        const QString name = text(line.name);
        if (elsewhere) {
            warn(Kind::WrongSection, number, line,
                 u"%1: unknown key in [%2]; it belongs in [%3]"_s.arg(
                     name, text(m_section.name), QLatin1StringView(elsewhere->section)));
        } else if (const char *close = m_section.knownKeys->nearest(line.name)) {
            warn(Kind::UnknownKey, number, line,
                 u"%1: unknown key; did you mean %2?"_s.arg(name, QLatin1StringView(close)));
        } else {
            warn(Kind::UnknownKey, number, line, u"%1: unknown key"_s.arg(name));
        }
    }

    const SkinOutline &m_text;
    QList<SkinFinding> m_warnings;
    bool m_inSection = false;
    Section m_section;
    QHash<QByteArray, int> m_firstSections; // folded name of a skin's section: its header
};

} // namespace

QList<SkinFinding> warnings(const SkinOutline &text)
{
    return Lint(text).run();
}

} // namespace SkinLint
