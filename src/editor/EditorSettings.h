#pragma once

#include <QString>

#include <memory>

class QSettings;

// Where the editor keeps what it remembers between runs: its own settings, under its own
// organisation and application name, never the game's, and the folder of its recovery
// files, the user's state folder.
class EditorSettings
{
public:
    static constexpr const char *Organisation = "tarnby-skintool";
    static constexpr const char *Application = "tarnby-skintool";

    static std::unique_ptr<QSettings> open();
    static QString recoveryFolder();

    // The image editor that the user chose for Edit strip in image editor; empty for the
    // desktop's default.
    static QString imageEditor();
    static void setImageEditor(const QString &program);
};
