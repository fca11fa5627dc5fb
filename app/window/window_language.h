#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

#include "layer/text_catalog.h"
#include "converter/window_texts.h"

class QTranslator;

// The language the window speaks: one catalog of its own texts
// (res/translations/tarvex_<code>.ts, installed as
// share/tarvex/translations/tarvex_<code>.qm beside the program's bin/) and
// Qt's own texts (a line edit's
// context menu, standard buttons) from qtbase_<code>.qm where Qt has that
// language; where it has not, the window's catalog carries the few Qt texts
// the window shows. Only the chosen language's catalogs are loaded, and a
// new choice replaces them at once.
//
//   SystemLanguage({"bg-BG", "bg"})         -> "bg"
//   SystemLanguage({"pt-BR"})               -> "pt"
//   SystemLanguage({"ja-JP", "de-DE"})      -> "de"  (the first with a catalog)
//   SystemLanguage({"ja-JP"}), ({"C"})      -> "en"
//   WindowLanguage language; language.Load("de");
//   QtText(text::kRoundCheckBox)            -> "Runden nach (EG) 1103/97"

namespace tarvex {

struct LanguageName {
    const char* code;
    // The language's name in itself, as the language menu lists it.
    const char* ownName;
};

// The languages with a catalog, in the order of their codes.
std::span<const LanguageName> WindowLanguages();
bool HasCatalog(const QString& code);

// The user's UI languages, best first, as Qt reads them from LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG.
QStringList SystemUiLanguages();

// The first of these UI languages ("bg-BG", "de_AT", "pt") that has a
// catalog, by its language alone; English when none has.
QString SystemLanguage(const QStringList& uiLanguages);

// The text in the window's language, as the installed catalogs give it;
// `count` replaces %n of a plural text.
QString QtText(const WindowText& text, int count = kNoCount);
// The installed catalogs as a catalog for the converter's words.
const TextCatalog& InstalledTexts();

class WindowLanguage : public TextCatalog {
  public:
    explicit WindowLanguage(
        QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ~WindowLanguage() override;

    // Loads the language's catalog and Qt's, in place of the ones loaded
    // before; false (and nothing changed) when the program has no catalog of it.
    bool Load(const QString& code);
    const QString& Code() const { return m_code; }

    std::string Text(const char* context, const char* source, const char* disambiguation,
                      int count) const override;

  private:
    QString m_qtDirectory;
    QString m_code;
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
};

}  // namespace tarvex
