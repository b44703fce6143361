#pragma once

#include "model/SkinFinding.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

#include <array>

class QWidget;

// The rows of the findings list: a line number and a finding each, coloured and marked by
// its kind, or one placeholder row while the document is being checked. A row's colour and
// icon are worked out when the view asks for them, so that a long list costs only the rows
// on the screen.
class FindingsModel : public QAbstractTableModel
{
public:
    enum Column
    {
        LineColumn,
        TextColumn,
        ColumnCount
    };

    // The rows take the palette and the style of `view`.
    explicit FindingsModel(QWidget &view);

    void setFindings(QList<SkinFinding> findings);
    // One row, "Checking ...": no finding of a text that has changed since stays.
    void setChecking();
    bool checking() const { return m_checking; }
    // The finding a row shows; null for the placeholder.
    const SkinFinding *findingAt(int row) const;
    // The icons and colours anew, after a change of the view's style or palette.
    void restyle();

    // The colour of a finding of `severity` on a list with `palette`.
    static QColor colorOf(SkinFinding::Severity severity, const QPalette &palette);
    // What a screen reader says of `finding` in `column`.
    static QString spokenText(const SkinFinding &finding, int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const QIcon &iconOf(SkinFinding::Severity severity) const;

    QWidget &m_view;
    QList<SkinFinding> m_findings;
    bool m_checking = false;
    mutable std::array<QIcon, 3> m_icons; // by severity, read when first needed
};
