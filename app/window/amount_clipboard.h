#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QMimeData;

// What "copy all amounts" puts on the clipboard: one line per field, the
// code, a tab and the amount as the field shows it, as plain text and as an
// HTML table for office suites and mail.
//   AmountsMimeData({{"DEM", "100,00"}, {"EUR", "51,13"}})
//     text/plain: "DEM\t100,00\nEUR\t51,13\n"
//     text/html:  <table><tr><td>DEM</td><td align="right">100,00</td></tr>...

namespace tarvex {

using CodeAndAmount = std::pair<QString, QString>;

QString AmountsText(const std::vector<CodeAndAmount>& amounts);
QString AmountsHtml(const std::vector<CodeAndAmount>& amounts);
std::unique_ptr<QMimeData> AmountsMimeData(const std::vector<CodeAndAmount>& amounts);

}  // namespace tarvex
