#include "app/SkinRender.h"

#include "app/CEscaped.h"
#include "app/CommandLine.h"
#include "model/Board.h"
#include "model/BoardPainter.h"
#include "model/LevelFile.h"
#include "model/PosePanel.h"
#include "model/PreviewPicture.h"
#include "model/Tarn_Skin.h"
#include "skin/BitmapError.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int MinTileSize = 16;
constexpr int MaxTileSize = 128;
// Larger pictures take gigabytes, and most programs can't show them.
constexpr int MaxPictureSide = 16384;
// The output name that stands for standard output.
const QString StandardOutput = u"-"_s;

// A failure to tell on standard error, ending the run.
struct Failure
{
    QString reason;
    bool showUsage = false;
};

struct Options
{
    QString skin;
    QString output;
    QByteArray format; // of the output, by its extension; PNG without one
    QString levelFile; // empty: the sample levels
    int levelNumber = 1;
    std::optional<int> tileSize;
    std::optional<int> fitSize; // the picture shrunk to fit a square of this side
    bool poses = false;
};

int numberOption(const QCommandLineParser &parser, const QString &name, int least, int most)
{
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < least || value > most)
        throw Failure{u"--%1 must be a number from %2 to %3"_s.arg(name).arg(least).arg(most),
                      true};
    return value;
}

// The image format that the output's extension names; PNG for standard output and a name
// without an extension.
QByteArray outputFormat(const QString &output)
{
    const QString suffix = output == StandardOutput ? QString() : QFileInfo(output).suffix();
    if (suffix.isEmpty())
        return "png";
    const QByteArray format = suffix.toLower().toLatin1();
    // PNG is always there; asking for the rest loads the list of Qt's image plugins.
    if (format != "png" && !QImageWriter::supportedImageFormats().contains(format))
        throw Failure{
            u"no image format is known for the extension \".%1\" of %2"_s.arg(suffix, output),
            true};
    return format;
}

Options optionsOf(const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        throw Failure{u"give one skin file"_s, true};
    if (parser.value(u"output"_s).isEmpty())
        throw Failure{u"give the output file with -o OUT.png"_s, true};
    Options options;
    options.skin = positional.first();
    options.output = parser.value(u"output"_s);
    options.format = outputFormat(options.output);
    options.levelFile = parser.value(u"level"_s);
    if (parser.isSet(u"level-number"_s))
        options.levelNumber = numberOption(parser, u"level-number"_s, 1, INT_MAX);
    if (parser.isSet(u"tile-size"_s))
        options.tileSize = numberOption(parser, u"tile-size"_s, MinTileSize, MaxTileSize);
    if (parser.isSet(u"size"_s))
        options.fitSize = numberOption(parser, u"size"_s, MinTileSize, MaxPictureSide);
    options.poses = parser.isSet(u"poses"_s);
    return options;
}

Level levelOf(const Options &options, const QString &dataFolder)
{
    const QString path = options.levelFile.isEmpty()
                             ? QDir(dataFolder).filePath(QLatin1StringView(LevelFile::SamplesFile))
                             : options.levelFile;
    LevelFile::Result levels = LevelFile::read(path);
    if (!levels.error.isEmpty())
        throw Failure{levels.error};
    if (options.levelNumber > levels.levels.size())
        throw Failure{u"%1 holds %2 level(s), no level %3"_s.arg(path)
                          .arg(levels.levels.size())
                          .arg(options.levelNumber)};
    return levels.levels.at(options.levelNumber - 1);
}

QByteArray skinBytes(const QString &path)
{
    try {
        QFile file;
        if (!OpenFileForReading(file, path))
            throw Failure{u"%1 doesn't exist"_s.arg(path)};
        return ReadOpenFile(file, MaxFileSize, path);
    } catch (const std::exception &e) {
        throw Failure{QString::fromLocal8Bit(e.what())};
    }
}

// The skin of `bytes`, its strip decoded over them when no one else holds them: nothing is
// saved, so its images need no BMP file. Its tiles are cut at the size drawn, once it is
// known.
std::unique_ptr<Tarn_Skin> loadSkin(QByteArray bytes, const QString &path)
{
    try {
        return std::make_unique<Tarn_Skin>(
            std::move(bytes), QFileInfo(path).path(), path, 0, Tarn_Skin::ImageFiles::Dropped,
            Tarn_Skin::BrokenImages::Thrown, Tarn_Skin::TileImages::Unbuilt);
    } catch (const BitmapError &e) {
        // An embedded image names only its block; an image file names itself too.
        throw Failure{path + u": "_s + QString::fromLocal8Bit(e.what())};
    } catch (const std::exception &e) {
        throw Failure{QString::fromLocal8Bit(e.what())};
    }
}

void write(QIODevice &device, const QString &text)
{
    device.write(text.toUtf8());
}

// A picture of `size` pixels is refused before it is drawn when it is too large.
void checkPictureSize(QSize size)
{
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        throw Failure{u"the picture would be %1 x %2 pixels, more than %3 on a side; choose a "
                      "smaller --tile-size or level"_s.arg(size.width())
                          .arg(size.height())
                          .arg(MaxPictureSide)};
}

// The picture shrunk, its sides in proportion, until it fits a square of `side` pixels, as
// file managers ask thumbnails of a size; a smaller one stays as drawn, its pixels sharp.
QImage fitted(const QImage &picture, std::optional<int> side)
{
    if (!side || (picture.width() <= *side && picture.height() <= *side))
        return picture;
    // A long thin board keeps a row of pixels.
    const QSize size = picture.size().scaled(*side, *side, Qt::KeepAspectRatio).expandedTo({1, 1});
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void writePicture(const QImage &picture, const Options &options, QIODevice &out)
{
    if (options.output != StandardOutput) {
        if (const QString why =
                PreviewPicture::save(picture, options.output, options.format.constData());
            !why.isEmpty())
            throw Failure{u"cannot write %1: %2"_s.arg(options.output, why)};
        return;
    }
    if (!out.isOpen())
        throw Failure{u"cannot write to standard output: it is closed"_s};
    QString why;
    const QByteArray bytes = PreviewPicture::encode(picture, options.format.constData(), &why);
    if (why.isEmpty() && out.write(bytes) != bytes.size())
        why = out.errorString();
    if (!why.isEmpty())
        throw Failure{u"cannot write to standard output: "_s + why};
}

} // namespace

int SkinRender::run(const QStringList &arguments, const QString &dataFolder, QIODevice &out,
                    QIODevice &err)
{
    CommandLine commandLine(
        u"tarnby-skin-render"_s,
        u"Draws a skin on a box-pushing level as the editor's preview shows it."_s,
        u"SKIN -o OUT.png"_s);
    QCommandLineParser &parser = commandLine.parser();
    parser.addPositionalArgument(u"SKIN"_s, u"The skin file to draw."_s);
    parser.addOptions({
        {u"level"_s, u"The level file (default: the sample levels)."_s, u"FILE"_s},
        {u"level-number"_s, u"The level of the file, counted from 1 (default: 1)."_s, u"N"_s},
        {u"tile-size"_s, u"The tile size, 16 to 128 pixels (default: the strip's)."_s, u"T"_s},
        {u"poses"_s, u"Draw the man's poses under the board."_s},
        {u"size"_s, u"Shrink the picture to fit N x N pixels, as a thumbnail."_s, u"N"_s},
        {{u"o"_s, u"output"_s},
         u"The picture file to write, in the format its extension names (PNG without one); "
         "- for standard output."_s,
         u"OUT.png"_s},
    });
    if (const CommandLine::Outcome outcome = commandLine.parse(arguments);
        outcome != CommandLine::Run) {
        const bool refused = outcome == CommandLine::UsageError;
        write(refused ? err : out, commandLine.answer(outcome));
        return refused ? Failed : Written;
    }
    try {
        const Options options = optionsOf(parser);
        const Level level = levelOf(options, dataFolder);
        QByteArray bytes = skinBytes(options.skin);
        // The poses are drawn from a skin as loaded, as the preview window draws them.
        const std::unique_ptr<Tarn_Skin> poseSkin =
            options.poses ? loadSkin(bytes, options.skin) : nullptr;
        const auto skin = loadSkin(std::move(bytes), options.skin);
        if (!skin->GetImage(0) || skin->tileCount() < 1)
            throw Failure{u"%1 has no usable tile strip: %2"_s.arg(
                options.skin, skin->GetMessages().join(u"; "_s))};
        const int tileSize =
            options.tileSize.value_or(std::clamp(skin->imageTileSize(), MinTileSize, MaxTileSize));
        checkPictureSize(QSize(level.width(), level.height()) * tileSize);
        skin->BuildTiles(tileSize, false);
        QList<QImage> parts{BoardPainter::paint(*skin, Board(level))};
        if (poseSkin) {
            poseSkin->BuildTiles(tileSize, false);
            parts.append(PosePanel::paint(*poseSkin));
            checkPictureSize(PreviewPicture::stackSize(parts));
        }
        writePicture(fitted(PreviewPicture::stack(parts), options.fitSize), options, out);
        // The messages themselves are the checker's to tell.
        return skin->GetMessages().isEmpty() ? Written : Findings;
    } catch (const Failure &failure) {
        if (failure.showUsage)
            write(err, commandLine.usageErrorText(failure.reason));
        else // names and level lines as given: their bytes, escaped so that none ends the line
            err.write("tarnby-skin-render: " + cEscaped(NativePath::encode(failure.reason)) + '\n');
        return Failed;
    }
}
