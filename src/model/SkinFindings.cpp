#include "model/SkinFindings.h"

#include "model/SkinKeys.h"
#include "model/SkinOutline.h"
#include "model/Tarn_Skin.h"
#include "skin/AnsiText.h"
#include "skin/SkinFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SkinFindings {

namespace {

int lineOf(const SkinOutline &text, QByteArrayView key, int imageMarkerLine)
{
    if (key.isEmpty())
        return 1;
    const QByteArrayView section = SkinKeys::sectionOf(key);
    const int keyLine = text.keyLine(section, key);
    if (key == "Image_File" && (!keyLine || text.line(keyLine).value.isEmpty()) &&
        imageMarkerLine > 0)
        return imageMarkerLine;
    if (keyLine)
        return keyLine;
    return std::max(text.sectionLine(section), 1);
}

// Where `key` starts on line `number`; 1 when that line is no line of the key (a section's
// header, the strip's marker, a line past the text).
int columnOf(const SkinOutline &text, int number, QByteArrayView key)
{
    const IniSyntax::Line line = text.line(number);
    const bool onKey = !key.isEmpty() && line.kind == IniSyntax::LineKind::Key &&
                       IniSyntax::sameName(line.name, key);
    return onKey ? int(line.nameStart) + 1 : 1;
}

} // namespace

QList<SkinFinding> report(const Tarn_Skin &skin, const SkinOutline &text, int imageMarkerLine)
{
    QList<SkinFinding> findings;
    const QStringList &messages = skin.GetMessages();
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const QByteArray &key = skin.messageKeys()[i];
        const int line = lineOf(text, key, imageMarkerLine);
        findings.append({messages[i], line, QString::fromLatin1(key), SkinFinding::Error,
                         skin.messageKinds()[i], columnOf(text, line, key)});
    }
    if (findings.isEmpty())
        findings.append({u"Skin is OK"_s, 0, {}, SkinFinding::Ok, std::nullopt, 0});
    for (int number = 1; number <= text.lineCount(); ++number) {
        if (text.lineText(number).size() <= SkinFormat::GameLineLimit)
            continue;
        const IniSyntax::Line line = text.line(number);
        const bool keyLine = line.kind == IniSyntax::LineKind::Key;
        findings.append({u"Line %1 is longer than 99 characters"_s.arg(number), number,
                         keyLine ? AnsiText::toText(line.name) : QString(), SkinFinding::Warning,
                         SkinFinding::Kind::LongLine, keyLine ? int(line.nameStart) + 1 : 1});
    }
    return findings;
}

bool hasFindings(const QList<SkinFinding> &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const SkinFinding &f) { return f.severity != SkinFinding::Ok; });
}

} // namespace SkinFindings
