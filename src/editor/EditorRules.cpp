#include "editor/EditorRules.h"

#include "skin/NativePath.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace EditorRules {

QString Caption(const QString &skinFileName, bool changed)
{
    const QString name = skinFileName.isEmpty()
                             ? QCoreApplication::translate("EditorRules", "Untitled.skn")
                             : NativePath::shown(QFileInfo(skinFileName).fileName());
    return QLatin1StringView(ProgramCaption) + " ["_L1 + name + (changed ? "*]"_L1 : "]"_L1);
}

SlotCommands EnabledCommands(bool hasBitmap, bool imbedded)
{
    return {hasBitmap && !imbedded, hasBitmap && imbedded, hasBitmap};
}

} // namespace EditorRules
