#include "app/window/amount_clipboard.h"

#include <QMimeData>

namespace tarvex {

QString AmountsText(const std::vector<CodeAndAmount>& amounts) {
    QString text;
    for (const auto& [code, amount] : amounts) text += code + '\t' + amount + '\n';
    return text;
}

QString AmountsHtml(const std::vector<CodeAndAmount>& amounts) {
    QString html = QStringLiteral("<table>\n");
    for (const auto& [code, amount] : amounts) {
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>\n")
                    .arg(code.toHtmlEscaped(), amount.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>\n");
}

std::unique_ptr<QMimeData> AmountsMimeData(const std::vector<CodeAndAmount>& amounts) {
    auto data = std::make_unique<QMimeData>();
    data->setText(AmountsText(amounts));
    data->setHtml(AmountsHtml(amounts));
    return data;
}

}  // namespace tarvex
