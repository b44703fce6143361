#include "document/SkinText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SkinText, WriteKeyTouchesOnlyItsLine)
{
    const QStringList lines = {u"; Sch\u00f6n \u4e2d"_s, u"[skin]"_s,        u"floor = 1"_s,
                               u"Goal=2 \u4e2d"_s,       u"[DESCRIPTION]"_s, u"Title=x"_s};
    QStringList expected = lines;
    expected[2] = u"Floor=7"_s;
    EXPECT_EQ(SkinText::writeKey(lines, "SKIN", "Floor", u"7"_s), expected)
        << "lines with characters that have no byte stay as they were";
    expected = lines;
    expected.insert(4, u"Image_File=Img\\Wood.bmp"_s);
    EXPECT_EQ(SkinText::writeKey(lines, "SKIN", "Image_File", u"Img\\Wood.bmp"_s), expected);
    expected = lines;
    expected.removeAt(3);
    EXPECT_EQ(SkinText::writeKey(lines, "SKIN", "GOAL", QString()), expected);
    EXPECT_EQ(SkinText::writeKey(lines, "SKIN", "Missing", QString()), lines);
}

TEST(SkinText, DeletingDuplicatesKeepsTheLinesBetween)
{
    const QStringList lines = {u"[SKIN]"_s, u"Image_File=a"_s, u"; \u4e2d"_s, u"Image_File=b"_s};
    EXPECT_EQ(SkinText::writeKey(lines, "SKIN", "Image_File", QString()),
              (QStringList{u"[SKIN]"_s, u"; \u4e2d"_s}));
}

TEST(SkinText, ReadKeyByTheIniRules)
{
    const QStringList lines = {u"[Skin]"_s, u" Transparent =  0101 "_s};
    EXPECT_EQ(SkinText::readKey(lines, "SKIN", "transparent"), u"0101"_s);
    EXPECT_EQ(SkinText::readKey(lines, "SKIN", "Floor"), QString());
}

TEST(SkinText, SetTransparent)
{
    struct Case
    {
        const char *name;
        QStringList lines;
        int tiles;
        int tile;
        bool transparent;
        QStringList expected;
    };
    const Case cases[] = {
        {"no key yet",
         {u"[SKIN]"_s, u"Floor=0"_s},
         4,
         2,
         true,
         {u"[SKIN]"_s, u"Floor=0"_s, u"Transparent = 0010"_s}},
        {"value too long",
         {u"[SKIN]"_s, u"Transparent=1111"_s},
         3,
         0,
         false,
         {u"[SKIN]"_s, u"Transparent = 011"_s}},
        {"value too short",
         {u"[SKIN]"_s, u"Transparent=10"_s},
         5,
         3,
         true,
         {u"[SKIN]"_s, u"Transparent = 10010"_s}},
        {"every line that begins with Transparent",
         {u"[SKIN]"_s, u"Transparent=1"_s, u"[OTHER]"_s, u"TransparentColor=5"_s,
          u" Transparent=1"_s, u"transparent=1"_s},
         1,
         0,
         false,
         {u"[SKIN]"_s, u"Transparent = 0"_s, u"[OTHER]"_s, u"Transparent = 0"_s,
          u" Transparent=1"_s, u"transparent=1"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SkinText::setTransparent(c.lines, c.tiles, c.tile, c.transparent), c.expected)
            << c.name;
}

TEST(SkinText, FileLinesKeepEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b == '\n' ? ' ' : b);
    const QList<QByteArray> lines = {all, "a\rb", "end\r"};
    const QStringList text = SkinText::fromFileLines(lines);
    EXPECT_FALSE(text[1].contains(u'\r')) << "the text area would break the line there";
    EXPECT_EQ(SkinText::toFileLines(text, nullptr), lines);
    EXPECT_EQ(SkinText::writeKey(text, "SKIN", "Floor", u"1"_s).first(3), text);

    qsizetype bad = -1;
    EXPECT_FALSE(SkinText::toFileLines({u"ok"_s, u"\u4e2d"_s}, &bad));
    EXPECT_EQ(bad, 1);
}
