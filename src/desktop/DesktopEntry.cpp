#include "desktop/DesktopEntry.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace DesktopEntry {

namespace {

// The string escapes of a desktop file value: \s \n \t \r \\.
QString unescapeValue(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        out += next == u's'   ? u' '
               : next == u'n' ? u'\n'
               : next == u't' ? u'\t'
               : next == u'r' ? u'\r'
                              : next;
    }
    return out;
}

// Splits at blanks outside double quotes; inside them, a backslash makes the next
// character literal. Nothing when a quote is left open.
std::optional<QStringList> splitArguments(const QString &command)
{
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool inArgument = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < command.size())
                current += command[++i];
            else if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u'"') {
            quoted = inArgument = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments.append(current);
    return arguments;
}

} // namespace

QStringList ExpandExec(const QString &exec, const QString &url)
{
    const auto arguments = splitArguments(unescapeValue(exec));
    if (!arguments || arguments->isEmpty())
        return {};
    QStringList expanded;
    bool gaveUrl = false;
    for (const QString &argument : *arguments) {
        if (argument == "%u"_L1 || argument == "%U"_L1 || argument == "%f"_L1 ||
            argument == "%F"_L1) {
            expanded.append(url);
            gaveUrl = true;
            continue;
        }
        QString out;
        bool dropped = false;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] != u'%' || i + 1 == argument.size()) {
                out += argument[i];
                continue;
            }
            const QChar code = argument[++i];
            if (code == u'%') {
                out += u'%';
            } else if (QStringView(u"uUfF").contains(code)) {
                out += url;
                gaveUrl = true;
            } else {
                dropped = true; // %i %c %k and the deprecated %d %D %n %N %v %m
            }
        }
        if (!out.isEmpty() || !dropped)
            expanded.append(out);
    }
    if (!gaveUrl)
        expanded.append(url);
    return expanded;
}

QString QuoteExecArgument(const QString &argument)
{
    QString quoted = u"\""_s;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    // The value's own escape rule comes on top: every backslash is written twice.
    return quoted.replace(u"\\"_s, u"\\\\"_s);
}

QString ValueOf(const QString &desktopFile, QLatin1StringView key)
{
    bool inEntry = false;
    for (const QString &rawLine : desktopFile.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'['))
            inEntry = line == "[Desktop Entry]"_L1;
        else if (inEntry && line.startsWith(key)) {
            const qsizetype equals = line.indexOf(u'=');
            if (equals > 0 && line.first(equals).trimmed() == key)
                return line.sliced(equals + 1).trimmed();
        }
    }
    return {};
}

QString ExecOf(const QString &desktopFile)
{
    return ValueOf(desktopFile, "Exec"_L1);
}

} // namespace DesktopEntry
