#include "model/SkinFindings.h"

#include "model/Tarn_Skin.h"

using namespace Qt::StringLiterals;

namespace SkinFindings {

namespace {

QStringList withLongLines(QStringList lines, const QList<int> &longLines)
{
    for (const int line : longLines)
        lines.append(u"Line %1 is longer than 99 characters"_s.arg(line));
    return lines;
}

} // namespace

QStringList findings(const Tarn_Skin &skin, const QList<int> &longLines)
{
    return withLongLines(skin.GetMessages(), longLines);
}

QStringList report(const Tarn_Skin &skin, const QList<int> &longLines)
{
    const QStringList messages = skin.GetMessages();
    return withLongLines(messages.isEmpty() ? QStringList{u"Skin is OK"_s} : messages, longLines);
}

} // namespace SkinFindings
