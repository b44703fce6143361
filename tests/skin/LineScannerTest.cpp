#include "skin/LineScanner.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

namespace {

using Wanted = LineScanner::Wanted;

// The lines that the scanner finds, without their line ends; each must end where the next
// line starts, and the next one it finds must start after it.
QList<QByteArray> found(QByteArrayView text, Wanted wanted, qsizetype from = 0)
{
    QList<QByteArray> lines;
    qsizetype after = 0;
    for (LineScanner scanner(text, wanted, from); !scanner.atEnd();) {
        const LineScanner::Line line = scanner.next();
        const qsizetype feed = text.indexOf('\n', line.start);
        EXPECT_GE(line.start, after);
        EXPECT_EQ(line.next, feed < 0 ? text.size() : feed + 1);
        lines.append(text.sliced(line.start, line.end - line.start).toByteArray());
        after = line.next;
    }
    return lines;
}

} // namespace

TEST(LineScanner, FindsTheLinesThatOpenWithABracketOrHoldAnEquals)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        QList<QByteArray> brackets;
        QList<QByteArray> bracketsAndEquals;
    };
    const Case cases[] = {
        {"kinds of line",
         "a\n[s]\n  [t]\nx[y\nk=v\n;c=d\n\tz\n",
         {"[s]", "  [t]"},
         {"[s]", "  [t]", "k=v", ";c=d"}},
        {"a line with both, once", "[a=b]=\n", {"[a=b]="}, {"[a=b]="}},
        {"CR LF and LF", "[a]\r\nb=1\r\n[c]\n", {"[a]", "[c]"}, {"[a]", "b=1", "[c]"}},
        {"a CR alone ends no line", "a\r[b\rc=d\r\n", {}, {"a\r[b\rc=d"}},
        {"a CR before CR LF stays", "[a]\r\r\n", {"[a]\r"}, {"[a]\r"}},
        {"last line without line end", "x\n[y", {"[y"}, {"[y"}},
        {"only equals", "=\n=", {}, {"=", "="}},
        {"NUL is no blank",
         QByteArray("\0[a]\n[b\0]\n", 10),
         {QByteArray("[b\0]", 4)},
         {QByteArray("[b\0]", 4)}},
        {"empty lines", "\n\n[\n\n", {"["}, {"["}},
        {"nothing", "", {}, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(found(c.text, Wanted::Brackets), c.brackets) << c.name;
        EXPECT_EQ(found(c.text, Wanted::BracketsAndEquals), c.bracketsAndEquals) << c.name;
    }
}

// A scan that starts inside a line judges that line whole, as a text that grew is scanned
// on from where the last scan stopped.
TEST(LineScanner, JudgesALineWholeWhenTheScanStartsInsideIt)
{
    EXPECT_EQ(found("  [a\nb[c\n", Wanted::Brackets, 1), QList<QByteArray>({"  [a"}));
    EXPECT_EQ(found("b[c\n[d\n", Wanted::Brackets, 2), QList<QByteArray>({"[d"}));
    EXPECT_EQ(found("key=v\n", Wanted::BracketsAndEquals, 2), QList<QByteArray>({"key=v"}));
    EXPECT_EQ(found("[a]\n[b]\n", Wanted::Brackets, 4), QList<QByteArray>({"[b]"}));
}
