#include "app/window/working_tooltip.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QTextDocument>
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
        // Shown as plain text: Qt keeps its lines as they are and does not
        // wrap them. The tooltip guesses the format, so a typed or stored text
        // that looks like markup ("<h1>", "<font color=red>") goes as markup
        // that shows exactly these characters, lines unwrapped as before.
        QToolTip::showText(
            help->globalPos(),
            Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text,
            field);
    }
    return true;
}

}  // namespace tarvex
