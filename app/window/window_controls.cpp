/*
 * Keeps the window's widgets in two maps by number: all that were registered, and those that can
 * be found at present. Lookups read the second, while Find copies entries into it from the first
 * or erases them, so a hidden row can return without being registered again. The pointers are not
 * owned here. The free functions below serve font, measure and text for widgets of differing
 * kinds.
 */
#include "app/window/window_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace tarvex {
namespace {

constexpr int kWindowPointSize = 8;

}  // namespace

QWidget* WindowControls::Item(int id) const {
    const auto it = m_found.find(id);
    return it == m_found.end() ? nullptr : it->second.item;
}

QWidget* WindowControls::Outer(int id) const {
    const auto it = m_found.find(id);
    return it == m_found.end() ? nullptr : it->second.outer;
}

// The cast passes null on, so an unknown number and a widget of another kind both give nullptr.
QLineEdit* WindowControls::Edit(int id) const { return qobject_cast<QLineEdit*>(Item(id)); }

QCheckBox* WindowControls::CheckBox(int id) const { return qobject_cast<QCheckBox*>(Item(id)); }

QWidget* WindowControls::FlagOf(int row) const {
    // Checked before the cast, which would turn a negative row into a huge index.
    if (row < 0 || row >= kAllCurrencyCount) return nullptr;
    return m_flags[static_cast<std::size_t>(row)];
}

void WindowControls::Add(int id, QWidget* item, QWidget* outer) {
    if (outer == nullptr) outer = item;
    item->setProperty(kControlIdProperty, id);
    // A control can be found as soon as it is added. Adding a number again replaces its entry in
    // both maps, but the earlier widget stays in the list of widgets.
    m_made[id] = m_found[id] = {item, outer};
    m_widgets.push_back(outer);
}

void WindowControls::AddUnnumbered(QWidget* widget) {
    widget->setProperty(kControlIdProperty, -1);
    m_widgets.push_back(widget);
}

void WindowControls::AddFlag(int row, QWidget* flag) {
    AddUnnumbered(flag);
    // A flag with a row outside the table is still listed among the widgets, but FlagOf can't
    // return it.
    if (row >= 0 && row < kAllCurrencyCount) m_flags[static_cast<std::size_t>(row)] = flag;
}

void WindowControls::Find(int id, bool found) {
    const auto made = m_made.find(id);
    // A number never registered is ignored, and repeating a call changes nothing.
    if (made == m_made.end()) return;
    if (found) {
        m_found[id] = made->second;
    } else {
        m_found.erase(id);
    }
}

void WindowControls::SetTabStops(std::vector<QWidget*> stops) {
    m_tabStops = std::move(stops);
    // Qt chains tab stops in pairs, so the calls must run from first to last: A, B, C gives (A,
    // B), then (B, C). Lists of none or one make no call.
    for (std::size_t i = 1; i < m_tabStops.size(); ++i) {
        QWidget::setTabOrder(m_tabStops[i - 1], m_tabStops[i]);
    }
}

QFont WindowFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kWindowPointSize);
    return font;
}

int CharacterWidth(const QFontMetrics& metrics) {
    static const QString kLetters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Adding half the divisor rounds to nearest: 390 pixels over 52 letters give (390 + 26) / 52 =
    // 8, where plain division gives 7.
    return (metrics.horizontalAdvance(kLetters) + kLetters.size() / 2) / kLetters.size();
}

QString ControlText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

void SetControlText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Setting a different text emits textChanged, which SetUpAccessibility uses to rename the
        // value field.
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

}  // namespace tarvex
