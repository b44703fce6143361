#pragma once

#include <QString>

#include <functional>

// Hands a URL to the desktop's own opener, which knows what the desktop of each system
// (and a sandbox's portal) opens it with. Returns whether the desktop took it. Tests give
// one that records instead.
using DesktopOpener = std::function<bool(const QString &url)>;

// The real one: QDesktopServices::openUrl.
bool OpenWithDesktop(const QString &url);
