#include "document/FileWatcher.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

// Each change has a size of its own: a file's time is only as fine as a millisecond.
TEST(FileWatcher, FollowsAFileThroughWritesRenamesAndDeletion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"art.png"_s);
    const QString saved = dir.filePath(u"art.png.new"_s);
    writeFile(path, "1");
    writeFile(dir.filePath(u"other.png"_s), "1");
    FileWatcher watcher;
    QSignalSpy spy(&watcher, &FileWatcher::fileChanged);
    watcher.setFiles({path});

    const struct
    {
        const char *change;
        std::function<void()> make;
    } steps[] = {
        {"written in place",
         [&] {
             writeFile(path, "22");
         }},
        {"saved by a rename over it",
         [&] {
             writeFile(saved, "333");
             std::rename(QFile::encodeName(saved).constData(), QFile::encodeName(path).constData());
         }},
        {"written again after the rename",
         [&] {
             writeFile(path, "4444");
         }},
        {"deleted",
         [&] {
             QFile::remove(path);
         }},
        {"created again",
         [&] {
             writeFile(path, "55555");
         }},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change);
        spy.clear();
        step.make();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }, 5000));
        EXPECT_EQ(spy.takeFirst().at(0).toString(), path);
    }

    spy.clear();
    writeFile(dir.filePath(u"other.png"_s), "22");
    watcher.setFiles({dir.filePath(u"other.png"_s)});
    writeFile(path, "666666");
    writeFile(dir.filePath(u"other.png"_s), "333");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.isEmpty(); }, 5000));
    EXPECT_EQ(spy.takeFirst().at(0).toString(), dir.filePath(u"other.png"_s))
        << "only the files set last; what changed before they were set does not count";
    EXPECT_TRUE(spy.isEmpty());
}
