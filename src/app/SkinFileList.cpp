#include "app/SkinFileList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using namespace Qt::StringLiterals;

SkinFileList::SkinFileList(const QByteArrayList &paths, bool recursive)
{
    for (const QByteArray &path : paths) {
        std::error_code error;
        if (recursive && path != "-" && fs::is_directory(path.toStdString(), error))
            addFolder(path);
        else
            m_entries.append({path, {}});
    }
}

// Each folder is listed on its own, so that one that can't be read ends only its own part
// of the walk. Links to folders are not followed: a link loop can't make the walk endless.
// Any other "*.skn" is taken, also a FIFO or a link to nothing, so that the check tells
// what is wrong with it as it does for a file given by name.
// std::filesystem keeps the system's bytes, so a name that is no UTF-8 is found as it is.
void SkinFileList::addFolder(const QByteArray &folder)
{
    QList<Entry> found;
    QByteArrayList unread{folder};
    while (!unread.isEmpty()) {
        const QByteArray current = unread.takeLast();
        std::error_code error;
        fs::directory_iterator it(current.toStdString(), error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            const QByteArray path = QByteArray::fromStdString(it->path().native());
            // The types come from the listing itself; only a link is looked up.
            std::error_code typeError;
            if (!it->is_symlink(typeError) && it->is_directory(typeError))
                unread.append(path);
            else if (QByteArrayView(path)
                             .last(std::min<qsizetype>(path.size(), 4))
                             .compare(".skn", Qt::CaseInsensitive) == 0 &&
                     !it->is_directory(typeError))
                found.append({path, {}});
        }
        if (error) {
            found.append(
                {current, u"cannot read the folder: "_s + QString::fromLocal8Bit(error.message())});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Entry &a, const Entry &b) { return a.path < b.path; });
    m_entries += found;
}
