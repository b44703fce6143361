#include "app/EditorOptions.h"
#include "app/ProgramData.h"
#include "app/WindowSystemStart.h"
#include "desktop/BrowserLauncher.h"
#include "desktop/FileAssociation.h"
#include "editor/DeferredIconStyle.h"
#include "editor/ExposeWatcher.h"
#include "editor/FirstPaintExit.h"
#include "editor/QtDialogs.h"
#include "editor/TMain.h"
#include "editor/UiTranslations.h"
#include "help/Version.h"
#include "skin/NativePath.h"
#include "skin/QuietMessages.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <cstdio>
#include <exception>
#include <memory>

// The program's window, kept for the whole run. It makes its viewers when they are first
// needed; no About box is made at start: "About ..." makes one of its own when asked.
static std::unique_ptr<TMain> Main;

static const QString AppId = QStringLiteral(TARNBY_APP_ID);

// The icon beside the program, as in the build tree; an installation has it in the theme.
static QString iconFile(const QString &exeDir)
{
    return exeDir + AppId + QStringLiteral(".png");
}

// The .skn type, for the user, unless a desktop entry opens it already; the icon file
// when it is there, else the installed theme's.
static void registerFileType(const QString &exeDir)
{
    const QString icon = iconFile(exeDir);
    FileAssociation::RegisterFileType(QApplication::applicationFilePath(),
                                      QFileInfo(icon).isFile() ? icon : AppId, &StartDetached);
}

static QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(NativePath::decode(argv[i]));
    return arguments;
}

// Help, the version and a usage error go to the terminal, and no window opens.
static int answer(const EditorOptions &options)
{
    const bool refused = options.action == CommandLine::UsageError;
    std::FILE *stream = refused ? stderr : stdout;
    const bool written =
        std::fputs(options.text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
    return refused || !written ? 2 : 0;
}

int main(int argc, char **argv)
{
    InstallQuietMessageHandler();
    // The command line is judged before the window system starts: help, the version and
    // a usage error need no display.
    const EditorOptions options = EditorOptions::parse(argumentsOf(argc, argv));
    if (options.action != CommandLine::Run)
        return answer(options);
    InstallWindowSystemStartHandler("tarnby-skintool");
    QApplication app(argc, argv); // takes its own options out of argv
    InstallQuietMessageHandler();
    QApplication::setApplicationName(QStringLiteral("Tarnby Skin Tool"));
    QApplication::setApplicationVersion(QLatin1StringView(ProgramVersion));
    // The desktop matches the window to the installed entry, and its icon, by this name.
    QApplication::setDesktopFileName(AppId);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(new DeferredIconStyle(QApplication::style())); // keeps -style's choice
    const QString exeDir = QApplication::applicationDirPath() + u'/';
    UiTranslations::install(ProgramData::Folder(exeDir));
    try {
        QtDialogs dialogs;
        QApplication::setWindowIcon(QIcon::fromTheme(AppId, QIcon(iconFile(exeDir))));
        const QString startDir = NativePath::currentFolder();
        // The program's folder is the current one, as on the desktop it was made for.
        QDir::setCurrent(exeDir);
        Main = std::make_unique<TMain>(TMain::Environment{exeDir, ProgramData::Folder(exeDir),
                                                          startDir, options.arguments, &dialogs,
                                                          &StartDetached, &OpenWithDesktop});
        QObject::connect(Main.get(), &TMain::closed, &app, &QApplication::quit);
        FirstPaintExit::installIfAsked(*Main->findChild<QPlainTextEdit *>(QStringLiteral("Edit")));
        Main->show();
        // Once the window is up: reading what the desktop knows of file types can wait.
        ExposeWatcher::whenExposed(*Main, [exeDir] { registerFileType(exeDir); });
        const int code = app.exec();
        Main.reset();
        return code;
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
