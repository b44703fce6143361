#include "EditorFixture.h"
#include "document/RecoveryFile.h"
#include "editor/EditorRules.h"
#include "editor/EditorSettings.h"
#include "support/WaitFor.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);

QList<QByteArray> woodText()
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=art.bmp");
    return text;
}

QStringList recoveryFiles()
{
    return QDir(EditorSettings::recoveryFolder()).entryList({u"*.recovery"_s}, QDir::Files);
}

class Recovery : public EditorFixture
{
protected:
    void SetUp() override
    {
        writeFile(docPath(u"art.bmp"_s), Strip);
        skin = writeSkin(u"Wood.skn"_s, makeSkin(woodText()));
    }

    QString skin;
};

} // namespace

// The editor is killed with unsaved work: typed text and a strip embedded. The next start
// offers it, and what it saves then is what the killed one would have saved.
TEST_F(Recovery, AKilledEditorsWorkIsOfferedAtTheNextStart)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"TYPED"_s, u"; typed before the crash"_s);
    child.setProcessEnvironment(environment); // this test's state folder
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(TARNBY_CRASH_CHILD), {skin});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    const QDeadlineTimer deadline(30000);
    while (!output.contains("ready\n") && child.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        child.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("ready\n")) << "the child ended with " << child.exitCode();
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(recoveryFiles().size(), 1);

    dialogs.answers = {UserDialogs::Answer::Yes};
    start({skin});
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, u"Confirm"_s);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        u"The editor ended without closing. Restore the unsaved changes of %1, as they were at "_s
            .arg(QDir::toNativeSeparators(skin))))
        << dialogs.shown[0].text.toStdString();
    QList<QByteArray> expected = validSkinText();
    expected.append("; typed before the crash");
    EXPECT_EQ(text(), textOf(expected));
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(box("BackGFile"), u"No Image"_s);
    EXPECT_EQ(caption(), EditorRules::Caption(skin, true));

    trigger("Save1");
    EXPECT_EQ(readFile(skin), makeSkin(expected, Strip));
    EXPECT_TRUE(recoveryFiles().isEmpty()) << "a save removes it";
    dialogs.shown.clear();
    start({skin});
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing more to offer";
}

TEST_F(Recovery, NoRemovesItAndTheArgumentOpens)
{
    QDir().mkpath(EditorSettings::recoveryFolder());
    SkinDocument::State state;
    state.lines = {u"; lost on purpose"_s};
    writeFile(QDir(EditorSettings::recoveryFolder()).filePath(u"old.recovery"_s),
              RecoveryFile::encode(state, QDateTime::currentDateTimeUtc()));
    dialogs.answers = {UserDialogs::Answer::No};
    start({skin});
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].text.contains(u"of Untitled.skn, as they were at"_s));
    EXPECT_EQ(text(), textOf(woodText()));
    EXPECT_EQ(caption(), EditorRules::Caption(skin, false));
    EXPECT_TRUE(recoveryFiles().isEmpty());
}

TEST_F(Recovery, AnUnreadableCopyIsToldOfOnceAndSetAside)
{
    const QDir folder(EditorSettings::recoveryFolder());
    QDir().mkpath(folder.path());
    const QString damaged = folder.filePath(u"old.recovery"_s);
    writeFile(damaged, "damaged");
    writeFile(folder.filePath(u"new.recovery"_s),
              RecoveryFile::encode(SkinDocument::State{}, QDateTime::currentDateTimeUtc()));
    dialogs.answers = {UserDialogs::Answer::No};
    start({skin});
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, u"message"_s);
    EXPECT_EQ(dialogs.shown[0].text, AutoRecovery::unreadableMessage(damaged));
    EXPECT_EQ(dialogs.shown[0].title, u"Error"_s);
    EXPECT_TRUE(dialogs.shown[0].overShownWindow);
    EXPECT_EQ(dialogs.shown[1].kind, u"question"_s) << "the readable copy is offered still";
    EXPECT_EQ(text(), textOf(woodText()));
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{u"old.recovery.unreadable"_s});

    dialogs.shown.clear();
    start({skin});
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "told once";
    EXPECT_EQ(text(), textOf(woodText()));
}

TEST_F(Recovery, WrittenWhenTypingPausesAndRemovedByACleanClose)
{
    start({skin});
    type(u"; x"_s);
    ASSERT_TRUE(waitFor([] { return !recoveryFiles().isEmpty(); }));
    const auto contents = RecoveryFile::decode(
        readFile(QDir(EditorSettings::recoveryFolder()).filePath(recoveryFiles().first())));
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->state.lines.first(), u"; x[SKIN]"_s);
    EXPECT_EQ(contents->state.fileName, skin);
    dialogs.answers = {UserDialogs::Answer::No};
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(QDir(EditorSettings::recoveryFolder()).isEmpty());
    EXPECT_EQ(readFile(skin), makeSkin(woodText())) << "the skin as it was";
}
