#pragma once

#include <QString>
#include <QStringList>

// The skins opened or saved last, newest first, at most Max of them, kept in the editor's
// own settings so that they outlast the run.
class RecentFiles
{
public:
    static constexpr int Max = 10;

    QStringList files() const;
    void add(const QString &path);
    void remove(const QString &path);

    // `list` with `path` first and nowhere else, cut to Max entries; paths are compared
    // as absolute, clean paths.
    static QStringList withFirst(const QStringList &list, const QString &path);

private:
    static void store(const QStringList &files);
};
