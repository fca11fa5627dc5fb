#include <algorithm>
#include <cstdio>

#include "core/currency.h"
#include "core/decimal_places.h"
#include "res/resource_ids.h"
#include "ui/globals.h"
#include "ui/language.h"
#include "ui/tarvex_dlg.h"

namespace {

constexpr int kLabelBufferSize = 100;
constexpr int kRefreshBufferSize = 100;

}  // namespace

void CTarvexDlg::OnHScroll(unsigned scrollCode) {
    if (scrollCode == kScrollLineLeft) {
        --g_nDecimalPlaces;
    }
    if (scrollCode == kScrollLineRight) {
        ++g_nDecimalPlaces;
    }
    // Every code, the end of scroll included, shows, stores and recalculates.
    g_nDecimalPlaces = std::clamp(g_nDecimalPlaces, tarvex::kMinPlaces, tarvex::kMaxPlaces);
    ShowPlacesLabel();
    m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryPlaces, g_nDecimalPlaces);
    RefreshLastEdited();
}

void CTarvexDlg::OnRoundEuroClicked() {
    // The automatic check box has toggled itself before this runs.
    g_bRoundEuro = m_host.IsDlgButtonChecked(tarvex::kIdRoundCheckBox) != 0 ? 1 : 0;
    m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryRound, g_bRoundEuro);
    RefreshLastEdited();
}

const char* CTarvexDlg::ExactArithmeticMenuText() const {
    return GermanWindowTexts() ? "Exakt rechnen (Dezimalarithmetik)" : "Exact decimal arithmetic";
}

bool CTarvexDlg::IsExactArithmeticChecked() const { return g_bExactArithmetic == 1; }

void CTarvexDlg::OnExactArithmeticClicked() {
    g_bExactArithmetic = g_bExactArithmetic == 1 ? 0 : 1;
    m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryExact, g_bExactArithmetic);
    RefreshLastEdited();
}

const char* CTarvexDlg::LaterCurrenciesMenuText() const {
    // Windows-1252: "Sp\xE4tere Euro-W\xE4hrungen anzeigen" is "Spätere Euro-Währungen anzeigen".
    return GermanWindowTexts() ? "Sp\xE4tere Euro-W\xE4hrungen anzeigen"
                               : "Show later euro currencies";
}

// Ticked while all nine are shown: without chosen rows that is "Spaetere".
bool CTarvexDlg::IsLaterCurrenciesChecked() const {
    for (int row = tarvex::kCurrencyCount; row < tarvex::kAllCurrencyCount; ++row) {
        if (!g_aShownRows.Contains(row)) return false;
    }
    return true;
}

void CTarvexDlg::OnLaterCurrenciesClicked() {
    const bool show = !IsLaterCurrenciesChecked();
    g_bLaterCurrencies = show ? 1 : 0;
    m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryLater, g_bLaterCurrencies);
    // The nine join at the end in table order, or all leave; the others keep
    // their places. Without chosen rows that is the thirteen or all 22.
    tarvex::CurrencySelection rows = g_aShownRows;
    for (int row = tarvex::kCurrencyCount; row < tarvex::kAllCurrencyCount; ++row) {
        if (show) {
            rows.Add(row);
        } else {
            rows.Remove(row);
        }
    }
    // One row always stays: the euro, the bridge of every conversion.
    if (rows.Empty()) rows.Add(tarvex::kEuroRow);
    if (g_bChosenRows == 1) {
        m_profile.WriteProfileString(tarvex::kSection, tarvex::kEntryCurrencies,
                                     tarvex::CurrencyCodesText(rows).c_str());
    }
    ShowRows(rows);
}

const char* CTarvexDlg::ChooseCurrenciesMenuText() const {
    // Windows-1252: "W\xE4hrungen" is "Währungen".
    return GermanWindowTexts() ? "W\xE4hrungen ausw\xE4hlen..." : "Choose currencies...";
}

void CTarvexDlg::OnChooseCurrenciesClicked() {
    tarvex::CurrencySelection rows = g_aShownRows;
    if (!m_host.RunCurrencyChooser(rows) || rows.Empty()) return;
    g_bChosenRows = 1;
    m_profile.WriteProfileString(tarvex::kSection, tarvex::kEntryCurrencies,
                                 tarvex::CurrencyCodesText(rows).c_str());
    ShowRows(rows);
}

void CTarvexDlg::ShowRows(const tarvex::CurrencySelection& rows) {
    const int lastRow = tarvex::RowOfField(g_nLastEditId);
    const bool lastWasShown = g_aShownRows.Contains(lastRow);
    // The field edited last keeps its text while hidden, so that nothing
    // recalculates from a rounded amount and the typed amount is not lost.
    if (lastWasShown && !rows.Contains(lastRow)) {
        char text[kRefreshBufferSize];
        m_host.GetDlgItemText(g_nLastEditId, text, kRefreshBufferSize);
        m_keptAmount = text;
    }
    g_aShownRows = rows;
    m_host.ShowCurrencyRows(rows.Rows());
    if (!lastWasShown && rows.Contains(lastRow)) {
        // Back again: its text returns into it, which recalculates.
        m_host.SetDlgItemText(g_nLastEditId, m_keptAmount.c_str());
        return;
    }
    // New rows get their amounts; the others are computed as before and stay.
    RefreshLastEdited();
}

void CTarvexDlg::RefreshLastEdited() {
    if (g_nLastEditId == 0) {
        return;
    }
    if (!g_aShownRows.Contains(tarvex::RowOfField(g_nLastEditId))) {
        RecalculateFrom(g_nLastEditId);
        return;
    }
    // Writing the field's own text back raises its change notification, and
    // the recalculation runs with the new setting before the write returns.
    char text[kRefreshBufferSize];
    m_host.GetDlgItemText(g_nLastEditId, text, kRefreshBufferSize);
    m_host.SetDlgItemText(g_nLastEditId, text);
}

void CTarvexDlg::ShowPlacesLabel() {
    char label[kLabelBufferSize];
    const char* format = GermanWindowTexts() ? "%d Dezimalstellen" : "%d (Decimal place)";
    std::snprintf(label, sizeof label, format, g_nDecimalPlaces);
    m_host.SetDlgItemText(tarvex::kIdPlacesLabel, label);
}
