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

bool CTarvexDlg::IsLaterCurrenciesChecked() const { return g_bLaterCurrencies == 1; }

void CTarvexDlg::OnLaterCurrenciesClicked() {
    g_bLaterCurrencies = g_bLaterCurrencies == 1 ? 0 : 1;
    m_profile.WriteProfileInt(tarvex::kSection, tarvex::kEntryLater, g_bLaterCurrencies);
    // A hidden field cannot stay the one edited last: the refresh would write
    // into it. The EUR field takes its place, as for any unknown field, and
    // the recalculation starts from the euro amount it shows.
    if (g_bLaterCurrencies == 0 && tarvex::RowOfField(g_nLastEditId) >= VisibleCurrencyRows()) {
        g_nLastEditId = tarvex::kIdEuroField;
    }
    m_host.ShowLaterCurrencies(g_bLaterCurrencies == 1);
    RefreshLastEdited();
}

void CTarvexDlg::RefreshLastEdited() {
    if (g_nLastEditId == 0) {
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
