#include "editor/FindingsModel.h"

#include <QCoreApplication>
#include <QStyle>
#include <QWidget>

using namespace Qt::StringLiterals;

FindingsModel::FindingsModel(QWidget &view) : QAbstractTableModel(&view), m_view(view) {}

void FindingsModel::setFindings(QList<SkinFinding> findings)
{
    beginResetModel();
    m_findings = std::move(findings);
    m_checking = false;
    endResetModel();
}

void FindingsModel::setChecking()
{
    beginResetModel();
    m_findings.clear();
    m_checking = true;
    endResetModel();
}

const SkinFinding *FindingsModel::findingAt(int row) const
{
    return m_checking || row < 0 || row >= m_findings.size() ? nullptr : &m_findings[row];
}

void FindingsModel::restyle()
{
    m_icons = {}; // the style's icons may follow the palette and the theme
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

QColor FindingsModel::colorOf(SkinFinding::Severity severity, const QPalette &palette)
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
const QIcon &FindingsModel::iconOf(SkinFinding::Severity severity) const
{
    static constexpr QStyle::StandardPixmap Icons[] = {
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogApplyButton};
    QIcon &icon = m_icons[severity];
    if (icon.isNull())
        icon = m_view.style()->standardIcon(Icons[severity]);
    return icon;
}

// A finding as a screen reader says it: its kind in words, which the eye takes from the
// colour and the icon.
QString FindingsModel::spokenText(const SkinFinding &finding, int column)
{
    if (column == LineColumn) {
        return finding.line > 0
                   ? QCoreApplication::translate("FindingsModel", "Line %1").arg(finding.line)
                   : QString();
    }
    switch (finding.severity) {
    case SkinFinding::Error:
        return QCoreApplication::translate("FindingsModel", "Error: %1").arg(finding.message);
    case SkinFinding::Warning:
        return QCoreApplication::translate("FindingsModel", "Warning: %1").arg(finding.message);
    case SkinFinding::Ok:
        break;
    }
    return finding.message; // "Skin is OK" says it all
}

int FindingsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_checking ? 1 : static_cast<int>(m_findings.size());
}

int FindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant FindingsModel::data(const QModelIndex &index, int role) const
{
    const SkinFinding *finding = findingAt(index.row());
    const bool text = index.column() == TextColumn;
    switch (role) {
    case Qt::DisplayRole:
        if (!finding)
            return text ? QCoreApplication::translate("FindingsModel", "Checking ...") : QString();
        if (text)
            return finding->message;
        return finding->line > 0 ? QString::number(finding->line) : QString();
    case Qt::ForegroundRole:
        return finding ? colorOf(finding->severity, m_view.palette())
                       : m_view.palette().color(QPalette::PlaceholderText);
    case Qt::AccessibleTextRole:
        return finding ? QVariant(spokenText(*finding, index.column())) : QVariant();
    case Qt::ToolTipRole: // a long finding is cut at the list's edge
        return finding && text ? QVariant(finding->message) : QVariant();
    case Qt::DecorationRole:
        return finding && text ? QVariant(iconOf(finding->severity)) : QVariant();
    case Qt::TextAlignmentRole:
        return text ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}
