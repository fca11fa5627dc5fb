#include "ui/globals.h"

#include "core/currency.h"
#include "core/numeric_conv.h"
#include "res/resource_ids.h"

int g_nDecimalPlaces = 2;
int g_bRoundEuro = 0;
int g_bExactArithmetic = 0;
int g_bLaterCurrencies = 0;
int g_bChosenRows = 0;
tarvex::CurrencySelection g_aShownRows =
    tarvex::CurrencySelection::FirstRows(tarvex::kCurrencyCount);
int g_nLastEditId = tarvex::kIdEuroField;
int g_bRecalcBusy = 0;
int g_wPrimaryLang = 0;

void ResetConverterGlobals() {
    g_nDecimalPlaces = 2;
    g_bRoundEuro = 0;
    g_bExactArithmetic = 0;
    g_bLaterCurrencies = 0;
    g_bChosenRows = 0;
    g_aShownRows = tarvex::CurrencySelection::FirstRows(tarvex::kCurrencyCount);
    g_nLastEditId = tarvex::kIdEuroField;
    g_bRecalcBusy = 0;
    g_wPrimaryLang = 0;
    g_pNumericConv = &tarvex::kDefaultNumericConv;
}
