#pragma once

#include "viewers/WindowPlace.h"

#include <QString>

#include <optional>

class QWidget;

class QSplitter;

// The size and place of the editor's windows between runs, and where their splitters stood,
// each under its object name in the editor's own settings.
class WindowGeometry
{
public:
    static std::optional<WindowPlace> load(const QString &window);
    static void save(const QWidget &window);
    static void save(const QSplitter &splitter);
    // Gives `window` its size and place of the last run, if there was one.
    static void restore(QWidget &window);
    static void restore(QSplitter &splitter);
};
