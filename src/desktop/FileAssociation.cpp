#include "desktop/FileAssociation.h"

#include "desktop/DesktopApplications.h"
#include "desktop/DesktopEntry.h"
#include "skin/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace FileAssociation {

namespace {

// Not TARNBY_APP_ID: the installed entry's name.
const QString UserDesktopFile = u"applications/tarnby-skintool.desktop"_s;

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

Entry MimePackage()
{
    return {u"mime/packages/tarnby-skinfile.xml"_s,
            readResource(u":/association/tarnby-skinfile.xml"_s)};
}

// The entry that an installation puts under share/, with this program's own path and icon.
Entry UserDesktopEntry(const QString &exePath, const QString &icon)
{
    QList<QByteArray> entry =
        readResource(u":/association/"_s + QLatin1StringView(TARNBY_APP_ID) + u".desktop"_s)
            .split('\n');
    for (QByteArray &line : entry) {
        if (line.startsWith("Exec="))
            line = "Exec=" + DesktopEntry::QuoteExecArgument(exePath).toUtf8() + " %f";
        else if (line.startsWith("Icon="))
            line = "Icon=" + icon.toUtf8();
    }
    return {UserDesktopFile, entry.join('\n')};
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

void RegisterForUser(Known known, const QString &dataHome, const QString &exePath,
                     const QString &icon, const ProgramStarter &start)
{
    if (known.handler)
        return;
    QList<Entry> files{UserDesktopEntry(exePath, icon)};
    if (!known.type)
        files.prepend(MimePackage());
    for (const Entry &entry : files) {
        if (!writeFile(dataHome + u'/' + entry.name, entry.content))
            return;
    }
    // Each database that a file went to, by the folder that the file's name starts with.
    const QList<std::pair<QString, QString>> refresh = {
        {u"mime"_s, u"update-mime-database"_s}, {u"applications"_s, u"update-desktop-database"_s}};
    for (const auto &[folder, tool] : refresh) {
        const bool written = std::any_of(files.cbegin(), files.cend(), [&](const Entry &entry) {
            return entry.name.startsWith(folder + u'/');
        });
        const QString program = QStandardPaths::findExecutable(tool);
        if (written && !program.isEmpty())
            start(program, {dataHome + u'/' + folder});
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
    const DesktopApplications desktop;
    const Known known{IsRegistered(), !desktop.handlersOf(MimeType).isEmpty()};
    RegisterForUser(known, desktop.dataFolders().first(), exePath, icon, start);
#endif
}

} // namespace FileAssociation
