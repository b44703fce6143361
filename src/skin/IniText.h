#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// An INI text, read and written by the rules of the Windows profile functions that skin
// files were made for:
// - a line whose first non-blank character is "[" opens a section, named by what stands
//   up to the next "]"; a line whose first non-blank character is ";" is a comment; any
//   other line with an "=" is a key line, the key before the first "=", the value after
//   it; every other line, like the lines of base64 text behind a skin, is skipped;
// - section and key names match regardless of ASCII letter case, and blanks around
//   names and values don't count;
// - the first section of a name, and in it the first line of a key, is the one that
//   counts; keys before the first section belong to none.
// Lines end at LF, a CR before it dropped. Writes change as few bytes as they can: every
// line that a write does not name stays as it was, byte for byte and in its place.
class IniText
{
public:
    IniText() = default;

    // The lines, each followed by CR LF.
    explicit IniText(const QList<QByteArray> &lines);

    static IniText fromBytes(const QByteArray &text);

    // The value, or `defaultValue` when the key is absent. A key line without value
    // gives the empty value.
    QByteArray ReadString(QByteArrayView section, QByteArrayView key,
                          QByteArrayView defaultValue) const;

    // The value as plain signed decimal ("-12", "+3", " 7 "), or `defaultValue` when the
    // key is absent or its value is anything else: empty, other characters, too large.
    int ReadInteger(QByteArrayView section, QByteArrayView key, int defaultValue) const;

    // Whether the key is present, also with an empty value.
    bool ValueExists(QByteArrayView section, QByteArrayView key) const;

    // Sets the key's line to key "=" value. A new key goes in a line of its own after the
    // last key line of its section (after the header when there is none); a new section
    // goes at the end, its header and the key line.
    void WriteString(QByteArrayView section, QByteArrayView key, QByteArrayView value);

    // Removes every line of the key in its section; nothing when it isn't there.
    void DeleteKey(QByteArrayView section, QByteArrayView key);

    QList<QByteArray> lines() const;
    const QByteArray &text() const { return m_text; }

    // Keeps only the section headers and key lines, in their order, when the lines that
    // every read skips (such as a skin's base64 lines) are most of the text: every read
    // gives what it gave, and the text no longer shares the bytes it was made from.
    void dropSkippedLines();

    // Where each section header line starts, in the order of the text.
    const std::vector<qsizetype> &headerLineStarts() const { return m_headerStarts; }

private:
    // The index holds a few bytes for each section header and each key line, whatever the
    // text's shape: the names stay in the text, found again by a hash of their folded form.
    struct Header
    {
        quint32 hash;
        quint32 number; // of the header in the text, 0 the first
    };
    struct KeyLine
    {
        quint32 section; // number of the header above it
        quint32 hash;
        qsizetype lineStart;
    };
    struct Section
    {
        qsizetype bodyStart; // the line after the header
        qsizetype bodyEnd;   // the next header's line, or the end of the text
        quint32 number;
    };
    struct Key
    {
        qsizetype lineStart;
        qsizetype lineEnd; // before the line end
        qsizetype valueStart;
        qsizetype valueLength;
    };

    void index();
    void indexLine(qsizetype start, qsizetype end);
    std::optional<Section> findSection(QByteArrayView name) const;
    std::optional<Key> findKey(const Section &section, QByteArrayView key) const;
    std::optional<Key> findKey(QByteArrayView section, QByteArrayView key) const;
    Key keyAt(qsizetype lineStart) const;
    qsizetype newKeyAt(const Section &section) const;
    qsizetype lineEndAt(qsizetype lineStart) const;
    QByteArray lineEnd() const;
    void splice(qsizetype at, qsizetype length, const QByteArray &replacement);

    QByteArray m_text;
    std::vector<qsizetype> m_headerStarts; // in the order of the text
    std::vector<Header> m_headers;         // by hash, then number
    std::vector<KeyLine> m_keys;           // by section, hash, then line
};
