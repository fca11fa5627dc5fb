#include "app/window/working_tooltip.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace tarvex {

WorkingToolTip::WorkingToolTip(Provider provider, QObject* parent)
    : QObject(parent), m_provider(std::move(provider)) {}

void WorkingToolTip::Watch(QLineEdit& field) { field.installEventFilter(this); }

QString WorkingToolTip::TextFor(const QLineEdit& field) const {
    const QString whole = field.toolTip();
    const QString working = m_provider ? m_provider(field) : QString();
    if (whole.isEmpty()) return working;
    if (working.isEmpty()) return whole;
    return whole + QLatin1Char('\n') + working;
}

bool WorkingToolTip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) return false;
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field == nullptr) return false;
    const QString text = TextFor(*field);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Plain text: Qt keeps its lines as they are and does not wrap them.
        QToolTip::showText(help->globalPos(), text, field);
    }
    return true;
}

}  // namespace tarvex
