#include "document/FileWatcher.h"
#include "skin/NativePath.h"
#include "support/RemovedAtEnd.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Follows art.png in `folder` through each kind of change.
void followChanges(FileWatcher &watcher, const QByteArray &folder)
{
    const QByteArray native = folder + "/art.png";
    const QByteArray saved = folder + "/art.png.new";
    const QString path = NativePath::decode(native);
    writeNativeFile(native, "1");
    QSignalSpy spy(&watcher, &FileWatcher::fileChanged);
    watcher.setFiles({path});

    const struct
    {
        const char *change;
        std::function<void()> make;
    } steps[] = {
        {"written in place",
         [&] {
             writeNativeFile(native, "22");
         }},
        {"saved by a rename over it",
         [&] {
             writeNativeFile(saved, "333");
             std::rename(saved.constData(), native.constData());
         }},
        {"written again after the rename",
         [&] {
             writeNativeFile(native, "4444");
         }},
        {"deleted",
         [&] {
             std::remove(native.constData());
         }},
        {"created again",
         [&] {
             writeNativeFile(native, "55555");
         }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change);
        spy.clear();
        step.make();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }, 5000));
        EXPECT_EQ(spy.takeFirst().at(0).toString(), path);
    }
}

} // namespace

// Each change has a size of its own: a file's time is only as fine as a millisecond.
TEST(FileWatcher, FollowsAFileThroughWritesRenamesAndDeletion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"art.png"_s);
    writeFile(dir.filePath(u"other.png"_s), "1");
    FileWatcher watcher;
    {
        SCOPED_TRACE("a folder that is no UTF-8, which Qt can't watch");
        const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
        const RemovedAtEnd removedFolder(folder);
        const RemovedAtEnd removed(folder + "/art.png");
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        followChanges(watcher, folder);
    }
    followChanges(watcher, QFile::encodeName(dir.path()));

    QSignalSpy spy(&watcher, &FileWatcher::fileChanged);
    writeFile(dir.filePath(u"other.png"_s), "22");
    watcher.setFiles({dir.filePath(u"other.png"_s)});
    writeFile(path, "666666");
    writeFile(dir.filePath(u"other.png"_s), "333");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }, 5000));
    EXPECT_EQ(spy.takeFirst().at(0).toString(), dir.filePath(u"other.png"_s))
        << "only the files set last; what changed before they were set does not count";
    EXPECT_TRUE(spy.isEmpty());
}
