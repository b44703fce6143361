#pragma once

#include <QList>
#include <QString>

// The catalogue of bad inputs that every reader of skins must survive: each case writes
// its files into a folder and names the skin to read, and says what reading it must give:
// the model's finding (its first message), or the text of the error that stops the load,
// or neither: a skin that is OK.
struct BadInput
{
    QString name;
    QString skin;    // the path to read, in the folder
    QString finding; // the first message, when the skin loads
    QString error;   // the error's text, when it does not
};

// Writes the catalogue's files into `folder`.
QList<BadInput> writeBadInputs(const QString &folder);
