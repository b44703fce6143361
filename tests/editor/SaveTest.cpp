#include "EditorFixture.h"
#include "skin/SkinFormat.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Strip = makeStripBmp(4, 8);

class Save : public EditorFixture
{
protected:
    QString openSkin(const QByteArray &bytes)
    {
        const QString path = writeSkin(u"Skin.skn"_s, bytes);
        start({path});
        return path;
    }
};

// Text typed at the end of the skin that the file can't hold as it is, and how the save
// that refuses it begins its message.
struct UnsavableText
{
    const char *name;
    QString typed;
    QString message;
};

void PrintTo(const UnsavableText &text, std::ostream *os)
{
    *os << text.name;
}

class RefusedSave : public Save, public ::testing::WithParamInterface<UnsavableText>
{};

QByteArray blockOf(const QByteArray &file, const char *marker)
{
    const qsizetype start = file.indexOf(marker);
    return start < 0 ? QByteArray() : file.sliced(start, file.indexOf("[", start + 1) - start);
}

} // namespace

TEST_F(Save, SaveAsKeepsTextAndEmbeddedImagesByteForByte)
{
    QList<QByteArray> text = validSkinText();
    text += {"; comment \xe9\xff\x80", "  odd   =  spacing  ", "", "Trailing=blank   "};
    const QByteArray background = readTestData(u"bmp/strip-8bit.bmp"_s);
    const QByteArray original = makeSkin(text, readTestData(u"bmp/strip-32bit.bmp"_s), background);
    openSkin(original);
    dialogs.files = {docPath(u"Copy.skn"_s)};
    trigger("SaveAs1");
    const QByteArray copy = readFile(docPath(u"Copy.skn"_s));
    EXPECT_EQ(SkinFormat::ReadTextPart(copy), text);
    EXPECT_EQ(blockOf(copy, "[IMAGE]"), blockOf(original, "[IMAGE]"));
    EXPECT_EQ(blockOf(copy, "[BACKGROUND]"), blockOf(original, "[BACKGROUND]"));
    EXPECT_EQ(copy, original);
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Copy.skn]"_s);
    EXPECT_EQ(dialogs.takeMessages(), QStringList());
}

TEST_F(Save, LfOnlyFileIsWrittenWithCrLf)
{
    QByteArray lf = makeSkin(validSkinText(), Strip);
    lf.replace("\r\n", "\n");
    const QString path = openSkin(lf);
    trigger("Save1");
    EXPECT_EQ(readFile(path), makeSkin(validSkinText(), Strip));
}

TEST_F(Save, FailedSaveKeepsTheOldFileAndTheChanges)
{
    const QString path = openSkin(makeSkin(validSkinText(), Strip));
    const QByteArray before = readFile(path);
    type(u"; mine"_s);
    const QString typed = text();
    dialogs.files = {docs.path()}; // a folder
    trigger("SaveAs1");
    EXPECT_EQ(dialogs.shown.last().title, u"Error"_s);
    EXPECT_TRUE(dialogs.shown.last().text.startsWith(
        u"Can't save the skin to \"%1\": "_s.arg(QDir::toNativeSeparators(docs.path()))));
    EXPECT_EQ(text(), typed);
    EXPECT_TRUE(main->isChanged());
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Skin.skn*]"_s);
    EXPECT_EQ(readFile(path), before);
    dialogs.shown.clear();

    start();
    type(u"[SKIN]"_s);
    dialogs.answers = {UserDialogs::Answer::Yes};
    dialogs.files = {docs.path()};
    EXPECT_FALSE(main->QuerySave()) << "a failed save stops the pending action";
    EXPECT_EQ(text(), u"[SKIN]"_s);
    EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
}

TEST_F(Save, ReadOnlyFolderIsAnErrorAndTheFileStays)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders";
    const QString path = openSkin(makeSkin(validSkinText(), Strip));
    const QByteArray before = readFile(path);
    type(u"; mine"_s);
    QFile::setPermissions(docs.path(), QFile::ReadOwner | QFile::ExeOwner);
    trigger("Save1");
    QFile::setPermissions(docs.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(dialogs.takeMessages().size(), 1);
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(main->isChanged());
}

TEST_F(Save, EveryByteOfTheTextSurvivesOpenAndSave)
{
    QByteArray all;
    for (int b = 0x20; b < 0x100; ++b)
        all += static_cast<char>(b);
    const QList<QByteArray> text = {"[DESCRIPTION]", "Title=" + all, "lone\rCR", "tab\there",
                                    QByteArray("nul\0byte", 8)};
    const QString path = openSkin(makeSkin(text));
    trigger("Save1");
    EXPECT_EQ(SkinFormat::ReadTextPart(readFile(path)), text);
}

TEST_P(RefusedSave, KeepsTheFileAndTheChanges)
{
    const QString path = openSkin(makeSkin(validSkinText(), Strip));
    const QByteArray before = readFile(path);
    edit()->moveCursor(QTextCursor::End);
    edit()->insertPlainText(GetParam().typed);
    trigger("Save1");
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(GetParam().message)) << messages.first().toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(main->isChanged());
}

INSTANTIATE_TEST_SUITE_P(Text, RefusedSave,
                         ::testing::Values(UnsavableText{"CharacterWithoutAByte", u"\n; \u4e2d"_s,
                                                         u"Line 11 holds a character"_s},
                                           UnsavableText{"LineThatWouldEndTheText",
                                                         u"\n[IMAGE] notes\nmore text"_s,
                                                         u"Line 11 begins like an image block"_s}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Save, SaveAsAfterNewWritesNoImageKey)
{
    start();
    type(u"[SKIN]"_s);
    dialogs.files = {docPath(u"New.skn"_s)};
    trigger("SaveAs1");
    EXPECT_TRUE(QFile::exists(docPath(u"New.skn"_s)));
    EXPECT_FALSE(readFile(docPath(u"New.skn"_s)).contains("Image_File"));
}
