#include "desktop/DesktopEntry.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Url = u"file:///opt/Skin Tool/help/file-open.htm"_s;

} // namespace

TEST(DesktopEntry, ExecExpansion)
{
    struct Case
    {
        QString exec;
        QStringList expected;
    };
    const Case cases[] = {
        {u"firefox %u"_s, {u"firefox"_s, Url}},
        {u"\"/opt/My Browser/bin/browser\" --new-window %U"_s,
         {u"/opt/My Browser/bin/browser"_s, u"--new-window"_s, Url}},
        {u"env A=1 browser %u"_s, {u"env"_s, u"A=1"_s, u"browser"_s, Url}},
        {u"browser --percent=100%% %u"_s, {u"browser"_s, u"--percent=100%"_s, Url}},
        {u"browser %i %c %k %u"_s, {u"browser"_s, Url}},
        {u"browser %f"_s, {u"browser"_s, Url}},
        {u"browser --url=%u"_s, {u"browser"_s, u"--url="_s + Url}},
        {u"browser"_s, {u"browser"_s, Url}},
        {u"\"/a/\\\\\"q\\\\\" b\" %u"_s, {u"/a/\"q\" b"_s, Url}},
        {u"\"/open quote %u"_s, {}},
        {u""_s, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopEntry::ExpandExec(c.exec, Url), c.expected) << c.exec.toStdString();
}

TEST(DesktopEntry, QuotedPathsComeBackWhole)
{
    for (const QString &path :
         {u"/opt/a b/tool"_s, u"/x$y/`z`"_s, u"/p%q"_s, u"/back\\slash"_s, u"/quo\"te"_s}) {
        const QString exec = DesktopEntry::QuoteExecArgument(path) + u" %f"_s;
        EXPECT_EQ(DesktopEntry::ExpandExec(exec, u"x.skn"_s), (QStringList{path, u"x.skn"_s}))
            << exec.toStdString();
    }
    EXPECT_EQ(DesktopEntry::ExecOf(u"[Other]\nExec=no\n[Desktop Entry]\nName=B\nExec = b %u\n"_s),
              u"b %u"_s);
}
