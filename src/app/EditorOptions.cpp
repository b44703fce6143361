#include "app/EditorOptions.h"

#include "app/CommandLine.h"

using namespace Qt::StringLiterals;

namespace {

// The options that Qt's application object takes out of the command line for itself
// (its own, its widgets' and its X11 platform's), with whether each takes a value. The
// command line is judged before that object is made, since making it needs a window
// system, so these must not count as unknown there.
struct QtOption
{
    const char *name;
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},
    {"qwindowicon", true},     {"geometry", true},
    {"title", true},           {"icon", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"qmljsdebugger", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"reverse", false},
    {"widgetcount", false},    {"testability", false},
    {"nograb", false},         {"dograb", false},
};

void addQtOptions(QCommandLineParser &parser)
{
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(u"value"_s);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

EditorOptions EditorOptions::parse(const QStringList &arguments)
{
    CommandLine commandLine(u"tarnby-skintool"_s, u"Edits skin files of Tarnby."_s, u"[FILE]"_s);
    commandLine.parser().addPositionalArgument(
        u"FILE"_s, u"The skin file to open; further arguments are ignored."_s, u"[FILE]"_s);
    addQtOptions(commandLine.parser());
    // Qt's options are words after one dash (-reverse, -stylesheet): never read as
    // -r -e -v ..., which would take them for --version.
    commandLine.parser().setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    EditorOptions options;
    options.action = commandLine.parse(arguments);
    options.text = commandLine.answer(options.action);
    if (options.action == CommandLine::Run)
        options.arguments = commandLine.parser().positionalArguments().mid(0, 1);
    return options;
}
