#include "DocumentLook.h"

#include "document/SkinDocument.h"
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
