#include "skin/IniText.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

IniText ini(const char *text)
{
    return IniText::fromBytes(QByteArray(text));
}

} // namespace

TEST(IniText, ReadsByTheProfileRules)
{
    const IniText text = ini("Floor=9\r\n"
                             "[skin]\r\n"
                             "  Floor  =  3  \r\n"
                             "floor=4\r\n"
                             "; Goal=7\r\n"
                             "Goal\r\n"
                             "Pack=\r\n"
                             "Title=a = b\r\n"
                             "[ Description ]\n"
                             "Title=Wood\n"
                             "[SKIN]\n"
                             "Man=5\n");
    struct Case
    {
        const char *section;
        const char *key;
        const char *value;
    };
    const Case cases[] = {
        {"SKIN", "FLOOR", "3"},           // names regardless of case, blanks trimmed
        {"SKIN", "Goal", "<none>"},       // a comment and a line without "=" don't count
        {"SKIN", "Pack", ""},             // present with an empty value
        {"SKIN", "Title", "a = b"},       // the value runs from the first "="
        {"DESCRIPTION", "title", "Wood"}, // blanks inside the brackets don't count
        {"SKIN", "Man", "<none>"},        // a second [SKIN] is never read
        {"OTHER", "Floor", "<none>"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(text.ReadString(c.section, c.key, "<none>"), QByteArray(c.value))
            << c.section << "/" << c.key;
    }
    EXPECT_TRUE(text.ValueExists("skin", "pack"));
    EXPECT_FALSE(text.ValueExists("skin", "goal"));
}

TEST(IniText, ReadsPlainSignedDecimalOnly)
{
    struct Case
    {
        const char *value;
        int expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {" 7 ", 7},
        {"0", 0},
        {"", -100},
        {"abc", -100},
        {"12a", -100},
        {"0x10", -100},
        {"1 2", -100},
        {"+-1", -100},
        {"+", -100},
        {"2147483647", 2147483647},
        {"2147483648", -100},
        {"-2147483649", -100},
    };
    for (const Case &c : cases) {
        const IniText text = IniText::fromBytes("[S]\nK=" + QByteArray(c.value) + "\n");
        EXPECT_EQ(text.ReadInteger("S", "K", -100), c.expected) << "'" << c.value << "'";
    }
    EXPECT_EQ(ini("[S]\n").ReadInteger("S", "K", -200), -200);
}

TEST(IniText, ImageBlocksAreSectionsOfTheirOwn)
{
    const IniText text = ini("[SKIN]\r\nFloor=1\r\n"
                             "[IMAGE]\r\nQk0=\r\nAAAA==\r\n"
                             "[BACKGROUND]\r\nQk1=\r\n"
                             "[END]\r\nFloor=2\r\n"
                             "[DESCRIPTION]\r\nTitle=After the end\r\n");
    EXPECT_EQ(text.ReadString("SKIN", "Floor", ""), "1");
    EXPECT_TRUE(text.ValueExists("IMAGE", "AAAA"));
    EXPECT_EQ(text.ReadString("END", "Floor", ""), "2");
    EXPECT_EQ(text.ReadString("DESCRIPTION", "Title", ""), "After the end");
}

TEST(IniText, WritesChangeOnlyTheKeysLine)
{
    IniText text = ini("; skin\r\n[SKIN]\r\n  floor = 1 ; first\r\n\r\nGoal=2\r\n; end\r\n"
                       "[DESCRIPTION]\r\nTitle=x\r\n");
    text.WriteString("skin", "Floor", "7");
    EXPECT_EQ(text.lines(), (QList<QByteArray>{"; skin", "[SKIN]", "Floor=7", "", "Goal=2", "; end",
                                               "[DESCRIPTION]", "Title=x"}));
    text.WriteString("SKIN", "Pack", "3");
    EXPECT_EQ(text.lines()[5], "Pack=3") << "a new key follows the section's last key line";
    text.WriteString("Extra", "Key", "v");
    EXPECT_EQ(text.lines().last(2), (QList<QByteArray>{"[Extra]", "Key=v"}));
    EXPECT_EQ(text.ReadString("SKIN", "pack", ""), "3");
}

TEST(IniText, NewKeyOfAnEmptySectionFollowsItsHeader)
{
    IniText text = ini("[SKIN]\n\n[DESCRIPTION]\nTitle=x\n");
    text.WriteString("SKIN", "Image_File", "a.bmp");
    EXPECT_EQ(text.lines(),
              (QList<QByteArray>{"[SKIN]", "Image_File=a.bmp", "", "[DESCRIPTION]", "Title=x"}));
}

TEST(IniText, DeleteRemovesEveryLineOfTheKeyInItsSectionOnly)
{
    IniText text = ini("[SKIN]\nImage_File=a\n;Image_File=comment\nimage_file = b\nFloor=1\n"
                       "[OTHER]\nImage_File=c\n");
    text.DeleteKey("Skin", "IMAGE_FILE");
    EXPECT_EQ(text.lines(), (QList<QByteArray>{"[SKIN]", ";Image_File=comment", "Floor=1",
                                               "[OTHER]", "Image_File=c"}));
    const QList<QByteArray> before = text.lines();
    text.DeleteKey("SKIN", "Missing");
    text.DeleteKey("Missing", "Floor");
    EXPECT_EQ(text.lines(), before);
}

TEST(IniText, KeepsLinesOfAnyLengthAndByte)
{
    const QByteArray longLine(100000, 'x');
    const QByteArray odd("caf\xe9\x00\x81=\r\x7f", 10);
    IniText text = IniText::fromBytes("[SKIN]\n" + longLine + "\n" + odd + "\nFloor=1");
    text.WriteString("SKIN", "Floor", "2");
    EXPECT_EQ(text.lines(), (QList<QByteArray>{"[SKIN]", longLine, odd, "Floor=2"}));
    EXPECT_EQ(text.text(), "[SKIN]\n" + longLine + "\n" + odd + "\nFloor=2");
}

TEST(IniText, WritesKeepEveryOtherByteLineEndsIncluded)
{
    IniText text = ini("[SKIN]\r\nFloor=1\nGoal=2\r\n[DESCRIPTION]\r\nTitle=x");
    text.WriteString("SKIN", "Pack", "3");
    EXPECT_EQ(text.text(), "[SKIN]\r\nFloor=1\nGoal=2\r\nPack=3\r\n[DESCRIPTION]\r\nTitle=x");
    text.WriteString("DESCRIPTION", "Copyright", "me");
    EXPECT_EQ(text.text().sliced(text.text().indexOf("Title")), "Title=x\r\nCopyright=me\r\n");
    text.DeleteKey("SKIN", "Floor");
    EXPECT_EQ(text.text().first(28), "[SKIN]\r\nGoal=2\r\nPack=3\r\n[DES");

    IniText lfOnly = ini("[A]\nx=1");
    lfOnly.WriteString("B", "y", "2");
    EXPECT_EQ(lfOnly.text(), "[A]\nx=1\n[B]\ny=2\n");
    IniText empty;
    empty.WriteString("SKIN", "Floor", "0");
    EXPECT_EQ(empty.text(), "[SKIN]\r\nFloor=0\r\n");
}

TEST(IniText, NewLineBehindALastLineThatEndsInCr)
{
    IniText newSection = ini("[A]\nGoal=1\r");
    newSection.WriteString("SKIN", "Floor", "7");
    EXPECT_EQ(newSection.lines(), (QList<QByteArray>{"[A]", "Goal=1\r", "[SKIN]", "Floor=7"}));
    IniText newKey = ini("[SKIN]\nGoal=1\r");
    newKey.WriteString("SKIN", "Floor", "7");
    EXPECT_EQ(newKey.lines(), (QList<QByteArray>{"[SKIN]", "Goal=1\r", "Floor=7"}));

    // Found by the fuzzer.
    IniText found = IniText::fromBytes(readTestData(u"fuzz/ini-last-line-ends-in-cr.ini"_s));
    const QList<QByteArray> before = found.lines();
    found.WriteString("SKIN", "Floor", "7");
    EXPECT_EQ(found.lines().first(before.size()), before);
}

TEST(IniText, FindsTheFirstSectionAndKeyAmongMany)
{
    // Sections by the thousand, names that differ only in case or blanks, repeats late.
    QByteArray text = "k=before any section\n";
    for (int i = 0; i < 3000; ++i)
        text += "[S" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
    text += "[ s7 ]\nk=late\nnew=late\n[SKIN]\nFloor=1\n FLOOR =2\n[skin]\nFloor=3\n";
    IniText ini = IniText::fromBytes(text);
    EXPECT_EQ(ini.ReadString("S0", "K", ""), "0");
    EXPECT_EQ(ini.ReadString("s2999", "k", ""), "2999");
    EXPECT_EQ(ini.ReadString("S7", "new", "<none>"), "<none>")
        << "a repeated section is never read";
    EXPECT_EQ(ini.ReadString("Skin", "floor", ""), "1");
    EXPECT_EQ(ini.ReadString("S3000", "k", "<none>"), "<none>");

    ini.WriteString("S5", "Added", "x");
    ini.WriteString("skin", "floor", "9");
    ini.DeleteKey("S6", "K");
    QByteArray expected = text;
    expected.replace("[S5]\nk=5\n", "[S5]\nk=5\nAdded=x\n");
    expected.replace("[SKIN]\nFloor=1\n", "[SKIN]\nfloor=9\n");
    expected.replace("[S6]\nk=6\n", "[S6]\n");
    EXPECT_EQ(ini.text(), expected);
    EXPECT_EQ(ini.ReadString("S5", "added", ""), "x");
    EXPECT_EQ(ini.ReadString("S6", "k", "<none>"), "<none>");
}

TEST(IniText, DroppingSkippedLinesKeepsEveryRead)
{
    const QByteArray base64Lines = QByteArray(64, 'Q').append("\r\n").repeated(40);
    const QByteArray text = "Floor=9\r\n; Goal=7\r\n[skin]\r\n  Floor  =  3  \r\nfloor=4\r\n"
                            "Goal\r\nPack=\r\nMan=1\r\r\n[IMAGE]\r\n" +
                            base64Lines + "AAAA==\r\n [ Description ]\nTitle=a = b\n" +
                            base64Lines + "[SKIN]\nMan=5\n[END]\r\nWall=2";
    IniText dropped = IniText::fromBytes(text);
    dropped.dropSkippedLines();
    EXPECT_LT(dropped.text().size(), text.size() / 4);
    const IniText original = IniText::fromBytes(text);
    const char *sections[] = {"SKIN", "IMAGE", "Description", "END", "none"};
    const char *keys[] = {"Floor", "Goal", "Pack", "Man", "AAAA", "Title", "Wall", "QQQQ"};
    for (const char *section : sections) {
        for (const char *key : keys) {
            EXPECT_EQ(dropped.ReadString(section, key, "<none>"),
                      original.ReadString(section, key, "<none>"))
                << section << "/" << key;
            EXPECT_EQ(dropped.ValueExists(section, key), original.ValueExists(section, key));
        }
    }

    // Where the skipped lines are few, the text stays as it is.
    IniText kept = ini("[SKIN]\r\n; a comment\r\nFloor=1\r\n");
    kept.dropSkippedLines();
    EXPECT_EQ(kept.text(), "[SKIN]\r\n; a comment\r\nFloor=1\r\n");
}
