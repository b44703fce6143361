#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

void ScriptedDialogs::message(QWidget *parent, const QString &text, const QString &title)
{
    const QWindow *window = parent ? parent->window()->windowHandle() : nullptr;
    shown.append({u"message"_s, text, title, window && window->isVisible()});
}

UserDialogs::Answer ScriptedDialogs::question(QWidget *, const QString &text, const QString &title,
                                              bool withCancel, Answer preferred)
{
    shown.append({u"question"_s, text, title, false, preferred});
    if (answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return withCancel ? Answer::Cancel : Answer::No;
    }
    return answers.takeFirst();
}

QString ScriptedDialogs::openFile(QWidget *, const FileDialog &dialog)
{
    return fileDialog(u"open"_s, dialog);
}

QString ScriptedDialogs::saveFile(QWidget *, const FileDialog &dialog)
{
    return fileDialog(u"save"_s, dialog);
}

QString ScriptedDialogs::folder(QWidget *, const FileDialog &dialog)
{
    return fileDialog(u"folder"_s, dialog);
}

std::optional<int> ScriptedDialogs::number(QWidget *, const QString &text, const QString &title,
                                           int value, int minimum, int maximum)
{
    shown.append(
        {u"number"_s, text, u"%1: %2 to %3, %4"_s.arg(title).arg(minimum).arg(maximum).arg(value)});
    if (numbers.isEmpty()) {
        ADD_FAILURE() << "unexpected number: " << text.toStdString();
        return std::nullopt;
    }
    return numbers.takeFirst();
}

QString ScriptedDialogs::fileDialog(const QString &kind, const FileDialog &dialog)
{
    shown.append({kind, dialog.title, dialog.start});
    if (files.isEmpty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog.title.toStdString();
        return {};
    }
    return files.takeFirst();
}

QStringList ScriptedDialogs::takeMessages()
{
    QStringList messages;
    for (const Shown &s : shown) {
        if (s.kind == "message"_L1)
            messages.append(s.text);
    }
    shown.clear();
    return messages;
}
