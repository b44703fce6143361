#pragma once

#include "editor/FindingsModel.h"

#include <QTreeView>

class QPlainTextEdit;
class SkinDocument;

// The findings on the open document under its text, each with its line, coloured by kind:
// those of the document's analysis, shown whenever the document settles. An edit makes it
// "Checking ..." at once, so that no finding of an old text stays. Activating a finding (a
// double click, Enter) puts the text area's caret on its line and selects the key it names.
class FindingsList : public QTreeView
{
    Q_OBJECT
public:
    FindingsList(SkinDocument &document, QPlainTextEdit &editor, QWidget *parent);

    // Follows the document from now on. Until then it shows nothing and checks nothing, so
    // that the window's first paint, which shows the text, comes before the first check.
    void start();
    bool started() const { return m_started; }

    const FindingsModel &rows() const { return m_rows; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void edited();
    void showFindings();
    void fitLineColumn();
    void activate(const QModelIndex &index);

    SkinDocument &m_document;
    QPlainTextEdit &m_editor;
    FindingsModel m_rows{*this};
    bool m_started = false;
};
