#include "DocumentLook.h"

#include "document/SkinDocument.h"
#include "skin/Bitmap.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

void PrintTo(const DocumentLook &look, std::ostream *os)
{
    *os << look.fileName.toStdString() << " / " << look.lines.join(u'|').toStdString() << " / "
        << look.slotTexts.join(u'|').toStdString() << " / "
        << look.saveQuestions.join(u'|').toStdString() << " / "
        << (look.changed ? "changed" : "unchanged");
}

DocumentLook lookOf(const SkinDocument &document)
{
    return {document.fileName(),
            document.lines(),
            {document.slotText(SkinDocument::Strip), document.slotText(SkinDocument::Background)},
            document.SaveQuestions(document.fileName()),
            document.isChanged()};
}

void PrintTo(const SavedLook &saved, std::ostream *os)
{
    PrintTo(saved.look, os);
    *os << " / " << saved.bytes.size() << " bytes";
}

SavedLook saveOf(SkinDocument &document, const QString &path)
{
    SavedLook saved{lookOf(document), {}};
    EXPECT_EQ(document.SaveSkin(path), QString());
    saved.bytes = readFile(path);
    return saved;
}

void PrintTo(const StripLook &look, std::ostream *os)
{
    *os << look.lines.join(u'|').toStdString() << " / " << look.strip.toStdString() << " / "
        << look.stripBmp.size() << " bytes / " << look.tileCount << " tiles / "
        << (look.changed ? "changed" : "unchanged");
}

StripLook stripLookOf(const SkinDocument &document)
{
    const Image_t &strip = document.slot(SkinDocument::Strip);
    return {document.lines(), document.slotText(SkinDocument::Strip),
            strip.Bitmap ? strip.Bitmap->toBmp() : QByteArray(), strip.TileCount,
            document.isChanged()};
}

QStringList textOf(const QList<QByteArray> &lines)
{
    return QString::fromLatin1(lines.join('\n')).split(u'\n');
}
