#include "SkinFixtures.h"

#include "skin/IniText.h"

QList<QByteArray> skinText(const QList<QByteArray> &changes)
{
    IniText ini(validSkinText());
    for (QByteArray change : changes) {
        const bool remove = change.startsWith('-');
        if (remove)
            change.remove(0, 1);
        const qsizetype colon = change.indexOf(':');
        const QByteArray section = colon < 0 ? QByteArray("SKIN") : change.first(colon);
        change.remove(0, colon + 1);
        const qsizetype equals = change.indexOf('=');
        if (remove)
            ini.DeleteKey(section, change);
        else
            ini.WriteString(section, change.first(equals), change.sliced(equals + 1));
    }
    return ini.lines();
}
