#include "app/window/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tarvex {
WrappingCheckBox::WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {}

QRect WrappingCheckBox::TextRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

QSize WrappingCheckBox::sizeHint() const {
    if (m_hintText == text() && m_hintFont == font() && m_hint.isValid()) return m_hint;
    const QFontMetrics metrics = fontMetrics();
    const int lines = kLines * metrics.height();
    // The box and its spacing beside the text, as the style lays them out.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, lines);
    const int beside =
        option.rect.width() -
        style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).width();
    // The narrowest text width that wraps into the lines, found by halving:
    // a wider text area never needs more lines.
    const auto fits = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 100 * lines), kTextFlags & ~Qt::AlignVCenter,
                                    text())
                   .height() <= lines;
    };
    int low = 1;
    int high = std::max(1, metrics.horizontalAdvance(text()) + 1);
    while (low < high) {
        const int middle = (low + high) / 2;
        if (fits(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    // No word wider than the text area either.
    int widestWord = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widestWord = std::max(widestWord, metrics.horizontalAdvance(word) + 1);
    }
    m_hintText = text();
    m_hintFont = font();
    m_hint = QSize(std::max(low, widestWord) + beside, lines + metrics.height() * 3 / 4);
    return m_hint;
}

QSize WrappingCheckBox::minimumSizeHint() const { return sizeHint(); }

bool WrappingCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The style draws the box alone; the text is laid out here so it can wrap.
    QStyleOptionButton box = option;
    box.text.clear();
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    box.state &= ~QStyle::State_HasFocus;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    const QRect textArea = TextRect();
    painter.drawItemText(textArea, kTextFlags, option.palette, isEnabled(), text(),
                         QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = painter.fontMetrics()
                         .boundingRect(textArea, kTextFlags, text())
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        focus.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace tarvex
