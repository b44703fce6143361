#include "document/SkinDocument.h"

#include "document/SkinText.h"
#include "document/TextLines.h"
#include "model/SkinFindings.h"
#include "model/SkinLint.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"
#include "model/TileUses.h"
#include "skin/AnsiText.h"
#include "skin/AtomicWrite.h"
#include "skin/FileBytes.h"
#include "skin/ImagePath.h"
#include "skin/IniText.h"
#include "skin/NativePath.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLayout.h"
#include "skin/SkinWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <ranges>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString SkinSection = u"SKIN"_s;
// What a slot's box adds to the name of a linked file that is gone or broken.
const QString LastPictureKept = u" (can't be read: last picture kept)"_s;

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
        return u"\"%1\" can't be named from the skin's folder \"%2\". Put the image on the same "
               "drive as the skin."_s.arg(NativePath::shown(imagePath), NativePath::shown(folder));
    if (!AnsiText::toBytes(value))
        return u"The name \"%1\" holds characters that a skin file can't store. Rename the "
               "image and try again."_s.arg(value);
    return {};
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

// A slot change; the key edit that goes with it is a text step of the same macro.
class SkinDocument::SlotStep : public QUndoCommand
{
public:
    SlotStep(SkinDocument &document, int kind, Image_t after)
        : m_document(document), m_kind(kind), m_before(document.slot(kind)),
          m_after(std::move(after))
    {}
    void redo() override { m_document.setSlot(m_kind, m_after); }
    void undo() override { m_document.setSlot(m_kind, m_before); }

private:
    SkinDocument &m_document;
    int m_kind;
    Image_t m_before;
    Image_t m_after;
};

// One undo level of the text document, which keeps the text's own history; made after the
// edit, so its first redo has nothing to do.
class SkinDocument::TextStep : public QUndoCommand
{
public:
    explicit TextStep(QTextDocument &text) : m_text(text) {}
    void redo() override
    {
        if (!m_done)
            m_done = true;
        else
            m_text.redo();
    }
    void undo() override { m_text.undo(); }

private:
    QTextDocument &m_text;
    bool m_done = false;
};

// Tells changed() once, as the outermost operation ends, however many steps it took: each
// emission refreshes the whole window. An operation that ends by an exception tells none:
// its change goes with the next one. An exception of a receiver goes on to the caller, as
// from any other call; so the destructor may throw.
class SkinDocument::OneChange
{
public:
    explicit OneChange(SkinDocument &document) : m_document(document)
    {
        ++m_document.m_changeDepth;
    }
    ~OneChange() noexcept(false)
    {
        if (--m_document.m_changeDepth == 0 && std::uncaught_exceptions() == m_unwinding &&
            std::exchange(m_document.m_changePending, false))
            emit m_document.changed();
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
    connect(&m_text, &QTextDocument::undoCommandAdded, this, [this] {
        if (!m_loading)
            m_undo.push(new TextStep(m_text));
    });
    // Every step done, undone or redone moves the history's index, the clean state with it;
    // the clean state moves alone only in the document's own operations, which tell it.
    connect(&m_undo, &QUndoStack::indexChanged, this, &SkinDocument::notifyChanged);
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean)
            endTextStep();
    });
    connect(this, &SkinDocument::changed, this, &SkinDocument::watchFiles);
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
        return u"No Image"_s;
    if (image.Imbedded)
        return u"[IMBEDDED]"_s;
    const QString name = RelativeImagePath(folder(), image.FileName);
    return image.SourceProblem.isEmpty() ? name : name + LastPictureKept;
}

void SkinDocument::notifyChanged()
{
    if (m_changeDepth > 0)
        m_changePending = true;
    else
        emit changed();
}

// Tells no change itself: the history's index change that follows each step tells it, and
// the watcher, which sets a slot outside the history, tells its own.
void SkinDocument::setSlot(int kind, const Image_t &slot)
{
    slotRef(kind) = slot;
    // An undone step's picture of an external file may be older than the file.
    if (Image_t &image = slotRef(kind); !image.Imbedded)
        reloadImage(image);
    endTextStep();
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
    m_slots = {emptySlot(Strip), emptySlot(Background)};
    m_fileName.clear();
    m_stamp = {};
    resetText(QStringList());
    notifyChanged();
}

QString SkinDocument::NewFromTemplate(const QString &path)
{
    QList<QByteArray> lines;
    try {
        QFile file;
        if (OpenFileForReading(file, path))
            lines = SkinFormat::ReadTextPart(file);
    } catch (const std::exception &e) {
        return errorText(e);
    }
    const OneChange change(*this);
    New();
    resetText(lines);
    m_undo.resetClean();
    notifyChanged();
    return {};
}

QString SkinDocument::OpenSkin(const QString &path)
{
    if (const QString problem = FileProblem(path); !problem.isEmpty())
        return problem;
    const OneChange change(*this);
    try {
        const QByteArray bytes = ReadFileBytes(path);
        // Gone once the slots have their copies of its images. An image that can't be read
        // leaves its slot empty, and the skin opens to be mended.
        const Tarn_Skin model(bytes, QFileInfo(path).path(), path, 0, Tarn_Skin::ImageFiles::Kept,
                              Tarn_Skin::BrokenImages::Reported);
        // The model's index found the blocks; the file is not searched again.
        const SkinLayout &layout = model.layout();
        const QList<QByteArray> text = SkinFormat::ReadTextPart(layout.textPart(bytes));
        for (Image_t &slot : m_slots) {
            const Bitmap *image = model.GetImage(slot.Kind);
            slot.Bitmap = image ? std::optional(*image) : std::nullopt;
            if (image)
                slot.TileCount = tileCountOf(*image);
            slot.FileName = model.GetImageFileName(slot.Kind);
            slot.Imbedded = slot.Bitmap && slot.FileName.isEmpty();
            forgetUnreadBlock(slot);
            slot.UnreadBlock = !slot.Imbedded && layout.hasMarker(blockMarker(slot.Kind));
            if (slot.UnreadBlock && slot.FileName.isEmpty()) {
                slot.UnreadProblem = model.imageProblem(slot.Kind);
                slot.UnreadLine =
                    layout.markerLineNumber(bytes, blockMarker(slot.Kind)) - int(text.size());
            }
            forgetSource(slot);
            if (slot.Bitmap && !slot.Imbedded)
                slot.Source =
                    FileStamp::of(ResolveImagePath(QFileInfo(path).path(), slot.FileName));
        }
        m_fileName = NativePath::absolute(path);
        m_stamp = FileStamp::of(m_fileName);
        resetText(text);
    } catch (const std::exception &e) {
        return errorText(e);
    }
    notifyChanged();
    return {};
}

QString SkinDocument::Reload()
{
    const OneChange change(*this);
    const auto before = m_slots;
    if (const QString why = OpenSkin(m_fileName); !why.isEmpty())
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
    notifyChanged();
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
    for (const int kind : {Strip, Background}) {
        Image_t &slot = slotRef(kind);
        const Image_t &saved = state.imageSlots.at(static_cast<std::size_t>(kind));
        slot.Bitmap = saved.Bitmap;
        slot.TileCount = saved.Bitmap ? tileCountOf(*saved.Bitmap) : 0;
        slot.FileName = saved.FileName;
        slot.Imbedded = saved.Bitmap && saved.Imbedded;
        slot.UnreadBlock = saved.UnreadBlock;
        slot.UnreadProblem = saved.UnreadProblem;
        slot.UnreadLine = saved.UnreadLine;
    }
    m_fileName = state.fileName;
    m_stamp = state.stamp;
    resetText(state.lines);
    m_undo.resetClean();
    notifyChanged();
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
        questions.append(u"The skin file %1 holds image data that could not be read. Saving the "
                         "skin drops it. Save anyway?"_s.arg(name));
    if (m_stamp.changedOnDisk())
        questions.append(u"The skin file %1 was changed by another program since it was opened. "
                         "Overwrite it?"_s.arg(name));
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
    m_fileName = fileName;
    rebaseImageKeys(keys);
    m_stamp = FileStamp::of(m_fileName);
    for (Image_t &slot : m_slots)
        forgetUnreadBlock(slot);
    endTextStep();
    m_undo.setClean();
    notifyChanged();
    return {};
}

// Writes the skin of `lines` and the slots to `fileName`; why it could not.
QString SkinDocument::writeSkin(const QString &fileName, const QStringList &lines) const
{
    const Image_t &strip = slot(Strip);
    const Image_t &background = slot(Background);
    if (strip.Imbedded && !strip.Bitmap)
        return u"Skin must contain an image!"_s;
    qsizetype badLine = 0;
    const auto fileLines = SkinText::toFileLines(lines, &badLine);
    if (!fileLines)
        return u"Line %1 holds a character that a skin file can't store, so the skin was not "
               "saved. Replace the character and save again."_s.arg(badLine + 1);
    if (const qsizetype marker = SkinText::firstBlockMarker(*fileLines); marker >= 0)
        return u"Line %1 begins like an image block, so the skin's text would end there when "
               "the skin is read again. Change the line and save again."_s.arg(marker + 1);
    const QByteArray bytes =
        SkinWriter::ComposeSkin(*fileLines, strip.Imbedded ? &*strip.Bitmap : nullptr,
                                background.Imbedded ? &*background.Bitmap : nullptr);
    // A failed save never leaves a damaged skin behind: the old file stays as it was.
    if (const QString why = WriteFileAtomically(fileName, bytes); !why.isEmpty())
        return u"Can't save the skin to \"%1\": %2"_s.arg(NativePath::shown(fileName), why);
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
    TextLines::replace(m_text,
                       SkinText::writeKey(lines(), section.toLatin1(), key.toLatin1(), value));
}

void SkinDocument::SetTransparent(int tile, bool transparent)
{
    TextLines::replace(m_text,
                       SkinText::setTransparent(lines(), slot(Strip).TileCount, tile, transparent));
}

// ---- Image commands

// The slot becomes `slot` and its key `keyValue` (deleted when empty), in one undo step.
void SkinDocument::changeSlot(int kind, const Image_t &slot, const QString &keyValue)
{
    m_undo.beginMacro(u"Image"_s);
    m_undo.push(new SlotStep(*this, kind, slot));
    WriteSkinKey(SkinSection, QString::fromLatin1(slot.KeyName), keyValue);
    m_undo.endMacro();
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
        return u"Can't export the image to \"%1\": %2"_s.arg(NativePath::shown(path), why);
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

// ---- Validation

std::unique_ptr<Tarn_Skin> SkinDocument::model(const QList<QByteArray> &text) const
{
    const Image_t &strip = slot(Strip);
    const Image_t &background = slot(Background);
    const QString name = m_fileName.isEmpty() ? u"Untitled.skn"_s : m_fileName;
    return std::make_unique<Tarn_Skin>(text, strip.Imbedded ? &*strip.Bitmap : nullptr,
                                       background.Imbedded ? &*background.Bitmap : nullptr,
                                       folder(), name, 0);
}

std::unique_ptr<Tarn_Skin> SkinDocument::model() const
{
    return model(SkinText::toFileLinesLossy(lines()));
}

QList<SkinFinding> SkinDocument::Validate() const
{
    const QList<QByteArray> text = SkinText::toFileLinesLossy(lines());
    const SkinOutline outline(text);
    QList<SkinFinding> findings;
    try {
        // A save writes the strip's block right behind the text; one that could not be read
        // stays where it was in the opened file.
        const Image_t &strip = slot(Strip);
        const int end = static_cast<int>(text.size());
        const int marker = strip.Imbedded                   ? end + 1
                           : !strip.UnreadProblem.isEmpty() ? end + strip.UnreadLine
                                                            : 0;
        findings = SkinFindings::report(*model(text), outline, marker);
    } catch (const std::exception &e) {
        // An external image that is broken is a finding like any other.
        findings = {{errorText(e), 0, {}, SkinFinding::Error}};
    }
    // What the model could not tell, as the image was not there to read, and which the
    // model's findings follow from.
    for (const Image_t &image : std::views::reverse(m_slots)) {
        if (image.UnreadProblem.isEmpty())
            continue;
        findings.removeIf([](const SkinFinding &f) { return f.severity == SkinFinding::Ok; });
        findings.prepend({image.UnreadProblem, static_cast<int>(text.size()) + image.UnreadLine,
                          QString::fromLatin1(image.KeyName), SkinFinding::Error});
    }
    findings += SkinLint::warnings(outline);
    for (const SkinFinding &note : imageNotes()) {
        const bool known = std::any_of(findings.begin(), findings.end(), [&](const auto &finding) {
            return finding.message == note.message;
        });
        if (!known)
            findings.append(note);
    }
    return findings;
}

QList<SkinFinding> SkinDocument::imageNotes() const
{
    QList<SkinFinding> notes;
    for (const Image_t &image : m_slots) {
        const QString name = NativePath::shown(QFileInfo(image.Source.path).fileName());
        if (!image.Imbedded) {
            // Validation reads the file itself and tells what the game would find; the slot
            // still holds what the artist made.
            if (!image.SourceProblem.isEmpty())
                notes.append({image.SourceProblem +
                                  u"; the editor keeps the last picture, which Imbed saves in "
                                  "the skin"_s,
                              0,
                              {},
                              SkinFinding::Warning});
            continue;
        }
        if (!image.SourceProblem.isEmpty())
            notes.append({image.SourceProblem + u"; the skin keeps the image converted before"_s,
                          0,
                          {},
                          SkinFinding::Warning});
        if (!image.ConvertedFrom.isEmpty())
            notes.append({u"%1: converted from %2, embedded"_s.arg(
                              name, QString::fromLatin1(image.ConvertedFrom)),
                          0,
                          {},
                          SkinFinding::Ok});
        if (image.AlphaDropped)
            notes.append({u"%1: the game ignores alpha; transparency comes from each tile's "
                          "bottom-left pixel"_s.arg(name),
                          0,
                          {},
                          SkinFinding::Warning});
    }
    return notes;
}

QStringList SkinDocument::TileRoles() const
{
    // The text read once, for the model and for every role's key.
    const QList<QByteArray> text = SkinText::toFileLinesLossy(lines());
    const IniText ini(text);
    try {
        return TileUses::describe(*model(text), [&ini](const QByteArray &key) {
            return !ini.ReadString("SKIN", key, {}).isEmpty();
        });
    } catch (const std::exception &) {
        return {}; // a broken external image: validation tells why
    }
}

QString SkinDocument::unreadBlocksNote() const
{
    if (!slot(Strip).UnreadBlock && !slot(Background).UnreadBlock)
        return {};
    return u"The file holds image data that could not be read; saving the skin drops it"_s;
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
    bool reloaded = false;
    {
        // Told before the reload is, which checks the skin again.
        const OneChange change(*this);
        for (const int kind : {Strip, Background}) {
            Image_t image = slot(kind);
            if (image.Source.path != path || !reloadImage(image))
                continue;
            reloaded = true;
            // A new picture of an embedded image changes what a save writes: a step of the
            // history. An external file's picture only follows the file.
            if (image.Imbedded && image.SourceProblem.isEmpty()) {
                m_undo.push(new SlotStep(*this, kind, image));
            } else {
                setSlot(kind, image);
                notifyChanged();
            }
        }
    }
    if (reloaded)
        emit imagesReloaded();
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
