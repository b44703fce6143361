#include "app/EditorOptions.h"

#include "app/CommandLine.h"

using namespace Qt::StringLiterals;

EditorOptions EditorOptions::parse(const QStringList &arguments)
{
    CommandLine commandLine(u"tarnby-skintool"_s, u"Edits skin files of Tarnby."_s, u"[FILE]"_s);
    commandLine.parser().addPositionalArgument(
        u"FILE"_s, u"The skin file to open; further arguments are ignored."_s, u"[FILE]"_s);
    // Qt's own options are words after one dash (-reverse, -stylesheet): never read as
    // -r -e -v ..., which would take them for --version or --help before Qt has seen them.
    commandLine.parser().setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    EditorOptions options;
    options.action = commandLine.parse(arguments);
    options.text = commandLine.answer(options.action);
    if (options.action == CommandLine::Run)
        options.arguments = commandLine.parser().positionalArguments().mid(0, 1);
    return options;
}
