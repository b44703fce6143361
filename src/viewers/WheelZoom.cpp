#include "viewers/WheelZoom.h"

#include <QWheelEvent>

std::optional<int> WheelZoom::steps(const QWheelEvent &event)
{
    if (!(event.modifiers() & Qt::ControlModifier)) {
        m_gathered = 0; // a part of a notch counts only towards the zoom it began
        return std::nullopt;
    }
    return add(event.angleDelta().y());
}

int WheelZoom::add(int delta)
{
    if ((delta > 0 && m_gathered < 0) || (delta < 0 && m_gathered > 0))
        m_gathered = 0;
    m_gathered += delta;
    const int steps = m_gathered / QWheelEvent::DefaultDeltasPerStep;
    m_gathered -= steps * QWheelEvent::DefaultDeltasPerStep;
    return steps;
}
