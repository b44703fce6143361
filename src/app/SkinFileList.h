#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The files that the checker's path arguments stand for.
class SkinFileList
{
public:
    // A file to check, or a folder of the walk that can't be read.
    struct Entry
    {
        QByteArray path;
        QString error; // "cannot read the folder: REASON"; empty for a file
    };

    // Each path as given; with `recursive`, a folder stands for every "*.skn" (in any case)
    // below it that is no folder or link to one, in the byte order of their paths. A folder
    // there that can't be read takes its place in that order with its error, and the rest of
    // the walk goes on.
    SkinFileList(const QByteArrayList &paths, bool recursive);

    const QList<Entry> &entries() const { return m_entries; }

private:
    void addFolder(const QByteArray &folder);

    QList<Entry> m_entries;
};
