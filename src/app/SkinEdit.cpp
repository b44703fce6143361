#include "app/SkinEdit.h"

#include "app/CEscaped.h"
#include "app/CommandLine.h"
#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "model/SkinFindings.h"
#include "skin/NativePath.h"

#include <QIODevice>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Program = u"tarnby-skin-edit"_s;
// The output name that stands for standard output.
const QString StandardOutput = u"-"_s;

// A failure to tell on standard error, ending the run with nothing written.
struct Failure
{
    QString reason;
    bool showUsage = false;
};

// What an operation does to the document; why it could not, empty when it did. What the
// user should know of the result goes into `warnings`.
using Step = std::function<QString(SkinDocument &document, QStringList &warnings)>;

// An operation of the command line: its option, and the step that a value of it asks for,
// checked before the skin is read; a bad value throws a Failure that shows the usage.
struct Operation
{
    QCommandLineOption option;
    std::function<Step(const QString &value)> step;
};

Step wallsStep(const QString &value)
{
    const QStringList numbers = value.split(u',');
    WallBuilder::Sources sources{};
    bool ok = numbers.size() == WallBuilder::SourceCount;
    for (qsizetype i = 0; ok && i < numbers.size(); ++i) {
        sources[std::size_t(i)] = numbers[i].trimmed().toInt(&ok);
        ok = ok && sources[std::size_t(i)] >= 0;
    }
    if (!ok)
        throw Failure{u"--walls takes the four tiles A,B,C,D that the walls are built from, as "
                      "in --walls=0,5,10,15, not \"%1\""_s.arg(value),
                      true};
    return [sources](SkinDocument &document, QStringList &warnings) {
        QString warning;
        const QString why = document.BuildWalls(SkinDocument::wallTiles(sources), &warning);
        if (!warning.isEmpty())
            warnings.append(warning);
        return why;
    };
}

QList<Operation> operations()
{
    return {
        {{u"walls"_s,
          u"Build the sixteen wall shapes from tiles A (a wall alone), B (joined above and "
          "below), C (joined left and right) and D (joined on all sides) of the strip."_s,
          u"A,B,C,D"_s},
         wallsStep},
    };
}

void write(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

void tell(QIODevice &err, const QString &text)
{
    // Names and what they quote as given: their bytes, escaped so that none ends the line.
    err.write(Program.toUtf8() + ": " + cEscaped(NativePath::encode(text)) + '\n');
}

SkinDocument::State opened(SkinDocument &document, const QString &skin)
{
    if (const QString why = document.OpenSkin(skin); !why.isEmpty())
        throw Failure{why};
    // A save would drop what could not be read; that is for the editor to ask.
    for (const int kind : {SkinDocument::Strip, SkinDocument::Background}) {
        const Image_t &image = document.slot(kind);
        if (image.UnreadBlock)
            throw Failure{u"%1 holds image data that could not be read%2; writing the skin "
                          "would drop it"_s.arg(skin, image.UnreadProblem.isEmpty()
                                                          ? QString()
                                                          : u" (%1)"_s.arg(image.UnreadProblem))};
    }
    return document.state();
}

void writeResult(SkinDocument &document, const QString &output, QIODevice &out)
{
    if (output != StandardOutput) {
        if (const QString why = document.SaveSkin(output); !why.isEmpty())
            throw Failure{why};
        return;
    }
    if (!out.isOpen())
        throw Failure{u"cannot write to standard output: it is closed"_s};
    QByteArray bytes;
    if (const QString why = document.composeSkin(bytes); !why.isEmpty())
        throw Failure{why};
    if (out.write(bytes) != bytes.size())
        throw Failure{u"cannot write to standard output: "_s + out.errorString()};
}

bool hasFindings(const SkinDocument &document)
{
    const SkinAnalysis &analysis = document.analysis();
    return !analysis.model() || SkinFindings::hasFindings(
                                    SkinFindings::report(*analysis.model(), analysis.outline(), 0));
}

} // namespace

int SkinEdit::run(const QStringList &arguments, QIODevice &out, QIODevice &err)
{
    CommandLine commandLine(
        Program, u"Applies the operations to a skin, in the order given, and writes the result."_s,
        u"SKIN [OPERATION...] -o OUT.skn"_s);
    QCommandLineParser &parser = commandLine.parser();
    parser.addPositionalArgument(u"SKIN"_s, u"The skin file to edit."_s);
    const QList<Operation> known = operations();
    QList<QCommandLineOption> options;
    for (const Operation &operation : known)
        options.append(operation.option);
    parser.addOptions(options);
    parser.addOption({{u"o"_s, u"output"_s},
                      u"The skin file to write, which may be SKIN itself; - for standard "
                      "output."_s,
                      u"OUT.skn"_s});
    if (const CommandLine::Outcome outcome = commandLine.parse(arguments);
        outcome != CommandLine::Run) {
        const bool refused = outcome == CommandLine::UsageError;
        write(refused ? err : out, commandLine.answer(outcome));
        return refused ? Failed : Written;
    }
    try {
        const QStringList positional = parser.positionalArguments();
        if (positional.size() != 1)
            throw Failure{u"give one skin file"_s, true};
        const QString output = parser.value(u"output"_s);
        if (output.isEmpty())
            throw Failure{u"give the output file with -o OUT.skn"_s, true};
        QList<std::pair<QString, Step>> steps;
        for (const CommandLine::Given &given : commandLine.givenOptions(options)) {
            const Operation &operation = known[given.option];
            steps.append({u"--%1=%2"_s.arg(operation.option.names().first(), given.value),
                          operation.step(given.value)});
        }

        SkinDocument document;
        opened(document, positional.first());
        QStringList warnings;
        for (const auto &[name, step] : steps) {
            if (const QString why = step(document, warnings); !why.isEmpty())
                throw Failure{name + u": "_s + why};
        }
        writeResult(document, output, out);
        for (const QString &warning : warnings)
            tell(err, u"warning: "_s + warning);
        return hasFindings(document) ? Findings : Written;
    } catch (const Failure &failure) {
        if (failure.showUsage)
            write(err, commandLine.usageErrorText(failure.reason));
        else
            tell(err, failure.reason);
        return Failed;
    }
}
