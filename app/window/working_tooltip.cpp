#include "app/window/working_tooltip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolTip>

namespace tarvex {
namespace {

// What to hand QToolTip so that it shows `text` as it reads. The tooltip
// guesses the format (Qt::mightBeRichText) and has no switch for it, so a
// text that looks like markup goes as markup that shows exactly these
// characters, its lines kept and unwrapped as a plain text's are.
QString AsToolTipText(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

}  // namespace

void ShowPlainToolTip(const QPoint& globalPos, const QString& text, QWidget* widget) {
    QToolTip::showText(globalPos, AsToolTipText(text), widget);
}

bool HideToolTipNow() {
    if (!QToolTip::isVisible()) return false;
    QToolTip::hideText();
    // The tooltip is Qt's own top-level label; hidden, it no longer counts as shown.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) widget->hide();
    }
    return true;
}

WorkingToolTip::WorkingToolTip(QObject* parent) : QObject(parent) {}

void WorkingToolTip::Watch(QLineEdit& field) { field.installEventFilter(this); }

QString WorkingToolTip::TextFor(const QLineEdit& field) const {
    const QString whole = field.toolTip();
    const QString working = m_provider ? m_provider(field) : QString();
    if (whole.isEmpty()) return working;
    if (working.isEmpty()) return whole;
    return whole + QLatin1Char('\n') + working;
}

bool WorkingToolTip::ShowFor(QLineEdit& field, const QPoint& globalPos) const {
    const QString text = TextFor(field);
    if (text.isEmpty()) {
        QToolTip::hideText();
        return false;
    }
    ShowPlainToolTip(globalPos, text, &field);
    return true;
}

bool WorkingToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    // Qt's own handling would show the field's tooltip alone, guessing its
    // format; a field with nothing to show leaves the event to its parent.
    if (!ShowFor(*field, static_cast<const QHelpEvent*>(event)->globalPos())) event->ignore();
    return true;
}

}  // namespace tarvex
