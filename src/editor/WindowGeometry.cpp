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

std::optional<WindowPlace> WindowGeometry::load(const QString &window)
{
    return WindowPlace::fromString(EditorSettings::open()->value(keyOf(window)).toString());
}

void WindowGeometry::save(const QWidget &window)
{
    EditorSettings::open()->setValue(keyOf(window.objectName()),
                                     WindowPlace::of(window).toString());
}

void WindowGeometry::restore(QWidget &window)
{
    if (const auto place = load(window.objectName()))
        place->applyTo(window);
}

void WindowGeometry::save(const QSplitter &splitter)
{
    EditorSettings::open()->setValue(keyOf(splitter.objectName()), splitter.saveState());
}

void WindowGeometry::restore(QSplitter &splitter)
{
    if (const QByteArray state =
            EditorSettings::open()->value(keyOf(splitter.objectName())).toByteArray();
        !state.isEmpty())
        splitter.restoreState(state);
}
