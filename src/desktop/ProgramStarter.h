#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Starts a program detached, with its arguments as they are: never through a shell.
// Returns whether it started. Tests give one that records instead.
using ProgramStarter = std::function<bool(const QString &program, const QStringList &arguments)>;

// The real one: QProcess::startDetached.
bool StartDetached(const QString &program, const QStringList &arguments);
