#include "model/PlaceholderStrip.h"
#include "skin/AtomicWrite.h"
#include "skin/Bitmap.h"
#include "skin/FileBytes.h"
#include "skin/IniText.h"
#include "skin/SkinFormat.h"
#include "skin/SkinWriter.h"

#include <QString>

#include <cstdio>
#include <exception>

// Embeds in the template skin that its argument names the placeholder strip drawn for the
// keys of its text, which stays as it is: how data/Template.skn gets its strip
// (scripts/make-template).
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEMPLATE.skn\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        const QList<QByteArray> text = SkinFormat::ReadTextPart(ReadFileBytes(path));
        const Bitmap strip(PlaceholderStrip::draw(PlaceholderStrip::rolesOf(IniText(text))));
        const QString why =
            WriteFileAtomically(path, SkinWriter::ComposeSkin(text, &strip, nullptr));
        if (why.isEmpty())
            return 0;
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(why));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
