#include "editor/UiTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace UiTranslations {

namespace {

// A translator of `name` for `locale` from `folder`, installed; false when there is none.
bool installFrom(const QString &folder, const QString &name, const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, name, u"_"_s, folder))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

QString folder(const QString &dataDir)
{
    return dataDir + u"translations/"_s;
}

QString install(const QString &dataDir, const QStringList &languages)
{
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return {};
        if (installFrom(folder(dataDir), u"tarnby-skintool"_s, locale)) {
            // Without Debian's Qt translations the standard buttons stay English.
            installFrom(QLibraryInfo::path(QLibraryInfo::TranslationsPath), u"qtbase"_s, locale);
            return language;
        }
    }
    return {};
}

} // namespace UiTranslations
