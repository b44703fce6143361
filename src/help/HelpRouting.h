#pragma once

#include <QString>

class QAction;

// A help request opens its topic's own page in the folder help/ beside the program, so
// that a browser without scripts shows it too.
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

// The page of a help topic, as it is named in the help folder; the contents page for a
// topic that has none.
QString TopicPage(int item);

// The page of a help topic beside a program in `exeDir` (which ends in a separator).
QString HelpPage(const QString &exeDir, int item);

// "file:///" + the path of that page with "\" turned into "/"; nothing else escaped, so
// spaces stay spaces.
QString HelpUrl(const QString &exeDir, int item);

// The topic of F1: the help context of the highlighted menu item, or of its menu when the
// item has none of its own, or the main window's when no menu is open.
int HelpContextFor(const QAction *highlighted);

} // namespace HelpRouting
