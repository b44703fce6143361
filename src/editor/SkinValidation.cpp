#include "editor/SkinValidation.h"

#include "model/SkinFindings.h"
#include "model/Tarn_Skin.h"
#include "skin/SkinFormat.h"

QStringList ValidateSkinFile(const QByteArray &skinFile, const QList<QByteArray> &textLines,
                             const QString &imageFolder, const QString &name,
                             const QList<Bitmap> &embedded)
{
    const Tarn_Skin skin(skinFile, imageFolder, name, 0, embedded);
    return SkinFindings::report(skin, SkinFormat::longLines(textLines));
}
