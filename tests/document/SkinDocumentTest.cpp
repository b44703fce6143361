#include "document/SkinDocument.h"
#include "skin/FileBytes.h"
#include "skin/NativePath.h"
#include "support/FindingPrinters.h"
#include "support/RemovedAtEnd.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <functional>

#include <sys/stat.h>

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

// What the user sees of the document and what a save writes.
struct State
{
    QStringList lines;
    QString strip;
    QString background;
    QByteArray saved;
    bool operator==(const State &) const = default;
};

void PrintTo(const State &state, std::ostream *os)
{
    *os << state.lines.join(u'|').toStdString() << " / " << state.strip.toStdString() << " / "
        << state.background.toStdString() << " / " << state.saved.size() << " bytes";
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

    State state()
    {
        EXPECT_EQ(document.SaveSkin(document.fileName()), QString());
        return {document.lines(), document.slotText(SkinDocument::Strip),
                document.slotText(SkinDocument::Background), readFile(path(u"Wood.skn"_s))};
    }

    QTemporaryDir dir;
    SkinDocument document;
};

// All that the user sees of a document and its history, and what a save would ask.
struct Look
{
    QString fileName;
    QStringList lines;
    QStringList slotTexts;
    QStringList saveQuestions;
    bool changed;
    int historyIndex;
    int historySize;
    bool operator==(const Look &) const = default;
};

void PrintTo(const Look &look, std::ostream *os)
{
    *os << look.fileName.toStdString() << " / " << look.lines.join(u'|').toStdString() << " / "
        << look.slotTexts.join(u'|').toStdString() << " / "
        << look.saveQuestions.join(u'|').toStdString() << " / "
        << (look.changed ? "changed" : "unchanged") << " / step " << look.historyIndex << " of "
        << look.historySize;
}

Look lookOf(SkinDocument &document)
{
    const QUndoStack &history = document.undoStack();
    return {document.fileName(),
            document.lines(),
            {document.slotText(SkinDocument::Strip), document.slotText(SkinDocument::Background)},
            document.SaveQuestions(document.fileName()),
            document.isChanged(),
            history.index(),
            history.count()};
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
    QList<State> states = {state()};
    for (const auto &command : commands) {
        command();
        states.append(state());
        EXPECT_NE(states.last(), states[states.size() - 2]) << "step " << states.size() - 1;
    }
    EXPECT_EQ(states[1].lines, QString::fromLatin1(validSkinText().join('\n')).split(u'\n'));
    EXPECT_EQ(states[1].strip, u"[IMBEDDED]"_s);
    EXPECT_EQ(states[6].strip, u"out.bmp"_s);
    EXPECT_EQ(states[7].background, u"No Image"_s);

    QUndoStack &history = document.undoStack();
    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        history.undo();
        EXPECT_EQ(state(), states[i]) << "undone to " << i;
    }
    EXPECT_FALSE(history.canUndo());
    for (qsizetype i = 1; i < states.size(); ++i) {
        history.redo();
        EXPECT_EQ(state(), states[i]) << "redone to " << i;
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

    QSignalSpy reloaded(&document, &SkinDocument::imagesReloaded);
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
    const State before = state();
    EXPECT_EQ(document.AssignImage(SkinDocument::Strip, path(u"bad.bmp"_s)),
              path(u"bad.bmp"_s) + u": Bitmap image is not valid"_s);
    EXPECT_TRUE(document.ExportImage(SkinDocument::Strip, path(u"no/such/folder/out.bmp"_s))
                    .startsWith(u"Can't export the image to"_s));
    EXPECT_EQ(state(), before);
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
    EXPECT_EQ(report,
              (QList<SkinFinding>{
                  {u"Value of Goal is out of range"_s, 3, u"Goal"_s, SkinFinding::Error},
                  {u"Line 12 is longer than 99 characters"_s, 12, {}, SkinFinding::Warning}}));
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
    EXPECT_EQ(lookOf(document), lookOf(twin));
    EXPECT_TRUE(document.lines().contains(u"Image_File=art.bmp"_s));

    QUndoStack &history = document.undoStack();
    while (history.canUndo()) {
        history.undo();
        twin.undoStack().undo();
        EXPECT_EQ(lookOf(document), lookOf(twin)) << "undone to " << history.index();
    }
    while (history.canRedo()) {
        history.redo();
        twin.undoStack().redo();
        EXPECT_EQ(lookOf(document), lookOf(twin)) << "redone to " << history.index();
    }
    ASSERT_EQ(document.SaveSkin(document.fileName()), QString());
    ASSERT_EQ(twin.SaveSkin(path(u"Twin.skn"_s)), QString());
    EXPECT_EQ(readFile(path(u"Wood.skn"_s)), readFile(path(u"Twin.skn"_s)));
    EXPECT_NE(readFile(path(u"Wood.skn"_s)), original);
    EXPECT_FALSE(document.isChanged());
}

// One operation refreshes the window once, and then the document is as the operation
// leaves it. Each runs on what the one before left.
TEST_F(Document, EachOperationTellsOneChange)
{
    writeFile(path(u"bad.bmp"_s), "not a bitmap");
    QDir().mkpath(path(u"Copies"_s));
    const SkinDocument::State opened = document.state();
    QList<Look> seen;
    QObject::connect(&document, &SkinDocument::changed, [&] { seen.append(lookOf(document)); });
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
        EXPECT_EQ(seen, c.changes ? QList<Look>{lookOf(document)} : QList<Look>()) << c.name;
    }
}
