#pragma once

#include <QByteArrayView>

#include <array>
#include <optional>

class IniText;

// Where the base64 text of a block lies in its file: from the line after the marker line
// up to the line that ends the block.
struct BlockRange
{
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const BlockRange &, const BlockRange &) = default;
};

// Where the parts of a skin file lie: its text part, and for each of the two markers
// ("[IMAGE]", "[BACKGROUND]"; any other has no block) the line that opens its block and the
// block's text.
// - The first line that begins with a marker, compared case-sensitively over its length,
//   opens the marker's block; the first of them ends the text part.
// - The next line that begins with "[" ends the block. No block when the marker line has
//   no line end or no line ends the block, also when its data would be complete.
// Only lines that begin with "[" count, so nothing else of the file is looked at. The
// layout keeps offsets only: it stays valid for the file's bytes wherever they go.
class SkinLayout
{
public:
    // An empty file's.
    SkinLayout() = default;

    // Found in one pass over `file`, from one "[" to the next.
    explicit SkinLayout(QByteArrayView file);

    // The layout of the text that `ini` indexes, found without a pass from its section
    // headers, among which are all lines that begin with "[".
    explicit SkinLayout(const IniText &ini);

    // Everything of `file` before the first line that opens a block; the whole file when
    // none does.
    QByteArrayView textPart(QByteArrayView file) const { return file.first(m_textEnd); }

    // Whether a line begins with `marker`, as the line that opens its block does.
    bool hasMarker(QByteArrayView marker) const { return blockOf(marker).markerLine >= 0; }

    // The 1-based number of that line in `file`; 0 when there is none.
    int markerLineNumber(QByteArrayView file, QByteArrayView marker) const;

    // The text of the block that `marker` opens; nothing as above.
    std::optional<BlockRange> block(QByteArrayView marker) const;

private:
    struct Block
    {
        qsizetype markerLine = -1;
        qsizetype dataStart = -1; // the line after the marker line; -1 when it has no end
        qsizetype dataEnd = -1;   // the line that ends the block
    };

    void addBracketLine(QByteArrayView file, qsizetype start);
    const Block &blockOf(QByteArrayView marker) const;

    qsizetype m_textEnd = 0;
    std::array<Block, 2> m_blocks; // in the order of Markers
};
