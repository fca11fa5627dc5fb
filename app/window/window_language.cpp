#include "app/window/window_language.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include "app/window/qt_dialog_host.h"
#include "ui/language.h"

namespace tarvex {

QLocale UserUiLocale() {
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
}

bool IsGermanWindow(const QLocale& uiLocale) { return IsGermanLanguageId(LanguageIdOf(uiLocale)); }

QTranslator* InstallQtTranslation(QCoreApplication& app, const QLocale& uiLocale,
                                  const QString& directory) {
    if (!IsGermanWindow(uiLocale)) {
        return nullptr;
    }
    // The user's own variant first (qtbase_de_AT), then the language (qtbase_de).
    auto* translator = new QTranslator(&app);
    if (!translator->load(uiLocale, QStringLiteral("qtbase"), QStringLiteral("_"), directory) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace tarvex
