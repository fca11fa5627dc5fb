#include "app/window/window_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace tarvex {
namespace {

constexpr std::array<LanguageName, 21> kLanguages{{
    {"bg", "Български"},   {"ca", "Català"},   {"de", "Deutsch"},    {"el", "Ελληνικά"},
    {"en", "English"},     {"es", "Español"},  {"et", "Eesti"},      {"fi", "Suomi"},
    {"fr", "Français"},    {"ga", "Gaeilge"},  {"hr", "Hrvatski"},   {"it", "Italiano"},
    {"lb", "Lëtzebuergesch"}, {"lt", "Lietuvių"}, {"lv", "Latviešu"}, {"mt", "Malti"},
    {"nl", "Nederlands"},  {"pt", "Português"}, {"sk", "Slovenčina"}, {"sl", "Slovenščina"},
    {"sv", "Svenska"},
}};

QString OwnCatalogPath(const QString& code) {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" TARVEX_CATALOG_DIR_FROM_BIN "/tarvex_%1.qm").arg(code);
}

}  // namespace

std::span<const LanguageName> WindowLanguages() { return kLanguages; }

bool HasCatalog(const QString& code) {
    for (const LanguageName& language : kLanguages) {
        if (code == QLatin1String(language.code)) return true;
    }
    return false;
}

QStringList SystemUiLanguages() { return QLocale::system().uiLanguages(); }

QString SystemLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "bg-BG", "de_AT.UTF-8", "pt": the language is what comes before
        // the territory.
        const QString code = name.section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .section(QLatin1Char('.'), 0, 0)
                                 .toLower();
        if (HasCatalog(code)) return code;
    }
    return QStringLiteral("en");
}

QString QtText(const WindowText& text, int count) {
    return QCoreApplication::translate(text.context, text.source, text.disambiguation,
                                       text.plural ? count : -1);
}

const TextCatalog& InstalledTexts() {
    // Any loader's Text asks the installed catalogs; this one loads none.
    static const WindowLanguage installed;
    return installed;
}

WindowLanguage::WindowLanguage(QString qtDirectory) : m_qtDirectory(std::move(qtDirectory)) {}

WindowLanguage::~WindowLanguage() {
    // After the application has gone there is nothing to remove them from.
    if (QCoreApplication::instance() == nullptr) return;
    if (m_own) QCoreApplication::removeTranslator(m_own.get());
    if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
}

bool WindowLanguage::Load(const QString& code) {
    if (!HasCatalog(code)) return false;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(OwnCatalogPath(code))) return false;
    // Qt's own texts where Qt has the language; English is Qt's source.
    auto qt = std::make_unique<QTranslator>();
    if (code == QLatin1String("en") ||
        !qt->load(QStringLiteral("qtbase_") + code, m_qtDirectory)) {
        qt.reset();
    }
    if (m_own) QCoreApplication::removeTranslator(m_own.get());
    if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
    m_own = std::move(own);
    m_qt = std::move(qt);
    // The translator installed last is asked first: ours before Qt's.
    if (m_qt) QCoreApplication::installTranslator(m_qt.get());
    QCoreApplication::installTranslator(m_own.get());
    m_code = code;
    return true;
}

std::string WindowLanguage::Text(const char* context, const char* source,
                                 const char* disambiguation, int count) const {
    return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

}  // namespace tarvex
