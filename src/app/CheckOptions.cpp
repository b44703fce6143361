#include "app/CheckOptions.h"

#include "app/CommandLine.h"

#include <QThread>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// An option of the checker and what it sets; it returns a usage error, or nothing when
// its value is good. A new option is one more row.
struct OptionRule
{
    QCommandLineOption option;
    std::function<QString(CheckOptions &, const QString &value)> apply;
};

// More threads than this only cost memory: no machine checks that many files at once.
constexpr int MaxJobs = 1024;

QString parseJobs(CheckOptions &options, const QString &value)
{
    bool ok = false;
    const int jobs = value.toInt(&ok);
    if (!ok || jobs < 1 || jobs > MaxJobs)
        return u"the number of jobs must be a whole number from 1 to %1, not '%2'"_s.arg(MaxJobs)
            .arg(value);
    options.jobs = jobs;
    return {};
}

QString parseFormat(CheckOptions &options, const QString &value)
{
    const auto format = CheckFormat::fromName(value.toLatin1());
    if (!format)
        return u"the format must be one of %1, not '%2'"_s.arg(CheckFormat::names().join(u", "_s),
                                                               value);
    options.format = *format;
    return {};
}

const QList<OptionRule> &optionRules()
{
    static const QList<OptionRule> rules = {
        {QCommandLineOption(
             {u"format"_s},
             u"Print the report as text (the default), gcc (FILE:LINE:COLUMN: error: ...), "
             "github (workflow commands) or json."_s,
             u"FORMAT"_s),
         parseFormat},
        {QCommandLineOption({u"json"_s}, u"The same as --format=json."_s),
         [](CheckOptions &options, const QString &) {
             options.format = CheckFormat::Json;
             return QString();
         }},
        {QCommandLineOption({u"lint"_s},
                            u"Also warn about what the game's reading rules hide (unknown keys, "
                            "values that are not numbers, ...); the warnings count as findings."_s),
         [](CheckOptions &options, const QString &) {
             options.lint = true;
             return QString();
         }},
        {QCommandLineOption(
             {u"j"_s, u"jobs"_s},
             u"Check N files at once (default: the number of processors; at most 1024)."_s, u"N"_s),
         parseJobs},
        {QCommandLineOption({u"r"_s, u"recursive"_s},
                            u"Check every *.skn below a folder given as FILE, in sorted order."_s),
         [](CheckOptions &options, const QString &) {
             options.recursive = true;
             return QString();
         }},
    };
    return rules;
}

} // namespace

CheckOptions CheckOptions::parse(const QByteArrayList &arguments)
{
    CommandLine commandLine(u"tarnby-skin-check"_s,
                            u"Checks skin files of Tarnby as the editor's validation does."_s,
                            u"FILE..."_s);
    QList<QCommandLineOption> ruleOptions;
    for (const OptionRule &rule : optionRules())
        ruleOptions.append(rule.option);
    commandLine.parser().addOptions(ruleOptions);
    commandLine.parser().addPositionalArgument(
        u"FILE"_s, u"A skin file; - reads one skin from standard input."_s, u"FILE..."_s);

    // Latin-1 keeps each byte as one character, so a path that is no UTF-8 comes back as it was.
    QStringList strings;
    for (const QByteArray &argument : arguments)
        strings.append(QString::fromLatin1(argument));

    CheckOptions options;
    options.jobs = QThread::idealThreadCount();
    options.action = commandLine.parse(strings);
    options.text = commandLine.answer(options.action);
    if (options.action != CommandLine::Run)
        return options;
    auto refuse = [&](const QString &error) {
        options.action = CommandLine::UsageError;
        options.text = commandLine.usageErrorText(error);
        return options;
    };
    // In the order given, so that of --json and --format=text the last one wins; a bad value
    // is refused wherever it stands.
    for (const CommandLine::Given &given : commandLine.givenOptions(ruleOptions)) {
        if (const QString error = optionRules()[given.option].apply(options, given.value);
            !error.isEmpty())
            return refuse(error);
    }
    for (const QString &path : commandLine.parser().positionalArguments())
        options.paths.append(path.toLatin1());
    if (options.paths.isEmpty())
        return refuse(u"no FILE given"_s);
    if (options.paths.count("-") > 1)
        return refuse(u"standard input (-) can be given only once"_s);
    return options;
}
