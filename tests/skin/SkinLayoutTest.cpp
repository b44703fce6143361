#include "skin/SkinLayout.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using SkinFormat::BackgroundMarker;
using SkinFormat::ImageMarker;

QByteArray blockText(const QByteArray &file, const SkinLayout &layout, QByteArrayView marker)
{
    const auto block = layout.block(marker);
    return block ? file.sliced(block->start, block->length) : QByteArray("<none>");
}

} // namespace

// A scan of the file and the headers of its INI index find the same layout.
TEST(SkinLayout, FindsTheTextPartAndEachBlock)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        QByteArray textPart;
        int imageLine;
        int backgroundLine;
        QByteArray image;
        QByteArray background;
    };
    const Case cases[] = {
        {"both blocks", "[S]\r\nk=v\r\n[IMAGE]\r\nAA\r\n[BACKGROUND]\r\nBB\r\n[END]\r\n",
         "[S]\r\nk=v\r\n", 3, 5, "AA\r\n", "BB\r\n"},
        {"blocks in any order", "[BACKGROUND]\nB\n[IMAGE]\nA\n[END]\n", "", 3, 1, "A\n", "B\n"},
        {"a marker with more on its line", "[IMAGE] strip\nA\n[x\n", "", 1, 0, "A\n", "<none>"},
        {"an indented bracket ends no block", "[IMAGE]\nA\n [END]\nB\n[END]", "", 1, 0,
         "A\n [END]\nB\n", "<none>"},
        {"an indented marker opens none", "a\n\t[IMAGE]\nA\n[END]\n", "a\n\t[IMAGE]\nA\n[END]\n", 0,
         0, "<none>", "<none>"},
        {"a marker in another case", "[image]\nA\n[END]\n", "[image]\nA\n[END]\n", 0, 0, "<none>",
         "<none>"},
        {"the first marker counts", "[IMAGE]\nA\n[IMAGE]\nB\n[END]\n", "", 1, 0, "A\n", "<none>"},
        {"no line ends the block", "t\n[IMAGE]\nA\n", "t\n", 2, 0, "<none>", "<none>"},
        {"the marker line has no line end", "t\n[IMAGE]", "t\n", 2, 0, "<none>", "<none>"},
        {"an empty block", "[IMAGE]\r\n[END]", "", 1, 0, "", "<none>"},
        {"a CR alone ends no line", "t\r[IMAGE]\rA\r[END]\r", "t\r[IMAGE]\rA\r[END]\r", 0, 0,
         "<none>", "<none>"},
        {"no block", "[S]\nk=v", "[S]\nk=v", 0, 0, "<none>", "<none>"},
        {"an empty file", "", "", 0, 0, "<none>", "<none>"},
    };
    for (const Case &c : cases) {
        for (const SkinLayout &layout :
             {SkinLayout(c.file), SkinLayout(IniText::fromBytes(c.file))}) {
            EXPECT_EQ(layout.textPart(c.file), c.textPart) << c.name;
            EXPECT_EQ(layout.markerLineNumber(c.file, ImageMarker), c.imageLine) << c.name;
            EXPECT_EQ(layout.markerLineNumber(c.file, BackgroundMarker), c.backgroundLine)
                << c.name;
            EXPECT_EQ(layout.hasMarker(ImageMarker), c.imageLine > 0) << c.name;
            EXPECT_EQ(blockText(c.file, layout, ImageMarker), c.image) << c.name;
            EXPECT_EQ(blockText(c.file, layout, BackgroundMarker), c.background) << c.name;
        }
    }
}
