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

    // Runs the renderer on the arguments after the program's name; the sample levels are
    // looked up in `dataFolder` (ProgramData::Folder). Returns the exit code. Only a failure is
    // told, on `err`.
    static int run(const QStringList &arguments, const QString &dataFolder, QIODevice &out,
                   QIODevice &err);
};
