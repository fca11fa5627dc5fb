#include "app/window/window_accessibility.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <array>

#include "app/window/accessible_controls.h"
#include "app/window/arrow_scroll_bar.h"
#include "app/window/window_controls.h"
#include "app/window/window_language.h"
#include "converter/window_texts.h"
#include "core/currency.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// The currencies' names, row by row of the currency table (core/currency.h):
// every row has one, wherever it stands in the window.
constexpr std::array<WindowText, kAllCurrencyCount> kCurrencyNames{{
    TARVEX_TEXT("Currency", "Euro"),
    TARVEX_TEXT("Currency", "Deutsche Mark"),
    TARVEX_TEXT("Currency", "Belgian franc"),
    TARVEX_TEXT("Currency", "Spanish peseta"),
    TARVEX_TEXT("Currency", "French franc"),
    TARVEX_TEXT("Currency", "Irish pound"),
    TARVEX_TEXT("Currency", "Italian lira"),
    TARVEX_TEXT("Currency", "Luxembourg franc"),
    TARVEX_TEXT("Currency", "Dutch guilder"),
    TARVEX_TEXT("Currency", "Austrian schilling"),
    TARVEX_TEXT("Currency", "Portuguese escudo"),
    TARVEX_TEXT("Currency", "Finnish markka"),
    TARVEX_TEXT("Currency", "Greek drachma"),
    TARVEX_TEXT("Currency", "Slovenian tolar"),
    TARVEX_TEXT("Currency", "Cypriot pound"),
    TARVEX_TEXT("Currency", "Maltese lira"),
    TARVEX_TEXT("Currency", "Slovak koruna"),
    TARVEX_TEXT("Currency", "Estonian kroon"),
    TARVEX_TEXT("Currency", "Latvian lats"),
    TARVEX_TEXT("Currency", "Lithuanian litas"),
    TARVEX_TEXT("Currency", "Croatian kuna"),
    TARVEX_TEXT("Currency", "Bulgarian lev"),
}};

// The window's other texts for assistive technology.
namespace words {
constexpr WindowText kAmountDescription =
    TARVEX_TEXT("Accessibility", "Amount or expression; the other fields show it converted");
constexpr WindowText kValueDescription =
    TARVEX_TEXT("Accessibility", "The evaluated value of the field typed into last");
constexpr WindowText kPlacesName = TARVEX_TEXT("Accessibility", "Decimal places");
constexpr WindowText kPlacesDescription =
    TARVEX_TEXT("Accessibility", "Ctrl+Plus and Ctrl+Minus change the number of decimal places");
constexpr WindowText kLessName = TARVEX_TEXT("Accessibility", "one decimal place less");
constexpr WindowText kMoreName = TARVEX_TEXT("Accessibility", "one decimal place more");
constexpr WindowText kRoundDescription = TARVEX_TEXT(
    "Accessibility",
    "Converts between two national currencies through the euro amount rounded to three places");
constexpr WindowText kLogoName = TARVEX_TEXT("Accessibility", "Open the home page");
constexpr WindowText kExactNoteName =
    TARVEX_TEXT("Accessibility", "Exact decimal arithmetic is on");
}  // namespace words

// The value field's name with the code that its label shows; the label reads
// "-" until the first amount has been evaluated.
QString ValueName(const QLabel& codeLabel) {
    const QString name = QtText(text::kValueOfInput);
    const QString code = codeLabel.text().trimmed();
    if (code.isEmpty() || code == QLatin1String("-")) {
        return name;
    }
    return QStringLiteral("%1 (%2)").arg(name, code);
}

}  // namespace

void PrepareAccessibility(QDialog& window, const WindowControls& controls) {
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

QString ExactArithmeticNoteName() { return QtText(words::kExactNoteName); }

QString ValueFieldDescription() { return QtText(words::kValueDescription); }

QString CurrencyName(int row) {
    if (row < 0 || row >= kAllCurrencyCount) return {};
    return QtText(kCurrencyNames[static_cast<std::size_t>(row)]);
}

void NameAmountFields(const WindowControls& controls) {
    // Every row whose field exists: the thirteen, and the later ones while shown.
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        QWidget* field = controls.Item(AmountFieldId(row));
        auto* label = qobject_cast<QLabel*>(controls.Item(CodeLabelId(row)));
        if (field == nullptr) {
            continue;
        }
        field->setAccessibleName(QStringLiteral("%1 (%2)").arg(
            CurrencyName(row), QString::fromLatin1(kCurrencyTable[row].code)));
        field->setAccessibleDescription(QtText(words::kAmountDescription));
        if (label != nullptr) {
            label->setBuddy(field);
        }
    }
}

void NameControls(const WindowControls& controls) {
    NameAmountFields(controls);
    QLineEdit* value = controls.Edit(kIdValueField);
    auto* valueLabel = qobject_cast<QLabel*>(controls.Item(kIdValueCodeLabel));
    if (value != nullptr && valueLabel != nullptr) {
        // While a typed text has no value, the description is why (ShowValueProblem).
        if (value->placeholderText().isEmpty()) {
            value->setAccessibleDescription(ValueFieldDescription());
        }
        value->setAccessibleName(ValueName(*valueLabel));
    }
    if (auto* bar = dynamic_cast<ArrowScrollBar*>(controls.Item(kIdPlacesScrollBar))) {
        bar->setAccessibleName(QtText(words::kPlacesName));
        bar->setAccessibleDescription(QtText(words::kPlacesDescription));
        // The arrows are no tab stop: their tooltip names the keys that do their work.
        bar->setToolTip(QtText(words::kPlacesDescription));
        bar->SetArrowNames(QtText(words::kLessName), QtText(words::kMoreName));
    }
    if (QCheckBox* box = controls.CheckBox(kIdRoundCheckBox)) {
        box->setAccessibleDescription(QtText(words::kRoundDescription));
    }
    if (QWidget* logo = controls.Item(kIdLogoFrame)) {
        logo->setAccessibleName(QtText(words::kLogoName));
    }
}

void SetUpAccessibility(const WindowControls& controls) {
    NameControls(controls);
    QLineEdit* value = controls.Edit(kIdValueField);
    auto* valueLabel = qobject_cast<QLabel*>(controls.Item(kIdValueCodeLabel));
    if (value != nullptr && valueLabel != nullptr) {
        valueLabel->setBuddy(value);
        // The recalculation sets the code label before the value, so the
        // value's change is the moment to take the code into the name.
        QObject::connect(value, &QLineEdit::textChanged, value, [value, valueLabel] {
            value->setAccessibleName(ValueName(*valueLabel));
        });
    }
    if (auto* bar = dynamic_cast<ArrowScrollBar*>(controls.Item(kIdPlacesScrollBar))) {
        if (auto* label = qobject_cast<QLabel*>(controls.Item(kIdPlacesLabel))) {
            label->setBuddy(bar);
        }
    }
}

}  // namespace tarvex
