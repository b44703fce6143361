#include "EditorFixture.h"
#include "skin/SkinFormat.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);
const QByteArray Background = makeBmp(6, 5, [](int x, int y) { return qRgb(x * 40, 90, y * 50); });

using Answer = UserDialogs::Answer;

class DataSafety : public EditorFixture
{
protected:
    QString open(const QString &name, const QByteArray &bytes)
    {
        const QString path = writeSkin(name, bytes);
        start({path});
        dialogs.shown.clear();
        return path;
    }

    static QString lines(const QList<QByteArray> &text)
    {
        QStringList result;
        for (const QByteArray &line : text)
            result.append(QString::fromLatin1(line));
        return result.join(u'\n');
    }
};

QList<QByteArray> externalStripText()
{
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=strip.bmp");
    return text;
}

// How the folder of a Save As refuses the skin, and the reason the system gives.
struct Refusal
{
    enum Kind
    {
        FolderGone,
        ReadOnlyFolder,
        FullDisk
    } kind;
    const char *name;
    const char *why;
};

void PrintTo(const Refusal &refusal, std::ostream *os)
{
    *os << refusal.name;
}

class FailedSaveAs : public DataSafety, public ::testing::WithParamInterface<Refusal>
{};

} // namespace

TEST_F(DataSafety, SaveAsInTheSameFolderKeepsEveryByte)
{
    writeFile(docPath(u"strip.bmp"_s), Strip);
    const QByteArray original = makeSkin(externalStripText());
    for (const QString &name : {u"Copy.skn"_s, u"Wood.skn"_s}) {
        SCOPED_TRACE(name.toStdString());
        open(u"Wood.skn"_s, original);
        dialogs.files = {docPath(name)};
        trigger("SaveAs1");
        EXPECT_EQ(dialogs.takeMessages(), QStringList());
        EXPECT_EQ(text(), lines(externalStripText()));
        EXPECT_EQ(readFile(docPath(name)), original);
        EXPECT_EQ(caption(), u"Tarnby Skin Tool [%1]"_s.arg(name));
    }
}

// Commands whose key edit changes nothing, or adds one line at the very end.
TEST_F(DataSafety, KeyEditsTouchOnlyTheirLine)
{
    writeFile(docPath(u"strip.bmp"_s), Strip);
    struct Case
    {
        const char *name;
        QByteArray file;
        QString expected;
    };
    QList<QByteArray> skinLast = validSkinText().sliced(7) + validSkinText().first(7);
    QByteArray noLineEnd = makeSkin(validSkinText());
    noLineEnd.chop(2);
    const Case cases[] = {
        {"AssignTheLinkedStripAgain", makeSkin(externalStripText()), lines(externalStripText())},
        {"SkinIsTheLastSection", makeSkin(skinLast), lines(skinLast) + u"\nImage_File=strip.bmp"_s},
        {"NoSkinSection", makeSkin(validSkinText().sliced(7)),
         lines(validSkinText().sliced(7)) + u"\n[SKIN]\nImage_File=strip.bmp"_s},
        {"LastLineWithoutLineEnd", noLineEnd,
         lines(validSkinText().first(7)) + u"\nImage_File=strip.bmp\n"_s +
             lines(validSkinText().sliced(7))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = open(u"Wood.skn"_s, c.file);
        dialogs.files = {docPath(u"strip.bmp"_s)};
        trigger("AssSkin_m");
        EXPECT_EQ(text(), c.expected);
        EXPECT_EQ(box("SkinFile"), u"strip.bmp"_s);
        trigger("Save1");
        EXPECT_EQ(dialogs.takeMessages(), QStringList());
        EXPECT_EQ(SkinFormat::ReadTextPart(readFile(path)).join("\n"), c.expected.toLatin1());
    }
}

TEST_F(DataSafety, SaveOntoAFullDiskKeepsTheFileAndSaysWhy)
{
    const QString disk = docPath(u"disk"_s);
    const FullDisk full(disk);
    if (!full.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    QList<QByteArray> large = validSkinText();
    for (int i = 0; i < 200; ++i)
        large.append("; notes on the wall tiles " + QByteArray::number(i));
    for (const QList<QByteArray> &text : {validSkinText(), large}) {
        const QString path = disk + u"/Small.skn"_s;
        writeFile(path, makeSkin(text));
        const QByteArray before = readFile(path);
        full.fill();
        start({path});
        dialogs.shown.clear();
        type(u"x"_s);
        trigger("Save1");
        EXPECT_EQ(dialogs.takeMessages(),
                  QStringList{u"Can't save the skin to \"%1\": No space left on device"_s.arg(
                      QDir::toNativeSeparators(path))})
            << before.size() << " bytes";
        EXPECT_EQ(readFile(path), before);
        EXPECT_TRUE(main->isChanged());
        EXPECT_TRUE(caption().endsWith(u"*]"_s));
        QFile::remove(disk + u"/filler"_s);
    }
}

TEST_F(DataSafety, ExportOntoAFullDiskLeavesTheImageEmbedded)
{
    const QString disk = docPath(u"disk"_s);
    const FullDisk full(disk);
    if (!full.mounted())
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    const QString path = open(u"Wood.skn"_s, makeSkin(validSkinText(), Strip));
    full.fill();
    dialogs.files = {disk + u"/strip.bmp"_s};
    trigger("ExportSkin_m");
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(u": No space left on device"_s)) << messages[0].toStdString();
    EXPECT_EQ(box("SkinFile"), u"[IMBEDDED]"_s);
    EXPECT_EQ(text(), lines(validSkinText()));
    EXPECT_FALSE(QFile::exists(disk + u"/strip.bmp"_s));
    trigger("Save1");
    EXPECT_EQ(readFile(path), makeSkin(validSkinText(), Strip));
}

TEST_F(DataSafety, ImageDataThatCouldNotBeReadIsNotDroppedUnasked)
{
    const QByteArray end = "[END]\r\n";
    QList<QByteArray> missingStrip = validSkinText();
    missingStrip.insert(1, "Image_File=missing.bmp");
    const QByteArray cases[] = {
        makeSkin(validSkinText(), Strip).chopped(end.size()),
        makeSkin(validSkinText(), Strip, Background).chopped(end.size()),
        makeSkin(missingStrip, Strip),
    };
    for (const QByteArray &file : cases) {
        SCOPED_TRACE(file.left(file.indexOf("[IMAGE]") + 20).toStdString());
        const QString path = open(u"Wood.skn"_s, file);
        EXPECT_TRUE(status().endsWith(
            u"\nThe file holds image data that could not be read; saving the skin drops it"_s))
            << status().toStdString();
        dialogs.answers = {Answer::No};
        trigger("Save1");
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.shown[0].title, u"Confirm"_s);
        EXPECT_EQ(dialogs.shown[0].text,
                  u"The skin file %1 holds image data that could not be read. Saving the skin "
                  "drops it. Save anyway?"_s.arg(QDir::toNativeSeparators(path)));
        EXPECT_EQ(dialogs.shown[0].preferred, Answer::No) << "Enter drops nothing";
        EXPECT_EQ(readFile(path), file);
        dialogs.shown.clear();

        dialogs.answers = {Answer::Yes};
        trigger("Save1");
        EXPECT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(SkinFormat::ReadTextPart(readFile(path)), SkinFormat::ReadTextPart(file));
        EXPECT_NE(readFile(path), file);
        dialogs.shown.clear();
        trigger("Save1");
        EXPECT_EQ(dialogs.shown.size(), 0) << "asked once: the file holds no such data now";
    }
}

TEST_F(DataSafety, SaveAsIntoAnotherFolderKeepsTheImagesFound)
{
    writeFile(docPath(u"Skins/strip.bmp"_s), Strip);
    writeFile(docPath(u"Skins/Back/back.bmp"_s), Background);
    QList<QByteArray> text = externalStripText();
    text.insert(2, "Background_File=Back\\back.bmp");
    text.insert(3, "Other=kept");
    const QString original = open(u"Skins/Wood.skn"_s, makeSkin(text));
    const QString messages = status();
    struct Case
    {
        const char *target;
        const char *strip;
        const char *background;
    };
    const Case cases[] = {
        {"Copies/Wood.skn", "..\\Skins\\strip.bmp", "..\\Skins\\Back\\back.bmp"},
        {"Skins/Sub/Wood.skn", "..\\strip.bmp", "..\\Back\\back.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target);
        start({original});
        QDir().mkpath(QFileInfo(docPath(QString::fromLatin1(c.target))).path());
        dialogs.files = {docPath(QString::fromLatin1(c.target))};
        trigger("SaveAs1");
        EXPECT_EQ(dialogs.takeMessages(), QStringList());
        QList<QByteArray> expected = text;
        expected[1] = QByteArray("Image_File=") + c.strip;
        expected[2] = QByteArray("Background_File=") + c.background;
        EXPECT_EQ(SkinFormat::ReadTextPart(readFile(docPath(QString::fromLatin1(c.target)))),
                  expected);
        EXPECT_EQ(box("SkinFile"), QString::fromLatin1(c.strip));
        start({docPath(QString::fromLatin1(c.target))});
        EXPECT_EQ(status(), messages);
    }
    EXPECT_EQ(readFile(original), makeSkin(text));
}

TEST_F(DataSafety, AFileChangedByAnotherProgramIsNotOverwrittenUnasked)
{
    const QString path = open(u"Wood.skn"_s, makeSkin(validSkinText(), Strip));
    const QByteArray theirs = makeSkin(validSkinText() + QList<QByteArray>{"; theirs"}, Strip);
    writeFile(path, theirs);
    edit()->moveCursor(QTextCursor::End);
    edit()->insertPlainText(u"\n; mine"_s);
    dialogs.answers = {Answer::No};
    trigger("Save1");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].title, u"Confirm"_s);
    EXPECT_EQ(dialogs.shown[0].text,
              u"The skin file %1 was changed by another program since it was opened. "
              "Overwrite it?"_s.arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(readFile(path), theirs);
    EXPECT_TRUE(main->isChanged());
    dialogs.shown.clear();

    dialogs.answers = {Answer::Yes};
    trigger("Save1");
    EXPECT_EQ(readFile(path), makeSkin(validSkinText() + QList<QByteArray>{"; mine"}, Strip));
    EXPECT_FALSE(main->isChanged());
    dialogs.shown.clear();
    type(u"x"_s);
    trigger("Save1");
    EXPECT_EQ(dialogs.shown.size(), 0) << "its own save is no change by another program";
}

// The skin's keys would name its images from the other folder; the save fails there, and
// the skin stays as it was, its own file and history too.
TEST_P(FailedSaveAs, LeavesTheSkinAsItWas)
{
    const QString copies = docPath(u"Copies"_s);
    std::optional<::FullDisk> disk;
    switch (GetParam().kind) {
    case Refusal::FolderGone:
        break;
    case Refusal::ReadOnlyFolder:
        if (runningAsRoot())
            GTEST_SKIP() << "root writes into read-only folders";
        QDir().mkpath(copies);
        QFile::setPermissions(copies, QFile::ReadOwner | QFile::ExeOwner);
        break;
    case Refusal::FullDisk:
        disk.emplace(copies);
        if (!disk->mounted())
            GTEST_SKIP() << "no small file system can be mounted here (needs root)";
        disk->fill();
        break;
    }
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(copies, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    writeFile(docPath(u"Skins/strip.bmp"_s), Strip);
    writeFile(docPath(u"Skins/Back/back.bmp"_s), Background);
    QList<QByteArray> skin = externalStripText();
    skin.insert(2, "Background_File=Back\\back.bmp");
    const QString original = open(u"Skins/Wood.skn"_s, makeSkin(skin));
    edit()->moveCursor(QTextCursor::End);
    edit()->insertPlainText(u"\n; mine"_s);
    edit()->insertPlainText(u"\n; more"_s);
    trigger("Undo1");
    const QString shown = text();
    ASSERT_EQ(shown, lines(skin) + u"\n; mine"_s);
    ASSERT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn*]"_s);
    ASSERT_TRUE(enabled("Undo1") && enabled("Redo1"));

    const QString target = copies + u"/Wood.skn"_s;
    dialogs.files = {target};
    trigger("SaveAs1");
    EXPECT_EQ(dialogs.takeMessages(),
              QStringList{u"Can't save the skin to \"%1\": %2"_s.arg(
                  QDir::toNativeSeparators(target), QString::fromLatin1(GetParam().why))});
    EXPECT_EQ(text(), shown);
    EXPECT_EQ(box("SkinFile"), u"strip.bmp"_s);
    EXPECT_EQ(box("BackGFile"), u"Back\\back.bmp"_s);
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn*]"_s);
    EXPECT_TRUE(enabled("Undo1"));
    EXPECT_TRUE(enabled("Redo1")) << "the undone step is still there to redo";
    EXPECT_EQ(readFile(original), makeSkin(skin));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QDir(copies).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              disk ? QStringList{u"filler"_s} : QStringList())
        << "nothing half written stays behind";

    trigger("Redo1");
    EXPECT_EQ(text(), shown + u"\n; more"_s);
    trigger("Undo1");
    trigger("Undo1");
    EXPECT_EQ(text(), lines(skin)) << "no step of the failed save in the history";
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);

    // The next save goes to the skin's own file, and asks before it overwrites another
    // program's change there.
    trigger("Redo1");
    const QByteArray theirs = makeSkin(skin + QList<QByteArray>{"; theirs"});
    writeFile(original, theirs);
    dialogs.answers = {Answer::No};
    trigger("Save1");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text,
              u"The skin file %1 was changed by another program since it was opened. "
              "Overwrite it?"_s.arg(QDir::toNativeSeparators(original)));
    EXPECT_EQ(readFile(original), theirs);
    dialogs.shown.clear();
    dialogs.answers = {Answer::Yes};
    trigger("Save1");
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
    EXPECT_EQ(readFile(original), makeSkin(skin + QList<QByteArray>{"; mine"}));
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Wood.skn]"_s);
    EXPECT_FALSE(QFile::exists(target));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, FailedSaveAs,
    ::testing::Values(Refusal{Refusal::FolderGone, "FolderGone", "No such file or directory"},
                      Refusal{Refusal::ReadOnlyFolder, "ReadOnlyFolder", "Permission denied"},
                      Refusal{Refusal::FullDisk, "FullDisk", "No space left on device"}),
    [](const auto &info) { return std::string(info.param.name); });
