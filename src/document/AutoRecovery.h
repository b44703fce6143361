#pragma once

#include "document/RecoveryFile.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

class SkinDocument;

// Keeps the unsaved work of the document in a recovery file of its own in `folder`, so
// that it survives a crash or a power cut: written once for each pause in the typing, at
// least once in the longest interval while the typing goes on without one, and only while
// the document has unsaved changes; removed once it has none (a save) and by discard() (a
// clean close). A lock file beside it tells running editors from ones that ended without
// closing, whose recovery files orphans() then offers. No one but its owner may read them.
class AutoRecovery : public QObject
{
    Q_OBJECT
public:
    struct Intervals
    {
        int pauseMs;   // typing has paused after this long
        int longestMs; // changes wait for a copy at most this long
    };
    static constexpr Intervals Standard{2000, 30000};

    // A recovery file left by an editor that is no longer running; this one holds its
    // lock until it is restored or dropped.
    struct Orphan
    {
        QString path;
        RecoveryFile::Contents contents;
    };

    // The recovery files of editors that ended without closing.
    struct Orphans
    {
        QList<Orphan> readable; // newest first
        QStringList unreadable; // damaged, cut short or of another format: their paths
        bool isEmpty() const { return readable.isEmpty() && unreadable.isEmpty(); }
    };

    AutoRecovery(SkinDocument &document, const QString &folder, Intervals intervals = Standard);
    ~AutoRecovery() override;

    // This editor holds the locks of what it finds until it restores, drops or sets it aside.
    Orphans orphans();
    // The document becomes the orphan's; its file goes once this editor's own recovery
    // file holds the work, so nothing is lost if that write fails.
    void restore(const Orphan &orphan);
    void drop(const Orphan &orphan);
    // Renames the unreadable recovery file at `path` to unreadableName(path), or removes it
    // when that fails, so that it is not tried again at every start.
    void setAside(const QString &path);

    // The question that offers to restore `orphan`, and tells when the skin file has changed
    // on disk since the editor that wrote it opened or saved it.
    static QString restoreQuestion(const Orphan &orphan);
    // What tells the user, before it is set aside, of the unreadable recovery file at `path`.
    static QString unreadableMessage(const QString &path);
    static QString unreadableName(const QString &path);

    // Writes the recovery file now when the document has unsaved changes.
    void writeNow();
    // Removes the recovery file and the lock: the document's changes are kept no longer.
    void discard();

    QString filePath() const;

    // Milliseconds until the next write of changes that no copy holds yet, the first of them
    // made `sinceFirstChange` ago and the last `sinceLastChange` ago.
    static qint64 nextWriteIn(qint64 sinceFirstChange, qint64 sinceLastChange, Intervals intervals);

    // A write failed; it is tried again at the next pause, or after the longest interval.
    Q_SIGNAL void writeFailed(const QString &why);

private:
    void documentChanged();
    void schedule();
    QString lock();
    void removeFile();

    SkinDocument &m_document;
    QString m_folder;
    QString m_name; // of this editor's files, without extension
    Intervals m_intervals;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, std::unique_ptr<QLockFile>> m_orphanLocks;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_firstChange = -1;
    qint64 m_lastChange = -1;
};
