#include "editor/RecentMenu.h"

#include "skin/NativePath.h"

using namespace Qt::StringLiterals;

RecentMenu::RecentMenu(const QString &title, int helpContext, Opener open, QWidget *parent)
    : QMenu(title, parent), HelpContext(helpContext), Open(std::move(open))
{
    setObjectName(u"OpenRecent1"_s);
    menuAction()->setProperty("HelpContext", helpContext);
    refresh();
}

void RecentMenu::add(const QString &path)
{
    Files.add(path);
    refresh();
}

void RecentMenu::remove(const QString &path)
{
    Files.remove(path);
    refresh();
}

void RecentMenu::refresh()
{
    clear();
    const QStringList files = Files.files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        // 1 to 9, then 0 for the tenth, as the keys lie.
        const QString number = i < 9 ? u"&%1"_s.arg(i + 1) : u"1&0"_s;
        // A name that is no UTF-8 is shown with U+FFFD for its odd bytes, and still opens.
        const QString shown = NativePath::shown(path);
        QAction *entry = addAction(number + u' ' + QString(shown).replace(u'&', u"&&"_s));
        entry->setStatusTip(shown);
        entry->setProperty("HelpContext", HelpContext);
        connect(entry, &QAction::triggered, this, [this, path] { Open(path); });
    }
    menuAction()->setEnabled(!files.isEmpty());
}
