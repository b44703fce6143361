#pragma once

#include "editor/RecentFiles.h"

#include <QMenu>

#include <functional>

// File > Open Recent: one entry for each skin of the recent files, numbered for the
// keyboard, that opens it; disabled while there is none.
class RecentMenu : public QMenu
{
    Q_OBJECT
public:
    using Opener = std::function<void(const QString &path)>;

    RecentMenu(const QString &title, int helpContext, Opener open, QWidget *parent);

    void add(const QString &path);
    void remove(const QString &path);
    // Rebuilds the entries from the settings, which another editor may have changed.
    void refresh();

private:
    RecentFiles Files;
    int HelpContext;
    Opener Open;
};
