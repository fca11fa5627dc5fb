#include <cstring>
#include <exception>

#include "core/amount_format.h"
#include "core/currency.h"
#include "core/expression.h"
#include "core/number_text.h"
#include "core/numeric_conv.h"
#include "ui/globals.h"
#include "ui/tarvex_dlg.h"

namespace {

constexpr int kValueFieldId = 1014;
constexpr int kValueLabelId = 1015;
constexpr int kEuroFieldId = 1000;

// How much of the edited field is evaluated (49 characters) and how much of
// it is stored as "Betrag" (99 characters), as maximum counts.
constexpr int kEvaluatedCount = 50;
constexpr int kStoredCount = 100;
constexpr int kLabelCount = 100;

// The two text buffers. Typed texts and labels need 200 characters; a
// fixed-point or grouped text of a huge value (1e300 and up) is longer, and
// cutting it would carry a wrong number on, so the buffers hold the longest
// grouped text with nine decimals.
constexpr int kTextSize = 200;
constexpr int kBufferSize = 1 + 309 + 309 / 3 + 1 + tarvex::kMaxFixedDecimals + 1 > kTextSize
                                ? 1 + 309 + 309 / 3 + 1 + tarvex::kMaxFixedDecimals + 1
                                : kTextSize;

// Operators and the two marks that reach the evaluator unfiltered.
bool IsPassedThrough(char c) { return c != '\0' && std::strchr("*/+-.,", c) != nullptr; }

}  // namespace

void CTarvexDlg::OnChangeAmount() {
    if (g_bRecalcBusy == 1) return;

    // Only the amount fields are bound to this handler; anything else is not ours.
    const int editId = m_host.GetCurrentControlId();
    const int editRow = tarvex::RowOfField(editId);
    if (editRow < 0) return;

    g_bRecalcBusy = 1;
    g_nLastEditId = editId;
    const int places = g_nDecimalPlaces;

    char fieldText[kBufferSize];
    char workText[kBufferSize];
    m_host.GetDlgItemText(editId, fieldText, kEvaluatedCount);

    // Filter: digits pass, the thousands separator is dropped silently, the
    // operators and marks pass, anything else is dropped with a beep. The
    // separator test comes first, so under German conventions the point goes
    // and the comma (the decimal mark) stays.
    const char separator = tarvex::ThousandsSeparatorOf(*g_pNumericConv);
    std::size_t kept = 0;
    for (const char* p = fieldText; *p != '\0'; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            workText[kept++] = c;
        } else if (separator != '\0' && c == separator) {
            continue;
        } else if (IsPassedThrough(c)) {
            workText[kept++] = c;
        } else {
            m_host.MessageBeep(tarvex::kSimpleBeep);
        }
    }
    workText[kept] = '\0';

    // Guard A: the evaluation and the display of its value.
    try {
        int error = 0;
        const double value = EvaluateExpression(workText, nullptr, 0, &error);
        if (error != 0) {
            m_host.SetDlgItemText(kValueFieldId, " ");
        } else {
            m_host.GetDlgItemText(editId + tarvex::kCodeLabelOffset, fieldText, kLabelCount);
            m_host.SetDlgItemText(kValueLabelId, fieldText);
            FormatAmount(fieldText, sizeof fieldText, value, places);
            m_host.SetDlgItemText(kValueFieldId, fieldText);
            tarvex::FormatFixed(workText, sizeof workText, value, 16);
        }
    } catch (...) {
        std::strcpy(workText, "0.0");
        // The blank may fail as the write before it did; the recalculation goes on.
        try {
            m_host.SetDlgItemText(kValueFieldId, " ");
        } catch (...) {
        }
    }

    // Guard B: the conversion, the writes into the fields and the settings.
    try {
        if (editId != kEuroFieldId) {
            const double amount = tarvex::ReadNumber(workText);
            const double euro = ConvertToEuro(amount, editRow);
            const int euroPlaces = (g_bRoundEuro == 1 && places > 3) ? 3 : places;
            FormatAmount(workText, sizeof workText, euro, euroPlaces);
            m_host.SetDlgItemText(kEuroFieldId, workText);
            // With the switch on, the euro amount carried on is its three-decimal text.
            tarvex::FormatFixed(workText, sizeof workText, euro, g_bRoundEuro == 1 ? 3 : 16);
        }
        const double euro = tarvex::ReadNumber(workText);

        for (int row = 1; row < tarvex::kCurrencyCount; ++row) {
            if (row == editRow) continue;
            const double amount = RoundToPlaces(ConvertFromEuro(euro, row), places);
            FormatAmount(workText, sizeof workText, amount, places);
            m_host.SetDlgItemText(tarvex::kFirstAmountFieldId + row, workText);
        }

        m_host.GetDlgItemText(g_nLastEditId, workText, kStoredCount);
        m_profile.WriteProfileString(tarvex::kSection, tarvex::kEntryAmount, workText);
        m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryId, g_nLastEditId);
    } catch (...) {
        // Fields already written keep their texts; the settings not yet written stay as they were.
    }

    g_bRecalcBusy = 0;
}
