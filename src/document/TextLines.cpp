#include "document/TextLines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace TextLines {

QStringList lines(const QTextDocument &document)
{
    QStringList result;
    if (document.isEmpty())
        return result;
    // Block by block: toPlainText() would turn no-break spaces, a byte of the code page,
    // into plain ones.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result.append(block.text());
    return result;
}

bool replace(QTextDocument &document, const QStringList &lines)
{
    // Document positions count one for each line break, as these joined texts do.
    const QString before = TextLines::lines(document).join(u'\n');
    const QString after = lines.join(u'\n');
    if (before == after)
        return false;
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    if (head > 0 && before[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (tail > 0 && before[before.size() - tail].isLowSurrogate())
        --tail;

    QTextCursor cursor(&document);
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(before.size() - tail), QTextCursor::KeepAnchor);
    cursor.beginEditBlock();
    cursor.insertText(after.sliced(head, after.size() - head - tail));
    cursor.endEditBlock();
    return true;
}

} // namespace TextLines
