#include "document/FileWatcher.h"

#include "skin/FileBytes.h"
#include "skin/NativePath.h"

#include <QFileInfo>

#include <algorithm>

FileWatcher::FileWatcher(QObject *parent) : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(200);
    connect(&m_settle, &QTimer::timeout, this, &FileWatcher::check);
    m_poll.setInterval(500);
    connect(&m_poll, &QTimer::timeout, this, &FileWatcher::poll);
    const auto noticed = [this] {
        m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, noticed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, noticed);
}

void FileWatcher::setFiles(const QStringList &paths)
{
    QHash<QString, FileStamp> files;
    for (const QString &path : paths) {
        const QString absolute = NativePath::absolute(path);
        const auto known = m_files.constFind(absolute);
        files.insert(absolute, known != m_files.cend() ? *known : FileStamp::of(absolute));
    }
    // Called after every edit of the document: the same files cost nothing.
    const auto known = [this](const QString &path) {
        return m_files.contains(path);
    };
    if (files.size() == m_files.size() && std::ranges::all_of(files.keys(), known))
        return;
    m_files = files;
    arm();
}

void FileWatcher::check()
{
    QStringList changed;
    for (auto it = m_files.begin(); it != m_files.end(); ++it) {
        if (FileStamp now = FileStamp::of(it.key()); now != it.value()) {
            it.value() = now;
            changed.append(it.key());
        }
    }
    // A file replaced by another keeps no watch on the new one: armed anew.
    for (const QString &path : changed) {
        if (m_watcher.files().contains(path))
            m_watcher.removePath(path);
    }
    arm();
    // A receiver may set other files to watch.
    for (const QString &path : changed)
        emit fileChanged(path);
}

void FileWatcher::arm()
{
    QStringList wanted;
    bool polled = false;
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        const QString &path = it.key();
        if (!NativePath::spelledByQt(path)) {
            polled = true;
            continue;
        }
        if (PathExists(path))
            wanted.append(path);
        if (const QString folder = QFileInfo(path).path(); IsFolder(folder))
            wanted.append(folder);
    }
    if (!polled)
        m_poll.stop();
    else if (!m_poll.isActive())
        m_poll.start();
    wanted.removeDuplicates();
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    QStringList gone;
    for (const QString &path : watched) {
        if (!wanted.contains(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    for (const QString &path : wanted) {
        if (!watched.contains(path))
            added.append(path);
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void FileWatcher::poll()
{
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        if (!NativePath::spelledByQt(it.key()) && FileStamp::of(it.key()) != it.value()) {
            m_settle.start();
            return;
        }
    }
}
