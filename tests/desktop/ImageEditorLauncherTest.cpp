#include "desktop/ImageEditorLauncher.h"
#include "support/QtPrinters.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

void writeScript(const QString &path)
{
    writeFile(path, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

const QString Strip = u"/tmp/skin edit/Wood strip.bmp"_s;

} // namespace

// The program the user chose, while it is there; else the desktop's default for the type,
// started as its desktop entry says; else nothing.
TEST(ImageEditorLauncher, StartsTheChosenProgramElseTheDesktopsDefault)
{
    QTemporaryDir root;
    const QString bin = root.filePath(u"bin"_s);
    writeFile(bin + u"/xdg-mime"_s,
              "#!/bin/sh\n[ \"$*\" = \"query default image/bmp\" ] && echo fake-paint.desktop\n");
    QFile::setPermissions(bin + u"/xdg-mime"_s,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeScript(bin + u"/paint"_s);
    writeScript(root.filePath(u"Chosen/my paint"_s));
    writeFile(root.filePath(u"data/applications/fake/paint.desktop"_s),
              "[Desktop Entry]\nName=Paint\nExec=paint --new-window %f\n");
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, bin);
    environment.insert(u"XDG_DATA_HOME"_s, root.filePath(u"data"_s));
    environment.insert(u"XDG_DATA_DIRS"_s, root.filePath(u"none"_s));

    const struct
    {
        QString chosen;
        QString mimeType;
        QStringList started; // none: nothing was started
    } cases[] = {
        {root.filePath(u"Chosen/my paint"_s),
         u"image/bmp"_s,
         {root.filePath(u"Chosen/my paint"_s), Strip}},
        {u"paint"_s, u"image/bmp"_s, {bin + u"/paint"_s, Strip}},
        {root.filePath(u"Chosen/gone"_s),
         u"image/bmp"_s,
         {bin + u"/paint"_s, u"--new-window"_s, Strip}},
        {{}, u"image/bmp"_s, {bin + u"/paint"_s, u"--new-window"_s, Strip}},
        {{}, u"image/png"_s, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString() + " " + c.mimeType.toStdString());
        QList<QStringList> started;
        const ImageEditorLauncher launcher(
            [&](const QString &program, const QStringList &arguments) {
                started.append(QStringList{program} + arguments);
                return true;
            },
            c.chosen, environment);
        EXPECT_EQ(launcher.open(Strip, c.mimeType), !c.started.isEmpty());
        EXPECT_EQ(started,
                  c.started.isEmpty() ? QList<QStringList>() : QList<QStringList>{c.started});
    }
}
