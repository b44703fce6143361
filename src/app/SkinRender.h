#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// tarnby-skin-render: draws a skin on a level as the editor's preview does, without a
// display, and writes the picture as a PNG file.
class SkinRender
{
public:
    enum ExitCode
    {
        Written = 0,
        Findings = 1, // written, but the skin has messages: roles without a tile are hatched
        Failed = 2
    };

    // Runs the renderer on the whole command line (the program's name first); the sample
    // levels are looked up in `programFolder`. Returns the exit code.
    static int run(const QStringList &arguments, const QString &programFolder, QIODevice &out,
                   QIODevice &err);
};
