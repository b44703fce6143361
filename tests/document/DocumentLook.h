#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

class SkinDocument;

// What the user sees of a document: the file it names, its text, the boxes of its image
// slots, what a save would ask first, and whether it is changed.
struct DocumentLook
{
    QString fileName;
    QStringList lines;
    QStringList slotTexts; // the strip's, then the background's
    QStringList saveQuestions;
    bool changed = false;
    bool operator==(const DocumentLook &) const = default;
};

void PrintTo(const DocumentLook &look, std::ostream *os);

DocumentLook lookOf(const SkinDocument &document);

// A look at a document and the bytes of a save of it.
struct SavedLook
{
    DocumentLook look;
    QByteArray bytes;
    bool operator==(const SavedLook &) const = default;
};

void PrintTo(const SavedLook &saved, std::ostream *os);

// Saves the document to `path` and tells what it showed before and what it wrote.
SavedLook saveOf(SkinDocument &document, const QString &path);

// All that the document is of a skin's strip: the text a save writes and what the strip's
// slot holds.
struct StripLook
{
    QStringList lines;
    QString strip;
    QByteArray stripBmp;
    int tileCount;
    bool changed;
    bool operator==(const StripLook &) const = default;
};

void PrintTo(const StripLook &look, std::ostream *os);

StripLook stripLookOf(const SkinDocument &document);

// The lines as the document gives them, of the file's lines.
QStringList textOf(const QList<QByteArray> &lines);
