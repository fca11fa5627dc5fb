#include "ui/memory_converter.h"

#include "core/currency.h"
#include "res/resource_ids.h"

namespace tarvex {

void SetTemplateLabels(MemoryDialogHost& host) {
    for (int row = 0; row < kCurrencyCount; ++row) {
        host.SetInitialText(tarvex::CodeLabelId(row), kCurrencyTable[row].code);
    }
    host.SetInitialText(kIdValueCodeLabel, "-");
}

MemoryConverter::MemoryConverter(ProfileStore& profile) : dlg(host, profile) {
    SetTemplateLabels(host);
    host.SetChangeHandler([this](int id, std::string_view text) { dlg.OnChangeAmount(id, text); });
}

}  // namespace tarvex
