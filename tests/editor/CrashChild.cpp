#include "editor/EditorSettings.h"
#include "editor/TMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// It has nothing to ask: the skin comes from the command line.
class NoDialogs : public UserDialogs
{
public:
    void message(QWidget *, const QString &text, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    Answer question(QWidget *, const QString &text, const QString &, bool, Answer) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(text));
        return Answer::No;
    }
    QString openFile(QWidget *, const FileDialog &) override { return {}; }
    QString saveFile(QWidget *, const FileDialog &) override { return {}; }
    QString folder(QWidget *, const FileDialog &) override { return {}; }
    std::optional<int> number(QWidget *, const QString &, const QString &, int, int, int) override
    {
        return std::nullopt;
    }
};

} // namespace

// The editor as a process of its own, for the test that kills it: it opens the skin that
// its argument names, types a line TYPED at the end of the text, embeds the strip, and once its
// recovery copy is written says "ready" on its standard output and runs until it is killed.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    NoDialogs dialogs;
    const QString skin = QString::fromLocal8Bit(argv[1]);
    const QString folder = QFileInfo(skin).path();
    TMain main(TMain::Environment{folder + u'/',
                                  folder + u'/',
                                  folder,
                                  {skin},
                                  &dialogs,
                                  [](const QString &, const QStringList &) { return true; },
                                  [](const QString &) {
                                      return true;
                                  }});
    main.show();
    // Generous: it runs under the sanitizers on a shared machine too.
    constexpr int Timeout = 20000; // ms
    // The skin opens before the window is on the screen.
    if (!QTest::qWaitFor([&main] { return !main.skinFileName().isEmpty(); }, Timeout))
        return 3;
    auto *edit = main.findChild<QPlainTextEdit *>(u"Edit"_s);
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QString::fromLatin1(qgetenv("TYPED")));
    main.findChild<QAction *>(u"ImbedSkin_m"_s)->trigger();

    const QDir recovery(EditorSettings::recoveryFolder());
    if (!QTest::qWaitFor(
            [&recovery] { return !recovery.entryList({u"*.recovery"_s}, QDir::Files).isEmpty(); },
            Timeout))
        return 4;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
