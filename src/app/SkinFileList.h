#pragma once

#include <QByteArrayList>

// The files that the checker's path arguments stand for.
class SkinFileList
{
public:
    // Each path as given; with `recursive`, a folder stands for every "*.skn" (in any case)
    // below it, in the byte order of their paths, and a folder that can't be read gives
    // an error "FOLDER: error: cannot read the folder: REASON".
    SkinFileList(const QByteArrayList &paths, bool recursive);

    const QByteArrayList &files() const { return m_files; }
    const QByteArray &errors() const { return m_errors; }

private:
    void addFolder(const QByteArray &folder);

    QByteArrayList m_files;
    QByteArray m_errors;
};
