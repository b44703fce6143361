#include "document/StripEditFile.h"

#include "skin/AtomicWrite.h"
#include "skin/Bitmap.h"
#include "skin/FileBytes.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QString writeStrip(const Bitmap &strip, const QString &path)
{
    if (const QString why = WriteFileAtomically(path, strip.toBmp(), FileAccess::OwnerOnly);
        !why.isEmpty())
        return QCoreApplication::translate(
                   "StripEditFile", "Can't write the strip for the image editor to \"%1\": %2")
            .arg(path, why);
    return {};
}

} // namespace

StripEditFile::StripEditFile(const Bitmap &strip, const QString &name, QString *error)
    : m_folder(QDir::tempPath() + u"/tarnby-strip-XXXXXX"_s)
{
    // A temporary folder is made for its owner alone.
    if (!m_folder.isValid()) {
        *error =
            tr("Can't make a folder for the image editor's file: %1").arg(m_folder.errorString());
        return;
    }
    const QString path = m_folder.filePath(name + u".bmp"_s);
    if (const QString why = writeStrip(strip, path); !why.isEmpty()) {
        *error = why;
        return;
    }
    m_path = path;
    connect(&m_watcher, &FileWatcher::fileChanged, this, [this] {
        if (IsRegularFile(m_path))
            emit saved();
    });
    m_watcher.setFiles({m_path});
}

QString StripEditFile::write(const Bitmap &strip)
{
    return writeStrip(strip, m_path);
}
