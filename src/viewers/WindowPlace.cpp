#include "viewers/WindowPlace.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString MaximizedWord = u"maximized"_s;

} // namespace

WindowPlace WindowPlace::of(const QWidget &window)
{
    const QRect client = window.geometry();
    const QPoint frameOffset = client.topLeft() - window.frameGeometry().topLeft();
    const bool maximized = window.isMaximized();
    const QRect normal = maximized || window.isFullScreen() ? window.normalGeometry() : client;
    return {normal.topLeft() - frameOffset, normal.size(), maximized};
}

QString WindowPlace::toString() const
{
    QString text = u"%1,%2,%3,%4"_s.arg(frameTopLeft.x())
                       .arg(frameTopLeft.y())
                       .arg(clientSize.width())
                       .arg(clientSize.height());
    if (maximized)
        text += u',' + MaximizedWord;
    return text;
}

std::optional<WindowPlace> WindowPlace::fromString(const QString &text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4 && !(parts.size() == 5 && parts[4] == MaximizedWord))
        return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QSize size(numbers[2], numbers[3]);
    if (size.isEmpty())
        return std::nullopt;
    return WindowPlace{{numbers[0], numbers[1]}, size, parts.size() == 5};
}

void WindowPlace::applyTo(QWidget &window) const
{
    // Of a window, move() places the frame, also before the frame is known.
    window.move(frameTopLeft);
    window.resize(clientSize);
    if (maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
