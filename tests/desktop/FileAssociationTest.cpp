#include "desktop/FileAssociation.h"
#include "desktop/DesktopApplications.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

QString dataHome()
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

// The shipped desktop entry as the user's copy has it: this program's path and icon.
QByteArray userEntry(const QString &exec, const QString &icon)
{
    QByteArray text = readFile(projectPath(u"data/org.tarnby.skintool.desktop"_s));
    return text.replace("Exec=tarnby-skintool %f", "Exec=" + exec.toUtf8() + " %f")
        .replace("Icon=org.tarnby.skintool", "Icon=" + icon.toUtf8());
}

// Files below `folder`, by their paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// XDG_DATA_DIRS pointed at a folder of the test's own while it lives.
class SystemDataFolder
{
public:
    SystemDataFolder() : m_saved(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_DIRS", m_folder.path().toLocal8Bit());
    }
    ~SystemDataFolder() { qputenv("XDG_DATA_DIRS", m_saved); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
};

const QByteArray Handler = "[Desktop Entry]\nType=Application\nName=Skins\nExec=skins %f\n"
                           "MimeType=text/plain;application/x-tarnby-skin;\n";

} // namespace

// Only a desktop entry that lists the type, and is not hidden, opens it; entries in
// subfolders count, and the user's folder is looked in first.
TEST(FileAssociation, HandlersAreTheVisibleEntriesThatListTheType)
{
    QTemporaryDir home;
    QTemporaryDir system;
    writeFile(home.filePath(u"applications/mine.desktop"_s), Handler);
    writeFile(system.filePath(u"applications/kde/viewer.desktop"_s), Handler);
    writeFile(system.filePath(u"applications/hidden.desktop"_s), Handler + "Hidden=true\n");
    writeFile(system.filePath(u"applications/other.desktop"_s),
              "[Desktop Entry]\nMimeType=application/x-tarnby-skin-pack;\n");
    writeFile(system.filePath(u"applications/action.desktop"_s),
              "[Desktop Entry]\nName=A\n[Desktop Action x]\nMimeType=application/x-tarnby-skin;\n");
    writeFile(system.filePath(u"applications/notes.txt"_s), Handler);
    QProcessEnvironment environment;
    environment.insert(u"XDG_DATA_HOME"_s, home.path());
    environment.insert(u"XDG_DATA_DIRS"_s, system.path() + u"::/nonexistent"_s);
    const DesktopApplications desktop(environment);
    EXPECT_EQ(desktop.dataFolders(), (QStringList{home.path(), system.path(), u"/nonexistent"_s}));
    EXPECT_EQ(desktop.handlersOf(u"application/x-tarnby-skin"_s),
              (QStringList{home.filePath(u"applications/mine.desktop"_s),
                           system.filePath(u"applications/kde/viewer.desktop"_s)}));
}

// What the user's data folder gets for each state of the desktop, and which databases are
// then refreshed; a data folder that can't be made ends quietly.
TEST(FileAssociation, WritesWhatTheDesktopLacksAndNeverComplains)
{
    const QString exec = u"/opt/My Tools/tarnby-skintool"_s;
    const QString icon = u"/opt/My Tools/icon.png"_s;
    struct Case
    {
        FileAssociation::Known known;
        QStringList files;
        QStringList tools;
    };
    const Case cases[] = {
        {{true, true}, {}, {}},
        {{false, true}, {}, {}},
        {{true, false},
         {u"applications/tarnby-skintool.desktop"_s},
         {u"update-desktop-database"_s}},
        {{false, false},
         {u"applications/tarnby-skintool.desktop"_s, u"mime/packages/tarnby-skinfile.xml"_s},
         {u"update-mime-database"_s, u"update-desktop-database"_s}},
    };
    for (const Case &c : cases) {
        const QString label = u"type %1, handler %2"_s.arg(c.known.type).arg(c.known.handler);
        QTemporaryDir home;
        QList<QStringList> started;
        FileAssociation::RegisterForUser(c.known, home.path(), exec, icon,
                                         [&](const QString &program, const QStringList &arguments) {
                                             started.append(QStringList{program} + arguments);
                                             return true;
                                         });
        EXPECT_EQ(filesBelow(home.path()), c.files) << label.toStdString();
        if (c.files.contains(u"applications/tarnby-skintool.desktop"_s)) {
            EXPECT_EQ(readFile(home.filePath(u"applications/tarnby-skintool.desktop"_s)),
                      userEntry(u"\"/opt/My Tools/tarnby-skintool\""_s, icon));
        }
        if (c.files.contains(u"mime/packages/tarnby-skinfile.xml"_s)) {
            EXPECT_EQ(readFile(home.filePath(u"mime/packages/tarnby-skinfile.xml"_s)),
                      readFile(projectPath(u"data/tarnby-skinfile.xml"_s)));
        }
        QList<QStringList> expected;
        for (const QString &tool : c.tools) {
            const QString program = QStandardPaths::findExecutable(tool);
            const QString folder =
                tool == u"update-mime-database"_s ? u"mime"_s : u"applications"_s;
            if (!program.isEmpty())
                expected.append({program, home.filePath(folder)});
        }
        EXPECT_EQ(started, expected) << label.toStdString();
    }

    QTemporaryDir home;
    writeFile(home.filePath(u"file"_s), "x");
    bool started = false;
    FileAssociation::RegisterForUser(
        {false, false}, home.filePath(u"file"_s), exec, icon,
        [&](const QString &, const QStringList &) { return started = true; });
    EXPECT_FALSE(started);
    EXPECT_EQ(filesBelow(home.path()), QStringList{u"file"_s});
}

// The first start on this desktop: an installed entry for the type keeps the user's data
// folder empty; without one the user's entry is written under a name of its own, valid,
// so that it never hides the installed one.
TEST(FileAssociation, TheFirstStartLeavesAnInstalledEntryAlone)
{
    const ProgramStarter ignore = [](const QString &, const QStringList &) {
        return true;
    };
    const QString exe = QCoreApplication::applicationFilePath();
    {
        SystemDataFolder system;
        writeFile(system.filePath(u"applications/org.tarnby.skintool.desktop"_s), Handler);
        FileAssociation::RegisterFileType(exe, u"org.tarnby.skintool"_s, ignore);
        EXPECT_EQ(filesBelow(dataHome()), QStringList());
    }
    SystemDataFolder system;
    writeFile(system.filePath(u"applications/hidden.desktop"_s), Handler + "Hidden=true\n");
    FileAssociation::RegisterFileType(exe, u"org.tarnby.skintool"_s, ignore);
    const QString entry = dataHome() + u"/applications/tarnby-skintool.desktop"_s;
    EXPECT_EQ(readFile(entry), userEntry(u'"' + exe + u'"', u"org.tarnby.skintool"_s));
    EXPECT_FALSE(QFile::exists(dataHome() + u"/applications/org.tarnby.skintool.desktop"_s));
    const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {entry});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
    QDir(dataHome()).removeRecursively();
}

TEST(FileAssociation, WindowsKeysNameTheQuotedProgramAndFile)
{
    EXPECT_EQ(FileAssociation::RegistryKeys(u"C:/Tools/Skin Tool/tarnby-skintool.exe"_s),
              (QList<FileAssociation::Entry>{
                  {u".skn"_s, "Tarnby.SkinFile"},
                  {u"Tarnby.SkinFile/Shell/Open/Command"_s,
                   QDir::toNativeSeparators(u"\"C:/Tools/Skin Tool/tarnby-skintool.exe\" \"%1\""_s)
                       .toUtf8()}}));
}
