#include "desktop/FileAssociation.h"

#include "desktop/DesktopEntry.h"
#include "skin/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace FileAssociation {

namespace {

const QString MimePackage = u"mime/packages/tarnby-skinfile.xml"_s;
const QString DesktopFile = u"applications/tarnby-skintool.desktop"_s;

QByteArray readResource(const QString &name)
{
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    return WriteFileAtomically(path, content).isEmpty();
}

} // namespace

// The files that an installation puts under share/, with this program's own path and
// icon in the desktop entry.
QList<Entry> DesktopFiles(const QString &exePath, const QString &icon)
{
    QList<QByteArray> entry = readResource(u":/association/tarnby-skintool.desktop"_s).split('\n');
    for (QByteArray &line : entry) {
        if (line.startsWith("Exec="))
            line = "Exec=" + DesktopEntry::QuoteExecArgument(exePath).toUtf8() + " %f";
        else if (line.startsWith("Icon="))
            line = "Icon=" + icon.toUtf8();
    }
    return {{MimePackage, readResource(u":/association/tarnby-skinfile.xml"_s)},
            {DesktopFile, entry.join('\n')}};
}

QList<Entry> RegistryKeys(const QString &exePath)
{
    const QString command = u"\"%1\" \"%2\""_s.arg(QDir::toNativeSeparators(exePath), u"%1"_s);
    return {{u".skn"_s, "Tarnby.SkinFile"},
            {u"Tarnby.SkinFile/Shell/Open/Command"_s, command.toUtf8()}};
}

bool IsRegistered()
{
#ifdef Q_OS_WIN
    return QSettings(u"HKEY_CLASSES_ROOT\\.skn"_s, QSettings::NativeFormat).contains(u"."_s);
#else
    return !QMimeDatabase()
                .mimeTypeForFile(u"skin.skn"_s, QMimeDatabase::MatchExtension)
                .isDefault();
#endif
}

void RegisterForUser(bool registered, const QString &dataHome, const QString &exePath,
                     const QString &icon, const ProgramStarter &start)
{
    if (registered)
        return;
    for (const Entry &entry : DesktopFiles(exePath, icon)) {
        if (!writeFile(dataHome + u'/' + entry.name, entry.content))
            return;
    }
    const QList<std::pair<QString, QString>> refresh = {
        {u"update-mime-database"_s, dataHome + u"/mime"_s},
        {u"update-desktop-database"_s, dataHome + u"/applications"_s}};
    for (const auto &[tool, folder] : refresh) {
        const QString program = QStandardPaths::findExecutable(tool);
        if (!program.isEmpty())
            start(program, {folder});
    }
}

void RegisterFileType(const QString &exePath, const QString &icon, const ProgramStarter &start)
{
#ifdef Q_OS_WIN
    // The current user's classes, which need no administrator and take precedence.
    if (IsRegistered())
        return;
    QSettings classes(u"HKEY_CURRENT_USER\\Software\\Classes"_s, QSettings::NativeFormat);
    for (const Entry &key : RegistryKeys(exePath))
        classes.setValue(key.name + u"/."_s, QString::fromUtf8(key.content));
    Q_UNUSED(icon);
    Q_UNUSED(start);
#else
    const QString dataHome = qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
                                 ? QDir::homePath() + u"/.local/share"_s
                                 : qEnvironmentVariable("XDG_DATA_HOME");
    RegisterForUser(IsRegistered(), dataHome, exePath, icon, start);
#endif
}

} // namespace FileAssociation
