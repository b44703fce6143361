#include "desktop/FileAssociation.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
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

} // namespace

TEST(FileAssociation, RegisteringWritesTheFileTypeForTheUser)
{
    if (FileAssociation::IsRegistered())
        GTEST_SKIP() << "this desktop knows .skn files already";
    QList<QStringList> started;
    FileAssociation::RegisterFileType(QCoreApplication::applicationFilePath(), u"tarnby-skintool"_s,
                                      [&](const QString &program, const QStringList &arguments) {
                                          started.append(QStringList{program} + arguments);
                                          return true;
                                      });
    const QString entry = dataHome() + u"/applications/tarnby-skintool.desktop"_s;
    ASSERT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(QFile::exists(dataHome() + u"/mime/packages/tarnby-skinfile.xml"_s));
    const QByteArray text = readFile(entry);
    EXPECT_TRUE(text.contains("MimeType=application/x-tarnby-skin;"));
    EXPECT_TRUE(
        text.contains("Exec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" %f"));
    const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
    if (!validator.isEmpty()) {
        QProcess validate;
        validate.start(validator, {entry});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
    }
    const QString update = QStandardPaths::findExecutable(u"update-mime-database"_s);
    if (!update.isEmpty()) {
        EXPECT_TRUE(started.contains(QStringList{update, dataHome() + u"/mime"_s}));
    }
}

TEST(FileAssociation, WritesOnlyWhenTheTypeIsUnknownAndNeverComplains)
{
    QTemporaryDir home;
    QList<QStringList> started;
    const ProgramStarter record = [&](const QString &program, const QStringList &arguments) {
        started.append(QStringList{program} + arguments);
        return true;
    };
    FileAssociation::RegisterForUser(true, home.path(), u"/opt/x/tarnby-skintool"_s, u"icon"_s,
                                     record);
    EXPECT_TRUE(QDir(home.path()).isEmpty()) << "a known type is left alone";
    EXPECT_TRUE(started.isEmpty());

    writeFile(home.filePath(u"file"_s), "x");
    FileAssociation::RegisterForUser(false, home.filePath(u"file"_s), u"/opt/x/t"_s, u"icon"_s,
                                     record);
    EXPECT_TRUE(started.isEmpty()) << "a data folder that can't be made ends quietly";

    FileAssociation::RegisterForUser(false, home.path(), u"/opt/My Tools/tarnby-skintool"_s,
                                     u"/opt/My Tools/icon.png"_s, record);
    const QByteArray entry = readFile(home.filePath(u"applications/tarnby-skintool.desktop"_s));
    EXPECT_TRUE(entry.contains("\nExec=\"/opt/My Tools/tarnby-skintool\" %f\n"));
    EXPECT_TRUE(entry.contains("\nIcon=/opt/My Tools/icon.png\n"));
    EXPECT_TRUE(readFile(home.filePath(u"mime/packages/tarnby-skinfile.xml"_s))
                    .contains("<glob pattern=\"*.skn\"/>"));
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
