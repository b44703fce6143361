#pragma once

#include "editor/UserDialogs.h"

// The dialogs of the running program: Qt's message boxes and file dialogs.
class QtDialogs : public UserDialogs
{
public:
    void message(QWidget *parent, const QString &text, const QString &title) override;
    Answer question(QWidget *parent, const QString &text, const QString &title, bool withCancel,
                    Answer preferred) override;
    QString openFile(QWidget *parent, const FileDialog &dialog) override;
    QString saveFile(QWidget *parent, const FileDialog &dialog) override;
    QString folder(QWidget *parent, const FileDialog &dialog) override;
    std::optional<int> number(QWidget *parent, const QString &text, const QString &title, int value,
                              int minimum, int maximum) override;
};
