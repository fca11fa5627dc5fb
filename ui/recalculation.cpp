#include <string>
#include <algorithm>
#include <utility>

#include "core/currency.h"
#include "core/numeric_conv.h"
#include "core/recalculation.h"
#include "res/resource_ids.h"
#include "ui/globals.h"
#include "ui/tarvex_dlg.h"

namespace {

// How much of the edited field is evaluated (49 characters) and how much of
// it is stored as "Betrag" (99 characters), as maximum counts.
constexpr int kEvaluatedCount = static_cast<int>(tarvex::kEvaluatedLength) + 1;
constexpr int kStoredCount = 100;
constexpr int kLabelCount = 100;

// The typed text, the code label's text and the stored amount.
constexpr int kTextSize = 200;

// The recalculation's inputs as the window holds them.
tarvex::RecalcSettings CurrentRecalcSettings() {
    tarvex::RecalcSettings settings;
    settings.places = g_nDecimalPlaces;
    settings.roundEuro = g_bRoundEuro == 1;
    settings.decimalPoint = tarvex::DecimalPointOf(*g_pNumericConv);
    settings.separator = tarvex::ThousandsSeparatorOf(*g_pNumericConv);
    settings.arithmetic =
        g_bExactArithmetic == 1 ? tarvex::Arithmetic::kExact : tarvex::Arithmetic::kDouble;
    // Every row of the table may be shown; the mask says which are.
    settings.rowCount = tarvex::kAllCurrencyCount;
    settings.rowMask = g_aShownRows.Mask();
    return settings;
}

}  // namespace

// The texts come from the pure recalculation (core/recalculation.h); this
// handler reads the field, writes what it computed in the window's order and
// stores the amount, each step under the guard that has always covered it.
void CTarvexDlg::OnChangeAmount() {
    if (g_bRecalcBusy == 1) return;

    // Only the shown amount fields are bound to this handler; anything else is not ours.
    const int editId = m_host.GetCurrentControlId();
    if (!g_aShownRows.Contains(tarvex::RowOfField(editId))) return;
    RecalculateFrom(editId);
}

void CTarvexDlg::ReadAmountText(int id, char* text, int maxCount) {
    if (g_aShownRows.Contains(tarvex::RowOfField(id))) {
        m_host.GetDlgItemText(id, text, maxCount);
        return;
    }
    const std::size_t length =
        std::min(m_keptAmount.size(), static_cast<std::size_t>(maxCount - 1));
    m_keptAmount.copy(text, length);
    text[length] = '\0';
}

void CTarvexDlg::RecalculateFrom(int editId) {
    if (g_bRecalcBusy == 1) return;
    const int editRow = tarvex::RowOfField(editId);
    if (editRow < 0) return;

    g_bRecalcBusy = 1;
    g_nLastEditId = editId;
    const tarvex::RecalcSettings settings = CurrentRecalcSettings();
    // Each stage notes what it computes in the record, for the working.
    tarvex::BeginRecord(m_record, editRow, settings);

    char text[kTextSize];
    ReadAmountText(editId, text, kEvaluatedCount);

    // The field keeps what it shows; each character the filter rejects beeps,
    // at this and every later change for as long as it stays. A hidden
    // field's amount is only carried on: it was heard when it was typed.
    const tarvex::FilteredText filtered =
        tarvex::FilterFieldText(text, settings.separator, &m_record);
    if (g_aShownRows.Contains(editRow)) {
        for (int i = 0; i < filtered.rejected; ++i) m_host.MessageBeep(tarvex::kSimpleBeep);
    }

    // Guard A: the evaluation and the display of its value. Whatever fails in
    // it, the value field is blanked and the fields are filled from 0.
    tarvex::CarriedAmount carried;
    try {
        tarvex::TypedAmount typed = tarvex::EvaluateTypedAmount(filtered.text, settings, &m_record);
        if (typed.error != 0) {
            m_host.SetDlgItemText(tarvex::kIdValueField, " ");
        } else {
            // A hidden row's label is gone with it; its code is what it showed.
            if (g_aShownRows.Contains(editRow)) {
                m_host.GetDlgItemText(tarvex::CodeLabelId(editRow), text, kLabelCount);
                m_host.SetDlgItemText(tarvex::kIdValueCodeLabel, text);
            } else {
                m_host.SetDlgItemText(tarvex::kIdValueCodeLabel, g_aCurrency[editRow].code);
            }
            m_host.SetDlgItemText(tarvex::kIdValueField, typed.valueText.c_str());
        }
        carried = std::move(typed.carried);
    } catch (...) {
        carried = tarvex::ZeroCarriedAmount();
        // The blank may fail as the write before it did; the recalculation goes on.
        try {
            m_host.SetDlgItemText(tarvex::kIdValueField, " ");
        } catch (...) {
        }
    }

    // Guard B: the conversion, the writes into the fields and the settings.
    try {
        const tarvex::ConvertedFields fields =
            tarvex::ConvertCarriedAmount(carried, editRow, settings, &m_record);
        if (editId != tarvex::kIdEuroField && g_aShownRows.Contains(tarvex::kEuroRow)) {
            m_host.SetDlgItemText(tarvex::kIdEuroField, fields.texts[tarvex::kEuroRow].c_str());
        }
        // The edited field is never rewritten; hidden rows are not written at
        // all. The others in display order (table order unless chosen).
        for (const int row : g_aShownRows.Rows()) {
            if (row == editRow || row == tarvex::kEuroRow) continue;
            m_host.SetDlgItemText(tarvex::AmountFieldId(row),
                                  fields.texts[static_cast<std::size_t>(row)].c_str());
        }

        ReadAmountText(g_nLastEditId, text, kStoredCount);
        // The amount means nothing without the field it was typed into: the
        // two reach the disk together or not at all.
        const tarvex::ProfileWrites together(m_profile);
        m_profile.WriteProfileString(tarvex::kSection, tarvex::kEntryAmount, text);
        m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryId, g_nLastEditId);
    } catch (...) {
        // Fields already written keep their texts; the settings not yet written stay as they were.
    }

    g_bRecalcBusy = 0;
}
