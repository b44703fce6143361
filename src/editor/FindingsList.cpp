#include "editor/FindingsList.h"

#include "document/SkinAnalysis.h"
#include "document/SkinDocument.h"
#include "skin/IniSyntax.h"

#include <QEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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
    : QTreeView(parent), m_document(document), m_editor(editor)
{
    setModel(&m_rows);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // A line number and a finding need no captions, and a header's paint would start
    // Qt's fill threads when the window opens.
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    connect(&document, &SkinDocument::textChanged, this, &FindingsList::edited);
    connect(&document, &SkinDocument::settled, this, &FindingsList::showFindings);
    connect(this, &QTreeView::activated, this, &FindingsList::activate);
}

void FindingsList::start()
{
    m_started = true;
    showFindings();
}

void FindingsList::edited()
{
    if (m_started && !m_rows.checking())
        m_rows.setChecking();
}

void FindingsList::showFindings()
{
    if (!m_started)
        return;
    m_rows.setFindings(m_document.analysis().findings());
    fitLineColumn();
}

// As wide as the longest line number, found without asking every row for its size.
void FindingsList::fitLineColumn()
{
    int last = 0;
    for (int row = 0; row < m_rows.rowCount(); ++row)
        last = std::max(last, m_rows.findingAt(row)->line);
    const int digits = last > 0 ? static_cast<int>(QString::number(last).size()) : 1;
    const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    header()->resizeSection(FindingsModel::LineColumn,
                            fontMetrics().horizontalAdvance(QString(digits, u'0')) + margin);
}

void FindingsList::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ThemeChange:
        m_rows.restyle();
        break;
    default:
        break;
    }
}

void FindingsList::activate(const QModelIndex &index)
{
    const SkinFinding *finding = m_rows.findingAt(index.row());
    if (!finding || finding->line <= 0)
        return;
    QTextDocument *text = m_editor.document();
    QTextCursor cursor(text);
    // A line behind the text is the strip's block, which a save writes there.
    const QTextBlock block = text->findBlockByNumber(finding->line - 1);
    if (!block.isValid()) {
        cursor.movePosition(QTextCursor::End);
    } else if (const auto key = keyAt(block.text(), finding->key)) {
        cursor.setPosition(block.position() + key->first);
        cursor.setPosition(block.position() + key->first + key->second, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(block.position());
    }
    m_editor.setTextCursor(cursor);
    m_editor.ensureCursorVisible();
    m_editor.setFocus(Qt::OtherFocusReason);
}
