#include "document/SkinDocument.h"
#include "DocumentLook.h"
#include "document/SkinAnalysis.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"
#include "support/FindingPrinters.h"
#include "support/RemovedAtEnd.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "support/WriteTarget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <functional>
#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);
const QByteArray Back = makeBmp(6, 5, [](int x, int y) { return qRgb(x * 40, 90, y * 50); });

QList<QByteArray> woodText()
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=art.bmp");
    return text;
}

class Document : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeFile(dir.filePath(u"art.bmp"_s), Strip);
        writeFile(dir.filePath(u"back.bmp"_s), Back);
        writeFile(path(u"Wood.skn"_s), makeSkin(woodText()));
        ASSERT_EQ(document.OpenSkin(path(u"Wood.skn"_s)), QString());
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    static void typeAtEnd(SkinDocument &into, const QString &text)
    {
        QTextCursor cursor(&into.text());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }

    // What the document shows once saved to its own file, and what the save wrote.
    SavedLook savedLook()
    {
        EXPECT_EQ(document.SaveSkin(document.fileName()), QString());
        return {lookOf(document), readFile(path(u"Wood.skn"_s))};
    }

    QTemporaryDir dir;
    SkinDocument document;
};

// What the user sees of a document, and the index and size of its history.
using LookAndHistory = std::tuple<DocumentLook, int, int>;

LookAndHistory lookAndHistoryOf(SkinDocument &document)
{
    const QUndoStack &history = document.undoStack();
    return {lookOf(document), history.index(), history.count()};
}

} // namespace

// Each command, then undo and redo through all of them: text, slots and the saved file
// always agree.
TEST_F(Document, OneHistoryOverTextAndImages)
{
    const std::function<void()> commands[] = {
        [&] { document.ImbedImage(SkinDocument::Strip); },
        [&] { document.AssignImage(SkinDocument::Background, path(u"back.bmp"_s)); },
        [&] {
            QTextCursor cursor(&document.text());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(u"\n; typed"_s);
        },
        [&] { document.SetTransparent(1, true); },
        [&] { document.ImbedImage(SkinDocument::Background); },
        [&] { document.ExportImage(SkinDocument::Strip, path(u"out.bmp"_s)); },
        [&] { document.RemoveBackground(); },
    };
    QList<SavedLook> states = {savedLook()};
    for (const auto &command : commands) {
        command();
        states.append(savedLook());
        EXPECT_NE(states.last(), states[states.size() - 2]) << "step " << states.size() - 1;
    }
    EXPECT_EQ(states[1].look.lines, QString::fromLatin1(validSkinText().join('\n')).split(u'\n'));
    EXPECT_EQ(states[1].look.slotTexts[0], u"[IMBEDDED]"_s);
    EXPECT_EQ(states[6].look.slotTexts[0], u"out.bmp"_s);
    EXPECT_EQ(states[7].look.slotTexts[1], u"No Image"_s);

    QUndoStack &history = document.undoStack();
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        history.undo();
        EXPECT_EQ(savedLook(), states[i]) << "undone to " << i;
    }
    EXPECT_FALSE(history.canUndo());
    for (qsizetype i = 1; i < states.size(); ++i) {
        history.redo();
        EXPECT_EQ(savedLook(), states[i]) << "redone to " << i;
    }
}

// The exported strip's name keeps the code page's byte of its key, as a Windows archive has
// it; the folder's byte stands in a key as its character too.
TEST_F(Document, ImagesInAFolderThatIsNoUtf8AreNamedExportedAssignedAndFollowed)
{
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const RemovedAtEnd removed[] = {RemovedAtEnd(folder + "/Wood.skn"),
                                    RemovedAtEnd(folder + "/caf\xe9.bmp"),
                                    RemovedAtEnd(folder + "/back.bmp")};
    const QString skin = NativePath::decode(removed[0].path());
    const QString exported = NativePath::decode(removed[1].path());
    const QString back = NativePath::decode(removed[2].path());
    writeNativeFile(removed[2].path(), Back);

    ASSERT_EQ(document.SaveSkin(skin), QString());
    EXPECT_EQ(document.ReadSkinKey(u"SKIN"_s, u"Image_File"_s), u"..\\art.bmp"_s);
    EXPECT_EQ(document.ExportImage(SkinDocument::Strip, exported), QString());
    EXPECT_EQ(document.AssignImage(SkinDocument::Background, back), QString());
    EXPECT_EQ(document.slotText(SkinDocument::Strip), u"caf\u00E9.bmp"_s);
    EXPECT_EQ(document.slotText(SkinDocument::Background), u"back.bmp"_s);
    EXPECT_EQ(document.SaveSkin(document.fileName()), QString());
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=caf\xe9.bmp");
    text.insert(text.indexOf("[DESCRIPTION]"), "Background_File=back.bmp");
    EXPECT_EQ(ReadFileBytes(skin), makeSkin(text));
    EXPECT_EQ(ReadFileBytes(exported), Strip);
    EXPECT_EQ(folderEntries(folder), (QList<QByteArray>{"Wood.skn", "back.bmp", "caf\xe9.bmp"}));

    QSignalSpy reloaded(&document, &SkinDocument::slotChanged);
    writeNativeFile(removed[1].path(), Back);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reloaded.isEmpty(); }, 5000));
    EXPECT_EQ(document.slot(SkinDocument::Strip).Bitmap->toBmp(), Back)
        << "the strip follows its file";
    EXPECT_EQ(document.OpenSkin(skin), QString());
    EXPECT_EQ(document.slot(SkinDocument::Strip).Bitmap->toBmp(), Back);
    EXPECT_EQ(document.slot(SkinDocument::Background).Bitmap->toBmp(), Back);
    EXPECT_EQ(document.slotText(SkinDocument::Strip), u"caf\u00E9.bmp"_s);
}

TEST_F(Document, TheChangedMarkFollowsTheSavedPlaceInTheHistory)
{
    EXPECT_FALSE(document.isChanged());
    document.ImbedImage(SkinDocument::Strip);
    EXPECT_TRUE(document.isChanged());
    document.undoStack().undo();
    EXPECT_FALSE(document.isChanged()) << "back where it was opened";
    document.undoStack().redo();
    document.SetTransparent(0, true);
    ASSERT_EQ(document.SaveSkin(document.fileName()), QString());
    EXPECT_FALSE(document.isChanged());
    document.undoStack().undo();
    EXPECT_TRUE(document.isChanged());
    document.undoStack().redo();
    EXPECT_FALSE(document.isChanged());

    document.NewFromTemplate(path(u"Wood.skn"_s));
    EXPECT_TRUE(document.isChanged()) << "a new skin from a template is not saved yet";
    EXPECT_EQ(document.fileName(), QString());
    document.New();
    EXPECT_FALSE(document.isChanged());
}

TEST_F(Document, AFailedCommandChangesNothing)
{
    writeFile(path(u"bad.bmp"_s), "not a bitmap");
    const SavedLook before = savedLook();
    EXPECT_EQ(document.AssignImage(SkinDocument::Strip, path(u"bad.bmp"_s)),
              path(u"bad.bmp"_s) + u": Bitmap image is not valid"_s);
    EXPECT_TRUE(document.ExportImage(SkinDocument::Strip, path(u"no/such/folder/out.bmp"_s))
                    .startsWith(u"Can't export the image to"_s));
    EXPECT_EQ(savedLook(), before);
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_EQ(document.OpenSkin(path(u"missing.skn"_s)),
              path(u"missing.skn"_s) + u" doesn't exist"_s);
    EXPECT_EQ(document.fileName(), path(u"Wood.skn"_s));
}

TEST_F(Document, ValidationOfTheDocumentEqualsThatOfItsSavedFile)
{
    document.ImbedImage(SkinDocument::Strip);
    document.SetTransparent(3, true);
    QTextCursor cursor(&document.text());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u"\n; "_s + QString(120, u'x'));
    document.WriteSkinKey(u"SKIN"_s, u"Goal"_s, u"17"_s);
    const QList<SkinFinding> report = document.Validate();
    EXPECT_EQ(report, (QList<SkinFinding>{{u"Value of Goal is out of range"_s, 3, u"Goal"_s,
                                           SkinFinding::Error, SkinFinding::Kind::OutOfRange, 1},
                                          {u"Line 12 is longer than 99 characters"_s,
                                           12,
                                           {},
                                           SkinFinding::Warning,
                                           SkinFinding::Kind::LongLine,
                                           1}}));
    ASSERT_EQ(document.SaveSkin(document.fileName()), QString());
    SkinDocument reopened;
    ASSERT_EQ(reopened.OpenSkin(path(u"Wood.skn"_s)), QString());
    EXPECT_EQ(reopened.Validate(), report);
}

// Typing goes on in the text's last undo step; after a save it must still count.
TEST_F(Document, TypingAfterASaveIsAChange)
{
    QTextCursor cursor(&document.text());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u"a"_s);
    ASSERT_EQ(document.SaveSkin(document.fileName()), QString());
    cursor.insertText(u"b"_s);
    EXPECT_TRUE(document.isChanged());
    document.undoStack().undo();
    EXPECT_EQ(document.lines().last(), u"Copyright=Nobodya"_s);
    EXPECT_FALSE(document.isChanged()) << "back at the saved text";
    cursor.insertText(u"c"_s);
    EXPECT_TRUE(document.isChanged());
}

// A twin does the same but for the save: the two agree at every place of the history, and
// the next save goes to the document's own file.
TEST_F(Document, AFailedSaveAsIntoAnotherFolderChangesNothing)
{
    SkinDocument twin;
    ASSERT_EQ(twin.OpenSkin(path(u"Wood.skn"_s)), QString());
    for (SkinDocument *each : {&document, &twin}) {
        ASSERT_EQ(each->AssignImage(SkinDocument::Background, path(u"back.bmp"_s)), QString());
        typeAtEnd(*each, u"\n; mine"_s);
        each->SetTransparent(1, true);
        each->undoStack().undo();
    }
    const QByteArray original = readFile(path(u"Wood.skn"_s));
    // Its keys would read "..\art.bmp" and "..\back.bmp" from there.
    const QString target = path(u"Gone/Wood.skn"_s);
    EXPECT_TRUE(document.SaveSkin(target).startsWith(
        u"Can't save the skin to \"%1\": "_s.arg(QDir::toNativeSeparators(target))));
    EXPECT_FALSE(QFileInfo::exists(path(u"Gone"_s)));
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), original);
    EXPECT_EQ(lookAndHistoryOf(document), lookAndHistoryOf(twin));
    EXPECT_TRUE(document.lines().contains(u"Image_File=art.bmp"_s));

    QUndoStack &history = document.undoStack();
    while (history.canUndo()) {
        history.undo();
        twin.undoStack().undo();
        EXPECT_EQ(lookAndHistoryOf(document), lookAndHistoryOf(twin))
            << "undone to " << history.index();
    }
    while (history.canRedo()) {
        history.redo();
        twin.undoStack().redo();
        EXPECT_EQ(lookAndHistoryOf(document), lookAndHistoryOf(twin))
            << "redone to " << history.index();
    }
    ASSERT_EQ(document.SaveSkin(document.fileName()), QString());
    ASSERT_EQ(twin.SaveSkin(path(u"Twin.skn"_s)), QString());
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), readFile(path(u"Twin.skn"_s)));
    EXPECT_NE(readFile(path(u"Wood.skn"_s)), original);
    EXPECT_FALSE(document.isChanged());
}

// One operation settles the document once, and then the document is as the operation
// leaves it; typing settles once it pauses. Each runs on what the one before left.
TEST_F(Document, EachOperationSettlesOnce)
{
    writeFile(path(u"bad.bmp"_s), "not a bitmap");
    QDir().mkpath(path(u"Copies"_s));
    const SkinDocument::State opened = document.state();
    QList<LookAndHistory> seen;
    QObject::connect(&document, &SkinDocument::settled,
                     [&] { seen.append(lookAndHistoryOf(document)); });
    struct Case
    {
        const char *name;
        std::function<void()> operation;
        bool changes;
    };
    QUndoStack &history = document.undoStack();
    const Case cases[] = {
        {"assign an image",
         [&] { document.AssignImage(SkinDocument::Background, path(u"back.bmp"_s)); }, true},
        {"undo to the saved state", [&] { history.undo(); }, true},
        {"redo", [&] { history.redo(); }, true},
        {"type", [&] { typeAtEnd(document, u"\n; mine"_s); }, true},
        {"set a tile transparent", [&] { document.SetTransparent(1, true); }, true},
        {"write a key", [&] { document.WriteSkinKey(u"SKIN"_s, u"Goal"_s, u"2"_s); }, true},
        {"embed an image", [&] { document.ImbedImage(SkinDocument::Strip); }, true},
        {"export an image", [&] { document.ExportImage(SkinDocument::Strip, path(u"out.bmp"_s)); },
         true},
        {"assign a file that is no image",
         [&] { document.AssignImage(SkinDocument::Strip, path(u"bad.bmp"_s)); }, false},
        {"save", [&] { document.SaveSkin(document.fileName()); }, true},
        {"save as into a folder that is gone", [&] { document.SaveSkin(path(u"Gone/Wood.skn"_s)); },
         false},
        {"save as into another folder", [&] { document.SaveSkin(path(u"Copies/Wood.skn"_s)); },
         true},
        {"reload", [&] { document.Reload(); }, true},
        {"restore", [&] { document.Restore(opened); }, true},
        {"remove the background", [&] { document.RemoveBackground(); }, true},
        {"open a file that is gone", [&] { document.OpenSkin(path(u"missing.skn"_s)); }, false},
        {"new from a template", [&] { document.NewFromTemplate(path(u"Wood.skn"_s)); }, true},
        {"open", [&] { document.OpenSkin(path(u"Wood.skn"_s)); }, true},
        {"new", [&] { document.New(); }, true},
    };
    for (const Case &c : cases) {
        seen.clear();
        c.operation();
        if (c.name == std::string_view("type")) {
            EXPECT_TRUE(seen.isEmpty()) << "not while typing";
            EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
        }
        EXPECT_EQ(seen, c.changes ? QList<LookAndHistory>{lookAndHistoryOf(document)}
                                  : QList<LookAndHistory>())
            << c.name;
    }
}

// However the name is given, the document finds its file by the name's bytes, keeps them,
// and a save changes that file alone, keeping its mode.
TEST(DocumentNames, ANameThatIsNoUtf8IsOpenedEditedAndSavedInPlace)
{
    QTemporaryDir dir;
    const QByteArray top = QFile::encodeName(dir.path());
    const QByteArray folder = top + "/bad\xff";
    const RemovedAtEnd removedFolder(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const struct Case
    {
        QByteArray currentFolder;
        QByteArray name;
        QByteArray file; // the name from the top folder
    } cases[] = {
        {top, "Wood\xfe.skn", "Wood\xfe.skn"},
        {"/", top + "/Wood\xfe.skn", "Wood\xfe.skn"},
        {folder, "Wood.skn", "bad\xff/Wood.skn"},
        {top, "bad\xff/../bad\xff/Wood\xfe.skn", "bad\xff/Wood\xfe.skn"},
    };
    const QString before = QDir::currentPath();
    const QByteArray skin = makeSkin(validSkinText(), Strip);
    auto folderOf = [](const QByteArray &file) {
        return file.left(file.lastIndexOf('/'));
    };
    for (const Case &c : cases) {
        const QByteArray file = top + '/' + c.file;
        const RemovedAtEnd removed(file);
        writeNativeFile(file, skin);
        ASSERT_EQ(::chmod(file.constData(), 0600), 0);
        const QList<QByteArray> entriesBefore = folderEntries(folderOf(file));
        ASSERT_EQ(::chdir(c.currentFolder.constData()), 0);
        SkinDocument document;
        ASSERT_EQ(document.OpenSkin(NativePath::decode(c.name)), QString()) << c.file.data();
        EXPECT_EQ(NativePath::encode(document.fileName()), file);
        QTextCursor(&document.text()).insertText(u"; edited\n"_s);
        EXPECT_EQ(document.SaveSkin(document.fileName()), QString());
        EXPECT_EQ(document.SaveSkin(NativePath::decode(c.name)), QString()) << "Save As itself";
        QDir::setCurrent(before);

        EXPECT_EQ(ReadFileBytes(NativePath::decode(file)), "; edited\r\n" + skin) << c.file.data();
        EXPECT_EQ(folderEntries(folderOf(file)), entriesBefore) << "no other file is written";
        struct stat status = {};
        ASSERT_EQ(::stat(file.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);
        EXPECT_FALSE(document.isChanged());
    }
}

class DocumentSaveTarget : public ::testing::TestWithParam<WriteTarget::Kind>
{};

TEST_P(DocumentSaveTarget, ReplacesOnlyAFileAndWritesThroughEverythingElse)
{
    QTemporaryDir dir;
    const QString own = dir.filePath(u"Wood.skn"_s);
    const QByteArray skin = makeSkin(validSkinText(), Strip);
    writeFile(own, skin);
    SkinDocument document;
    ASSERT_EQ(document.OpenSkin(own), QString());
    QTemporaryDir targets;
    const WriteTarget target(GetParam(), targets.path());
    if (!target.skipReason().isEmpty())
        GTEST_SKIP() << qPrintable(target.skipReason());
    const QString why = document.SaveSkin(target.path());
    const QString reason = GetParam() == WriteTarget::FullDevice ? u"No space left on device"_s
                           : GetParam() == WriteTarget::Folder   ? u"Is a directory"_s
                                                                 : QString();
    EXPECT_EQ(why, reason.isEmpty()
                       ? QString()
                       : u"Can't save the skin to \"%1\": %2"_s.arg(target.path(), reason));
    EXPECT_EQ(target.check(skin), QString());
    EXPECT_EQ(document.fileName(), target.takesBytes() ? target.path() : own);
    EXPECT_EQ(readFile(own), skin);
}

INSTANTIATE_TEST_SUITE_P(Targets, DocumentSaveTarget, ::testing::ValuesIn(WriteTarget::kinds()),
                         [](const auto &info) { return WriteTarget::name(info.param); });

TEST(DocumentOwner, ASaveKeepsTheFilesOwnerAndEveryLink)
{
    QTemporaryDir dir;
    const QString own = dir.filePath(u"Wood.skn"_s);
    const QString other = dir.filePath(u"Pack.skn"_s);
    writeFile(own, makeSkin(validSkinText(), Strip));
    ASSERT_EQ(::link(QFile::encodeName(own).constData(), QFile::encodeName(other).constData()), 0);
    const bool root = runningAsRoot();
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 4321, 8765), 0);
    }
    SkinDocument document;
    ASSERT_EQ(document.OpenSkin(own), QString());
    QTextCursor(&document.text()).insertText(u"; edited\n"_s);
    ASSERT_EQ(document.SaveSkin(own), QString());
    EXPECT_EQ(readFile(other), readFile(own));
    EXPECT_TRUE(readFile(other).startsWith("; edited\r\n"));
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(own).constData(), &status), 0);
    EXPECT_EQ(status.st_nlink, 2u);
    if (root) {
        EXPECT_EQ(status.st_uid, 4321u);
        EXPECT_EQ(status.st_gid, 8765u);
    }
}

// A block whose data is no bitmap leaves its slot empty: the skin still opens, to be
// mended, and the finding points at the block.
TEST(DocumentBrokenBlock, ASkinWhoseImageIsNoBitmapOpensAndSaysWhereAndWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Wood.skn"_s);
    const QList<QByteArray> text = validSkinText();
    const int lines = static_cast<int>(text.size());
    const QByteArray garbage = "!@#$%^&*()\r\n";
    struct Case
    {
        QByteArray file;
        int kind;
        int markerLine;
        QList<SkinFinding> findings;
    };
    const QString notValid = u"Bitmap image is not valid"_s;
    const Case cases[] = {
        {makeSkin(text) + "[IMAGE]\r\n" + garbage + "[END]\r\n",
         SkinDocument::Strip,
         lines + 1,
         {{u"embedded image: "_s + notValid, lines + 1, u"Image_File"_s, SkinFinding::Error,
           std::nullopt, 0},
          {u"No imbedded or external image"_s, lines + 1, u"Image_File"_s, SkinFinding::Error,
           SkinFinding::Kind::NoImage, 1}}},
        {makeSkin(text, Strip).replace("[END]\r\n", "[BACKGROUND]\r\n" + garbage + "[END]\r\n"),
         SkinDocument::Background,
         lines + 1 + static_cast<int>(blockLines(Strip).count('\n')) + 1,
         {}},
    };
    for (const Case &c : cases) {
        writeFile(path, c.file);
        SkinDocument document;
        ASSERT_EQ(document.OpenSkin(path), QString());
        EXPECT_EQ(document.lines().size(), lines);
        EXPECT_FALSE(document.slot(c.kind).Bitmap.has_value());
        EXPECT_EQ(document.slotText(c.kind), u"No Image"_s);
        QList<SkinFinding> expected = c.findings;
        if (expected.isEmpty())
            expected = {{u"embedded background: "_s + notValid, c.markerLine, u"Background_File"_s,
                         SkinFinding::Error, std::nullopt, 0}};
        expected.append({u"The file holds image data that could not be read; saving the skin "
                         "drops it"_s,
                         c.markerLine,
                         {},
                         SkinFinding::Warning,
                         std::nullopt,
                         0});
        EXPECT_EQ(document.Validate(), expected);
        EXPECT_EQ(document.SaveQuestions(path).size(), 1) << "a save asks before it drops it";
        EXPECT_EQ(readFile(path), c.file) << "opening changes nothing";

        if (c.kind == SkinDocument::Strip) {
            writeFile(dir.filePath(u"art.bmp"_s), Strip);
            ASSERT_EQ(document.AssignImage(c.kind, dir.filePath(u"art.bmp"_s)), QString());
        } else {
            document.RemoveBackground();
        }
        EXPECT_EQ(document.SaveQuestions(path), QStringList());
        EXPECT_EQ(document.Validate().first().message, u"Skin is OK"_s);
        ASSERT_EQ(document.SaveSkin(path), QString());
        QList<QByteArray> saved = text;
        if (c.kind == SkinDocument::Strip)
            saved.insert(saved.indexOf("[DESCRIPTION]"), "Image_File=art.bmp");
        EXPECT_EQ(readFile(path),
                  c.kind == SkinDocument::Strip ? makeSkin(saved) : makeSkin(saved, Strip));
    }
}

// What this process has read from files so far, as the system counts it.
static qint64 bytesRead()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// The analysis of a typing pause takes the external strip from its slot, which follows the
// file: the file is not read again.
TEST(DocumentAnalysis, ATypingPauseReadsNoImageFileAgain)
{
    if (bytesRead() < 0)
        GTEST_SKIP() << "the system doesn't count what a process reads";
    QTemporaryDir dir;
    const QByteArray strip = makeStripBmp(60, 64);
    writeFile(dir.filePath(u"art.bmp"_s), strip);
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=art.bmp");
    writeFile(dir.filePath(u"Wood.skn"_s), makeSkin(text));
    SkinDocument document;
    ASSERT_EQ(document.OpenSkin(dir.filePath(u"Wood.skn"_s)), QString());
    ASSERT_EQ(document.Validate().first().message, u"Skin is OK"_s);
    const qint64 before = bytesRead();
    QSignalSpy settled(&document, &SkinDocument::settled);
    QTextCursor(&document.text()).insertText(u"; typed\n"_s);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_EQ(document.Validate().first().message, u"Skin is OK"_s);
    EXPECT_EQ(document.analysis().tileRoles().size(), 60);
    EXPECT_LT(bytesRead() - before, strip.size() / 10);
}
