#pragma once

#include "document/FileStamp.h"
#include "document/FileWatcher.h"
#include "document/Image_t.h"
#include "model/SkinFinding.h"
#include "skin/ImageImport.h"

#include <QObject>
#include <QStringList>
#include <QTextDocument>
#include <QUndoStack>

#include <array>
#include <memory>

class Tarn_Skin;

// The open skin: its text, its two image slots, the path of its file (empty while
// untitled) and one undo history over text and slots, so that what a save writes is
// always what the editor shows. Every operation reports a failure as a text for the user
// and leaves the document as it was.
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
    // An untitled document with the text of the file at `path` (none when no file is
    // there), changed until saved; a file that is there but can't be read is an error.
    QString NewFromTemplate(const QString &path);
    // Opens the skin file at `path`, read once for its text and its images; on failure the
    // document stays as it was.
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

    // The skin model's findings on the document as it stands, or "Skin is OK", then a line
    // for each text line that the game's readers can't hold, then the lint's warnings; each
    // with the line it belongs to, as in the file that a save would write.
    QList<SkinFinding> Validate() const;
    // For each tile of the strip, the roles of the document as it stands that use it.
    QStringList TileRoles() const;
    // The skin model of the document as it stands, loaded from memory; external images are
    // read from their files. Throws as the model does for images that can't be read.
    std::unique_ptr<Tarn_Skin> model() const;
    // A note for the user when the opened file holds image data that could not be read.
    QString unreadBlocksNote() const;

    // What the user should know of the slots' sources: conversions, dropped alpha, a
    // source that could not be read again. Validate() ends with these.
    QList<SkinFinding> imageNotes() const;

    // Once for each operation or step of the history that changes the text, the slots, the
    // file name or the changed state, when it is done.
    Q_SIGNAL void changed();
    // A slot has read its changed source again, or has found it gone or broken.
    Q_SIGNAL void imagesReloaded();
    // Another program has changed the document's file since it was opened or saved.
    Q_SIGNAL void fileChangedOnDisk();

private:
    class SlotStep;
    class TextStep;
    class OneChange;

    // An external image's key as it must read from another folder.
    struct KeyChange
    {
        int kind;
        QString value;
    };

    Image_t &slotRef(int kind) { return m_slots.at(static_cast<std::size_t>(kind)); }
    void notifyChanged();
    void setSlot(int kind, const Image_t &slot);
    void endTextStep();
    void changeSlot(int kind, const Image_t &slot, const QString &keyValue);
    void resetText(const QList<QByteArray> &lines);
    void resetText(const QStringList &lines);
    QString writeSkin(const QString &fileName, const QStringList &lines) const;
    QList<KeyChange> rebasedImageKeys(const QString &newFolder) const;
    void rebaseImageKeys(const QList<KeyChange> &keys);
    void watchFiles();
    void fileChanged(const QString &path);
    bool reloadImage(Image_t &image);
    std::unique_ptr<Tarn_Skin> model(const QList<QByteArray> &text) const;

    QTextDocument m_text;
    QUndoStack m_undo;
    std::array<Image_t, 2> m_slots;
    QString m_fileName;
    FileStamp m_stamp; // the document's file as last opened or saved
    FileWatcher m_watcher;
    bool m_loading = false;
    int m_changeDepth = 0; // operations under way, which tell their changes at the end
    bool m_changePending = false;
};
