#pragma once

#include <QIcon>

// The pictures of the slot buttons, drawn with a few strokes: the style's standard icons
// are PNG files to find and decode, a tenth of the window's start.
namespace SlotIcons {

QIcon assign();   // an open folder
QIcon imbed();    // an arrow down into a tray
QIcon exportTo(); // a disk
QIcon remove();   // a cross

} // namespace SlotIcons
