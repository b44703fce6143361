#include "app/ProgramData.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ProgramData {

QString Folder(const QString &programFolder)
{
    const QString installed = QDir::cleanPath(programFolder + u"/../share/tarnby-skintool"_s);
    return (QFileInfo(installed).isDir() ? installed : QDir::cleanPath(programFolder)) + u'/';
}

} // namespace ProgramData
