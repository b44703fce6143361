#include "model/SkinOutline.h"
#include "skin/SkinFormat.h"
#include "skin/SkinLayout.h"

#include <gtest/gtest.h>

// The outline of a file's text part and that of its lines as a list hold the same lines,
// line ends dropped as the readers drop them, and nothing past the last one.
TEST(SkinOutline, HoldsTheLinesOfTheTextPart)
{
    const QByteArray files[] = {
        "",
        "[SKIN]\r\nFloor=0",
        "a\rb\r\n\r\n\nc\r\r\n",
        "[SKIN]\nFloor=0\n[IMAGE]\nabc\n",
    };
    for (const QByteArray &file : files) {
        const QList<QByteArray> lines = SkinFormat::ReadTextPart(file);
        const SkinOutline outlines[] = {SkinOutline(SkinLayout(file).textPart(file)),
                                        SkinOutline(lines)};
        for (const SkinOutline &outline : outlines) {
            ASSERT_EQ(outline.lineCount(), lines.size()) << file.toStdString();
            for (int number = 1; number <= outline.lineCount(); ++number)
                EXPECT_EQ(outline.lineText(number), lines[number - 1]) << file.toStdString();
            EXPECT_TRUE(outline.lineText(0).isEmpty());
            EXPECT_TRUE(outline.lineText(outline.lineCount() + 1).isEmpty());
            EXPECT_EQ(outline.line(outline.lineCount() + 1).kind, IniSyntax::LineKind::Blank);
        }
    }
}

// Names match without letter case and blanks around them, and the first section of a name
// is the one that counts, as the game's reader takes them.
TEST(SkinOutline, FindsTheSectionAndKeyLinesThatCount)
{
    const SkinOutline outline(QList<QByteArray>{
        "Floor=0",       // 1
        "[Skin]",        // 2
        " Floor = 1",    // 3
        "floor=2",       // 4
        "[Other]",       // 5
        "Goal=3",        // 6
        "[ SKIN ]",      // 7
        "Goal=4",        // 8
        "[DESCRIPTION]", // 9
        "; Title=y",     // 10
        "Title=x",       // 11
    });
    struct Case
    {
        const char *section;
        const char *key; // none: the section's header
        int line;
    };
    const Case cases[] = {
        {"skin", nullptr, 2}, {" Other ", nullptr, 5}, {"DESCRIPTION", nullptr, 9},
        {"None", nullptr, 0}, {"SKIN", "FLOOR", 3},    {"SKIN", "Goal", 0},
        {"other", "goal", 6}, {"Other", "Floor", 0},   {"Description", "Title", 11},
        {"None", "Floor", 0},
    };
    for (const Case &c : cases) {
        const int line = c.key ? outline.keyLine(c.section, c.key) : outline.sectionLine(c.section);
        EXPECT_EQ(line, c.line) << c.section << " " << (c.key ? c.key : "");
    }
    const SkinOutline empty{QByteArrayView()};
    EXPECT_EQ(empty.sectionLine("SKIN"), 0);
    EXPECT_EQ(empty.keyLine("SKIN", "Floor"), 0);
}
