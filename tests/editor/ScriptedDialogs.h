#pragma once

#include "editor/UserDialogs.h"

#include <QList>
#include <QStringList>

#include <optional>

// Answers the main window's dialogs from a script and records what they asked. A dialog
// that the script has no answer for fails the test and is cancelled.
class ScriptedDialogs : public UserDialogs
{
public:
    struct Shown
    {
        QString kind;                   // "message", "question", "open", "save", "folder", "number"
        QString text;                   // the message or question, or the file dialog's title
        QString title;                  // the box's title, or the file dialog's start
        bool overShownWindow = false;   // the parent's window was on the screen
        Answer preferred = Answer::Yes; // a question's answer on Enter
    };

    QList<Answer> answers;
    QStringList files; // for the file and folder dialogs; an empty entry cancels the dialog
    QList<std::optional<int>> numbers; // nothing cancels
    QList<Shown> shown;

    void message(QWidget *parent, const QString &text, const QString &title) override;
    Answer question(QWidget *parent, const QString &text, const QString &title, bool withCancel,
                    Answer preferred) override;
    QString openFile(QWidget *parent, const FileDialog &dialog) override;
    QString saveFile(QWidget *parent, const FileDialog &dialog) override;
    QString folder(QWidget *parent, const FileDialog &dialog) override;
    // Records the range as "minimum to maximum, value" in the title.
    std::optional<int> number(QWidget *parent, const QString &text, const QString &title, int value,
                              int minimum, int maximum) override;

    // The texts of the messages shown, and forgets everything shown.
    QStringList takeMessages();

private:
    QString fileDialog(const QString &kind, const FileDialog &dialog);
};
