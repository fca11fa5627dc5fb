#include "app/window/window_accessibility.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <string_view>

#include "app/window/accessible_controls.h"
#include "app/window/arrow_scroll_bar.h"
#include "app/window/converter_window.h"
#include "core/currency.h"
#include "res/resource_ids.h"
#include "ui/converter_dialog.h"

namespace tarvex {
namespace {

// The currencies' names by their codes, German and English; every code of
// the currency table has one, wherever its row stands.
struct CurrencyNames {
    const char* code;
    const char* german;
    const char* english;
};
constexpr std::array<CurrencyNames, kAllCurrencyCount> kCurrencyNames{{
    {"EUR", "Euro", "Euro"},
    {"DEM", "Deutsche Mark", "Deutsche Mark"},
    {"BEF", "Belgischer Franc", "Belgian franc"},
    {"ESP", "Spanische Peseta", "Spanish peseta"},
    {"FRF", "Französischer Franc", "French franc"},
    {"IEP", "Irisches Pfund", "Irish pound"},
    {"ITL", "Italienische Lira", "Italian lira"},
    {"LUF", "Luxemburgischer Franc", "Luxembourg franc"},
    {"NLG", "Niederländischer Gulden", "Dutch guilder"},
    {"ATS", "Österreichischer Schilling", "Austrian schilling"},
    {"PTE", "Portugiesischer Escudo", "Portuguese escudo"},
    {"FIM", "Finnische Mark", "Finnish markka"},
    {"GRD", "Griechische Drachme", "Greek drachma"},
    {"SIT", "Slowenischer Tolar", "Slovenian tolar"},
    {"CYP", "Zypern-Pfund", "Cypriot pound"},
    {"MTL", "Maltesische Lira", "Maltese lira"},
    {"SKK", "Slowakische Krone", "Slovak koruna"},
    {"EEK", "Estnische Krone", "Estonian kroon"},
    {"LVL", "Lettischer Lats", "Latvian lats"},
    {"LTL", "Litauischer Litas", "Lithuanian litas"},
    {"HRK", "Kroatische Kuna", "Croatian kuna"},
    {"BGN", "Bulgarischer Lew", "Bulgarian lev"},
}};

// The window's other texts for assistive technology.
struct Texts {
    const char* amountDescription;
    const char* valueName;
    const char* valueDescription;
    const char* placesName;
    const char* placesDescription;
    const char* lessName;
    const char* moreName;
    const char* roundDescription;
    const char* logoName;
    const char* exactNoteName;
};
constexpr Texts kGerman{
    "Betrag oder Rechenausdruck; die anderen Felder zeigen ihn umgerechnet",
    "Wert der Eingabe",
    "Der ausgerechnete Wert des Feldes, in das zuletzt getippt wurde",
    "Dezimalstellen",
    "Strg+Plus und Strg+Minus ändern die Zahl der Dezimalstellen",
    "eine Dezimalstelle weniger",
    "eine Dezimalstelle mehr",
    "Rechnet zwischen zwei Landeswährungen über den auf drei Stellen gerundeten Euro-Betrag",
    "Homepage öffnen",
    "Exakt rechnen (Dezimalarithmetik) ist an",
};
constexpr Texts kEnglish{
    "Amount or expression; the other fields show it converted",
    "Value of the input",
    "The evaluated value of the field typed into last",
    "Decimal places",
    "Ctrl+Plus and Ctrl+Minus change the number of decimal places",
    "one decimal place less",
    "one decimal place more",
    "Converts between two national currencies through the euro amount rounded to three places",
    "Open the home page",
    "Exact decimal arithmetic is on",
};

// The value field's name with the code that its label shows; the label reads
// "-" until the first amount has been evaluated.
QString ValueName(const Texts& texts, const QLabel& codeLabel) {
    const QString name = QString::fromUtf8(texts.valueName);
    const QString code = codeLabel.text().trimmed();
    if (code.isEmpty() || code == QLatin1String("-")) {
        return name;
    }
    return QStringLiteral("%1 (%2)").arg(name, code);
}

}  // namespace

void PrepareAccessibility(QDialog& window, const DialogControls& controls) {
    InstallAccessibleControls();
    if (QWidget* logo = controls.Item(kIdLogoFrame)) {
        MarkLogoLink(*logo);
    }
    // The flags are pictures beside the codes that say the same: decoration.
    for (QWidget* widget : controls.Widgets()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && !label->pixmap().isNull()) {
            MarkDecorative(*widget);
        }
    }
    MarkFiltersDecorative(window);
}

QString ExactArithmeticNoteName(bool german) {
    return QString::fromUtf8((german ? kGerman : kEnglish).exactNoteName);
}

QString CurrencyName(int row, bool german) {
    if (row < 0 || row >= kAllCurrencyCount) return {};
    const std::string_view code = kCurrencyTable[static_cast<std::size_t>(row)].code;
    for (const CurrencyNames& names : kCurrencyNames) {
        if (code == names.code) return QString::fromUtf8(german ? names.german : names.english);
    }
    return {};
}

void NameAmountFields(const DialogControls& controls, bool german) {
    const Texts& texts = german ? kGerman : kEnglish;
    // Every row whose field exists: the thirteen, and the later ones while shown.
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        QWidget* field = controls.Item(AmountFieldId(row));
        auto* label = qobject_cast<QLabel*>(controls.Item(CodeLabelId(row)));
        if (field == nullptr) {
            continue;
        }
        field->setAccessibleName(QStringLiteral("%1 (%2)").arg(
            CurrencyName(row, german), QString::fromLatin1(kCurrencyTable[row].code)));
        field->setAccessibleDescription(QString::fromUtf8(texts.amountDescription));
        if (label != nullptr) {
            label->setBuddy(field);
        }
    }
}

void SetUpAccessibility(TarvexDialogWindow& window) {
    const bool german = window.Handlers().State().german;
    const Texts& texts = german ? kGerman : kEnglish;
    const DialogControls& controls = window.Controls();

    NameAmountFields(controls, german);

    QLineEdit* value = controls.Edit(kIdValueField);
    auto* valueLabel = qobject_cast<QLabel*>(controls.Item(kIdValueCodeLabel));
    if (value != nullptr && valueLabel != nullptr) {
        valueLabel->setBuddy(value);
        value->setAccessibleDescription(QString::fromUtf8(texts.valueDescription));
        value->setAccessibleName(ValueName(texts, *valueLabel));
        // The recalculation sets the code label before the value, so the
        // value's change is the moment to take the code into the name.
        QObject::connect(value, &QLineEdit::textChanged, value, [value, valueLabel, &texts] {
            value->setAccessibleName(ValueName(texts, *valueLabel));
        });
    }

    if (auto* bar = dynamic_cast<ArrowScrollBar*>(controls.Item(kIdPlacesScrollBar))) {
        bar->setAccessibleName(QString::fromUtf8(texts.placesName));
        bar->setAccessibleDescription(QString::fromUtf8(texts.placesDescription));
        bar->SetArrowNames(QString::fromUtf8(texts.lessName), QString::fromUtf8(texts.moreName));
        if (auto* label = qobject_cast<QLabel*>(controls.Item(kIdPlacesLabel))) {
            label->setBuddy(bar);
        }
        // The arrows are no tab stop: their tooltip names the keys that do their work.
        bar->setToolTip(QString::fromUtf8(texts.placesDescription));
    }

    if (QCheckBox* box = controls.CheckBox(kIdRoundCheckBox)) {
        box->setAccessibleDescription(QString::fromUtf8(texts.roundDescription));
    }

    if (QWidget* logo = controls.Item(kIdLogoFrame)) {
        logo->setAccessibleName(QString::fromUtf8(texts.logoName));
    }
}

}  // namespace tarvex
