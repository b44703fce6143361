#include "editor/SkinHighlighter.h"

#include "model/SkinKeys.h"
#include "skin/IniSyntax.h"
#include "skin/SkinFormat.h"

#include <QEvent>
#include <QPlainTextEdit>

#include <algorithm>

using IniSyntax::LineKind;

namespace {

// The state a line leaves for the next: the section it stands in, and which of the skin's
// sections came already, so that a second one is known as skipped.
enum SectionState
{
    BeforeSections,
    InSkin,
    InDescription,
    InOther,
    InRepeated,
    SectionMask = 7,
    SeenSkin = 8,
    SeenDescription = 16
};

int afterHeader(int state, QByteArrayView name)
{
    const int seen = state & (SeenSkin | SeenDescription);
    const bool skin = IniSyntax::sameName(name, SkinKeys::SkinSection);
    const bool description = IniSyntax::sameName(name, SkinKeys::DescriptionSection);
    if (!skin && !description)
        return seen | InOther;
    const int flag = skin ? SeenSkin : SeenDescription;
    if (seen & flag)
        return seen | InRepeated;
    return seen | flag | (skin ? InSkin : InDescription);
}

} // namespace

SkinHighlighter::SkinHighlighter(QPlainTextEdit &editor) : QSyntaxHighlighter(editor.document())
{
    makeFormats(editor.palette());
    editor.installEventFilter(this);
}

bool SkinHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        makeFormats(static_cast<QWidget *>(watched)->palette());
        rehighlight();
    }
    return QSyntaxHighlighter::eventFilter(watched, event);
}

void SkinHighlighter::makeFormats(const QPalette &palette)
{
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    auto colored = [dark](QRgb light, QRgb onDark) {
        QTextCharFormat format;
        format.setForeground(QColor::fromRgb(dark ? onDark : light));
        return format;
    };
    // Headers stand out by their colour alone: a bold face would be one more font to
    // read before the window first shows.
    m_formats[Header] = colored(0x1f4fa0, 0x82aaff);
    m_formats[KnownKey] = colored(0x00695c, 0x80cbc4);
    m_formats[UnknownKey] = colored(0xa0005a, 0xf48fb1);
    m_formats[UnknownKey].setUnderlineStyle(QTextCharFormat::WaveUnderline);
    m_formats[UnknownKey].setUnderlineColor(m_formats[UnknownKey].foreground().color());
    m_formats[Value] = colored(0x6a3d00, 0xffcc80);
    m_formats[Comment] = colored(0x616161, 0xa0a0a0);
    m_formats[Comment].setFontItalic(true);
    m_formats[Skipped] = colored(0x757575, 0x9e9e9e);
    m_formats[Skipped].setFontStrikeOut(true);
    m_formats[PastLimit].setBackground(QColor::fromRgb(dark ? 0x5c2020 : 0xffd7d7));
    for (int part = 0; part < PastLimit; ++part) {
        m_shaded[part] = m_formats[part];
        m_shaded[part].merge(m_formats[PastLimit]);
    }
}

// Past the game's limit the part keeps its colours under the shading.
void SkinHighlighter::setPart(qsizetype start, qsizetype count, Part part)
{
    const qsizetype kept = std::clamp(SkinFormat::GameLineLimit - start, qsizetype{0}, count);
    setFormat(int(start), int(kept), m_formats[part]);
    setFormat(int(start + kept), int(count - kept), m_shaded[part]);
}

void SkinHighlighter::highlightBlock(const QString &text)
{
    const int before = std::max(previousBlockState(), 0);
    const QByteArray bytes = text.toLatin1(); // one byte per character, as in the file
    const IniSyntax::Line line = IniSyntax::read(bytes);
    const int section = before & SectionMask;
    const qsizetype length = text.size();
    if (length > SkinFormat::GameLineLimit) // what stands in no part is shaded too
        setFormat(int(SkinFormat::GameLineLimit), int(length - SkinFormat::GameLineLimit),
                  m_formats[PastLimit]);
    int after = before;
    switch (line.kind) {
    case LineKind::Header:
        after = afterHeader(before, line.name);
        setPart(0, length, (after & SectionMask) == InRepeated ? Skipped : Header);
        break;
    case LineKind::Comment:
        setPart(0, length, Comment);
        break;
    case LineKind::Other:
        setPart(0, length, Skipped);
        break;
    case LineKind::Key:
        if (section == BeforeSections || section == InRepeated) {
            setPart(0, length, Skipped);
        } else {
            const SkinKeys::Key *key = SkinKeys::find(line.name);
            const bool known =
                section == InOther ||
                (key && IniSyntax::sameName(key->section, section == InSkin
                                                              ? SkinKeys::SkinSection
                                                              : SkinKeys::DescriptionSection));
            setPart(line.nameStart, line.name.size(), known ? KnownKey : UnknownKey);
            setPart(line.valueStart, line.value.size(), Value);
        }
        break;
    case LineKind::Blank:
        break;
    }
    setCurrentBlockState(after);
}
