#pragma once

#include <QByteArray>
#include <QHash>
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

    // The file's text; nothing when it can't be read.
    static std::optional<IniText> fromFile(const QString &path);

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

private:
    // Offsets into m_text.
    struct Key
    {
        qsizetype lineStart;
        qsizetype lineEnd; // before the line end
        qsizetype valueStart;
        qsizetype valueLength;
    };
    struct Section
    {
        qsizetype bodyStart; // the line after the header
        qsizetype bodyEnd;   // the next header's line, or the end of the text
        qsizetype newKeyAt;  // after the last key line, or the header
        QHash<QByteArray, Key> keys;
    };

    void index();
    void indexLine(qsizetype start, qsizetype end, qsizetype next, Section *&current);
    const Section *findSection(QByteArrayView name) const;
    const Key *findKey(QByteArrayView section, QByteArrayView key) const;
    QByteArray lineEnd() const;
    void splice(qsizetype at, qsizetype length, const QByteArray &replacement);

    QByteArray m_text;
    std::vector<Section> m_sections;
    QHash<QByteArray, std::size_t> m_sectionByName;
};
