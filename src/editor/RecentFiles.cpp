#include "editor/RecentFiles.h"

#include "editor/EditorSettings.h"
#include "skin/NativePath.h"

#include <QDir>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString Key = u"RecentFiles"_s;

QStringList without(const QStringList &list, const QString &path)
{
    const QString own = NativePath::absolute(path);
    QStringList rest;
    for (const QString &entry : list) {
        if (NativePath::absolute(entry) != own && !rest.contains(NativePath::absolute(entry)))
            rest.append(NativePath::absolute(entry));
    }
    return rest;
}

// The settings file is UTF-8: a name that is no UTF-8 is kept as the system's bytes.
QVariant stored(const QString &path)
{
    return NativePath::spelledByQt(path) ? QVariant(path) : QVariant(NativePath::encode(path));
}

QString restored(const QVariant &value)
{
    return value.typeId() == QMetaType::QByteArray ? NativePath::decode(value.toByteArray())
                                                   : value.toString();
}

} // namespace

QStringList RecentFiles::files() const
{
    const QVariant value = EditorSettings::open()->value(Key);
    // A list of one is read back as its one value.
    const QVariantList entries =
        value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList
            ? value.toList()
            : QVariantList{value};
    QStringList files;
    for (const QVariant &entry : entries) {
        if (const QString path = restored(entry); !path.isEmpty())
            files.append(path);
    }
    return files.mid(0, Max);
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
    return (QStringList{NativePath::absolute(path)} + without(list, path)).mid(0, Max);
}

void RecentFiles::store(const QStringList &files)
{
    QVariantList entries;
    for (const QString &path : files)
        entries.append(stored(path));
    EditorSettings::open()->setValue(Key, entries);
}
