#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

// The conventions that every program of the tool shares on its command line: -h/--help
// prints the usage on standard output, -v/--version the program's name and version, and
// a usage error names the program and points at --help. It needs no application object,
// so that the editor can answer --help without a display.
class CommandLine
{
public:
    enum Outcome
    {
        Run,
        Help,
        Version,
        UsageError
    };

    // `arguments` as `usage` shows them after "[options]", e.g. "[FILE]".
    CommandLine(const QString &program, const QString &description, const QString &arguments);

    // For the options and positional arguments of the program.
    QCommandLineParser &parser() { return m_parser; }

    // Parses the arguments after the program's name. --help and --version win over every
    // other option and over a usage error, so that they work whatever else is given.
    Outcome parse(const QStringList &arguments);

    // An option that the last parse found: its index in the list given to givenOptions()
    // and its value, empty for an option that takes none.
    struct Given
    {
        qsizetype option;
        QString value;
    };
    // Those of `options` that the last parse found, in the order they were given, one entry
    // for each time one was given. Options that set the same thing are applied in this
    // order, so that the last one given wins, as users expect of a command line.
    QList<Given> givenOptions(const QList<QCommandLineOption> &options) const;

    // The whole help: the usage line naming the program, the description, the options.
    QString helpText() const;
    // "PROGRAM VERSION".
    QString versionText() const;
    // The usage error of the last parse (or `error`), with C escapes (cEscaped()), the usage
    // line and a pointer to --help.
    QString usageErrorText(const QString &error = {}) const;
    // What the program prints for an outcome of parse() that ends it: the help, the version
    // or the usage error; empty for Run.
    QString answer(Outcome outcome) const;

private:
    QString usageLine() const;

    QString m_program;
    QString m_arguments;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};
