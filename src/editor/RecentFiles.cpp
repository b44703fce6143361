#include "editor/RecentFiles.h"

#include "editor/EditorSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString Key = u"RecentFiles"_s;

QString normalised(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList without(const QStringList &list, const QString &path)
{
    const QString own = normalised(path);
    QStringList rest;
    for (const QString &entry : list) {
        if (normalised(entry) != own && !rest.contains(normalised(entry)))
            rest.append(normalised(entry));
    }
    return rest;
}

} // namespace

QStringList RecentFiles::files() const
{
    return EditorSettings::open()->value(Key).toStringList().mid(0, Max);
}

void RecentFiles::add(const QString &path)
{
    store(withFirst(files(), path));
}

void RecentFiles::remove(const QString &path)
{
    store(without(files(), path));
}

QStringList RecentFiles::withFirst(const QStringList &list, const QString &path)
{
    return (QStringList{normalised(path)} + without(list, path)).mid(0, Max);
}

void RecentFiles::store(const QStringList &files)
{
    EditorSettings::open()->setValue(Key, files);
}
