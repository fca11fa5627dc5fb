#include "app/window/field_text_fit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tarvex {
namespace {

// QLineEdit's fixed inner margin left and right of its text, in pixels.
constexpr int kLineEditSideMargin = 2;

}  // namespace

bool TextFitsField(const QLineEdit& field) {
    // The style option QLineEdit paints with (its initStyleOption is protected).
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.contentsRect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field.isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
    const QRect contents = field.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &field)
                               .marginsRemoved(field.textMargins());
    const int available = contents.width() - 2 * kLineEditSideMargin;
    // QLineEdit counts one pixel for the cursor behind the text.
    return field.fontMetrics().horizontalAdvance(field.text()) + 1 <= available;
}

QString WholeTextWhenClipped(const QLineEdit& field) {
    return TextFitsField(field) ? QString() : field.text();
}

}  // namespace tarvex
