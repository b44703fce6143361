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

// What the operations leave to write once all of them are done, so that nothing is written
// when one fails: the tiles of each split.
using Writes = QList<std::function<QString()>>;

// What an operation does to the document; why it could not, empty when it did. What the
// user should know of the result goes into `warnings`.
using Step = std::function<QString(SkinDocument &document, QStringList &warnings, Writes &writes)>;

// An operation of the command line: its option, and the step that a value of it asks for,
// checked before the skin is read; a bad value throws a Failure that shows the usage.
struct Operation
{
    QCommandLineOption option;
    std::function<Step(const QString &value)> step;
};

// An option's value: its tile numbers and, for an image, the name after them.
struct Value
{
    QList<int> numbers;
    QString rest;
};

// The `numbers` numbers of `value` that stand before its ":"s and, with `rest`, the text
// after them; a value of another form throws a Failure that gives `form` and `example`.
Value valueOf(const QString &option, const QString &value, int numbers, bool rest,
              const QString &form, const QString &example)
{
    const QStringList parts = value.split(u':');
    Value parsed;
    bool ok = parts.size() >= numbers + (rest ? 1 : 0) && (rest || parts.size() == numbers);
    for (qsizetype i = 0; ok && i < numbers; ++i) {
        parsed.numbers.append(parts[i].trimmed().toInt(&ok));
        ok = ok && parsed.numbers.last() >= 0;
    }
    if (ok && rest) {
        parsed.rest = parts.sliced(numbers).join(u':'); // a name may hold ":" too
        ok = !parsed.rest.isEmpty();
    }
    if (!ok)
        throw Failure{
            u"--%1 takes %2, as in --%1=%3, not \"%4\""_s.arg(option, form, example, value), true};
    return parsed;
}

// A step that gives the document's command the tile numbers of the value.
Step numbersStep(const std::function<QString(SkinDocument &, const QList<int> &)> &command,
                 const QList<int> &numbers)
{
    return [command, numbers](SkinDocument &document, QStringList &, Writes &) {
        return command(document, numbers);
    };
}

// A step that gives the document's command a tile number and the picture of an image file.
Step pictureStep(const std::function<QString(SkinDocument &, int, const QImage &)> &command,
                 const Value &value)
{
    return [command, value](SkinDocument &document, QStringList &, Writes &) {
        QImage picture;
        if (const QString why = SkinDocument::readPicture(value.rest, picture); !why.isEmpty())
            return why;
        return command(document, value.numbers.first(), picture);
    };
}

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
    return [sources](SkinDocument &document, QStringList &warnings, Writes &) {
        QString warning;
        const QString why = document.BuildWalls(SkinDocument::wallTiles(sources), &warning);
        if (!warning.isEmpty())
            warnings.append(warning);
        return why;
    };
}

Step moveStep(const QString &value)
{
    const Value move = valueOf(u"move-tile"_s, value, 2, false,
                               u"the tile to move and the place it goes to"_s, u"7:0"_s);
    return numbersStep(
        [](SkinDocument &document, const QList<int> &tiles) {
            return document.MoveTile(tiles[0], tiles[1]);
        },
        move.numbers);
}

Step insertStep(const QString &value)
{
    return pictureStep([](SkinDocument &document, int at,
                          const QImage &picture) { return document.InsertTiles(at, picture); },
                       valueOf(u"insert-tiles"_s, value, 1, true,
                               u"the tile that the image's tiles go before and the image"_s,
                               u"3:new.png"_s));
}

Step deleteStep(const QString &value)
{
    const Value tile = valueOf(u"delete-tile"_s, value, 1, false, u"a tile"_s, u"3"_s);
    return numbersStep([](SkinDocument &document,
                          const QList<int> &tiles) { return document.DeleteTile(tiles[0]); },
                       tile.numbers);
}

Step replaceStep(const QString &value)
{
    return pictureStep([](SkinDocument &document, int tile,
                          const QImage &picture) { return document.ReplaceTile(tile, picture); },
                       valueOf(u"replace-tile"_s, value, 1, true,
                               u"the tile and the image that it becomes"_s, u"3:floor.png"_s));
}

Step tileSizeStep(const QString &value)
{
    const Value side = valueOf(u"tile-size"_s, value, 1, false, u"a size in pixels"_s, u"32"_s);
    if (side.numbers[0] < 1)
        throw Failure{u"--tile-size takes a size of one pixel or more, not \"%1\""_s.arg(value),
                      true};
    return numbersStep([](SkinDocument &document,
                          const QList<int> &sides) { return document.ChangeTileSize(sides[0]); },
                       side.numbers);
}

Step splitStep(const QString &folder)
{
    if (folder.isEmpty())
        throw Failure{u"--split takes the folder to write the tiles' files into"_s, true};
    return [folder](SkinDocument &document, QStringList &, Writes &writes) {
        QList<QImage> tiles;
        if (const QString why = document.stripTiles(tiles); !why.isEmpty())
            return why;
        writes.append([tiles, folder] { return SkinDocument::writeTileFiles(tiles, folder); });
        return QString();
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
        {{u"move-tile"_s,
          u"Move tile FROM of the strip so that it becomes tile TO; the keys follow the "
          "tiles."_s,
          u"FROM:TO"_s},
         moveStep},
        {{u"insert-tiles"_s,
          u"Insert the tiles of IMAGE, as high as the strip, before tile N (the tile count: "
          "behind the last); the keys follow the tiles."_s,
          u"N:IMAGE"_s},
         insertStep},
        {{u"delete-tile"_s,
          u"Delete tile N of the strip, which no key may name; the keys follow the tiles."_s,
          u"N"_s},
         deleteStep},
        {{u"replace-tile"_s, u"Draw tile N anew from IMAGE, one tile of the strip's size."_s,
          u"N:IMAGE"_s},
         replaceStep},
        {{u"tile-size"_s,
          u"Resample every tile of the strip by itself to T pixels square, and the wall "
          "top's offsets with it."_s,
          u"T"_s},
         tileSizeStep},
        {{u"split"_s,
          u"Write each tile of the strip as it stands at this point as a PNG file of its own, "
          "tile-00.png, tile-01.png ..., into FOLDER."_s,
          u"FOLDER"_s},
         splitStep},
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
        QList<std::pair<QString, Step>> steps;
        bool onlySplits = true;
        for (const CommandLine::Given &given : commandLine.givenOptions(options)) {
            const Operation &operation = known[given.option];
            const QString name = operation.option.names().first();
            steps.append({u"--%1=%2"_s.arg(name, given.value), operation.step(given.value)});
            onlySplits = onlySplits && name == "split"_L1;
        }
        // Splitting alone writes no skin.
        const QString output = parser.value(u"output"_s);
        if (output.isEmpty() && (steps.isEmpty() || !onlySplits))
            throw Failure{u"give the output file with -o OUT.skn"_s, true};

        SkinDocument document;
        opened(document, positional.first());
        QStringList warnings;
        Writes writes;
        for (const auto &[name, step] : steps) {
            if (const QString why = step(document, warnings, writes); !why.isEmpty())
                throw Failure{name + u": "_s + why};
        }
        for (const auto &writeFiles : writes) {
            if (const QString why = writeFiles(); !why.isEmpty())
                throw Failure{why};
        }
        if (output.isEmpty())
            return Written;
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
