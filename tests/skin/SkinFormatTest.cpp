#include "skin/SkinFormat.h"
#include "support/SkinBuilder.h"

#include <gtest/gtest.h>

#include <QBuffer>

using SkinFormat::ReadTextPart;

TEST(SkinFormat, TextPartEndsBeforeTheFirstBlock)
{
    const QByteArray strip = makeStripBmp(2, 4);
    struct Case
    {
        const char *name;
        QByteArray file;
        QList<QByteArray> lines;
    };
    const QByteArray line99(99, 'a');
    const Case cases[] = {
        {"no block", "[SKIN]\r\nFloor=0\r\n", {"[SKIN]", "Floor=0"}},
        {"last line without end", "[SKIN]\r\nFloor=0", {"[SKIN]", "Floor=0"}},
        {"LF only", "[SKIN]\nFloor=0\n\n", {"[SKIN]", "Floor=0", ""}},
        {"lone CR is part of the line", "a\rb\r\n", {"a\rb"}},
        {"strip block", makeSkin({"[SKIN]", "", "x"}, strip), {"[SKIN]", "", "x"}},
        {"background block", makeSkin({"[SKIN]"}, {}, strip), {"[SKIN]"}},
        {"marker with a tail", "a\r\n[BACKGROUND]xyz\r\nb\r\n", {"a"}},
        {"marker in another case", "a\r\n[image]\r\nb", {"a", "[image]", "b"}},
        {"[END] alone", "a\r\n[END]\r\nb", {"a", "[END]", "b"}},
        {"block at the top", makeSkin({}, strip), {}},
        {"empty file", "", {}},
        {"99 characters", line99 + "\r\n", {line99}},
        {"long line", QByteArray(300, 'b') + "\r\nc", {QByteArray(300, 'b'), "c"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadTextPart(c.file), c.lines) << c.name;
}

TEST(SkinFormat, TextPartOfAFileStopsReadingAtTheFirstBlock)
{
    const QByteArray longText = QByteArray(70000, 'x') + "\r\n" + QByteArray(70000, 'y');
    const QByteArray strip = makeStripBmp(200, 16);
    struct Case
    {
        const char *name;
        QByteArray file;
        QList<QByteArray> lines;
    };
    const Case cases[] = {
        {"small text, large block", makeSkin({"[SKIN]", "Floor=0"}, strip), {"[SKIN]", "Floor=0"}},
        {"text longer than a chunk",
         makeSkin({longText}, strip),
         {longText.first(70000), longText.sliced(70002)}},
        {"no block", longText, {longText.first(70000), longText.sliced(70002)}},
        {"one line of many chunks, then a block",
         makeSkin({QByteArray(300000, 'z')}, strip),
         {QByteArray(300000, 'z')}},
    };
    for (const Case &c : cases) {
        // A marker split between two chunks is still found.
        for (const qsizetype shift : {0, 3}) {
            QByteArray file = QByteArray(shift, ';') + c.file;
            QBuffer buffer(&file);
            buffer.open(QIODevice::ReadOnly);
            QList<QByteArray> expected = c.lines;
            expected.first().prepend(QByteArray(shift, ';'));
            EXPECT_EQ(SkinFormat::ReadTextPart(buffer), expected) << c.name;
            EXPECT_LE(buffer.pos(), std::min(c.lines.first().size() + 200000, file.size()))
                << c.name;
        }
    }
}

// Where a chunk of the file ends inside a line that begins with "[", the line is judged
// once it is whole: a marker cut anywhere still ends the text part and the reading, a line
// that only begins like one does not.
TEST(SkinFormat, TextPartOfAFileJudgesALineThatAChunkCuts)
{
    constexpr qsizetype Chunk = 64 * 1024;
    const QByteArray block = "\r\n" + QByteArray(3 * Chunk, 'A') + "\r\n[END]\r\n";
    const QByteArray lines[] = {"[IMAGE]", "[BACKGROUND] strip", "[IMAGE", "[BACKGROUN", "[END]"};
    for (const QByteArray &line : lines) {
        for (qsizetype cut = 0; cut <= line.size() + 2; ++cut) {
            for (const QByteArray &rest : {block, QByteArray()}) {
                const QByteArray filler(Chunk - cut - 2, 'x');
                QByteArray file = filler + "\r\n" + line + rest;
                QBuffer buffer(&file);
                buffer.open(QIODevice::ReadOnly);
                const bool marker = SkinFormat::isBlockMarker(line);
                const QList<QByteArray> expected =
                    marker ? QList<QByteArray>{filler} : SkinFormat::ReadTextPart(file);
                const std::string name = line.toStdString() + " cut " + std::to_string(cut);
                EXPECT_EQ(SkinFormat::ReadTextPart(buffer), expected) << name;
                EXPECT_EQ(expected.size(), marker ? 1 : rest.isEmpty() ? 2 : 4) << name;
                EXPECT_LE(buffer.pos(), marker ? 2 * Chunk : file.size()) << name;
            }
        }
    }
}
