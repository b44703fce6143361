#include "model/Tarn_Skin.h"
#include "support/BadInputs.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

TEST(BadInput, EveryCaseGivesAFindingOrAClearError)
{
    QTemporaryDir dir;
    for (const BadInput &input : writeBadInputs(dir.path())) {
        SCOPED_TRACE(input.name.toStdString());
        try {
            const Tarn_Skin skin(input.skin, 0);
            EXPECT_TRUE(input.error.isEmpty()) << "loaded, though it should fail";
            EXPECT_EQ(skin.GetMessages().value(0), input.finding);
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromLocal8Bit(e.what()), input.error);
        }
    }
}

TEST(BadInput, FileWithoutReadPermissionIsAnError)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads every file";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"locked.skn"_s);
    writeFile(path, "[SKIN]\r\n");
    QFile::setPermissions(path, QFile::WriteOwner);
    try {
        Tarn_Skin skin(path, 0);
        ADD_FAILURE() << "loaded";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromLocal8Bit(e.what()).startsWith(u"Cannot open file"_s)) << e.what();
    }
}
