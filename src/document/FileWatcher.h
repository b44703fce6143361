#pragma once

#include "document/FileStamp.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Tells when files change on disk: written, replaced, deleted or created again. It also
// watches their folders, since an editor that saves by writing a new file and renaming it
// over the old one ends a watch on the file itself; the watch is then armed again. Qt can't
// give the system a name that is no UTF-8, so such a file is looked at twice a second instead.
class FileWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FileWatcher(QObject *parent = nullptr);

    // Watches exactly these files from now on. A file already watched keeps what it was
    // last seen as, so that a change that is about to be reported is not lost.
    void setFiles(const QStringList &paths);

    // A watched file differs from what it was when last seen; reported once the writing
    // has paused for a moment, so that a file is not read half written.
    Q_SIGNAL void fileChanged(const QString &path);

private:
    void check();
    void arm();
    void poll();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    QHash<QString, FileStamp> m_files;
};
