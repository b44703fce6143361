#include "app/CheckOptions.h"
#include "app/EditorOptions.h"
#include "skin/NativePath.h"

#include <gtest/gtest.h>

#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The two lines under every usage error of the checker.
const QString CheckUsage = u"Usage: tarnby-skin-check [options] FILE...\n"
                           "Try 'tarnby-skin-check --help' for more information.\n"_s;

struct CheckCase
{
    QByteArrayList arguments;
    CheckOptions::Action action;
    QByteArrayList paths;
    bool json = false;
    int jobs = 0; // 0: the number of processors
    bool recursive = false;
    QString error = {}; // the first line of a usage error
};

} // namespace

TEST(CheckOptions, ParsesEachOptionAndRefusesBadValues)
{
    using A = CheckOptions::Action;
    QList<CheckCase> cases = {
        {{"a.skn", "b.skn"}, A::Run, {"a.skn", "b.skn"}},
        {{"--json", "a.skn"}, A::Run, {"a.skn"}, true},
        {{"-j", "3", "a.skn"}, A::Run, {"a.skn"}, false, 3},
        {{"-j3", "a.skn"}, A::Run, {"a.skn"}, false, 3},
        {{"--jobs", "1", "a.skn"}, A::Run, {"a.skn"}, false, 1},
        {{"--jobs=12", "a.skn"}, A::Run, {"a.skn"}, false, 12},
        {{"--jobs=1024", "a.skn"}, A::Run, {"a.skn"}, false, 1024},
        {{"-j", "2", "a.skn", "--jobs=5"}, A::Run, {"a.skn"}, false, 5},
        {{"--jobs", "5", "-rj2", "a.skn"}, A::Run, {"a.skn"}, false, 2, true},
        {{"-r", "pack"}, A::Run, {"pack"}, false, 0, true},
        {{"--recursive", "pack", "-j", "2"}, A::Run, {"pack"}, false, 2, true},
        {{"-rj", "2", "pack"}, A::Run, {"pack"}, false, 2, true},
        {{"-"}, A::Run, {"-"}},
        {{"--", "-x", "--json", "-"}, A::Run, {"-x", "--json", "-"}},
        {{"bad\xff\xfe.skn"}, A::Run, {"bad\xff\xfe.skn"}},
        {{"--help"}, A::Help, {}},
        {{"a.skn", "-h", "--bogus"}, A::Help, {}},
        {{"--version"}, A::Version, {}},
        {{"-v", "a.skn"}, A::Version, {}},
        {{}, A::UsageError, {}, false, 0, false, u"no FILE given"_s},
        {{"--json"}, A::UsageError, {}, false, 0, false, u"no FILE given"_s},
        {{"-x"}, A::UsageError, {}, false, 0, false, u"Unknown option 'x'."_s},
        {{"--bogus", "a.skn"}, A::UsageError, {}, false, 0, false, u"Unknown option 'bogus'."_s},
        {{"--json=yes", "a.skn"},
         A::UsageError,
         {},
         false,
         0,
         false,
         u"Unexpected value after '--json'."_s},
        {{"a.skn", "-j"}, A::UsageError, {}, false, 0, false, u"Missing value after '-j'."_s},
        {{"--jobs"}, A::UsageError, {}, false, 0, false, u"Missing value after '--jobs'."_s},
        {{"-", "-"},
         A::UsageError,
         {},
         false,
         0,
         false,
         u"standard input (-) can be given only once"_s},
    };
    for (const QString &bad :
         {u"0"_s, u"-2"_s, u"x"_s, u"2.5"_s, u""_s, u"99999999999"_s, u"1025"_s}) {
        CheckCase refused{{"-j", bad.toLatin1(), "a.skn"}, A::UsageError, {}};
        refused.error =
            u"the number of jobs must be a whole number from 1 to 1024, not '%1'"_s.arg(bad);
        cases.append(refused);
    }
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CheckOptions options = CheckOptions::parse(c.arguments);
        EXPECT_EQ(options.action, c.action);
        if (c.action == A::UsageError) {
            EXPECT_EQ(options.text, u"tarnby-skin-check: "_s + c.error + u'\n' + CheckUsage);
            continue;
        }
        if (c.action == A::Version) {
            EXPECT_EQ(options.text, u"tarnby-skin-check " TARNBY_VERSION "\n"_s);
        }
        if (c.action == A::Help) {
            EXPECT_TRUE(options.text.startsWith(u"Usage: tarnby-skin-check [options] FILE...\n"_s));
        }
        if (c.action != A::Run)
            continue;
        EXPECT_EQ(options.text, QString());
        EXPECT_EQ(options.paths, c.paths);
        EXPECT_EQ(options.format == CheckFormat::Json, c.json);
        EXPECT_EQ(options.jobs, c.jobs ? c.jobs : QThread::idealThreadCount());
        EXPECT_EQ(options.recursive, c.recursive);
    }
}

TEST(CheckOptions, FormatAndLint)
{
    const struct
    {
        QByteArrayList arguments;
        CheckFormat::Kind format;
        bool lint;
    } cases[] = {
        {{"a.skn"}, CheckFormat::Text, false},
        {{"--format=gcc", "a.skn"}, CheckFormat::Gcc, false},
        {{"--format", "github", "--lint", "a.skn"}, CheckFormat::Github, true},
        {{"--lint", "--json", "a.skn"}, CheckFormat::Json, true},
        {{"--format=text", "a.skn"}, CheckFormat::Text, false},
        {{"--json", "--format=text", "a.skn"}, CheckFormat::Text, false},
        {{"--format=gcc", "--lint", "--json", "a.skn"}, CheckFormat::Json, true},
        {{"--format=json", "--format", "gcc", "a.skn"}, CheckFormat::Gcc, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CheckOptions options = CheckOptions::parse(c.arguments);
        EXPECT_EQ(options.action, CommandLine::Run);
        EXPECT_EQ(options.format, c.format);
        EXPECT_EQ(options.lint, c.lint);
    }
}

TEST(EditorOptions, OpensOneOptionalFileAndAnswersHelpAndVersion)
{
    using A = EditorOptions::Action;
    const struct
    {
        QStringList arguments;
        A action;
        QStringList open;
        QString text;
    } cases[] = {
        {{}, A::Run, {}, {}},
        {{u"a.skn"_s}, A::Run, {u"a.skn"_s}, {}},
        {{u"a.skn"_s, u"b.skn"_s, u"c"_s}, A::Run, {u"a.skn"_s}, {}},
        {{u"--"_s, u"-x.skn"_s}, A::Run, {u"-x.skn"_s}, {}},
        {{u"--"_s, u"--help"_s}, A::Run, {u"--help"_s}, {}},
        {{NativePath::decode("bad\xff.skn")}, A::Run, {NativePath::decode("bad\xff.skn")}, {}},
        {{u"-v"_s}, A::Version, {}, u"tarnby-skintool " TARNBY_VERSION "\n"_s},
        {{u"a.skn"_s, u"--version"_s}, A::Version, {}, u"tarnby-skintool " TARNBY_VERSION "\n"_s},
        // Qt's own options, taken before Qt has taken them out: never -r -e -v ..., and
        // their values are no file.
        {{u"-reverse"_s, u"-stylesheet"_s, u"x.qss"_s}, A::Run, {}, {}},
        {{u"-style=fusion"_s, u"-platform"_s, u"offscreen"_s, u"a.skn"_s},
         A::Run,
         {u"a.skn"_s},
         {}},
        {{u"--style"_s, u"fusion"_s, u"-widgetcount"_s, u"a.skn"_s}, A::Run, {u"a.skn"_s}, {}},
        {{u"a.skn"_s, u"-style"_s},
         A::UsageError,
         {},
         u"tarnby-skintool: Missing value after '-style'.\n"
         "Usage: tarnby-skintool [options] [FILE]\n"
         "Try 'tarnby-skintool --help' for more information.\n"_s},
        {{u"--bogus"_s, u"a.skn"_s},
         A::UsageError,
         {},
         u"tarnby-skintool: Unknown option 'bogus'.\n"
         "Usage: tarnby-skintool [options] [FILE]\n"
         "Try 'tarnby-skintool --help' for more information.\n"_s},
        {{u"--help"_s},
         A::Help,
         {},
         u"Usage: tarnby-skintool [options] [FILE]\n"
         "Edits skin files of Tarnby.\n"
         "\n"
         "Options:\n"
         "  -h, --help     Show this help and exit.\n"
         "  -v, --version  Show the program's version and exit.\n"
         "\n"
         "Arguments:\n"
         "  FILE           The skin file to open; further arguments are ignored.\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const EditorOptions options = EditorOptions::parse(c.arguments);
        EXPECT_EQ(options.action, c.action);
        EXPECT_EQ(options.arguments, c.open);
        EXPECT_EQ(options.text, c.text);
    }
}
