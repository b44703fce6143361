#include "desktop/BrowserLauncher.h"
#include "editor/QtDialogs.h"
#include "help/TAboutBox.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"
#include "editor/TMain.h"
#include "skin/QuietMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <exception>
#include <memory>

// The program's windows, created in this order and kept for the whole run.
static std::unique_ptr<TMain> Main;
static std::unique_ptr<TAboutBox> AboutBox; // never shown: "About ..." makes one of its own
static std::unique_ptr<TImgViewer> ImgViewer;
static std::unique_ptr<TBGView> BGView;

int main(int argc, char **argv)
{
    InstallQuietMessageHandler();
    QApplication app(argc, argv); // takes its own options out of argv
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    QApplication::setApplicationName(QStringLiteral("Tarnby Skin Tool"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        QtDialogs dialogs;
        const QString startDir = QDir::currentPath();
        Main = std::make_unique<TMain>(TMain::Environment{QApplication::applicationDirPath() + u'/',
                                                          startDir, arguments, &dialogs,
                                                          &StartDetached});
        AboutBox = std::make_unique<TAboutBox>(nullptr, [](const QString &) {});
        ImgViewer = std::make_unique<TImgViewer>(*Main, Main.get());
        BGView = std::make_unique<TBGView>(Main.get());
        Main->setViewers(ImgViewer.get(), BGView.get());
        QObject::connect(Main.get(), &TMain::closed, &app, &QApplication::quit);
        Main->show();
        const int code = app.exec();
        BGView.reset();
        ImgViewer.reset();
        AboutBox.reset();
        Main.reset();
        return code;
    } catch (const std::exception &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Error"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
