#pragma once

#include "document/FileWatcher.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

class Bitmap;

// The strip as a file for an image editor: a BMP file in a folder of its own that only the
// user may enter, watched, since paint programs save by writing a new file and renaming it
// over the old one. The folder and the file go with the object.
class StripEditFile : public QObject
{
    Q_OBJECT
public:
    // Writes `strip` as "`name`.bmp"; `error` receives why it can't, and path() is empty then.
    StripEditFile(const Bitmap &strip, const QString &name, QString *error);

    const QString &path() const { return m_path; }

    // Writes the strip again; why it can't.
    QString write(const Bitmap &strip);

    // Another version of the file is there.
    Q_SIGNAL void saved();

private:
    QTemporaryDir m_folder;
    QString m_path;
    FileWatcher m_watcher;
};
