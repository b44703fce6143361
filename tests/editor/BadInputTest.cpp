#include "support/BadInputs.h"
#include "EditorFixture.h"

#include <QDir>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

class EditorBadInput : public EditorFixture
{};

// A small tmpfs of its own, for a disk that fills up; only root may mount one.
class FullDisk
{
public:
    explicit FullDisk(const QString &folder) : m_folder(folder)
    {
        if (runningAsRoot())
            m_mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s,
                                                       u"tmpfs"_s, folder}) == 0;
    }
    ~FullDisk()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

TEST_F(EditorBadInput, OpenShowsTheFindingsOrKeepsTheDocument)
{
    QTemporaryDir bad;
    for (const BadInput &input : writeBadInputs(bad.path())) {
        SCOPED_TRACE(input.name.toStdString());
        start();
        type(u"mine"_s);
        const bool loads = input.openError().isEmpty();
        const QByteArray onDisk = loads ? readFile(input.skin) : QByteArray();
        dialogs.files = {input.skin};
        dialogs.answers = {UserDialogs::Answer::No};
        trigger("Open");
        const QStringList messages = dialogs.takeMessages();
        if (loads) {
            EXPECT_EQ(messages, QStringList());
            EXPECT_EQ(status().section(u'\n', 0, 0),
                      input.finding.isEmpty() ? u"Skin is OK"_s : input.finding);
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
    QDir().mkpath(disk);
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
