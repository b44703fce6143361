#pragma once

#include "desktop/DesktopApplications.h"
#include "desktop/ProgramStarter.h"

#include <QString>

// Opens an image file in the user's image editor, started with the file's path as one
// argument and never through a shell: the program that the user chose, when it is there,
// else the desktop's default application for the file's type.
class ImageEditorLauncher
{
public:
    ImageEditorLauncher(ProgramStarter start, QString chosenProgram,
                        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    // Whether a program was started on the file, whose type is `mimeType`.
    bool open(const QString &path, const QString &mimeType) const;

private:
    ProgramStarter m_start;
    QString m_chosen;
    DesktopApplications m_applications;
};
