#include "model/LevelFile.h"
#include "model/Level.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// The level's rows as the notation writes them, every row as wide as the level.
QStringList rowsOf(const Level &level)
{
    QStringList rows;
    for (int y = 0; y < level.height(); ++y) {
        QString row;
        for (int x = 0; x < level.width(); ++x) {
            const QPoint at(x, y);
            const bool man = level.manStart() == at;
            if (level.isWall(at))
                row += u'#';
            else if (level.hasPack(at))
                row += level.isGoal(at) ? u'*' : u'$';
            else if (man)
                row += level.isGoal(at) ? u'+' : u'@';
            else
                row += level.isGoal(at) ? u'.' : u' ';
        }
        rows.append(row);
    }
    return rows;
}

struct Parsed
{
    QString title;
    QStringList rows;
};

} // namespace

TEST(LevelFile, ReadsLevelsTitlesAndEveryNotation)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        QList<Parsed> levels;
    };
    const Case cases[] = {
        {"one level, LF, no title",
         "####\n#@$.#\n####\n",
         {{u"Level 1"_s, {u"#### "_s, u"#@$.#"_s, u"#### "_s}}}},
        {"CR LF, titles name the level before them, comments and text separate",
         "; a comment\r\n#####\r\n#+*$#\r\n#####\r\nTitle: Small one\r\nAuthor: someone\r\n"
         "\r\n  ###\r\n###@#\r\nTitle:   Second  \r\n",
         {{u"Small one"_s, {u"#####"_s, u"#+*$#"_s, u"#####"_s}},
          {u"Second"_s, {u"  ###"_s, u"###@#"_s}}}},
        {"'-' and '_' are floor, trailing spaces dropped, a level without title is numbered",
         "#-_@#   \n\n; x\n#@#\nTitle: B\n",
         {{u"Level 1"_s, {u"#  @#"_s}}, {u"B"_s, {u"#@#"_s}}}},
        {"a second title line names nothing", "#@#\nTitle: A\nTitle: B\n", {{u"A"_s, {u"#@#"_s}}}},
    };
    for (const Case &c : cases) {
        const LevelFile::Result result = LevelFile::parse(c.text);
        EXPECT_EQ(result.error, QString()) << c.name;
        ASSERT_EQ(result.levels.size(), c.levels.size()) << c.name;
        for (qsizetype i = 0; i < c.levels.size(); ++i) {
            EXPECT_EQ(result.levels[i].title(), c.levels[i].title) << c.name;
            EXPECT_EQ(rowsOf(result.levels[i]), c.levels[i].rows) << c.name;
        }
    }
}

TEST(LevelFile, RefusesBadLevelsWithTheirPlace)
{
    const QByteArray longRow = "#@" + QByteArray(99, ' ') + "#";
    QByteArray manyRows = "#@#\n";
    for (int i = 0; i < 100; ++i)
        manyRows += "# #\n";
    struct Case
    {
        QByteArray text;
        QString error;
    };
    const Case cases[] = {
        {"####\n#$.#\n####\n", u"Level 1 has no man"_s},
        {"#@#\n\n#@@#\n", u"Level 2 has more than one man"_s},
        {"#@+#\n", u"Level 1 has more than one man"_s},
        {"####\n#@x#\n", u"Line 2: \"x\" is no square of a level"_s},
        {"#@\t#\n", u"Line 1: \"\t\" is no square of a level"_s},
        {longRow, u"Line 1: a row is longer than 100 squares"_s},
        {manyRows, u"Level 1 has more than 100 rows"_s},
        {"", u"The file holds no level"_s},
        {"; only a comment\nTitle: none\n", u"The file holds no level"_s},
    };
    for (const Case &c : cases) {
        const LevelFile::Result result = LevelFile::parse(c.text);
        EXPECT_EQ(result.error, c.error) << c.text.left(40).toStdString();
        EXPECT_TRUE(result.levels.isEmpty());
    }
    // The largest level that fits: 100 rows of 100 squares.
    QByteArray largest = "@" + QByteArray(99, ' ') + "\n";
    for (int i = 1; i < 100; ++i)
        largest += QByteArray(100, '#') + "\n";
    const LevelFile::Result fits = LevelFile::parse(largest);
    ASSERT_EQ(fits.levels.size(), 1);
    EXPECT_EQ(fits.levels[0].width(), 100);
    EXPECT_EQ(fits.levels[0].height(), 100);
}

TEST(LevelFile, ReadsOnlyRegularFilesOfBoundedSize)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(u"good.txt"_s);
    writeFile(good, "#@#\r\n");
    const QString large = dir.filePath(u"large.txt"_s);
    writeFile(large, "#@#\n" + QByteArray(LevelFile::MaxFileSize, ';'));
    const QString bad = dir.filePath(u"bad.txt"_s);
    writeFile(bad, "#@#\n#x#\n");
    QDir(dir.path()).mkdir(u"folder"_s);
    const QString folder = dir.filePath(u"folder"_s);
    const QString missing = dir.filePath(u"missing.txt"_s);

    EXPECT_EQ(LevelFile::read(good).levels.size(), 1);
    const std::pair<QString, QString> cases[] = {
        {missing, missing + u" doesn't exist"_s},
        {folder, folder + u" is not a regular file"_s},
        {large, large + u" is too large for a level file: 1048580 bytes (at most 1 MiB)"_s},
        {bad, bad + u": Line 2: \"x\" is no square of a level"_s},
    };
    for (const auto &[path, error] : cases) {
        const LevelFile::Result result = LevelFile::read(path);
        EXPECT_EQ(result.error, error);
        EXPECT_TRUE(result.levels.isEmpty());
    }
}

TEST(LevelFile, ReachIsByWallsAloneAndShortRowsAreOutside)
{
    const LevelFile::Result result = LevelFile::parse(" #####\n #@$ #\n#### #\n# .# #\n####\n");
    ASSERT_EQ(result.error, QString());
    const Level &level = result.levels[0];
    EXPECT_TRUE(level.isReachable({3, 1}));  // under the pack
    EXPECT_TRUE(level.isReachable({4, 3}));  // past the pack
    EXPECT_FALSE(level.isReachable({0, 1})); // before the row's first wall
    EXPECT_FALSE(level.isReachable({2, 3})); // a goal walled in
    EXPECT_FALSE(level.isReachable({5, 4})); // beyond a short row
    EXPECT_FALSE(level.isReachable({-1, 0}));
    EXPECT_EQ(level.packCount(), 1);
}

// The samples that ship show a skin at work: every wall shape, goals, packs on goals, the
// man on a goal, and squares outside.
TEST(LevelFile, SamplesShowEveryRoleOfASkin)
{
    const LevelFile::Result result = LevelFile::read(projectPath(u"data/levels/Samples.txt"_s));
    ASSERT_EQ(result.error, QString());
    std::set<int> shapes;
    bool packOnGoal = false;
    bool manOnGoal = false;
    bool outside = false;
    for (const Level &level : result.levels) {
        EXPECT_FALSE(level.title().startsWith(u"Level "_s)) << level.title().toStdString();
        manOnGoal = manOnGoal || level.isGoal(level.manStart());
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                const QPoint at(x, y);
                packOnGoal = packOnGoal || (level.hasPack(at) && level.isGoal(at));
                outside = outside || (!level.isWall(at) && !level.isReachable(at));
                if (!level.isWall(at))
                    continue;
                int shape = 0;
                for (int d = 0; d < 4; ++d)
                    shape |= level.isWall(Level::neighbour(at, d)) ? 1 << d : 0;
                shapes.insert(shape);
            }
        }
    }
    EXPECT_EQ(shapes.size(), 16u);
    EXPECT_TRUE(packOnGoal);
    EXPECT_TRUE(manOnGoal);
    EXPECT_TRUE(outside);
}
