#pragma once

#include "app/CheckFormat.h"
#include "app/CommandLine.h"

#include <QByteArrayList>
#include <QString>

// What the checker was asked to do, from its command line.
class CheckOptions
{
public:
    using Action = CommandLine::Outcome; // Run: check the files

    // The arguments after the program's name, as the system's bytes.
    static CheckOptions parse(const QByteArrayList &arguments);

    Action action = CommandLine::Run;
    QString text; // the help, the version or the usage error, as it is printed

    CheckFormat::Kind format = CheckFormat::Text;
    bool lint = false; // the lint's warnings too, which then count as findings
    int jobs = 1;
    bool recursive = false;
    QByteArrayList paths; // as given; "-" is standard input
};
