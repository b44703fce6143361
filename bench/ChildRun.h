#pragma once

#include <QString>
#include <QStringList>

// A program run to its end through peak_rss, its output discarded: the peak memory is that
// program's own, whatever the benchmark process holds.
struct ChildRun
{
    int exitCode = -1;
    double peakRssMB = 0;

    static ChildRun of(const QString &program, const QStringList &arguments);
};
