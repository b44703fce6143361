#include "app/CheckFormat.h"

#include "app/CEscaped.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace CheckFormat {

namespace {

constexpr const char *KindNames[] = {"text", "gcc", "github", "json"};

const char *severityName(SkinFinding::Severity severity)
{
    return severity == SkinFinding::Error ? "error" : "warning";
}

// GitHub's workflow commands take "%", CR and LF escaped in the message, and ":" and ","
// too in a property.
QByteArray escaped(QByteArray text, bool property)
{
    text.replace('%', "%25").replace('\r', "%0D").replace('\n', "%0A");
    if (property)
        text.replace(':', "%3A").replace(',', "%2C");
    return text;
}

// The file's name as the format writes it.
QByteArray shownName(Kind kind, const QByteArray &file)
{
    return kind == Github ? escaped(file, true) : cEscaped(file);
}

// One finding's line, `name` as shownName() gives it.
QByteArray line(Kind kind, const QByteArray &name, const SkinFinding &finding, bool lint)
{
    const QByteArray message = finding.message.toUtf8();
    const QByteArray severity = severityName(finding.severity);
    const QByteArray number = QByteArray::number(finding.line);
    switch (kind) {
    case Gcc:
        return name + ':' + number + ':' + QByteArray::number(finding.column) + ": " + severity +
               ": " + cEscaped(message) + '\n';
    case Github:
        return "::" + severity + " file=" + name + ",line=" + number +
               "::" + escaped(message, false) + '\n';
    case Text:
    case Json:
        break;
    }
    return name + ": " + (lint ? "warning: " : "") + cEscaped(message) + '\n';
}

} // namespace

QStringList names()
{
    QStringList all;
    for (const char *name : KindNames)
        all.append(QLatin1StringView(name).toString());
    return all;
}

std::optional<Kind> fromName(QByteArrayView name)
{
    for (int kind = Text; kind <= Json; ++kind) {
        if (name == KindNames[kind])
            return static_cast<Kind>(kind);
    }
    return std::nullopt;
}

QByteArray lines(Kind kind, const QByteArray &file, const QList<SkinFinding> &report,
                 const QList<SkinFinding> &warnings)
{
    const QByteArray name = shownName(kind, file);
    QByteArray text;
    for (const SkinFinding &finding : report) {
        if (kind == Text || finding.severity != SkinFinding::Ok)
            text += line(kind, name, finding, false);
    }
    for (const SkinFinding &finding : warnings)
        text += line(kind, name, finding, true);
    return text;
}

QJsonArray findingsJson(const QList<SkinFinding> &findings)
{
    QJsonArray array;
    for (const SkinFinding &finding : findings) {
        if (finding.severity == SkinFinding::Ok)
            continue;
        array.append(
            QJsonObject{{u"message"_s, finding.message},
                        {u"line"_s, finding.line},
                        {u"column"_s, finding.column},
                        {u"key"_s, finding.key.isEmpty() ? QJsonValue() : QJsonValue(finding.key)},
                        {u"severity"_s, QString::fromLatin1(severityName(finding.severity))},
                        {u"code"_s, finding.kind ? QJsonValue(SkinFinding::code(*finding.kind))
                                                 : QJsonValue()}});
    }
    return array;
}

QJsonObject countsJson(const QList<SkinFinding> &findings)
{
    int errors = 0;
    int warnings = 0;
    for (const SkinFinding &finding : findings) {
        errors += finding.severity == SkinFinding::Error;
        warnings += finding.severity == SkinFinding::Warning;
    }
    return {{u"errors"_s, errors}, {u"warnings"_s, warnings}};
}

} // namespace CheckFormat
