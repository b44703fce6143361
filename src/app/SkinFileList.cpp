#include "app/SkinFileList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

SkinFileList::SkinFileList(const QByteArrayList &paths, bool recursive)
{
    for (const QByteArray &path : paths) {
        std::error_code error;
        if (recursive && path != "-" && fs::is_directory(path.toStdString(), error))
            addFolder(path);
        else
            m_files.append(path);
    }
}

// std::filesystem keeps the system's bytes, so a name that is no UTF-8 is found as it is.
void SkinFileList::addFolder(const QByteArray &folder)
{
    QByteArrayList found;
    std::error_code error;
    fs::recursive_directory_iterator it(folder.toStdString(), error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const QByteArray path = QByteArray::fromStdString(it->path().native());
        std::error_code typeError;
        if (path.toLower().endsWith(".skn") && it->is_regular_file(typeError))
            found.append(path);
    }
    if (error) {
        m_errors += folder + ": error: cannot read the folder: " +
                    QByteArray::fromStdString(error.message()) + '\n';
    }
    std::sort(found.begin(), found.end());
    m_files += found;
}
