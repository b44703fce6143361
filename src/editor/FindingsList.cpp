#include "editor/FindingsList.h"

#include "document/SkinDocument.h"
#include "skin/IniSyntax.h"

#include <QEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

enum Column
{
    LineColumn,
    TextColumn
};

// Where `key` stands in the key line `text`, and its length; nothing when the line holds
// another key or none.
std::optional<std::pair<int, int>> keyAt(const QString &text, const QString &key)
{
    const QByteArray bytes = text.toLatin1(); // one byte per character, as in the file
    const IniSyntax::Line line = IniSyntax::read(bytes);
    if (key.isEmpty() || line.kind != IniSyntax::LineKind::Key ||
        !IniSyntax::sameName(line.name, key.toLatin1()))
        return std::nullopt;
    return std::pair{static_cast<int>(line.nameStart), static_cast<int>(line.name.size())};
}

} // namespace

FindingsList::FindingsList(SkinDocument &document, QPlainTextEdit &editor, QWidget *parent)
    : QTreeWidget(parent), m_document(document), m_editor(editor)
{
    setColumnCount(2);
    setHeaderLabels({u"Line"_s, u"Finding"_s});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // A line number and a finding need no captions, and a header's paint would start
    // Qt's fill threads when the window opens.
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    m_pause.setObjectName(u"FindingsPause"_s);
    m_pause.setSingleShot(true);
    m_pause.setInterval(PauseMs);
    connect(&m_pause, &QTimer::timeout, this, &FindingsList::refresh);
    // Any change, of the text or of the slots, leaves the findings out of date.
    connect(&document.text(), &QTextDocument::contentsChanged, this, &FindingsList::edited);
    connect(&document, &SkinDocument::changed, this, &FindingsList::edited);
    connect(this, &QTreeWidget::itemActivated, this, &FindingsList::activate);
}

void FindingsList::refresh()
{
    m_pause.stop();
    m_checking = false;
    m_findings = m_document.Validate();
    if (const QString note = m_document.unreadBlocksNote(); !note.isEmpty())
        m_findings.append({note, 0, {}, SkinFinding::Warning});
    showFindings();
}

void FindingsList::refreshIfChanged()
{
    if (m_checking)
        refresh();
}

// Findings of a text that has changed since are never shown.
void FindingsList::edited()
{
    m_pause.start();
    if (m_checking)
        return;
    m_checking = true;
    m_findings.clear();
    showFindings();
}

void FindingsList::showFindings()
{
    clear();
    // In the placeholder's colour (colorRows), in the list's own font: another would be
    // loaded for a row that stands a moment.
    if (m_checking)
        (new QTreeWidgetItem(this, {QString(), u"Checking ..."_s}))->setFlags(Qt::ItemIsEnabled);
    for (qsizetype i = 0; i < m_findings.size(); ++i) {
        const SkinFinding &finding = m_findings[i];
        auto *item = new QTreeWidgetItem(
            this, {finding.line > 0 ? QString::number(finding.line) : QString(), finding.message});
        item->setData(TextColumn, Qt::UserRole, static_cast<int>(i));
        item->setTextAlignment(LineColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Sized from the rows alone: a header's size asks for its bold font, even when hidden.
    resizeColumnToContents(LineColumn);
    colorRows();
}

QColor FindingsList::colorOf(SkinFinding::Severity severity, const QPalette &palette)
{
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    switch (severity) {
    case SkinFinding::Error:
        return dark ? QColor(0xff, 0x8a, 0x80) : QColor(0xb0, 0x00, 0x20);
    case SkinFinding::Warning:
        return dark ? QColor(0xff, 0xd5, 0x4f) : QColor(0x85, 0x4d, 0x00);
    case SkinFinding::Ok:
        break;
    }
    return palette.color(QPalette::Text);
}

// The style's icon for a finding of `severity`, read once: reading one costs more than a
// check of a large skin.
const QIcon &FindingsList::iconOf(SkinFinding::Severity severity)
{
    static constexpr QStyle::StandardPixmap Icons[] = {
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogApplyButton};
    QIcon &icon = m_icons[severity];
    if (icon.isNull())
        icon = style()->standardIcon(Icons[severity]);
    return icon;
}

void FindingsList::colorRows()
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = topLevelItem(row);
        const QVariant index = item->data(TextColumn, Qt::UserRole);
        const QColor color = index.isValid()
                                 ? colorOf(m_findings[index.toInt()].severity, palette())
                                 : palette().color(QPalette::PlaceholderText);
        for (const int column : {LineColumn, TextColumn})
            item->setForeground(column, color);
        if (index.isValid())
            item->setIcon(TextColumn, iconOf(m_findings[index.toInt()].severity));
    }
}

void FindingsList::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
        m_icons = {}; // the style's icons may follow the palette and the theme
        colorRows();
        break;
    default:
        break;
    }
}

void FindingsList::activate(const QTreeWidgetItem *item)
{
    const QVariant index = item->data(TextColumn, Qt::UserRole);
    if (!index.isValid() || m_findings[index.toInt()].line <= 0)
        return;
    const SkinFinding &finding = m_findings[index.toInt()];
    QTextDocument *text = m_editor.document();
    QTextCursor cursor(text);
    // A line behind the text is the strip's block, which a save writes there.
    const QTextBlock block = text->findBlockByNumber(finding.line - 1);
    if (!block.isValid()) {
        cursor.movePosition(QTextCursor::End);
    } else if (const auto key = keyAt(block.text(), finding.key)) {
        cursor.setPosition(block.position() + key->first);
        cursor.setPosition(block.position() + key->first + key->second, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(block.position());
    }
    m_editor.setTextCursor(cursor);
    m_editor.ensureCursorVisible();
    m_editor.setFocus(Qt::OtherFocusReason);
}
