#include "skin/SkinLayout.h"

#include "skin/IniText.h"
#include "skin/LineScanner.h"
#include "skin/SkinFormat.h"

#include <algorithm>

namespace {

const QByteArrayView Markers[] = {SkinFormat::ImageMarker, SkinFormat::BackgroundMarker};

} // namespace

SkinLayout::SkinLayout(QByteArrayView file) : m_textEnd(file.size())
{
    for (LineScanner scanner(file, LineScanner::Wanted::Brackets); !scanner.atEnd();)
        addBracketLine(file, scanner.next().start);
}

SkinLayout::SkinLayout(const IniText &ini) : m_textEnd(ini.text().size())
{
    for (const qsizetype start : ini.headerLineStarts())
        addBracketLine(ini.text(), start);
}

// Takes the lines whose first non-blank character is "[" in their order; an indented one
// opens and ends nothing.
void SkinLayout::addBracketLine(QByteArrayView file, qsizetype start)
{
    const QByteArrayView line = file.sliced(start);
    if (!line.startsWith('['))
        return;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        Block &block = m_blocks[i];
        if (block.markerLine < 0 && line.startsWith(Markers[i])) {
            block.markerLine = start;
            const qsizetype feed = line.indexOf('\n');
            block.dataStart = feed < 0 ? -1 : start + feed + 1;
            m_textEnd = std::min(m_textEnd, start);
        } else if (block.dataStart >= 0 && block.dataEnd < 0 && start >= block.dataStart) {
            block.dataEnd = start;
        }
    }
}

const SkinLayout::Block &SkinLayout::blockOf(QByteArrayView marker) const
{
    static const Block none;
    const auto *it = std::find(std::begin(Markers), std::end(Markers), marker);
    return it == std::end(Markers) ? none : m_blocks[std::size_t(it - std::begin(Markers))];
}

int SkinLayout::markerLineNumber(QByteArrayView file, QByteArrayView marker) const
{
    const qsizetype start = blockOf(marker).markerLine;
    return start < 0 ? 0 : int(file.first(start).count('\n')) + 1;
}

std::optional<BlockRange> SkinLayout::block(QByteArrayView marker) const
{
    const Block &b = blockOf(marker);
    if (b.dataEnd < 0)
        return std::nullopt;
    return BlockRange{b.dataStart, b.dataEnd - b.dataStart};
}
