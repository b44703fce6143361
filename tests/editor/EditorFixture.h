#pragma once

#include "ScriptedDialogs.h"
#include "editor/FindingsList.h"
#include "editor/TMain.h"
#include "support/SkinBuilder.h"
#include "support/TestData.h"
#include "viewers/TBGView.h"
#include "viewers/TImgViewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <memory>

// A main window with its viewers, a program folder and a documents folder of its own,
// and scripted dialogs.
class EditorFixture : public ::testing::Test
{
protected:
    // Each test starts without what the editor remembers of earlier runs: its settings and
    // its recovery files.
    EditorFixture();
    ~EditorFixture() override;

    void start(const QStringList &arguments = {});
    void stop();

    // A skin file in the documents folder; returns its path.
    QString writeSkin(const QString &name, const QByteArray &bytes);
    QString docPath(const QString &name) const;

    QString caption() const { return main->windowTitle(); }
    QString box(const char *name) const;
    bool enabled(const char *action) const;
    QPlainTextEdit *edit() const;
    QString text() const { return edit()->toPlainText(); }
    // The text the editor shows of a skin with these lines.
    static QString textOf(const QList<QByteArray> &lines);
    FindingsList *findings() const;
    // The findings' texts, one line each.
    QString status() const;
    void type(const QString &characters);
    void trigger(const char *action);
    // The window's viewers, made when first asked for, as the window makes them.
    TImgViewer *imgViewer() const { return &main->imgViewer(); }
    TBGView *bgView() const { return &main->bgView(); }

    QTemporaryDir exeDir;
    QTemporaryDir docs;
    ScriptedDialogs dialogs;
    QList<QStringList> started;    // the programs the window started, with their arguments
    QStringList openedWithDesktop; // the URLs handed to the desktop, which opens none
    std::unique_ptr<TMain> main;
};
