#include "app/window/wrapping_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tarvex {
WrappingCheckBox::WrappingCheckBox(QWidget* parent) : QCheckBox(parent) {}

QRect WrappingCheckBox::TextRect() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

QSize WrappingCheckBox::sizeHint() const { return QCheckBox::sizeHint(); }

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
