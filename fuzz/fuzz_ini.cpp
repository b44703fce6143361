// The INI text on any bytes: the lines that its index looks at are those of a plain walk
// that open with "[" or hold an "="; every key of a skin can be read; a write changes only
// the key's own line, and a delete removes only lines of that key.
#include "skin/IniSyntax.h"
#include "skin/IniText.h"
#include "skin/LineScanner.h"
#include "skin/LineSplitter.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char *const Keys[] = {"Image_File",    "Background_File", "Transparent", "Floor",
                            "Goal",          "Outside",         "Pack",        "Pack_Goal",
                            "Man",           "Man_Up",          "Push_Left",   "Man_Goal",
                            "Man_Left_Goal", "Push_Up_Goal",    "Wall",        "Wall_0",
                            "Wall_F",        "Wall_Top",        "Wall_Top_X",  "Wall_Top_Y"};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Whether `shorter` is `longer` without some of its lines, every other one in its place.
bool isSubsequence(const QList<QByteArray> &shorter, const QList<QByteArray> &longer)
{
    qsizetype j = 0;
    for (const QByteArray &line : longer) {
        if (j < shorter.size() && shorter[j] == line)
            ++j;
    }
    return j == shorter.size();
}

void checkScanner(QByteArrayView text, LineScanner::Wanted wanted)
{
    LineScanner scanner(text, wanted);
    for (LineSplitter splitter(text); !splitter.atEnd();) {
        const qsizetype start = splitter.position();
        const QByteArrayView line = splitter.next();
        const bool bracket = line.sliced(IniSyntax::leadingBlanks(line)).startsWith('[');
        if (!bracket && !(wanted == LineScanner::Wanted::BracketsAndEquals && line.contains('=')))
            continue;
        check(!scanner.atEnd());
        const LineScanner::Line found = scanner.next();
        check(found.start == start && found.end == start + line.size() &&
              found.next == std::min(splitter.position(), text.size()));
    }
    check(scanner.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkScanner(text, LineScanner::Wanted::Brackets);
    checkScanner(text, LineScanner::Wanted::BracketsAndEquals);
    IniText ini = IniText::fromBytes(text);
    for (const char *key : Keys) {
        ini.ReadString("SKIN", key, {});
        ini.ReadInteger("SKIN", key, -100);
        ini.ValueExists("SKIN", key);
    }
    ini.ReadString("DESCRIPTION", "Title", {});

    const QList<QByteArray> before = ini.lines();
    IniText written = ini;
    written.WriteString("SKIN", "Floor", "7");
    check(written.ReadString("SKIN", "Floor", {}) == "7");
    const QList<QByteArray> after = written.lines();
    if (ini.ValueExists("SKIN", "Floor")) {
        check(after.size() == before.size());
        qsizetype changed = 0;
        for (qsizetype i = 0; i < before.size(); ++i)
            changed += before[i] != after[i];
        check(changed <= 1);
    } else {
        check(after.size() >= before.size() + 1 && after.size() <= before.size() + 2);
        check(isSubsequence(before, after));
    }

    IniText deleted = ini;
    deleted.DeleteKey("SKIN", "Floor");
    check(!deleted.ValueExists("SKIN", "Floor"));
    check(isSubsequence(deleted.lines(), before));
    return 0;
}
