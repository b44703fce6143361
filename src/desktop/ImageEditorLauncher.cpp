#include "desktop/ImageEditorLauncher.h"

ImageEditorLauncher::ImageEditorLauncher(ProgramStarter start, QString chosenProgram,
                                         QProcessEnvironment environment)
    : m_start(std::move(start)), m_chosen(std::move(chosenProgram)),
      m_applications(std::move(environment))
{}

bool ImageEditorLauncher::open(const QString &path, const QString &mimeType) const
{
    if (const QString chosen =
            m_chosen.isEmpty() ? QString() : m_applications.findProgram(m_chosen);
        !chosen.isEmpty())
        return m_start(chosen, {path});
    const QStringList command = m_applications.commandOf(m_applications.defaultFor(mimeType), path);
    return !command.isEmpty() && m_start(command.first(), command.mid(1));
}
