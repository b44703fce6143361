#include "document/SkinDocument.h"

#include "document/ImageChange.h"
#include "document/SkinAnalysis.h"
#include "document/SkinText.h"
#include "document/StripEditFile.h"
#include "document/StripText.h"
#include "document/TextEdit.h"
#include "document/TextLines.h"
#include "document/WallsText.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"
#include "skin/AnsiText.h"
#include "skin/AtomicWrite.h"
#include "skin/FileBytes.h"
#include "skin/FileReadError.h"
#include "skin/ImagePath.h"
#include "skin/ImageReaders.h"
#include "skin/IniText.h"
#include "skin/NativePath.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLayout.h"
#include "skin/SkinWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString SkinSection = u"SKIN"_s;
const char *const NoStrip = QT_TRANSLATE_NOOP("SkinDocument", "The skin has no tile strip");
// What a slot's box adds to the name of a linked file that is gone or broken.
const char *const LastPictureKept =
    QT_TRANSLATE_NOOP("SkinDocument", " (can't be read: last picture kept)");

const char *blockMarker(int kind)
{
    return kind == SkinDocument::Strip ? SkinFormat::ImageMarker : SkinFormat::BackgroundMarker;
}

Image_t emptySlot(int kind)
{
    Image_t slot;
    slot.Kind = static_cast<quint8>(kind);
    slot.KeyName = kind == SkinDocument::Strip ? "Image_File" : "Background_File";
    return slot;
}

qint32 tileCountOf(const Bitmap &bitmap)
{
    return bitmap.width() / bitmap.height();
}

// Why a skin in `folder` can't name the image at `imagePath`, or empty when it can: no
// relative path leads there, or the name has a character without a byte in the code page.
QString imagePathProblem(const QString &folder, const QString &imagePath)
{
    const QString value = RelativeImagePath(folder, imagePath);
    if (QDir::isAbsolutePath(QDir::fromNativeSeparators(value)))
        return QCoreApplication::translate("SkinDocument",
                                           "\"%1\" can't be named from the skin's folder \"%2\". "
                                           "Put the image on the same drive as the skin.")
            .arg(NativePath::shown(imagePath), NativePath::shown(folder));
    if (!AnsiText::toBytes(value))
        return QCoreApplication::translate("SkinDocument",
                                           "The name \"%1\" holds characters that a skin file "
                                           "can't store. Rename the image and try again.")
            .arg(value);
    return {};
}

// The lines without the key that names an embedded image's old file. An empty key, which
// says that the image is embedded, stays.
QStringList withoutImageFile(const QStringList &lines, const QByteArray &key)
{
    if (SkinText::readKey(lines, SkinSection.toLatin1(), key).isEmpty())
        return lines;
    return SkinText::writeKey(lines, SkinSection.toLatin1(), key, {});
}

// The folder that a document with the file `fileName` finds its external images from.
QString folderOf(const QString &fileName)
{
    return fileName.isEmpty() ? NativePath::currentFolder() : QFileInfo(fileName).path();
}

QString errorText(const std::exception &e)
{
    return QString::fromLocal8Bit(e.what());
}

// The slot as it is when its image is no longer the opened file's block.
void forgetUnreadBlock(Image_t &image)
{
    image.UnreadBlock = false;
    image.UnreadProblem.clear();
    image.UnreadLine = 0;
}

// The slot as it is when its image comes from elsewhere than its source file, or none.
void forgetSource(Image_t &image)
{
    image.Source = {};
    image.ConvertedFrom.clear();
    image.AlphaDropped = false;
    image.SourceProblem.clear();
}

} // namespace

// Tells what changed once, as the outermost operation ends, however many steps it took.
// An operation that ends by an exception tells nothing: its changes go with the next ones.
// An exception of a receiver goes on to the caller, as from any other call; so the
// destructor may throw.
class SkinDocument::OneChange
{
public:
    explicit OneChange(SkinDocument &document) : m_document(document)
    {
        ++m_document.m_changeDepth;
    }
    ~OneChange() noexcept(false)
    {
        if (--m_document.m_changeDepth == 0 && std::uncaught_exceptions() == m_unwinding)
            m_document.tell(true);
    }
    OneChange(const OneChange &) = delete;
    OneChange &operator=(const OneChange &) = delete;

private:
    SkinDocument &m_document;
    const int m_unwinding = std::uncaught_exceptions(); // those under way as it began
};

SkinDocument::SkinDocument(QObject *parent) : QObject(parent)
{
    m_slots = {emptySlot(Strip), emptySlot(Background)};
    m_pause.setObjectName(u"SettlePause"_s);
    m_pause.setSingleShot(true);
    m_pause.setInterval(SettlePauseMs);
    connect(&m_pause, &QTimer::timeout, this, &SkinDocument::settle);
    // Told also without a layout, unlike contentsChange().
    connect(&m_text, &QTextDocument::contentsChanged, this, &SkinDocument::textEdited);
    connect(&m_text, &QTextDocument::undoCommandAdded, this, [this] {
        if (m_loading)
            return;
        if (m_keyEditOf) {
            new TextEdit(m_text, m_keyEditOf);
            return;
        }
        m_typing = true;
        m_undo.push(new TextEdit(m_text));
        m_typing = false;
    });
    // Every step done, undone or redone moves the history's index, the clean state with it;
    // the clean state moves alone only in the document's own operations.
    connect(&m_undo, &QUndoStack::indexChanged, this, &SkinDocument::historyMoved);
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            endTextStep();
        note(ModifiedChange);
        if (m_changeDepth == 0)
            tell(false);
    });
    connect(this, &SkinDocument::fileNameChanged, this, &SkinDocument::watchFiles);
    connect(this, &SkinDocument::slotChanged, this, &SkinDocument::watchFiles);
    connect(&m_watcher, &FileWatcher::fileChanged, this, &SkinDocument::fileChanged);
}

SkinDocument::~SkinDocument()
{
    // The steps refer to the text; they go first.
    m_undo.clear();
}

QStringList SkinDocument::lines() const
{
    return TextLines::lines(m_text);
}

QString SkinDocument::folder() const
{
    return folderOf(m_fileName);
}

QString SkinDocument::slotText(int kind) const
{
    const Image_t &image = slot(kind);
    if (!image.Bitmap)
        return QCoreApplication::translate("SkinDocument", "No Image");
    if (image.Imbedded)
        return QCoreApplication::translate("SkinDocument", "[IMBEDDED]");
    const QString name = RelativeImagePath(folder(), image.FileName);
    return image.SourceProblem.isEmpty()
               ? name
               : name + QCoreApplication::translate("SkinDocument", LastPictureKept);
}

// ---- Changes and their signals

void SkinDocument::note(int changes)
{
    if (changes & ~(ModifiedChange | WallSourcesChange))
        ++m_revision;
    m_pending |= changes;
}

// Tells what is still to be told, and with `settles` that the document has settled.
void SkinDocument::tell(bool settles)
{
    const int pending = std::exchange(m_pending, 0);
    if (pending & FileNameChange)
        emit fileNameChanged();
    if (pending & StripChange)
        emit slotChanged(Strip);
    if (pending & BackgroundChange)
        emit slotChanged(Background);
    if (pending & ModifiedChange)
        emit modifiedChanged(isChanged());
    if (pending & WallSourcesChange)
        emit wallSourcesChanged();
    if (settles && pending)
        settle();
}

// A step done, undone or redone ends at the history's index change, which tells its
// changes; a step that typing began settles once the typing pauses.
void SkinDocument::historyMoved()
{
    if (m_changeDepth == 0)
        tell(!m_typing);
}

void SkinDocument::textEdited()
{
    note(ContentChange);
    emit textChanged();
    if (m_changeDepth == 0)
        m_pause.start();
}

void SkinDocument::settle()
{
    m_pause.stop();
    emit settled();
}

// Tells no change itself: the history's index change that follows each step tells it, and
// the watcher, which sets a slot outside the history, within an operation.
void SkinDocument::setSlot(int kind, const Image_t &slot)
{
    slotRef(kind) = slot;
    // An undone step's picture of an external file may be older than the file.
    if (Image_t &image = slotRef(kind); !image.Imbedded)
        reloadImage(image);
    note((kind == Strip ? StripChange : BackgroundChange) | ContentChange);
    endTextStep();
}

// How a step of the history sets the slot of `kind`.
std::function<void(const Image_t &)> SkinDocument::slotSetter(int kind)
{
    return [this, kind](const Image_t &image) {
        setSlot(kind, image);
    };
}

void SkinDocument::setSlots(const std::array<Image_t, 2> &imageSlots)
{
    m_slots = imageSlots;
    note(StripChange | BackgroundChange | ContentChange);
}

void SkinDocument::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    note(FileNameChange | ContentChange);
}

// The text document adds typing to its last undo step while it counts as modified; after
// a slot change or at the saved state, typing must be a step of its own, or it would
// change the text without the history seeing it.
void SkinDocument::endTextStep()
{
    m_text.setModified(false);
}

// ---- Lifecycle

void SkinDocument::resetText(const QList<QByteArray> &lines)
{
    resetText(SkinText::fromFileLines(lines));
}

void SkinDocument::resetText(const QStringList &lines)
{
    m_loading = true;
    m_text.setPlainText(lines.join(u'\n'));
    m_text.clearUndoRedoStacks();
    m_loading = false;
    m_undo.clear();
    m_undo.setClean(); // clear() leaves a clean state that resetClean() took away
}

void SkinDocument::New()
{
    const OneChange change(*this);
    m_stripFile.reset();
    setSlots({emptySlot(Strip), emptySlot(Background)});
    setFileName({});
    note(FileNameChange); // a new document, also where the last one was untitled too
    m_stamp = {};
    resetText(QStringList());
}

QString SkinDocument::NewFromTemplate(const QString &path)
{
    QList<QByteArray> lines;
    std::array<Image_t, 2> imageSlots = {emptySlot(Strip), emptySlot(Background)};
    try {
        if (PathExists(path)) {
            const QByteArray bytes = ReadFileBytes(path);
            // Only its embedded images come along: the skin has no folder to name files from.
            const Tarn_Skin model(bytes, folderOf(path), path, 0, Tarn_Skin::ImageFiles::Kept,
                                  Tarn_Skin::BrokenImages::Reported);
            lines = SkinFormat::ReadTextPart(model.layout().textPart(bytes));
            for (Image_t &slot : imageSlots) {
                const Bitmap *image = model.GetImage(slot.Kind);
                if (!image || !model.GetImageFileName(slot.Kind).isEmpty())
                    continue;
                slot.Bitmap = *image;
                slot.TileCount = tileCountOf(*image);
                slot.Imbedded = true;
            }
        }
    } catch (const std::exception &e) {
        return errorText(e);
    }
    const OneChange change(*this);
    New();
    setSlots(imageSlots);
    resetText(lines);
    m_undo.resetClean();
    return {};
}

QString SkinDocument::OpenSkin(const QString &path)
{
    const QString why = openSkin(path);
    if (why.isEmpty())
        m_stripFile.reset();
    return why;
}

// Opens the skin, also the document's own again, which keeps its image editor's file.
QString SkinDocument::openSkin(const QString &path)
{
    if (const QString problem = FileProblem(path); !problem.isEmpty())
        return problem;
    const OneChange change(*this);
    try {
        const QString fileName = NativePath::absolute(path);
        const QString folder = folderOf(fileName);
        const QByteArray bytes = ReadFileBytes(path);
        // Gone once the slots have their copies of its images. An image that can't be read
        // leaves its slot empty, and the skin opens to be mended.
        const Tarn_Skin model(bytes, folder, path, 0, Tarn_Skin::ImageFiles::Kept,
                              Tarn_Skin::BrokenImages::Reported);
        // The model's index found the blocks; the file is not searched again.
        const SkinLayout &layout = model.layout();
        const QList<QByteArray> text = SkinFormat::ReadTextPart(layout.textPart(bytes));
        std::array<Image_t, 2> imageSlots = m_slots;
        for (Image_t &slot : imageSlots) {
            const Bitmap *image = model.GetImage(slot.Kind);
            slot.Bitmap = image ? std::optional(*image) : std::nullopt;
            if (image)
                slot.TileCount = tileCountOf(*image);
            slot.FileName = model.GetImageFileName(slot.Kind);
            slot.Imbedded = slot.Bitmap && slot.FileName.isEmpty();
            forgetUnreadBlock(slot);
            slot.UnreadBlock = !slot.Imbedded && layout.hasMarker(blockMarker(slot.Kind));
            if (slot.UnreadBlock) {
                slot.UnreadLine =
                    layout.markerLineNumber(bytes, blockMarker(slot.Kind)) - int(text.size());
                if (slot.FileName.isEmpty())
                    slot.UnreadProblem = model.imageProblem(slot.Kind);
            }
            // An external file is followed also while it is missing or broken, and the
            // analysis takes what was read of it.
            forgetSource(slot);
            if (!slot.Imbedded && !slot.FileName.isEmpty()) {
                slot.Source = FileStamp::of(ResolveImagePath(folder, slot.FileName));
                slot.SourceProblem = model.imageProblem(slot.Kind);
            }
        }
        setSlots(imageSlots);
        setFileName(fileName);
        m_stamp = FileStamp::of(m_fileName);
        resetText(text);
    } catch (const std::exception &e) {
        return errorText(e);
    }
    return {};
}

QString SkinDocument::Reload()
{
    const OneChange change(*this);
    const auto before = m_slots;
    if (const QString why = openSkin(m_fileName); !why.isEmpty())
        return why;
    for (const Image_t &old : before) {
        Image_t &image = slotRef(old.Kind);
        if (old.Source.path.isEmpty() || !old.Imbedded || !image.Imbedded ||
            old.Bitmap->image() != image.Bitmap->image())
            continue;
        image.Source = old.Source;
        image.ConvertedFrom = old.ConvertedFrom;
        image.AlphaDropped = old.AlphaDropped;
    }
    checkWallSources(before[Strip].Bitmap);
    return {};
}

SkinDocument::State SkinDocument::state() const
{
    return {m_fileName, lines(), m_slots, m_stamp};
}

void SkinDocument::Restore(const State &state)
{
    const OneChange change(*this);
    New();
    std::array<Image_t, 2> imageSlots = m_slots;
    for (const int kind : {Strip, Background}) {
        Image_t &slot = imageSlots.at(static_cast<std::size_t>(kind));
        const Image_t &saved = state.imageSlots.at(static_cast<std::size_t>(kind));
        slot.Bitmap = saved.Bitmap;
        slot.TileCount = saved.Bitmap ? tileCountOf(*saved.Bitmap) : 0;
        slot.FileName = saved.FileName;
        slot.Imbedded = saved.Bitmap && saved.Imbedded;
        slot.UnreadBlock = saved.UnreadBlock;
        slot.UnreadProblem = saved.UnreadProblem;
        slot.UnreadLine = saved.UnreadLine;
    }
    setSlots(imageSlots);
    setFileName(state.fileName);
    m_stamp = state.stamp;
    resetText(state.lines);
    m_undo.resetClean();
}

// ---- Saving

bool SkinDocument::diskFileChanged() const
{
    return m_fileName == m_stamp.path && m_stamp.changedOnDisk();
}

QStringList SkinDocument::SaveQuestions(const QString &path) const
{
    if (NativePath::absolute(path) != m_stamp.path)
        return {};
    const QString name = NativePath::shown(m_stamp.path);
    QStringList questions;
    if (slot(Strip).UnreadBlock || slot(Background).UnreadBlock)
        questions.append(tr("The skin file %1 holds image data that could not be read. Saving "
                            "the skin drops it. Save anyway?")
                             .arg(name));
    if (m_stamp.changedOnDisk())
        questions.append(tr("The skin file %1 was changed by another program since it was "
                            "opened. Overwrite it?")
                             .arg(name));
    return questions;
}

// The document takes its new name and keys only once the file that holds them is written,
// so that a save that fails has nothing to take back.
QString SkinDocument::SaveSkin(const QString &path)
{
    const QString fileName = NativePath::absolute(path);
    const QList<KeyChange> keys = rebasedImageKeys(folderOf(fileName));
    QStringList text = lines();
    for (const KeyChange &key : keys)
        text = SkinText::writeKey(text, SkinSection.toLatin1(), slot(key.kind).KeyName, key.value);
    if (const QString why = writeSkin(fileName, text); !why.isEmpty())
        return why;
    const OneChange change(*this);
    setFileName(fileName);
    rebaseImageKeys(keys);
    m_stamp = FileStamp::of(m_fileName);
    for (Image_t &slot : m_slots) {
        if (slot.UnreadBlock)
            note(ContentChange);
        forgetUnreadBlock(slot);
    }
    endTextStep();
    m_undo.setClean();
    return {};
}

QString SkinDocument::composeSkin(QByteArray &bytes) const
{
    return composeSkin(lines(), bytes);
}

// The skin file of `lines` and the slots; why there is none.
QString SkinDocument::composeSkin(const QStringList &lines, QByteArray &bytes) const
{
    const Image_t &strip = slot(Strip);
    const Image_t &background = slot(Background);
    if (strip.Imbedded && !strip.Bitmap)
        return tr("Skin must contain an image!");
    qsizetype badLine = 0;
    const auto fileLines = SkinText::toFileLines(lines, &badLine);
    if (!fileLines)
        return tr("Line %1 holds a character that a skin file can't store, so the skin was "
                  "not saved. Replace the character and save again.")
            .arg(badLine + 1);
    if (const qsizetype marker = SkinText::firstBlockMarker(*fileLines); marker >= 0)
        return tr("Line %1 begins like an image block, so the skin's text would end there "
                  "when the skin is read again. Change the line and save again.")
            .arg(marker + 1);
    bytes = SkinWriter::ComposeSkin(*fileLines, strip.Imbedded ? &*strip.Bitmap : nullptr,
                                    background.Imbedded ? &*background.Bitmap : nullptr);
    return {};
}

// Writes the skin of `lines` and the slots to `fileName`; why it could not.
QString SkinDocument::writeSkin(const QString &fileName, const QStringList &lines) const
{
    QByteArray bytes;
    if (const QString why = composeSkin(lines, bytes); !why.isEmpty())
        return why;
    // A failed save never leaves a damaged skin behind: the old file stays as it was.
    if (const QString why = WriteFileAtomically(fileName, bytes); !why.isEmpty())
        return tr("Can't save the skin to \"%1\": %2").arg(NativePath::shown(fileName), why);
    return {};
}

// External images keep their files when the skin moves to another folder: their keys as
// they must read from `newFolder`, where they differ.
QList<SkinDocument::KeyChange> SkinDocument::rebasedImageKeys(const QString &newFolder) const
{
    QList<KeyChange> keys;
    for (const int kind : {Strip, Background}) {
        const QString value = ReadSkinKey(SkinSection, QString::fromLatin1(slot(kind).KeyName));
        const QString rebased = RebaseImagePath(folder(), newFolder, value);
        if (!value.isEmpty() && rebased != value)
            keys.append({kind, rebased});
    }
    return keys;
}

void SkinDocument::rebaseImageKeys(const QList<KeyChange> &keys)
{
    for (const KeyChange &key : keys) {
        Image_t image = slot(key.kind);
        if (image.Bitmap && !image.Imbedded)
            image.FileName = key.value;
        changeSlot(key.kind, image, key.value);
    }
}

// ---- Keys

QString SkinDocument::ReadSkinKey(const QString &section, const QString &key) const
{
    return SkinText::readKey(lines(), section.toLatin1(), key.toLatin1());
}

void SkinDocument::WriteSkinKey(const QString &section, const QString &key, const QString &value)
{
    const OneChange change(*this);
    TextLines::replace(m_text,
                       SkinText::writeKey(lines(), section.toLatin1(), key.toLatin1(), value));
}

void SkinDocument::SetTransparent(int tile, bool transparent)
{
    const OneChange change(*this);
    TextLines::replace(m_text,
                       SkinText::setTransparent(lines(), slot(Strip).TileCount, tile, transparent));
}

// ---- Image commands

// The slot becomes `slot` and its key `keyValue` (deleted when empty), in one undo step.
void SkinDocument::changeSlot(int kind, const Image_t &slot, const QString &keyValue)
{
    changeSlotAndText(kind, slot,
                      SkinText::writeKey(lines(), SkinSection.toLatin1(), slot.KeyName, keyValue),
                      u"Image"_s);
}

// The slot becomes `slot` and the text `lines`, in one undo step.
void SkinDocument::changeSlotAndText(int kind, const Image_t &slot, const QStringList &lines,
                                     const QString &stepName)
{
    const OneChange change(*this);
    auto step = std::make_unique<ImageChange>(slotSetter(kind), this->slot(kind), slot);
    step->setText(stepName);
    // The text's edit is made first, its undo level a child of the step; typing before it
    // must not take it in.
    endTextStep();
    m_keyEditOf = step.get();
    TextLines::replace(m_text, lines);
    m_keyEditOf = nullptr;
    m_undo.push(step.release());
}

QString SkinDocument::AssignImage(int kind, const QString &path, ImageImport::LowDepth lowDepth)
{
    Image_t image = slot(kind);
    try {
        // Read before the slot changes: a file that is no image leaves the slot as it was.
        ImageImport::Image read = ImageImport::read(path, lowDepth);
        image.Bitmap = std::move(read.bitmap);
        image.ConvertedFrom = read.convertedFrom;
        image.AlphaDropped = read.alphaDropped;
    } catch (const std::exception &e) {
        return errorText(e);
    }
    // A key can only name a file that the game reads: a converted image is embedded.
    image.Imbedded = !image.ConvertedFrom.isEmpty();
    if (!image.Imbedded) {
        if (const QString problem = imagePathProblem(folder(), path); !problem.isEmpty())
            return problem;
    }
    image.TileCount = tileCountOf(*image.Bitmap);
    image.FileName = image.Imbedded ? QString() : path;
    forgetUnreadBlock(image);
    image.Source = FileStamp::of(NativePath::absolute(path));
    image.SourceProblem.clear();
    changeSlot(kind, image, image.Imbedded ? QString() : RelativeImagePath(folder(), path));
    return {};
}

void SkinDocument::ImbedImage(int kind)
{
    Image_t image = slot(kind);
    image.Imbedded = image.Bitmap.has_value();
    image.FileName.clear();
    forgetUnreadBlock(image);
    forgetSource(image);
    changeSlot(kind, image, {});
}

QString SkinDocument::ExportImage(int kind, const QString &path)
{
    Image_t image = slot(kind);
    if (!image.Bitmap)
        return {};
    if (const QString problem = imagePathProblem(folder(), path); !problem.isEmpty())
        return problem;
    QString why;
    if (!image.Bitmap->saveToFile(path, &why))
        return tr("Can't export the image to \"%1\": %2").arg(NativePath::shown(path), why);
    image.FileName = path;
    image.Imbedded = false;
    forgetSource(image);
    image.Source = FileStamp::of(NativePath::absolute(path));
    changeSlot(kind, image, RelativeImagePath(folder(), path));
    return {};
}

void SkinDocument::RemoveBackground()
{
    Image_t image = slot(Background);
    image.Bitmap.reset();
    image.Imbedded = false;
    image.FileName.clear();
    forgetUnreadBlock(image);
    forgetSource(image);
    changeSlot(Background, image, {});
}

// ---- Walls

SkinDocument::WallTiles SkinDocument::wallTiles(const WallBuilder::Sources &sources)
{
    WallTiles tiles;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i].tile = sources[i];
    return tiles;
}

SkinDocument::WallsPlan SkinDocument::planWalls(const WallTiles &tiles) const
{
    WallsPlan plan;
    const Image_t &strip = slot(Strip);
    if (!strip.Bitmap) {
        plan.error = tr("The skin has no tile strip to build the walls in");
        return plan;
    }
    const QStringList text = lines();
    const IniText ini(SkinText::toFileLinesLossy(text));
    QImage image = strip.Bitmap->image();
    QByteArray transparent = ini.ReadString("SKIN", "Transparent", {});
    // The pictures go behind the strip, each once, and are opaque until the artist says.
    QList<QImage> pictures;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        plan.sources[i] = tiles[i].tile;
        if (!tiles[i].picture)
            continue;
        if (!pictures.contains(*tiles[i].picture))
            pictures.append(*tiles[i].picture);
        plan.sources[i] = tileCountOf(*strip.Bitmap) + int(pictures.indexOf(*tiles[i].picture));
    }
    if (!pictures.isEmpty()) {
        const auto wider = WallBuilder::withTilesBehind(image, pictures, &plan.error);
        if (!wider)
            return plan;
        transparent = transparent.left(tileCountOf(*strip.Bitmap))
                          .leftJustified(tileCountOf(*strip.Bitmap), '0') +
                      QByteArray(pictures.size(), '0');
        image = *wider;
    }
    const auto built = WallBuilder::build(image, plan.sources, transparent, ini, &plan.error);
    if (!built)
        return plan;
    plan.warning = built->warning;
    plan.shapeTiles = built->shapeTiles;
    plan.lines = WallsText::write(text, built->shapeTiles, built->transparent, plan.sources);
    plan.lines = withoutImageFile(plan.lines, strip.KeyName);
    plan.strip = strip;
    // Pixels that stay keep the file they were read from, byte for byte.
    const bool samePixels = built->strip == strip.Bitmap->image();
    if (!samePixels)
        plan.strip.Bitmap = Bitmap(built->strip);
    plan.strip.TileCount = tileCountOf(*plan.strip.Bitmap);
    plan.strip.Imbedded = true;
    plan.strip.FileName.clear();
    forgetUnreadBlock(plan.strip);
    plan.changes = !samePixels || !strip.Imbedded || plan.lines != text;
    return plan;
}

QString SkinDocument::BuildWalls(const WallTiles &tiles, QString *warning)
{
    const WallsPlan plan = planWalls(tiles);
    if (!plan.error.isEmpty())
        return plan.error;
    if (warning)
        *warning = plan.warning;
    if (plan.changes)
        changeSlotAndText(Strip, plan.strip, plan.lines, u"Build walls"_s);
    return {};
}

std::optional<WallBuilder::Sources> SkinDocument::wallRecipe() const
{
    const SkinOutline &outline = analysis().outline();
    const int line = WallBuilder::recipeLineNumber(outline);
    return line ? WallBuilder::readRecipe(outline.lineText(line)) : std::nullopt;
}

// Tells wallSourcesChanged() when the strip, `before` it was read again, had other pixels
// in a tile that the walls' recipe builds from, or another number of tiles, and a rebuild
// would change the skin.
void SkinDocument::checkWallSources(const std::optional<Bitmap> &before)
{
    const Image_t &strip = slot(Strip);
    if (!before || !strip.Bitmap || before->image().cacheKey() == strip.Bitmap->image().cacheKey())
        return;
    const auto recipe = wallRecipe();
    if (!recipe)
        return;
    auto tileOf = [](const Bitmap &bitmap, int tile) {
        const int side = bitmap.height();
        return bitmap.image()
            .copy(tile * side, 0, side, side)
            .convertToFormat(QImage::Format_RGB32);
    };
    const bool changed = tileCountOf(*before) != tileCountOf(*strip.Bitmap) ||
                         std::ranges::any_of(*recipe, [&](int tile) {
                             return tileOf(*before, tile) != tileOf(*strip.Bitmap, tile);
                         });
    if (changed && planWalls(wallTiles(*recipe)).changes)
        note(WallSourcesChange);
}

// ---- Tiles of the strip

// The strip as `edit` makes it, embedded, and the text with its keys following the tiles.
QString SkinDocument::editStrip(const QString &stepName, const StripEdit &edit)
{
    const Image_t &strip = slot(Strip);
    if (!strip.Bitmap)
        return tr(NoStrip);
    const QImage before = strip.Bitmap->image();
    QString why;
    const auto result = edit(before, &why);
    if (!result)
        return why;
    const QStringList text = lines();
    QStringList edited = StripText::write(text, result->origin, tileCountOf(*strip.Bitmap),
                                          before.height(), result->strip.height());
    const bool samePixels = result->strip == before.convertToFormat(result->strip.format());
    if (samePixels && edited == text)
        return {};
    edited = withoutImageFile(edited, strip.KeyName);
    Image_t image = strip;
    if (!samePixels)
        image.Bitmap = Bitmap(result->strip);
    image.TileCount = tileCountOf(*image.Bitmap);
    image.Imbedded = true;
    image.FileName.clear();
    forgetUnreadBlock(image);
    forgetSource(image);
    changeSlotAndText(Strip, image, edited, stepName);
    return {};
}

QString SkinDocument::MoveTile(int from, int to)
{
    return editStrip(u"Move tile"_s, [=](const QImage &strip, QString *error) {
        return StripEditor::move(strip, from, to, error);
    });
}

QString SkinDocument::InsertTiles(int at, const QImage &tiles)
{
    return editStrip(u"Insert tiles"_s, [&](const QImage &strip, QString *error) {
        return StripEditor::insert(strip, at, tiles, error);
    });
}

QString SkinDocument::DeleteTile(int tile)
{
    const Image_t &strip = slot(Strip);
    if (strip.Bitmap) {
        const QStringList names = StripText::namesOf(lines(), tile, tileCountOf(*strip.Bitmap));
        if (!names.isEmpty()) {
            if (names.size() == 1)
                return tr("Tile %1 can't be deleted: %2 names it").arg(tile).arg(names.first());
            return tr("Tile %1 can't be deleted: %2 and %3 name it")
                .arg(tile)
                .arg(names.first(names.size() - 1).join(u", "_s), names.last());
        }
    }
    return editStrip(u"Delete tile"_s, [=](const QImage &image, QString *error) {
        return StripEditor::remove(image, tile, error);
    });
}

QString SkinDocument::ReplaceTile(int tile, const QImage &picture)
{
    return editStrip(u"Replace tile"_s, [&](const QImage &strip, QString *error) {
        return StripEditor::replace(strip, tile, picture, error);
    });
}

QString SkinDocument::ChangeTileSize(int side)
{
    return editStrip(u"Change tile size"_s, [=](const QImage &strip, QString *error) {
        return StripEditor::resize(strip, side, error);
    });
}

QString SkinDocument::SplitStrip(const QString &folder) const
{
    QList<QImage> tiles;
    if (const QString why = stripTiles(tiles); !why.isEmpty())
        return why;
    return writeTileFiles(tiles, folder);
}

QString SkinDocument::stripTiles(QList<QImage> &tiles) const
{
    const Image_t &strip = slot(Strip);
    if (!strip.Bitmap)
        return tr(NoStrip);
    QString why;
    const auto cut = StripEditor::tiles(strip.Bitmap->image(), &why);
    if (cut)
        tiles = *cut;
    return why;
}

namespace {

QString cantWrite(const QString &path, const QString &why)
{
    return u"Can't write \"%1\": %2"_s.arg(NativePath::shown(path), why);
}

QByteArray pngOf(const QImage &tile)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return png;
}

// `bytes` as the file at `path`, told as `place` when they can't go there.
QString written(const QString &path, const QByteArray &bytes, const QString &place)
{
    const QString why = WriteFileAtomically(path, bytes);
    return why.isEmpty() ? QString() : cantWrite(place, why);
}

// A file written at `staged` goes to `place`: renamed there where nothing is or a regular
// file of one name; anything else, a link or a file of more names, is written through as
// every save writes it, so that each of its names sees the tile.
QString placed(const QString &staged, const QString &place, const QByteArray &bytes)
{
    const QByteArray to = NativePath::encode(place);
    struct stat status;
    if (::lstat(to.constData(), &status) == 0 && (!S_ISREG(status.st_mode) || status.st_nlink > 1))
        return written(place, bytes, place);
    if (std::rename(NativePath::encode(staged).constData(), to.constData()) == 0)
        return {};
    return cantWrite(place, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

QString SkinDocument::writeTileFiles(const QList<QImage> &tiles, const QString &folder)
{
    const bool made = !IsFolder(folder);
    if (made && ::mkdir(NativePath::encode(folder).constData(), 0777) != 0)
        return tr("Can't make the folder \"%1\": %2")
            .arg(NativePath::shown(folder), QString::fromLocal8Bit(std::strerror(errno)));
    // The files are written into a folder of their own beside their places and only then
    // renamed there, so that a failure, a full disk say, leaves the folder as it was.
    QByteArray stage = NativePath::encode(folder + u"/.tiles-XXXXXX"_s);
    QString why;
    if (::mkdtemp(stage.data())) {
        const QString staged = NativePath::decode(stage);
        QList<std::pair<QString, QByteArray>> files; // name, bytes
        for (qsizetype tile = 0; tile < tiles.size() && why.isEmpty(); ++tile) {
            files.append(
                {StripEditor::tileFileName(int(tile), int(tiles.size())), pngOf(tiles[tile])});
            why = written(staged + u'/' + files.last().first, files.last().second,
                          folder + u'/' + files.last().first);
        }
        for (const auto &[name, bytes] : std::as_const(files)) {
            if (why.isEmpty())
                why = placed(staged + u'/' + name, folder + u'/' + name, bytes);
            ::unlink(NativePath::encode(staged + u'/' + name).constData());
        }
        ::rmdir(stage.constData());
    } else {
        why = cantWrite(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!why.isEmpty() && made)
        ::rmdir(NativePath::encode(folder).constData());
    return why;
}

QStringList SkinDocument::splitFilesIn(const QString &folder) const
{
    const Image_t &strip = slot(Strip);
    const int count = strip.Bitmap ? tileCountOf(*strip.Bitmap) : 0;
    QStringList present;
    for (int tile = 0; tile < count; ++tile) {
        const QString path = folder + u'/' + StripEditor::tileFileName(tile, count);
        if (PathExists(path))
            present.append(path);
    }
    return present;
}

QString SkinDocument::readPicture(const QString &path, QImage &picture)
{
    try {
        picture = ImageImport::read(path, ImageImport::LowDepth::Convert).bitmap.image();
    } catch (const std::exception &e) {
        return errorText(e);
    }
    return {};
}

QString SkinDocument::EditStripExternally(QString &path)
{
    const Image_t &strip = slot(Strip);
    if (!strip.Bitmap)
        return tr(NoStrip);
    if (!strip.Imbedded) {
        path = NativePath::absolute(ResolveImagePath(folder(), strip.FileName));
        return {};
    }
    if (m_stripFile) {
        path = m_stripFile->path();
        return m_stripFile->write(*strip.Bitmap);
    }
    const QString skin = m_fileName.isEmpty() ? u"Untitled"_s : QFileInfo(m_fileName).baseName();
    QString why;
    auto file = std::make_unique<StripEditFile>(*strip.Bitmap, skin + u" strip"_s, &why);
    if (!why.isEmpty())
        return why;
    connect(file.get(), &StripEditFile::saved, this, &SkinDocument::stripFileSaved);
    m_stripFile = std::move(file);
    path = m_stripFile->path();
    return {};
}

void SkinDocument::stripFileSaved()
{
    std::optional<Bitmap> read;
    try {
        read = ImageImport::read(m_stripFile->path(), ImageImport::LowDepth::Convert).bitmap;
    } catch (const std::exception &e) {
        emit stripEditFailed(errorText(e));
        return;
    }
    Image_t image = slot(Strip);
    if (image.Imbedded &&
        image.Bitmap->image() == read->image().convertToFormat(image.Bitmap->image().format()))
        return;
    image.Bitmap = std::move(read);
    image.TileCount = tileCountOf(*image.Bitmap);
    image.Imbedded = true;
    image.FileName.clear();
    forgetUnreadBlock(image);
    forgetSource(image); // the image editor's file is followed by itself
    changeSlotAndText(Strip, image, withoutImageFile(lines(), image.KeyName), u"Image editor"_s);
    emit stripEditArrived();
}

// ---- Analysis

const SkinAnalysis &SkinDocument::analysis() const
{
    if (!m_analysis || m_analysisRevision != m_revision) {
        m_analysis = std::make_shared<const SkinAnalysis>(
            lines(), m_slots, folder(), modelName(),
            [this](const QString &path) { return imageFile(path); });
        m_analysisRevision = m_revision;
    }
    return *m_analysis;
}

const QList<SkinFinding> &SkinDocument::Validate() const
{
    return analysis().findings();
}

std::unique_ptr<Tarn_Skin> SkinDocument::model() const
{
    return modelOf(lines(), slot(Strip));
}

std::unique_ptr<Tarn_Skin> SkinDocument::modelOf(const WallsPlan &plan) const
{
    return modelOf(plan.lines, plan.strip);
}

std::unique_ptr<Tarn_Skin> SkinDocument::modelOf(const QStringList &lines,
                                                 const Image_t &strip) const
{
    const Image_t &background = slot(Background);
    return std::make_unique<Tarn_Skin>(
        SkinText::toFileLinesLossy(lines), strip.Imbedded ? &*strip.Bitmap : nullptr,
        background.Imbedded ? &*background.Bitmap : nullptr, folder(), modelName(), 0,
        [this](const QString &path) { return imageFile(path); });
}

QString SkinDocument::modelName() const
{
    return m_fileName.isEmpty() ? u"Untitled.skn"_s : m_fileName;
}

// The picture of the image file at `path` that a key names: the slot's that follows the
// file, as the file was when last read, so that typing never reads an image again; only a
// file that no slot follows, which the text names anew, is read.
std::optional<Bitmap> SkinDocument::imageFile(const QString &path) const
{
    const QString wanted = NativePath::absolute(path);
    for (const Image_t &image : m_slots) {
        if (image.Imbedded || image.Source.path.isEmpty() ||
            NativePath::absolute(image.Source.path) != wanted)
            continue;
        const bool there = image.Source.size >= 0;
        if (there && !image.SourceProblem.isEmpty())
            throw FileReadError(image.SourceProblem.toStdString());
        return there ? image.Bitmap : std::nullopt;
    }
    return LoadImageFile(path);
}

// ---- Changes on disk

void SkinDocument::watchFiles()
{
    QStringList files;
    if (!m_fileName.isEmpty())
        files.append(m_fileName);
    for (const Image_t &image : m_slots) {
        if (!image.Source.path.isEmpty())
            files.append(image.Source.path);
    }
    m_watcher.setFiles(files);
}

void SkinDocument::fileChanged(const QString &path)
{
    if (path == m_fileName) {
        if (diskFileChanged())
            emit fileChangedOnDisk();
        return;
    }
    const OneChange change(*this);
    const std::optional<Bitmap> strip = slot(Strip).Bitmap;
    for (const int kind : {Strip, Background}) {
        Image_t image = slot(kind);
        if (image.Source.path != path || !reloadImage(image))
            continue;
        // A new picture of an embedded image changes what a save writes: a step of the
        // history. An external file's picture only follows the file.
        if (image.Imbedded && image.SourceProblem.isEmpty())
            m_undo.push(new SlotChange(slotSetter(kind), slot(kind), image));
        else
            setSlot(kind, image);
        if (kind == Strip)
            checkWallSources(strip);
    }
}

// Reads the image's source again when it differs from what was read; false when it
// doesn't. A source that can't be read keeps the picture and records why.
bool SkinDocument::reloadImage(Image_t &image)
{
    const FileStamp now = FileStamp::of(image.Source.path);
    if (image.Source.path.isEmpty() || now == image.Source)
        return false;
    image.Source = now;
    try {
        if (image.Imbedded) {
            ImageImport::Image read = ImageImport::read(now.path, ImageImport::LowDepth::Convert);
            image.Bitmap = std::move(read.bitmap);
            image.ConvertedFrom = read.convertedFrom;
            image.AlphaDropped = read.alphaDropped;
        } else {
            image.Bitmap = Bitmap::fromFile(now.path);
        }
        image.TileCount = tileCountOf(*image.Bitmap);
        image.SourceProblem.clear();
    } catch (const std::exception &e) {
        image.SourceProblem = errorText(e);
    }
    return true;
}
