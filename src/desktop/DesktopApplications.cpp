#include "desktop/DesktopApplications.h"

#include "desktop/DesktopEntry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

DesktopApplications::DesktopApplications(QProcessEnvironment environment)
    : m_environment(std::move(environment))
{}

QString DesktopApplications::findProgram(const QString &name) const
{
    if (name.contains(u'/'))
        return QFileInfo(name).isExecutable() ? name : QString();
    const QStringList path = m_environment.value(u"PATH"_s).split(u':', Qt::SkipEmptyParts);
    return QStandardPaths::findExecutable(name, path);
}

QString DesktopApplications::query(const QString &program, const QStringList &arguments) const
{
    const QString found = findProgram(program);
    if (found.isEmpty())
        return {};
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(found, arguments);
    if (!process.waitForFinished(3000)) {
        process.kill();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// A desktop file id names applications/<id> in the data folders, where each "-" of the
// id may also stand for a subfolder ("kde-foo.desktop" is also kde/foo.desktop).
QString DesktopApplications::findDesktopFile(const QString &desktopId) const
{
    if (!desktopId.endsWith(".desktop"_L1))
        return {};
    for (const QString &folder : dataFolders()) {
        QString relative = desktopId;
        for (;;) {
            const QString candidate = folder + u"/applications/"_s + relative;
            if (QFileInfo(candidate).isFile())
                return candidate;
            const qsizetype dash = relative.indexOf(u'-');
            if (dash < 0)
                break;
            relative[dash] = u'/';
        }
    }
    return {};
}

QStringList DesktopApplications::commandOf(const QString &desktopId, const QString &argument) const
{
    QFile file(findDesktopFile(desktopId));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList command =
        DesktopEntry::ExpandExec(DesktopEntry::ExecOf(QString::fromUtf8(file.readAll())), argument);
    if (command.isEmpty())
        return {};
    command.first() = findProgram(command.first());
    return command.first().isEmpty() ? QStringList() : command;
}

QString DesktopApplications::defaultFor(const QString &mimeType) const
{
    return query(u"xdg-mime"_s, {u"query"_s, u"default"_s, mimeType});
}

QStringList DesktopApplications::dataFolders() const
{
    QStringList folders = {
        m_environment.value(u"XDG_DATA_HOME"_s, QDir::homePath() + u"/.local/share"_s)};
    folders += m_environment.value(u"XDG_DATA_DIRS"_s, u"/usr/local/share:/usr/share"_s)
                   .split(u':', Qt::SkipEmptyParts);
    return folders;
}

QStringList DesktopApplications::handlersOf(const QString &mimeType) const
{
    QStringList handlers;
    for (const QString &folder : dataFolders()) {
        QDirIterator entries(folder + u"/applications"_s, {u"*.desktop"_s}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            QFile file(entries.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            const QStringList types =
                DesktopEntry::ValueOf(text, "MimeType"_L1).split(u';', Qt::SkipEmptyParts);
            if (types.contains(mimeType) && DesktopEntry::ValueOf(text, "Hidden"_L1) != "true"_L1)
                handlers.append(file.fileName());
        }
    }
    return handlers;
}
