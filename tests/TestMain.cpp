#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef TARNBY_WIDGET_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says so for every window that is raised or resized; only noise.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("This plugin does not support")))
        defaultHandler(type, context, message);
}

} // namespace

// Every test program runs headless, with a home, settings and XDG folders of its own that
// vanish afterwards, so no test ever reads or changes the user's.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_STATE_HOME", root + "/state");
    qputenv("XDG_RUNTIME_DIR", root);
    QStandardPaths::setTestModeEnabled(true);
    defaultHandler = qInstallMessageHandler(quietHandler);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
