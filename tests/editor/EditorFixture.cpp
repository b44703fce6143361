#include "EditorFixture.h"

#include "editor/EditorSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void forgetEarlierRuns()
{
    EditorSettings::open()->clear();
    QDir(EditorSettings::recoveryFolder()).removeRecursively();
}

} // namespace

EditorFixture::EditorFixture()
{
    forgetEarlierRuns();
}

EditorFixture::~EditorFixture()
{
    stop();
    forgetEarlierRuns();
}

void EditorFixture::start(const QStringList &arguments)
{
    stop();
    main = std::make_unique<TMain>(TMain::Environment{
        exeDir.path() + u'/', exeDir.path() + u'/', docs.path(), arguments, &dialogs,
        [this](const QString &program, const QStringList &arguments) {
            started.append(QStringList{program} + arguments);
            return true;
        },
        [this](const QString &url) {
            openedWithDesktop.append(url);
            return false;
        }});
    main->show();
    // What the start-up document has to say comes once the window is on the screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QCoreApplication::processEvents();
}

void EditorFixture::stop()
{
    main.reset();
}

QString EditorFixture::writeSkin(const QString &name, const QByteArray &bytes)
{
    writeFile(docPath(name), bytes);
    return docPath(name);
}

QString EditorFixture::docPath(const QString &name) const
{
    return docs.filePath(name);
}

QString EditorFixture::textOf(const QList<QByteArray> &lines)
{
    return QString::fromLatin1(lines.join('\n'));
}

QString EditorFixture::box(const char *name) const
{
    return main->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
}

bool EditorFixture::enabled(const char *action) const
{
    return main->findChild<QAction *>(QString::fromLatin1(action))->isEnabled();
}

QPlainTextEdit *EditorFixture::edit() const
{
    return main->findChild<QPlainTextEdit *>(u"Edit"_s);
}

FindingsList *EditorFixture::findings() const
{
    return main->findChild<FindingsList *>(u"Status"_s);
}

QString EditorFixture::status() const
{
    const QAbstractItemModel &model = *findings()->model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 1).data().toString());
    return texts.join(u'\n');
}

void EditorFixture::type(const QString &characters)
{
    edit()->setFocus();
    QTest::keyClicks(edit(), characters);
}

void EditorFixture::trigger(const char *action)
{
    main->findChild<QAction *>(QString::fromLatin1(action))->trigger();
}
