#include "skin/ImagePath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The entry of `folder` whose name equals `name` regardless of case; empty when none.
QString findEntry(const QString &folder, const QString &name)
{
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    const auto it = std::find_if(entries.cbegin(), entries.cend(), [&](const QString &e) {
        return e.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == entries.cend() ? QString() : *it;
}

} // namespace

QString ResolveImagePath(const QString &skinFolder, const QString &value)
{
    QString relative = value;
    relative.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(relative))
        return relative;
    const QString folder = skinFolder.isEmpty() ? u"."_s : skinFolder;
    const QString joined = folder + u'/' + relative;
    if (QFileInfo::exists(joined))
        return joined;
    QString current = folder;
    for (const QString &step : relative.split(u'/', Qt::SkipEmptyParts)) {
        QString next = current + u'/' + step;
        if (step != "."_L1 && step != ".."_L1 && !QFileInfo::exists(next)) {
            const QString entry = findEntry(current, step);
            if (entry.isEmpty())
                return joined;
            next = current + u'/' + entry;
        }
        current = next;
    }
    return current;
}

QString RelativeImagePath(const QString &skinFolder, const QString &imagePath)
{
    if (QDir::isRelativePath(QDir::fromNativeSeparators(imagePath)))
        return imagePath;
    const QString relative = QDir(skinFolder).relativeFilePath(imagePath);
    if (QDir::isAbsolutePath(relative))
        return QDir::toNativeSeparators(relative);
    return QString(relative).replace(u'/', u'\\');
}

QString RebaseImagePath(const QString &oldFolder, const QString &newFolder, const QString &value)
{
    if (QDir(oldFolder) == QDir(newFolder))
        return value;
    const QString file = ResolveImagePath(oldFolder, value);
    const QFileInfo info(file);
    return info.isFile() ? RelativeImagePath(newFolder, info.absoluteFilePath()) : value;
}
