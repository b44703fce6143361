#include "editor/SkinValidation.h"

#include "editor/SkinText.h"
#include "model/Tarn_Skin.h"

using namespace Qt::StringLiterals;

QStringList ValidateSkinFile(const QByteArray &skinFile, const QList<QByteArray> &textLines,
                             const QString &imageFolder, const QString &name,
                             const QList<Bitmap> &embedded)
{
    const Tarn_Skin skin(skinFile, imageFolder, name, 0, embedded);
    QStringList report = skin.GetMessages();
    if (report.isEmpty())
        report.append(u"Skin is OK"_s);
    for (const int line : SkinText::longLines(textLines))
        report.append(u"Line %1 is longer than 99 characters"_s.arg(line));
    return report;
}
