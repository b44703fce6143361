#include "skin/ImagePath.h"

#include "skin/AnsiText.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What a key holds for the file name `name`: a byte that is no UTF-8, as a name unpacked
// from a Windows archive keeps its code page's bytes, is that byte of the skin's text.
QString keyText(const QString &name)
{
    return NativePath::withKeptBytesAs(name, [](uchar byte) {
        const char c = char(byte);
        return AnsiText::toText(QByteArrayView(&c, 1)).front();
    });
}

// The entry of `folder` that a key names `name`, regardless of case; empty when none.
QString findEntry(const QString &folder, const QString &name)
{
    const QStringList entries = FolderEntries(folder);
    const auto it = std::find_if(entries.cbegin(), entries.cend(), [&](const QString &e) {
        return keyText(e).compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == entries.cend() ? QString() : *it;
}

// Whether both name the same folder, links followed; by their paths when neither is there.
bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = CanonicalPath(a);
    const QString canonicalB = CanonicalPath(b);
    if (!canonicalA.isEmpty() || !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return NativePath::absolute(a) == NativePath::absolute(b);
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
    if (PathExists(joined))
        return joined;
    QString current = folder;
    for (const QString &step : relative.split(u'/', Qt::SkipEmptyParts)) {
        QString next = current + u'/' + step;
        if (step != "."_L1 && step != ".."_L1 && !PathExists(next)) {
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
        return keyText(imagePath);
    const QString relative = keyText(
        QDir(NativePath::absolute(skinFolder)).relativeFilePath(NativePath::absolute(imagePath)));
    if (QDir::isAbsolutePath(relative))
        return QDir::toNativeSeparators(relative);
    return QString(relative).replace(u'/', u'\\');
}

QString RebaseImagePath(const QString &oldFolder, const QString &newFolder, const QString &value)
{
    if (sameFolder(oldFolder, newFolder))
        return value;
    const QString file = ResolveImagePath(oldFolder, value);
    return IsRegularFile(file) ? RelativeImagePath(newFolder, NativePath::absolute(file)) : value;
}
