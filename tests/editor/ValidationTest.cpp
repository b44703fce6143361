#include "EditorFixture.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

class Validation : public EditorFixture
{};

} // namespace

TEST_F(Validation, ReportsOnTheTextAsItStands)
{
    const QString path = writeSkin(u"Wood.skn"_s, makeSkin(validSkinText(), makeStripBmp(4, 8)));
    const QByteArray onDisk = readFile(path);
    start({path});
    EXPECT_EQ(status(), u"Skin is OK"_s);

    QString changed = text();
    changed.replace(u"Floor=0"_s, u"Floor=9"_s).replace(u"Title=Test skin"_s, u"Title="_s);
    edit()->setPlainText(changed);
    const QString captionBefore = caption();
    trigger("Validate1");
    EXPECT_EQ(status(), u"Value of Floor is out of range\nTitle is missing"_s);
    EXPECT_EQ(caption(), captionBefore);
    EXPECT_EQ(readFile(path), onDisk) << "the file on disk is not touched";
    EXPECT_EQ(QDir(docs.path()).entryList(QDir::Files), QStringList{u"Wood.skn"_s})
        << "no scratch file is written into the document's folder";
}

TEST_F(Validation, FindsExternalImagesFromTheDocumentsFolder)
{
    writeFile(docPath(u"img/strip.bmp"_s), makeStripBmp(4, 8));
    QList<QByteArray> text = validSkinText();
    text.insert(1, "Image_File=img\\strip.bmp");
    start({writeSkin(u"Ext.skn"_s, makeSkin(text))});
    EXPECT_EQ(status(), u"Skin is OK"_s);
}

TEST_F(Validation, WarnsAboutLinesTheGameCantRead)
{
    QList<QByteArray> text = validSkinText();
    text.insert(2, "; " + QByteArray(98, 'x'));
    text.insert(2, "; " + QByteArray(97, 'x'));
    start({writeSkin(u"Long.skn"_s, makeSkin(text, makeStripBmp(4, 8)))});
    EXPECT_EQ(status(), u"Skin is OK\nLine 4 is longer than 99 characters"_s);
}
