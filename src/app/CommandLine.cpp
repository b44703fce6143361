#include "app/CommandLine.h"

#include "app/CEscaped.h"
#include "help/Version.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CommandLine::CommandLine(const QString &program, const QString &description,
                         const QString &arguments)
    : m_program(program), m_arguments(arguments),
      m_help({u"h"_s, u"help"_s}, u"Show this help and exit."_s),
      m_version({u"v"_s, u"version"_s}, u"Show the program's version and exit."_s)
{
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
}

CommandLine::Outcome CommandLine::parse(const QStringList &arguments)
{
    const bool parsed = m_parser.parse(QStringList{m_program} + arguments);
    if (m_parser.isSet(m_help))
        return Help;
    if (m_parser.isSet(m_version))
        return Version;
    return parsed ? Run : UsageError;
}

QList<CommandLine::Given> CommandLine::givenOptions(const QList<QCommandLineOption> &options) const
{
    // The parser keeps the names in the order found but each option's values on their own:
    // the n-th time an option is named, under any of its names, holds its n-th value.
    QList<qsizetype> timesSeen(options.size(), 0);
    QList<Given> given;
    for (const QString &name : m_parser.optionNames()) {
        const auto it =
            std::find_if(options.begin(), options.end(),
                         [&](const QCommandLineOption &o) { return o.names().contains(name); });
        if (it == options.end())
            continue;
        const qsizetype index = it - options.begin();
        const qsizetype nth = timesSeen[index]++;
        given.append({index, it->valueName().isEmpty() ? QString() : m_parser.values(*it)[nth]});
    }
    return given;
}

QString CommandLine::usageLine() const
{
    return u"Usage: %1 [options] %2"_s.arg(m_program, m_arguments);
}

QString CommandLine::helpText() const
{
    // Qt's help names the program by the path it was started as, or by a placeholder
    // without an application object; ours names it as the user types it.
    QString text = m_parser.helpText();
    text.replace(0, text.indexOf(u'\n'), usageLine());
    return text;
}

QString CommandLine::versionText() const
{
    return u"%1 %2\n"_s.arg(m_program, QLatin1StringView(ProgramVersion));
}

QString CommandLine::answer(Outcome outcome) const
{
    switch (outcome) {
    case Help:
        return helpText();
    case Version:
        return versionText();
    case UsageError:
        return usageErrorText();
    case Run:
        break;
    }
    return {};
}

QString CommandLine::usageErrorText(const QString &error) const
{
    // The error quotes what was given, which may be a file's name that holds a line end.
    const QString quoted = error.isEmpty() ? m_parser.errorText() : error;
    return u"%1: %2\n%3\nTry '%1 --help' for more information.\n"_s.arg(
        m_program, QString::fromUtf8(cEscaped(quoted.toUtf8())), usageLine());
}
