#include "core/currency_selection.h"

#include <algorithm>

namespace tarvex {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

CurrencySelection CurrencySelection::FirstRows(int count) {
    CurrencySelection selection;
    const int rows = std::clamp(count, 0, kAllCurrencyCount);
    for (int row = 0; row < rows; ++row) selection.Add(row);
    return selection;
}

bool CurrencySelection::Contains(int row) const {
    return row >= 0 && row < kAllCurrencyCount && (m_mask & (std::uint32_t{1} << row)) != 0;
}

void CurrencySelection::Add(int row) {
    if (row < 0 || row >= kAllCurrencyCount || Contains(row)) return;
    m_rows[static_cast<std::size_t>(m_count++)] = row;
    m_mask |= std::uint32_t{1} << row;
}

void CurrencySelection::Remove(int row) {
    if (!Contains(row)) return;
    auto* end = std::remove(m_rows.begin(), m_rows.begin() + m_count, row);
    m_count = static_cast<int>(end - m_rows.begin());
    m_mask &= ~(std::uint32_t{1} << row);
}

CurrencySelection ReadCurrencyCodes(std::string_view text) {
    CurrencySelection selection;
    // Once every row is named, the rest of a long text can only repeat them.
    while (!text.empty() && selection.Count() < kAllCurrencyCount) {
        const std::size_t comma = text.find(',');
        selection.Add(RowOfCode(Trimmed(text.substr(0, comma))));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return selection;
}

std::string CurrencyCodesText(const CurrencySelection& selection) {
    std::string text;
    for (const int row : selection.Rows()) {
        if (!text.empty()) text += ',';
        text += kCurrencyTable[row].code;
    }
    return text;
}

}  // namespace tarvex
