#include "skin/AnsiText.h"

#include <gtest/gtest.h>

TEST(AnsiText, EveryByteSurvivesTheRoundTrip)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = AnsiText::toText(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(AnsiText::toBytes(text), all);
}

TEST(AnsiText, MapsTheWindowsCodePage)
{
    EXPECT_EQ(AnsiText::toText("\x80\xe9\x9f\x81"), QStringView(u"\u20ac\u00e9\u0178\u0081"));
    EXPECT_EQ(AnsiText::toBytes(u"\u2122"), QByteArray("\x99"));
}

TEST(AnsiText, RefusesCharactersWithoutAByte)
{
    qsizetype bad = -1;
    EXPECT_FALSE(AnsiText::toBytes(u"ab\u4e2dc", &bad).has_value());
    EXPECT_EQ(bad, 2);
    EXPECT_FALSE(AnsiText::toBytes(u"\u0080").has_value()) << "0x80 is the euro sign";
    EXPECT_EQ(AnsiText::toBytesLossy(u"a\u4e2d\u00e9"), QByteArray("a?\xe9"));
}
