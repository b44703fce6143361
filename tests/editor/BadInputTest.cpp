#include "EditorFixture.h"
#include "support/BadInputs.h"
#include "support/FullDisk.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class EditorBadInput : public EditorFixture
{};

} // namespace

TEST_F(EditorBadInput, OpenShowsTheFindingsOrKeepsTheDocument)
{
    QTemporaryDir bad;
    for (const BadInput &input : writeBadInputs(bad.path())) {
        SCOPED_TRACE(input.name.toStdString());
        start();
        type(u"mine"_s);
        const bool opens = !input.refusedByOpen();
        const QByteArray onDisk = opens ? readFile(input.skin) : QByteArray();
        dialogs.files = {input.skin};
        dialogs.answers = {UserDialogs::Answer::No};
        trigger("Open");
        const QStringList messages = dialogs.takeMessages();
        if (opens) {
            EXPECT_EQ(messages, QStringList());
            const QString first = !input.error.isEmpty()    ? input.error
                                  : input.finding.isEmpty() ? u"Skin is OK"_s
                                                            : input.finding;
            EXPECT_EQ(status().section(u'\n', 0, 0), first);
            EXPECT_EQ(main->skinFileName(), input.skin);
            EXPECT_EQ(readFile(input.skin), onDisk) << "opening changes no file";
        } else {
            EXPECT_EQ(messages, QStringList{input.openError()});
            EXPECT_EQ(text(), u"mine"_s) << "the open document stays";
            EXPECT_EQ(caption(), u"Tarnby Skin Tool [Untitled.skn*]"_s);
        }
    }
}

TEST_F(EditorBadInput, SaveOntoAFullDiskKeepsTheOldFile)
{
    const QString disk = docPath(u"disk"_s);
    const FullDisk full(disk);
    if (!full.mounted())
        GTEST_SKIP() << "no small file system can be mounted here";
    const QString path = disk + u"/Small.skn"_s;
    writeFile(path, makeSkin(validSkinText()));
    const QByteArray before = readFile(path);
    writeFile(docPath(u"big.bmp"_s), makeStripBmp(40, 64));
    start({path});
    dialogs.files = {docPath(u"big.bmp"_s)};
    trigger("AssSkin_m");
    trigger("ImbedSkin_m");
    dialogs.takeMessages();
    trigger("Save1");
    const QStringList messages = dialogs.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Can't save the skin to"_s)) << messages[0].toStdString();
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(main->isChanged());
    EXPECT_EQ(QDir(disk).entryList(QDir::Files), QStringList{u"Small.skn"_s})
        << "no half-written file is left behind";
}
