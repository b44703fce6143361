#pragma once

#include "app/CommandLine.h"

#include <QString>
#include <QStringList>

// What the editor was asked to do, from its command line: open one optional skin file;
// further arguments are ignored.
class EditorOptions
{
public:
    using Action = CommandLine::Outcome; // Run: edit

    // The arguments after the program's name, as given: Qt's own options (-style fusion,
    // -reverse ...) are accepted and left out of `arguments`.
    static EditorOptions parse(const QStringList &arguments);

    Action action = CommandLine::Run;
    QString text;          // the help, the version or the usage error, as it is printed
    QStringList arguments; // the file to open, or none
};
