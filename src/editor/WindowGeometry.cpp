#include "editor/WindowGeometry.h"

#include "editor/EditorSettings.h"

#include <QSettings>
#include <QSplitter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QString keyOf(const QString &window)
{
    return u"Geometry/"_s + window;
}

} // namespace

QByteArray WindowGeometry::load(const QString &window)
{
    return EditorSettings::open()->value(keyOf(window)).toByteArray();
}

void WindowGeometry::save(const QWidget &window)
{
    EditorSettings::open()->setValue(keyOf(window.objectName()), window.saveGeometry());
}

void WindowGeometry::restore(QWidget &window)
{
    if (const QByteArray geometry = load(window.objectName()); !geometry.isEmpty())
        window.restoreGeometry(geometry);
}

void WindowGeometry::save(const QSplitter &splitter)
{
    EditorSettings::open()->setValue(keyOf(splitter.objectName()), splitter.saveState());
}

void WindowGeometry::restore(QSplitter &splitter)
{
    if (const QByteArray state = load(splitter.objectName()); !state.isEmpty())
        splitter.restoreState(state);
}
