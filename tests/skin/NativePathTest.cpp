#include "skin/NativePath.h"
#include "support/QtPrinters.h"
#include "support/RemovedAtEnd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(NativePath, EveryNameRoundTripsAndValidUtf8IsQtsOwn)
{
    struct Case
    {
        QByteArray bytes;
        bool utf8;
        QString shown;
    };
    const Case cases[] = {
        {"plain/Wood.skn", true, u"plain/Wood.skn"_s},
        {"caf\xc3\xa9 \xe2\x82\xac", true, u"café €"_s},
        {"\xf0\x90\x82\x80", true, QString::fromUtf8("\xf0\x90\x82\x80")}, // U+10080: DC80 half
        {"\xef\xbf\xbd", true, QString(QChar::ReplacementCharacter)},
        {"bad\xff\xfename.skn", false, u"bad\uFFFD\uFFFDname.skn"_s},
        {"cut\xe2\x82", false, u"cut\uFFFD\uFFFD"_s},
        {"\xc0\xaf", false, u"\uFFFD\uFFFD"_s},           // overlong '/'
        {"\xed\xa0\x80", false, u"\uFFFD\uFFFD\uFFFD"_s}, // an encoded surrogate
        {"\x80x", false, u"\uFFFDx"_s},
    };
    for (const Case &c : cases) {
        const QString name = NativePath::decode(c.bytes);
        EXPECT_EQ(NativePath::encode(name), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(name == QString::fromUtf8(c.bytes), c.utf8) << c.bytes.toHex().toStdString();
        EXPECT_EQ(NativePath::shown(name), c.shown) << c.bytes.toHex().toStdString();
    }
}

TEST(NativePath, AbsoluteNamesKeepTheBytesOfTheNameAndOfTheCurrentFolder)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff";
    const RemovedAtEnd removed(folder);
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QString before = QDir::currentPath();
    ASSERT_EQ(::chdir(folder.constData()), 0);
    const struct Case
    {
        QByteArray path;
        QByteArray absolute;
    } cases[] = {
        {"Wood\xfe.skn", folder + "/Wood\xfe.skn"},
        {"./sub/../Wood.skn", folder + "/Wood.skn"},
        {"..", QFile::encodeName(dir.path())},
        {"/tmp/x\xfe/./y", "/tmp/x\xfe/y"},
    };
    EXPECT_EQ(NativePath::encode(NativePath::currentFolder()), folder);
    for (const Case &c : cases)
        EXPECT_EQ(NativePath::encode(NativePath::absolute(NativePath::decode(c.path))), c.absolute)
            << c.path.toStdString();
    QDir::setCurrent(before);
}
