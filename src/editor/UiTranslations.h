#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface in the user's language: our translation from the program's data folder, and
// Qt's own for its dialogs' buttons. English, the language of the sources, needs none.
namespace UiTranslations {

// Where the program's translations are: "translations/" in its data folder
// (ProgramData::Folder), which ends in "/".
QString folder(const QString &dataDir);

// Installs into the application, which keeps them, the translators of the first of
// `languages` (the user's, in their order of preference, as "de-DE" or "de") that we have
// a translation for. English, or C, ends the search: the interface stays in English, as
// it does when no language has a translation. Returns the language installed, or "".
QString install(const QString &dataDir,
                const QStringList &languages = QLocale::system().uiLanguages());

} // namespace UiTranslations
