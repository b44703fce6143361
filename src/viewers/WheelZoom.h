#pragma once

#include <optional>

class QWheelEvent;

// Turns the viewers' Ctrl+wheel into whole zoom steps. A mouse wheel turns a notch
// (QWheelEvent::DefaultDeltasPerStep) at a time, a touchpad in small parts of one: the parts
// add up, and a step is taken once they make a whole notch.
class WheelZoom
{
public:
    // The steps (negative: out) that `event` completes; 0 while it only adds to a part
    // of a notch. No value when Ctrl is not held: the event is no zoom, scrolls, and drops
    // the parts gathered.
    std::optional<int> steps(const QWheelEvent &event);

    // The steps that a turn of `delta` (QWheelEvent::angleDelta units, positive: away from
    // the user) completes with the turns so far. A turn the other way starts afresh, so
    // that turning back answers as quickly as turning on.
    int add(int delta);

private:
    int m_gathered = 0; // of the turns too small for a step so far
};
