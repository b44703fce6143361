#include "app/ProgramData.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// An installation's bin/ finds share/tarnby-skintool beside it; a folder without one, as the
// build tree's, is its own data folder, also when something else has that name.
TEST(ProgramData, IsTheInstalledShareFolderElseTheProgramsOwn)
{
    QTemporaryDir root;
    const QString prefix = root.filePath(u"usr"_s);
    QDir().mkpath(prefix + u"/bin"_s);
    QDir().mkpath(prefix + u"/share/tarnby-skintool"_s);
    const QString build = root.filePath(u"build/program"_s);
    QDir().mkpath(build);
    const QString odd = root.filePath(u"odd/bin"_s);
    writeFile(root.filePath(u"odd/share/tarnby-skintool"_s), "not a folder");
    struct Case
    {
        QString programFolder;
        QString data;
    };
    const Case cases[] = {
        {prefix + u"/bin"_s, prefix + u"/share/tarnby-skintool/"_s},
        {prefix + u"/bin/"_s, prefix + u"/share/tarnby-skintool/"_s},
        {build, build + u'/'},
        {build + u'/', build + u'/'},
        {odd, odd + u'/'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProgramData::Folder(c.programFolder), c.data) << c.programFolder.toStdString();
}
