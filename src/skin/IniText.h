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
// Writes change as few lines as they can: every line that a write does not name stays as
// it was, byte for byte and in its place.
class IniText
{
public:
    IniText() = default;
    explicit IniText(const QList<QByteArray> &lines);

    // The lines of `text`, split as LineSplitter does.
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

    // The lines, each followed by CR LF.
    QByteArray toBytes() const;

private:
    struct Line
    {
        qsizetype start;
        qsizetype length;
    };
    struct Key
    {
        qsizetype line;
        qsizetype valueStart;
        qsizetype valueLength;
    };
    struct Section
    {
        qsizetype headerLine;
        qsizetype lastKeyLine;
        QHash<QByteArray, Key> keys;
    };

    void index();
    QByteArrayView line(qsizetype i) const;
    const Section *findSection(QByteArrayView name) const;
    const Key *findKey(QByteArrayView section, QByteArrayView key) const;
    void replaceLines(const QList<QByteArray> &newLines);

    QByteArray m_text;
    std::vector<Line> m_lines;
    std::vector<Section> m_sections;
    QHash<QByteArray, std::size_t> m_sectionByName;
};
