#include "DocumentLook.h"
#include "document/AutoRecovery.h"
#include "document/RecoveryFile.h"
#include "document/SkinDocument.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr AutoRecovery::Intervals Quick{20, 200};

QStringList recoveryFiles(const QString &folder)
{
    return QDir(folder).entryList({u"*.recovery"_s}, QDir::Files);
}

// The first line of the text in the editor's recovery file, empty while there is none.
QString recoveredFirstLine(const AutoRecovery &recovery)
{
    if (!QFileInfo(recovery.filePath()).isFile())
        return {};
    const auto contents = RecoveryFile::decode(readFile(recovery.filePath()));
    return contents ? contents->state.lines.first() : QString();
}

// The permissions in octal, as ls and chmod spell them.
QString modeOf(const QString &path)
{
    struct stat status = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return QString::number(status.st_mode & 07777, 8);
}

// The umask lets anything through while it lives.
class OpenUmask
{
public:
    OpenUmask() : m_before(::umask(0)) {}
    ~OpenUmask() { ::umask(m_before); }
    OpenUmask(const OpenUmask &) = delete;
    OpenUmask &operator=(const OpenUmask &) = delete;

private:
    mode_t m_before;
};

class Recovery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(path(u"art.bmp"_s), makeStripBmp(4, 8));
        // An 8-bit strip embedded: its bytes must come back exactly, palette and all.
        QList<QByteArray> text = validSkinText();
        text.insert(1, "Background_File=art.bmp");
        writeFile(path(u"Wood.skn"_s), makeSkin(text, readTestData(u"bmp/strip-8bit.bmp"_s)));
        ASSERT_EQ(document.OpenSkin(path(u"Wood.skn"_s)), QString());
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    QString folder() const { return dir.filePath(u"state/recovery"_s); }

    void typeAtStart(SkinDocument &into, const QString &text)
    {
        QTextCursor cursor(&into.text());
        cursor.insertText(text);
    }

    QTemporaryDir dir;
    SkinDocument document;
};

} // namespace

TEST(RecoveryFile, KeepsEverythingASaveNeeds)
{
    QTemporaryDir dir;
    const QString art = dir.filePath(u"art.bmp"_s);
    writeFile(art, makeStripBmp(4, 8));
    SkinDocument::State state;
    state.fileName = dir.filePath(u"Wood.skn"_s);
    // A no-break space, a character no code page holds, an empty line, a line separator.
    state.lines = {u"[SKIN]"_s, u"Title=a\u00a0b \u2603"_s, QString(), u"x\u2028y"_s};
    state.imageSlots[0].Bitmap = Bitmap::fromBmp(readTestData(u"bmp/strip-8bit.bmp"_s));
    state.imageSlots[0].Imbedded = true;
    state.imageSlots[1].Bitmap = Bitmap::fromFile(art);
    state.imageSlots[1].FileName = u"art.bmp"_s;
    state.imageSlots[1].UnreadBlock = true;
    state.stamp = FileStamp::of(state.fileName);
    state.stamp.modified = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    state.stamp.size = 4711;
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(1'800'000'000'456, Qt::UTC);

    const QByteArray bytes = RecoveryFile::encode(state, written);
    const auto contents = RecoveryFile::decode(bytes);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->written, written);
    const SkinDocument::State &back = contents->state;
    EXPECT_EQ(back.fileName, state.fileName);
    EXPECT_EQ(back.lines, state.lines);
    EXPECT_EQ(back.stamp, state.stamp);
    for (std::size_t kind = 0; kind < 2; ++kind) {
        const Image_t &a = state.imageSlots[kind];
        const Image_t &b = back.imageSlots[kind];
        EXPECT_EQ(b.FileName, a.FileName) << kind;
        EXPECT_EQ(b.Imbedded, a.Imbedded) << kind;
        EXPECT_EQ(b.UnreadBlock, a.UnreadBlock) << kind;
        ASSERT_TRUE(b.Bitmap) << kind;
        EXPECT_EQ(b.Bitmap->toBmp(), a.Bitmap->toBmp()) << kind;
    }

    // A file cut short anywhere, or of another kind, is no recovery file.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(RecoveryFile::decode(bytes.first(size))) << size;
    EXPECT_FALSE(RecoveryFile::decode(bytes + "x"));
    EXPECT_FALSE(RecoveryFile::decode(makeStripBmp(4, 8)));
    for (qsizetype at = 0; at < bytes.size(); at += 7) {
        QByteArray damaged = bytes;
        damaged[at] = static_cast<char>(~damaged[at]);
        RecoveryFile::decode(damaged); // may be read, as long as it doesn't crash or hang
    }
}

// Found by fuzzing: the copy's time names a zone that is none, which the stream takes for a
// time and writes back as none.
TEST(RecoveryFile, ATimeOfADamagedZoneStaysTheSameWhenWrittenAgain)
{
    const auto contents =
        RecoveryFile::decode(readTestData(u"fuzz/recovery-time-of-no-zone.bin"_s));
    ASSERT_TRUE(contents);
    const auto again =
        RecoveryFile::decode(RecoveryFile::encode(contents->state, contents->written));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->written.isValid());
    EXPECT_EQ(again->written, contents->written);
    EXPECT_EQ(again->state.lines, contents->state.lines);
}

TEST(AutoRecovery, WritesWhenTypingPausesOrAfterTheLongestInterval)
{
    const AutoRecovery::Intervals intervals{2000, 30000};
    struct Case
    {
        const char *name;
        qint64 sinceFirstChange;
        qint64 sinceLastChange;
        qint64 wait;
    };
    const Case cases[] = {
        {"first change", 0, 0, 2000},
        {"typing on, the pause starts again", 1500, 0, 2000},
        {"paused a while", 1500, 1200, 800},
        {"paused already", 5000, 2500, 0},
        {"typing without a pause: 30 s after its first change", 29000, 0, 1000},
        {"typing long since", 45000, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AutoRecovery::nextWriteIn(c.sinceFirstChange, c.sinceLastChange, intervals),
                  c.wait)
            << c.name;
    }
}

TEST_F(Recovery, TheRecoveryFileRestoresWhatASaveWouldWrite)
{
    AutoRecovery recovery(document, folder(), Quick);
    document.ImbedImage(SkinDocument::Background);
    EXPECT_TRUE(recoveryFiles(folder()).isEmpty()) << "not at once: when typing pauses";
    typeAtStart(document, u"; \u00e9t\u00e9\n"_s);
    ASSERT_TRUE(waitFor([&] { return QFileInfo(recovery.filePath()).isFile(); }));
    EXPECT_EQ(QFileInfo(recovery.filePath()).path(), folder());

    const auto contents = RecoveryFile::decode(readFile(recovery.filePath()));
    ASSERT_TRUE(contents);
    EXPECT_LE(qAbs(contents->written.secsTo(QDateTime::currentDateTimeUtc())), 60);
    SkinDocument restored;
    restored.Restore(contents->state);
    EXPECT_TRUE(restored.isChanged());
    EXPECT_FALSE(restored.undoStack().canUndo());
    EXPECT_EQ(saveOf(restored, path(u"Restored.skn"_s)), saveOf(document, path(u"Saved.skn"_s)));

    EXPECT_FALSE(document.isChanged());
    EXPECT_TRUE(recoveryFiles(folder()).isEmpty()) << "a save removes it";
}

TEST_F(Recovery, OnlyTheOwnerCanReadTheCopiesWhateverTheUmask)
{
    // An older version made the folder open to all, and left a copy of an ended editor.
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    writeFile(QDir(folder()).filePath(u"old.recovery"_s),
              RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc()));
    const OpenUmask umask;
    AutoRecovery recovery(document, folder(), Quick);
    typeAtStart(document, u"x"_s);
    recovery.writeNow();
    ASSERT_EQ(recovery.orphans().readable.size(), 1);

    EXPECT_EQ(modeOf(folder()), u"700"_s);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 4) << "two copies, two locks";
    for (const QString &name : QDir(folder()).entryList({u"skin-*"_s}, QDir::Files))
        EXPECT_EQ(modeOf(QDir(folder()).filePath(name)), u"600"_s) << name.toStdString();
    EXPECT_EQ(modeOf(QDir(folder()).filePath(u"old.lock"_s)), u"600"_s) << "the orphan's lock";
}

// The folders it makes on the way are the user's alone too; a folder of another user is
// neither written nor read, so that no one can plant a copy to restore.
TEST_F(Recovery, TheFolderIsTheUsersOwnOrNotUsed)
{
    const OpenUmask umask;
    AutoRecovery made(document, folder(), Quick);
    typeAtStart(document, u"x"_s);
    made.writeNow();
    EXPECT_EQ(modeOf(path(u"state"_s)), u"700"_s);
    EXPECT_EQ(modeOf(folder()), u"700"_s);
    made.discard();

    if (!runningAsRoot())
        GTEST_SKIP() << "only root can give a folder to another user";
    writeFile(QDir(folder()).filePath(u"planted.recovery"_s),
              RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc()));
    ASSERT_EQ(::chown(QFile::encodeName(folder()).constData(), 4321, 4321), 0);
    AutoRecovery foreign(document, folder(), Quick);
    EXPECT_TRUE(foreign.orphans().isEmpty());
    QStringList failures;
    QObject::connect(&foreign, &AutoRecovery::writeFailed,
                     [&](const QString &why) { failures.append(why); });
    foreign.writeNow();
    EXPECT_EQ(failures, QStringList{u"the folder %1 belongs to another user"_s.arg(folder())});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{u"planted.recovery"_s});
}

TEST_F(Recovery, OnlyWhileThereAreUnsavedChanges)
{
    AutoRecovery recovery(document, folder(), Quick);
    typeAtStart(document, u"x"_s);
    ASSERT_TRUE(waitFor([&] { return QFileInfo(recovery.filePath()).isFile(); }));
    document.undoStack().undo();
    EXPECT_FALSE(document.isChanged());
    EXPECT_TRUE(recoveryFiles(folder()).isEmpty()) << "undone to the saved state";
    recovery.writeNow();
    EXPECT_TRUE(recoveryFiles(folder()).isEmpty());

    typeAtStart(document, u"y"_s);
    recovery.writeNow();
    EXPECT_EQ(recoveryFiles(folder()).size(), 1);
    recovery.discard();
    EXPECT_TRUE(QDir(folder()).isEmpty()) << "a clean close leaves neither file nor lock";
}

TEST_F(Recovery, OrphansOfEndedEditorsAreOfferedNewestFirst)
{
    const QString untitled = QDir(folder()).filePath(u"a.recovery"_s);
    const QString wood = QDir(folder()).filePath(u"b.recovery"_s);
    SkinDocument::State state = document.state();
    state.lines.prepend(u"; unsaved"_s);
    const QDateTime earlier = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    writeFile(wood, RecoveryFile::encode(state, earlier.addSecs(60)));
    writeFile(untitled, RecoveryFile::encode(SkinDocument().state(), earlier));
    writeFile(QDir(folder()).filePath(u"c.recovery"_s), "damaged");

    AutoRecovery running(document, folder(), Quick);
    typeAtStart(document, u"z"_s);
    running.writeNow();
    SkinDocument other;
    AutoRecovery recovery(other, folder(), Quick);
    const AutoRecovery::Orphans found = recovery.orphans();
    const QList<AutoRecovery::Orphan> &orphans = found.readable;
    ASSERT_EQ(orphans.size(), 2) << "not the running editor's, not a damaged one";
    EXPECT_EQ(orphans[0].path, wood);
    EXPECT_EQ(orphans[1].path, untitled);
    EXPECT_EQ(found.unreadable, QStringList{QDir(folder()).filePath(u"c.recovery"_s)});
    EXPECT_TRUE(recovery.orphans().isEmpty()) << "taken by this editor until it lets go";
    EXPECT_EQ(AutoRecovery::restoreQuestion(orphans[0]),
              u"The editor ended without closing. Restore the unsaved changes of %1, as they "
              "were at %2?"_s.arg(
                  QDir::toNativeSeparators(path(u"Wood.skn"_s)),
                  QLocale().toString(earlier.addSecs(60).toLocalTime(), QLocale::ShortFormat)));
    EXPECT_TRUE(AutoRecovery::restoreQuestion(orphans[1]).contains(u"of Untitled.skn, as"_s));

    recovery.drop(orphans[1]);
    EXPECT_FALSE(QFileInfo::exists(untitled));
    recovery.restore(orphans[0]);
    EXPECT_FALSE(QFileInfo::exists(wood)) << "its work is in this editor's own file now";
    EXPECT_TRUE(QFileInfo(recovery.filePath()).isFile());
    EXPECT_EQ(other.lines(), state.lines);
    EXPECT_EQ(other.fileName(), path(u"Wood.skn"_s));
    EXPECT_TRUE(other.isChanged());
    EXPECT_TRUE(saveOf(other, path(u"Other.skn"_s)).bytes.startsWith("; unsaved\r\n[SKIN]\r\n"));
}

TEST_F(Recovery, AnUnreadableCopyIsSetAsideAndNotTriedAgain)
{
    const QByteArray copy = RecoveryFile::encode(document.state(), QDateTime::currentDateTimeUtc());
    const QString damaged = QDir(folder()).filePath(u"a.recovery"_s);
    const QString aside = damaged + u".unreadable"_s;
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool folderInTheWay; // where it would be renamed to: it is removed
    };
    const Case cases[] = {
        {"damaged", "damaged", false},
        {"cut short", copy.first(copy.size() / 2), false},
        {"of another format", makeStripBmp(4, 8), false},
        {"can't be renamed", "damaged", true},
    };
    for (const Case &c : cases) {
        QDir(folder()).removeRecursively();
        QDir().mkpath(c.folderInTheWay ? aside : folder());
        writeFile(damaged, c.bytes);
        AutoRecovery recovery(document, folder(), Quick);
        const AutoRecovery::Orphans found = recovery.orphans();
        EXPECT_TRUE(found.readable.isEmpty()) << c.name;
        ASSERT_EQ(found.unreadable, QStringList{damaged}) << c.name;
        EXPECT_EQ(AutoRecovery::unreadableMessage(damaged),
                  u"The recovery file %1 can't be read: it is damaged, cut short or from another "
                  "version of the editor. It is renamed to a.recovery.unreadable in the same "
                  "folder and not offered again."_s.arg(QDir::toNativeSeparators(damaged)));
        recovery.setAside(damaged);
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{u"a.recovery.unreadable"_s})
            << c.name << ": neither the copy nor its lock is left";
        EXPECT_EQ(QFileInfo(aside).isDir(), c.folderInTheWay) << c.name;
        if (!c.folderInTheWay) {
            EXPECT_EQ(readFile(aside), c.bytes) << c.name;
        }
        EXPECT_TRUE(AutoRecovery(document, folder(), Quick).orphans().isEmpty()) << c.name;
    }
}

TEST_F(Recovery, TheQuestionTellsWhenTheSkinFileChangedOnDisk)
{
    const auto shown = [](const QDateTime &time) {
        return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
    };
    const QString skin = path(u"Wood.skn"_s);
    const QDateTime written = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    const AutoRecovery::Orphan orphan{path(u"a.recovery"_s), {document.state(), written}};
    const QString question =
        u"The editor ended without closing. Restore the unsaved changes of "
        "%1, as they were at %2?"_s.arg(QDir::toNativeSeparators(skin), shown(written));
    EXPECT_EQ(AutoRecovery::restoreQuestion(orphan), question) << "the file as it was opened";

    struct Case
    {
        const char *name;
        qint64 changedSecsAfterCopy;
        const char *sentence;
    };
    const Case cases[] = {
        {"after the copy", 90,
         "The skin file was changed on disk at %1, after this copy was written."},
        {"before the copy", -90,
         "The skin file was changed on disk at %1, after the editor opened it."},
    };
    for (const Case &c : cases) {
        writeFile(skin, "[SKIN]\r\n");
        const QDateTime changed = written.addSecs(c.changedSecsAfterCopy);
        QFile file(skin);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(changed, QFileDevice::FileModificationTime);
        file.close();
        EXPECT_EQ(AutoRecovery::restoreQuestion(orphan),
                  question + u"\n\n"_s + QString::fromLatin1(c.sentence).arg(shown(changed)))
            << c.name;
    }
    QFile::remove(skin);
    EXPECT_EQ(AutoRecovery::restoreQuestion(orphan), question) << "nothing on disk to tell of";
}

TEST_F(Recovery, AFailedWriteIsReportedAndTheWorkStays)
{
    writeFile(path(u"state"_s), "a file where the folder should be");
    AutoRecovery recovery(document, folder(), Quick);
    QStringList failures;
    QObject::connect(&recovery, &AutoRecovery::writeFailed,
                     [&](const QString &why) { failures.append(why); });
    typeAtStart(document, u"x"_s);
    ASSERT_TRUE(waitFor([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(failures[0], u"the folder %1 can't be made: Not a directory"_s.arg(folder()));
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(document.lines().first(), u"x[SKIN]"_s);

    // Tried again without a new change once the folder can be made.
    QFile::remove(path(u"state"_s));
    EXPECT_TRUE(waitFor([&] { return recoveredFirstLine(recovery) == u"x[SKIN]"_s; }));
}

TEST_F(Recovery, TypingOnInOneLineIsKeptToo)
{
    AutoRecovery recovery(document, folder(), Quick);
    QTextCursor cursor(&document.text());
    cursor.insertText(u"a"_s);
    ASSERT_TRUE(waitFor([&] { return QFileInfo(recovery.filePath()).isFile(); }));
    // One step of the history: typing on merges into it.
    cursor.insertText(u"b"_s);
    cursor.insertText(u"c"_s);
    EXPECT_TRUE(waitFor([&] { return recoveredFirstLine(recovery) == u"abc[SKIN]"_s; }))
        << recoveredFirstLine(recovery).toStdString();
}

// A pause soon after the last copy is written all the same: a crash then loses nothing.
TEST_F(Recovery, EachPauseIsWrittenAndTypingWithoutOneAfterTheLongestInterval)
{
    constexpr int Never = 3'600'000; // ms
    {
        AutoRecovery recovery(document, folder(), {20, Never});
        typeAtStart(document, u"a"_s);
        ASSERT_TRUE(waitFor([&] { return recoveredFirstLine(recovery) == u"a[SKIN]"_s; }));
        typeAtStart(document, u"b"_s);
        EXPECT_TRUE(waitFor([&] { return recoveredFirstLine(recovery) == u"ba[SKIN]"_s; }));
        recovery.discard();
    }
    AutoRecovery recovery(document, folder(), {Never, 50});
    // A key at each look: the typing never pauses.
    EXPECT_TRUE(waitFor([&] {
        typeAtStart(document, u"c"_s);
        return recoveredFirstLine(recovery).startsWith(u'c');
    }));
}

TEST_F(Recovery, AnEditorThatEndsWithoutClosingLeavesItsWork)
{
    QString written;
    {
        AutoRecovery ended(document, folder(), Quick);
        typeAtStart(document, u"; mine\n"_s);
        ended.writeNow();
        written = ended.filePath();
    }
    SkinDocument next;
    AutoRecovery recovery(next, folder(), Quick);
    const QList<AutoRecovery::Orphan> orphans = recovery.orphans().readable;
    ASSERT_EQ(orphans.size(), 1);
    EXPECT_EQ(orphans[0].path, written);
    EXPECT_EQ(orphans[0].contents.state.lines, document.lines());
}
