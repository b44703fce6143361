#include "editor/EditorRules.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using EditorRules::SlotCommands;

TEST(EditorRules, Caption)
{
    EXPECT_EQ(EditorRules::Caption({}, false), u"Tarnby Skin Tool [Untitled.skn]"_s);
    EXPECT_EQ(EditorRules::Caption({}, true), u"Tarnby Skin Tool [Untitled.skn*]"_s);
    EXPECT_EQ(EditorRules::Caption(u"/home/a/Skins/Wood.skn"_s, true),
              u"Tarnby Skin Tool [Wood.skn*]"_s);
    EXPECT_EQ(EditorRules::Caption(u"/x/Wood.skn"_s, false), u"Tarnby Skin Tool [Wood.skn]"_s);
}

TEST(EditorRules, EnablingRule)
{
    EXPECT_EQ(EditorRules::EnabledCommands(false, false), (SlotCommands{false, false, false}));
    EXPECT_EQ(EditorRules::EnabledCommands(true, false), (SlotCommands{true, false, true}));
    EXPECT_EQ(EditorRules::EnabledCommands(true, true), (SlotCommands{false, true, true}));
}
