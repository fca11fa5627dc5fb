#include "app/window/window_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <cstring>
#include <mutex>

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

// Qt's own texts in one language (qtbase_<code>.qm), read at the first
// text of Qt's asked for: a line edit's context menu, a dialog's standard
// buttons. Most starts show none of them, and the catalog is some hundred
// kilobytes. Qt's texts are told by their context, the name of the Qt class
// that asks ("QLineEdit"); the window's own contexts never begin with 'Q', so
// asking for one of those never reads the file.
class QtCatalog final : public QTranslator {
  public:
    QtCatalog(QString fileName, QString directory)
        : m_fileName(std::move(fileName)), m_directory(std::move(directory)) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (context == nullptr || context[0] != 'Q') return {};
        // Qt asks at every change of language which way the language is
        // written; every language of the window is written left to right,
        // which is also Qt's answer when no catalog says otherwise.
        if (std::strcmp(source, "QT_LAYOUT_DIRECTION") == 0) return {};
        // Qt may ask from any thread; the first asker reads the file.
        std::call_once(m_read, [this] { m_readable = m_catalog.load(m_fileName, m_directory); });
        return m_readable ? m_catalog.translate(context, source, disambiguation, n) : QString();
    }
    bool isEmpty() const override { return false; }

  private:
    const QString m_fileName;
    const QString m_directory;
    mutable std::once_flag m_read;
    mutable QTranslator m_catalog;
    mutable bool m_readable = false;
};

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
    std::unique_ptr<QTranslator> qt;
    const QString qtCatalog = QStringLiteral("qtbase_") + code + QStringLiteral(".qm");
    if (code != QLatin1String("en") && QFileInfo::exists(m_qtDirectory + QLatin1Char('/') + qtCatalog)) {
        qt = std::make_unique<QtCatalog>(qtCatalog, m_qtDirectory);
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
