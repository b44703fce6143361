#pragma once

#include <QString>

#include <optional>

class QWidget;

// Every message box and file dialog of the main window goes through this, so that tests
// can answer them.
class UserDialogs
{
public:
    enum class Answer
    {
        Yes,
        No,
        Cancel
    };

    struct FileDialog
    {
        QString title;
        QString filter;        // Qt's form: "Skin Files (*.skn);;All Files (*)"
        QString defaultSuffix; // added to a name typed without one
        QString start;         // the folder or the file the dialog starts at
    };

    virtual ~UserDialogs() = default;

    // A message with an OK button.
    virtual void message(QWidget *parent, const QString &text, const QString &title) = 0;

    // A question with Yes and No, and Cancel when `withCancel`; Enter gives `preferred`,
    // which is No where Yes would lose the user's work. Closing the box without an answer
    // is Cancel (No when there is no Cancel).
    virtual Answer question(QWidget *parent, const QString &text, const QString &title,
                            bool withCancel, Answer preferred) = 0;

    // The chosen file's full path, or empty when the user cancels. The save dialog asks
    // before replacing an existing file.
    virtual QString openFile(QWidget *parent, const FileDialog &dialog) = 0;
    virtual QString saveFile(QWidget *parent, const FileDialog &dialog) = 0;
    // A folder, which the dialog may make; empty when the user cancels. The filter and the
    // suffix don't count.
    virtual QString folder(QWidget *parent, const FileDialog &dialog) = 0;

    // A whole number from `minimum` to `maximum`, starting at `value`, asked by `text`;
    // nothing when the user cancels.
    virtual std::optional<int> number(QWidget *parent, const QString &text, const QString &title,
                                      int value, int minimum, int maximum) = 0;
};
