#pragma once

#include "model/SkinFinding.h"

#include <QIcon>
#include <QTimer>
#include <QTreeWidget>

#include <array>

class QPlainTextEdit;
class SkinDocument;

// The findings on the open document under its text: the validation's messages and the
// lint's warnings, each with its line, coloured by kind. It follows the document: an edit
// makes it "Checking ..." at once, and it checks again once typing pauses, or at once on
// refreshIfChanged(), which the window calls after every command, and on refresh(), which
// Validate calls. Activating a finding (a double click, Enter) puts the text area's caret
// on its line and selects the key it names.
class FindingsList : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int PauseMs = 300;

    FindingsList(SkinDocument &document, QPlainTextEdit &editor, QWidget *parent);

    void refresh();
    // refresh(), where the document changed since the last check.
    void refreshIfChanged();

    // The colour of a finding of `severity` on a list with `palette`.
    static QColor colorOf(SkinFinding::Severity severity, const QPalette &palette);

protected:
    void changeEvent(QEvent *event) override;

private:
    void edited();
    void showFindings();
    const QIcon &iconOf(SkinFinding::Severity severity);
    void colorRows();
    void activate(const QTreeWidgetItem *item);

    SkinDocument &m_document;
    QPlainTextEdit &m_editor;
    QTimer m_pause{this};
    QList<SkinFinding> m_findings;
    bool m_checking = false;
    std::array<QIcon, 3> m_icons; // by severity, read when first needed
};
