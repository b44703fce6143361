#pragma once

#include <QString>

class QAction;

// Help requests end in one page, help/index.htm beside the program, which is given the
// topic as "?item=" and a number.
namespace HelpRouting {

// The numbers of the help commands that reach the help event.
enum Command : quint16
{
    HELP_CONTEXT = 1,
    HELP_CONTENTS = 3,
    HELP_CONTEXTPOPUP = 8,
    HELP_SETPOPUP_POS = 13,
    HELP_KEY = 0x0101,
};

// The help page beside a program in `exeDir` (which ends in a separator).
QString HelpPage(const QString &exeDir);

// "file:///" + the page's path with "\" turned into "/" + "?item=" + the item; nothing
// else escaped, so spaces stay spaces.
QString HelpUrl(const QString &exeDir, int item);

// The topic of F1: the help context of the highlighted menu item, or of its menu when the
// item has none of its own, or the main window's when no menu is open.
int HelpContextFor(const QAction *highlighted);

} // namespace HelpRouting
