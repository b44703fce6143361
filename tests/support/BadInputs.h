#pragma once

#include <QList>
#include <QString>

// The catalogue of bad inputs that every reader of skins must survive: each case writes
// its files into a folder and names the skin to read, and says what reading it must give:
// the model's finding (its first message), or the text of the error that stops the load,
// or neither: a skin that is OK. Where the path names no regular file, the editor's Open
// and the checker refuse it before any load, with `refusal`.
struct BadInput
{
    QString name;
    QString skin;    // the path to read, in the folder
    QString finding; // the first message, when the skin loads
    QString error;   // the error's text, when it does not
    QString refusal = {};

    // What the editor's Open and the checker say instead of a finding: the refusal, or
    // else the error.
    QString openError() const { return refusal.isEmpty() ? error : refusal; }
    // Whether the editor's Open refuses it: a skin whose image alone can't be read opens,
    // to be mended, with that image's error as its first finding.
    bool refusedByOpen() const { return !refusal.isEmpty() || error.startsWith(skin); }
};

// A 1-bit BMP file whose palette has 256 colours, of which the depth uses two.
QByteArray longPaletteBmp();

// Writes the catalogue's files into `folder`.
QList<BadInput> writeBadInputs(const QString &folder);
