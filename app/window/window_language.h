#pragma once

#include <QLibraryInfo>
#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

// The language the window speaks. Its own texts are German when the user's
// primary language is German and English otherwise; Qt's own texts (a line
// edit's context menu, standard buttons) follow the same choice, so the two
// never mix within one window.
//
//   IsGermanWindow(QLocale("de_AT")) -> true     IsGermanWindow(QLocale("fr_FR")) -> false
//   InstallQtTranslation(app, QLocale("de_DE"))  -> qtbase_de.qm installed: "&Undo" reads
//                                                   "&Rückgängig"
//   InstallQtTranslation(app, QLocale("en_US"))  -> nullptr: Qt's built-in English

namespace tarvex {

// The user's first UI language; the system locale when none is listed.
QLocale UserUiLocale();

// Whether the window shows its German texts for this UI language: the
// primary language of its language identifier is German, as the window's
// set-up decides.
bool IsGermanWindow(const QLocale& uiLocale);

// Loads Qt's translation qtbase_<lang>.qm from `directory` for the window's
// language and installs it on `app`, which owns it. English is Qt's own, so
// nothing is loaded for it; a missing or unreadable file leaves Qt English as
// well, and the window starts all the same. Returns the translator installed,
// or nullptr.
QTranslator* InstallQtTranslation(
    QCoreApplication& app, const QLocale& uiLocale,
    const QString& directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace tarvex
