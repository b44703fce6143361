#pragma once

#include "document/FileStamp.h"
#include "document/FileWatcher.h"
#include "document/Image_t.h"
#include "model/SkinFinding.h"
#include "model/StripEditor.h"
#include "model/WallBuilder.h"
#include "skin/ImageImport.h"

#include <QObject>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QUndoCommand;
class SkinAnalysis;
class StripEditFile;
class Tarn_Skin;

// The open skin: its text, its two image slots, the path of its file (empty while
// untitled) and one undo history over text and slots, so that what a save writes is
// always what the editor shows. Every operation reports a failure as a text for the user
// and leaves the document as it was.
//
// Each change of the text or the slots makes a new revision, and what the views show of a
// revision (findings, model, tile roles) is worked out once, in its analysis(). The
// document tells what changed by a signal for each part, once an operation or a step of
// the history is done, and then that it has settled: at once after an operation or a step,
// SettlePauseMs after typing stops.
class SkinDocument : public QObject
{
    Q_OBJECT
public:
    enum SlotKind
    {
        Strip = 0,
        Background = 1
    };

    // All that a save writes and all it asks first: what the crash recovery keeps.
    struct State
    {
        QString fileName;
        QStringList lines;
        std::array<Image_t, 2> imageSlots;
        FileStamp stamp; // the file as last opened or saved
    };

    explicit SkinDocument(QObject *parent = nullptr);
    ~SkinDocument() override;

    // The text, for a text area to show and edit; each edit becomes an undo step.
    QTextDocument &text() { return m_text; }
    QUndoStack &undoStack() { return m_undo; }

    QStringList lines() const;
    const Image_t &slot(int kind) const { return m_slots.at(static_cast<std::size_t>(kind)); }
    const QString &fileName() const { return m_fileName; }
    // The folder that external images are found from: the file's, or the current one.
    QString folder() const;
    // Differs from the file as last opened or saved.
    bool isChanged() const { return !m_undo.isClean(); }
    // Another program has changed the document's file since it was opened or saved.
    bool diskFileChanged() const;

    // What a slot's box shows: "No Image", "[IMBEDDED]", or the image's key value, which
    // says so when the file can no longer be read and the slot keeps its last picture.
    QString slotText(int kind) const;

    void New();
    // An untitled document with the text and the embedded images of the file at `path`
    // (none when no file is there), changed until saved; a file that is there but can't be
    // read is an error.
    QString NewFromTemplate(const QString &path);
    // Opens the skin file at `path`, read once for its text and its images; on failure the
    // document stays as it was. An image that is no valid bitmap, or an image file that
    // can't be read, leaves its slot empty, and the analysis names it.
    QString OpenSkin(const QString &path);

    // Opens the document's file again, as another program left it. A converted image that
    // the file holds as it was converted still follows its source.
    QString Reload();
    State state() const;
    // The document becomes `state`, with unsaved changes and no undo history. The slots'
    // kinds, keys and tile counts are the document's own.
    void Restore(const State &state);

    // The questions to answer Yes before a save to `path`, asked only where it is the file
    // the document was read from: whether to drop image data that could not be read, and
    // whether to overwrite another program's change.
    QStringList SaveQuestions(const QString &path) const;
    // Writes the document to the file `path`, its own or another (Save As), which then is
    // its file; afterwards it counts as unchanged. Its external image keys then name the
    // same files from the new folder, as undoable edits. A save that fails leaves the
    // document as it was: its file, text, slots and history.
    QString SaveSkin(const QString &path);
    // What a save to the document's own file writes, in `bytes`; why nothing can be written,
    // as SaveSkin() tells it.
    QString composeSkin(QByteArray &bytes) const;

    QString ReadSkinKey(const QString &section, const QString &key) const;
    void WriteSkinKey(const QString &section, const QString &key, const QString &value);
    void SetTransparent(int tile, bool transparent);

    // The image commands of the slot of `kind`. Assign takes a BMP of 24 bits or more as
    // it is and links it; any other image that can be read, and a BMP below 24 bits when
    // `lowDepth` says so, is converted and embedded. Either way the slot follows the file's
    // changes on disk until another image is assigned.
    QString AssignImage(int kind, const QString &path,
                        ImageImport::LowDepth lowDepth = ImageImport::LowDepth::Keep);
    void ImbedImage(int kind);
    QString ExportImage(int kind, const QString &path);
    void RemoveBackground();

    // A tile that the walls are built from: a tile of the strip, or the picture of a tile,
    // which goes behind the strip first.
    struct WallTile
    {
        int tile = 0;
        std::optional<QImage> picture;
    };
    using WallTiles = std::array<WallTile, WallBuilder::SourceCount>;
    static WallTiles wallTiles(const WallBuilder::Sources &sources);

    // What building the walls from A to D (WallBuilder) would make of the document.
    struct WallsPlan
    {
        QString error;   // why they can't be built; nothing else is set then
        QString warning; // what the user should know of the built tiles
        Image_t strip;   // the strip's slot, embedded
        QStringList lines;
        WallBuilder::Sources sources{}; // A to D in that strip
        std::array<int, WallBuilder::ShapeCount> shapeTiles{};
        bool changes = false; // the document would change
    };
    WallsPlan planWalls(const WallTiles &tiles) const;

    // Builds the walls as planWalls() plans them, in one step of the history: the strip,
    // which becomes embedded (an external file is never changed) and still follows the file
    // it came from, and the text's keys. Nothing when nothing would change. Returns why the
    // walls can't be built, and then nothing changes; `warning` receives the plan's.
    QString BuildWalls(const WallTiles &tiles, QString *warning = nullptr);
    // The tiles that the walls were last built from, as the text keeps them; none when it
    // keeps no recipe.
    std::optional<WallBuilder::Sources> wallRecipe() const;

    // The strip's tile commands, each one step of the history. The strip becomes embedded
    // (an external file is never changed) and no longer follows a file, whose tiles would
    // no longer be where the keys say. Each tile key of section SKIN that names a tile of the
    // strip is rewritten so that every role shows the picture it showed, and the
    // "Transparent" characters and the walls' recipe go with their tiles (StripText); every
    // other byte of the text stays. Nothing happens where nothing would change. Each returns
    // why it can't be done, and then nothing changes.
    QString MoveTile(int from, int to);
    // The tiles of `tiles`, as high as the strip's, before tile `at` (the tile count: behind
    // the last), opaque.
    QString InsertTiles(int at, const QImage &tiles);
    // Refused while a tile key or the walls' recipe names the tile.
    QString DeleteTile(int tile);
    // The tile drawn anew from a square as high as the strip; its keys and its transparency
    // stay.
    QString ReplaceTile(int tile, const QImage &picture);
    // Every tile resampled by itself to `side` pixels square, the wall top's offsets with it.
    QString ChangeTileSize(int side);

    // Writes each whole tile of the strip as a PNG file of its own into `folder`, made when
    // it is missing, named by StripEditor::tileFileName(); files of those names are replaced.
    // The document does not change. Returns why not every file could be written.
    QString SplitStrip(const QString &folder) const;
    // The strip's whole tiles, for SplitStrip(); why there are none.
    QString stripTiles(QList<QImage> &tiles) const;
    // The files that SplitStrip() writes of `tiles`.
    static QString writeTileFiles(const QList<QImage> &tiles, const QString &folder);
    // The files in `folder` that SplitStrip() would replace.
    QStringList splitFilesIn(const QString &folder) const;

    // The picture of an image file, read as Assign reads one, for InsertTiles() and
    // ReplaceTile(); why it can't be read.
    static QString readPicture(const QString &path, QImage &picture);

    // The file of the strip for an image editor, in `path`: a linked strip's own file, which
    // the slot follows; else the strip written to a private file, whose every saved version
    // becomes the strip, embedded and converted as Assign converts an image, one step of the
    // history each, until the document becomes another skin (New, Open) or goes. Asked
    // again, the private file is written anew. Why there is no file.
    QString EditStripExternally(QString &path);

    // Counts the changes of the text, the slots and the file name.
    quint64 revision() const { return m_revision; }
    // What the views show of the document as it stands, worked out when first asked for
    // after a change and kept for the revision. External images are those of the slots,
    // which follow their files; only a file that the text names anew is read.
    const SkinAnalysis &analysis() const;
    // The analysis's findings.
    const QList<SkinFinding> &Validate() const;
    // A skin model of the document as it stands, of its own, from the same images as the
    // analysis's. Throws as the model does for images that can't be read.
    std::unique_ptr<Tarn_Skin> model() const;
    // The same of the document as the plan would leave it.
    std::unique_ptr<Tarn_Skin> modelOf(const WallsPlan &plan) const;

    // Tells settled() now, also when typing has not paused yet.
    void settle();

    // The pause in typing after which the document settles.
    static constexpr int SettlePauseMs = 300;

    // Once each operation or step of the history that changed them is done: the file
    // name, the changed state, the image of a slot.
    Q_SIGNAL void fileNameChanged();
    Q_SIGNAL void modifiedChanged(bool changed);
    Q_SIGNAL void slotChanged(int kind);
    // At once, at every edit of the text, each character typed too.
    Q_SIGNAL void textChanged();
    // The changes are done, after an operation or a step at once, after typing once it
    // pauses: analysis() is worth reading.
    Q_SIGNAL void settled();
    // Another program has changed the document's file since it was opened or saved.
    Q_SIGNAL void fileChangedOnDisk();
    // A version of the strip that the image editor saved can't be read.
    Q_SIGNAL void stripEditFailed(const QString &why);
    // A version of the strip that the image editor saved is the document's strip now.
    Q_SIGNAL void stripEditArrived();
    // The strip was read again from its file, its tiles that the walls' recipe builds from,
    // or the number of its tiles, changed, and a rebuild would change the skin.
    Q_SIGNAL void wallSourcesChanged();

private:
    class OneChange;

    // What has changed and is still to be told.
    enum Change
    {
        FileNameChange = 1,
        ModifiedChange = 2,
        StripChange = 4,
        BackgroundChange = 8,
        ContentChange = 16, // of anything that the analysis reads
        WallSourcesChange = 32
    };

    // An external image's key as it must read from another folder.
    struct KeyChange
    {
        int kind;
        QString value;
    };

    Image_t &slotRef(int kind) { return m_slots.at(static_cast<std::size_t>(kind)); }
    void note(int changes);
    void tell(bool settles);
    void historyMoved();
    void textEdited();
    void setSlot(int kind, const Image_t &slot);
    void setSlots(const std::array<Image_t, 2> &imageSlots);
    void setFileName(const QString &fileName);
    void endTextStep();
    void changeSlot(int kind, const Image_t &slot, const QString &keyValue);
    void changeSlotAndText(int kind, const Image_t &slot, const QStringList &lines,
                           const QString &stepName);
    void checkWallSources(const std::optional<Bitmap> &before);
    using StripEdit =
        std::function<std::optional<StripEditor::Result>(const QImage &strip, QString *error)>;
    QString editStrip(const QString &stepName, const StripEdit &edit);
    void stripFileSaved();
    QString openSkin(const QString &path);
    void resetText(const QList<QByteArray> &lines);
    void resetText(const QStringList &lines);
    QString composeSkin(const QStringList &lines, QByteArray &bytes) const;
    QString writeSkin(const QString &fileName, const QStringList &lines) const;
    QList<KeyChange> rebasedImageKeys(const QString &newFolder) const;
    void rebaseImageKeys(const QList<KeyChange> &keys);
    void watchFiles();
    void fileChanged(const QString &path);
    bool reloadImage(Image_t &image);
    std::optional<Bitmap> imageFile(const QString &path) const;
    std::unique_ptr<Tarn_Skin> modelOf(const QStringList &lines, const Image_t &strip) const;
    QString modelName() const;
    std::function<void(const Image_t &)> slotSetter(int kind);

    QTextDocument m_text;
    QUndoStack m_undo;
    std::array<Image_t, 2> m_slots;
    QString m_fileName;
    FileStamp m_stamp; // the document's file as last opened or saved
    FileWatcher m_watcher;
    bool m_loading = false;
    QUndoCommand *m_keyEditOf = nullptr; // the image change that a key edit belongs to
    bool m_typing = false;               // the history takes a step that typing began
    int m_changeDepth = 0; // operations under way, which tell their changes at the end
    int m_pending = 0;     // Change flags
    quint64 m_revision = 0;
    QTimer m_pause{this};
    std::unique_ptr<StripEditFile> m_stripFile; // the image editor's
    mutable std::shared_ptr<const SkinAnalysis> m_analysis;
    mutable quint64 m_analysisRevision = 0;
};
