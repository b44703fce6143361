#include "editor/EditorSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString ImageEditorKey = u"ImageEditor"_s;

} // namespace

std::unique_ptr<QSettings> EditorSettings::open()
{
    return std::make_unique<QSettings>(QString::fromLatin1(Organisation),
                                       QString::fromLatin1(Application));
}

// $XDG_STATE_HOME, or its default on a desktop that has XDG folders; elsewhere the local
// application data, which is not roamed or synchronised.
QString EditorSettings::recoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + u"/.local/state"_s;
#endif
    if (!QDir::isAbsolutePath(state))
        state = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(state).filePath(QString::fromLatin1(Application) + u"/recovery"_s);
}

QString EditorSettings::imageEditor()
{
    return open()->value(ImageEditorKey).toString();
}

void EditorSettings::setImageEditor(const QString &program)
{
    open()->setValue(ImageEditorKey, program);
}
