#include "cli/conversion.h"

#include <cctype>

#include "layer/memory_dialog_host.h"
#include "layer/memory_profile_store.h"
#include "ui/globals.h"
#include "ui/tarvex_dlg.h"

namespace tarvex::cli {
namespace {

constexpr int kValueFieldId = 1014;
constexpr int kValueLabelId = 1015;

}  // namespace

int RowOfCode(const std::string& code) {
    for (int row = 0; row < kCurrencyCount; ++row) {
        const std::string known = g_aCurrency[row].code;
        if (known.size() != code.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < code.size() && same; ++i) {
            same = std::toupper(static_cast<unsigned char>(code[i])) == known[i];
        }
        if (same) return row;
    }
    return -1;
}

ConversionResult Convert(int row, const std::string& expression,
                         const ConversionSettings& settings) {
    ResetConverterGlobals();
    g_nDecimalPlaces = settings.places;
    g_bRoundEuro = settings.round ? 1 : 0;
    g_pNumericConv = settings.conv;

    // A fresh window for every conversion, its labels as the template has them.
    MemoryDialogHost host;
    MemoryProfileStore store;
    CTarvexDlg dlg(host, store);
    for (int i = 0; i < kCurrencyCount; ++i) {
        host.SetInitialText(g_aCurrency[i].labelId, g_aCurrency[i].code);
    }
    host.SetInitialText(kValueLabelId, "-");
    host.SetChangeHandler([&dlg] { dlg.OnChangeAmount(); });

    host.SetDlgItemText(g_aCurrency[row].fieldId, expression.c_str());

    ConversionResult result;
    result.editedRow = row;
    result.valueText = host.Text(kValueFieldId);
    result.valueCode = host.Text(kValueLabelId);
    for (int i = 0; i < kCurrencyCount; ++i) {
        result.fields[static_cast<std::size_t>(i)] = host.Text(g_aCurrency[i].fieldId);
    }
    result.beeps = static_cast<int>(host.Beeps().size());
    ResetConverterGlobals();
    return result;
}

}  // namespace tarvex::cli
