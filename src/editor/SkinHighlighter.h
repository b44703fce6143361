#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QPlainTextEdit;

// Colours the skin text as the game reads it: section headers, the keys it knows and those
// it doesn't, values, comments, the lines that its reading rules skip (no "=", keys before
// the first section, a section given again), and whatever stands past the 99 characters of
// a line that its readers hold. Each line is coloured from itself and the state of the line
// before, so typing costs the line typed in, however long the text. The colours follow the
// text area's palette, light or dark.
class SkinHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    enum Part
    {
        Header,
        KnownKey,
        UnknownKey,
        Value,
        Comment,
        Skipped,
        PastLimit,
        PartCount
    };

    // Highlights the text area's document, and lives as long as the document does.
    explicit SkinHighlighter(QPlainTextEdit &editor);

    QTextCharFormat partFormat(Part part) const { return m_formats[part]; }

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeFormats(const QPalette &palette);
    void setPart(qsizetype start, qsizetype count, Part part);

    QTextCharFormat m_formats[PartCount];
    QTextCharFormat m_shaded[PastLimit]; // each part as it stands past the game's limit
};
