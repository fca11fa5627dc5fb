#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <array>
#include <map>
#include <vector>

#include "core/currency.h"

class QCheckBox;
class QLineEdit;
class QWidget;

// A window's controls by their numbers (res/resource_ids.h), as the view,
// the screen readers' names and the tests find them: the widget that holds
// a control's text and focus, the one that takes its place in the window
// (a read-only field's raised panel), a row's flag, the tab stops in order.
// The window's layout makes the widgets and registers them here; a row
// that is not shown is not found by its numbers.

namespace tarvex {

class WindowControls {
  public:
    // The widget that holds a control's text and focus (the line edit of a
    // read-only field, not its panel); nullptr for an unknown number.
    QWidget* Item(int id) const;
    // The widget that takes the control's place in the window.
    QWidget* Outer(int id) const;
    QLineEdit* Edit(int id) const;
    QCheckBox* CheckBox(int id) const;
    // The flag picture of a currency table row; nullptr before the row is made.
    QWidget* FlagOf(int row) const;

    // The tab stops in tab order.
    const std::vector<QWidget*>& TabStops() const { return m_tabStops; }
    // Every widget made, in the order made, shown or not.
    const std::vector<QWidget*>& Widgets() const { return m_widgets; }

    // Registers a control: `item` holds its text and focus, `outer` (when
    // not `item`) takes its place. Both carry the number as the property
    // kControlIdProperty.
    void Add(int id, QWidget* item, QWidget* outer = nullptr);
    // A widget without a number (a flag, a picture); a row's flag by its row.
    void AddUnnumbered(QWidget* widget);
    void AddFlag(int row, QWidget* flag);
    // Whether a registered control is found by its number.
    void Find(int id, bool found);
    // The tab order, in Qt's focus chain too.
    void SetTabStops(std::vector<QWidget*> stops);

  private:
    struct Control {
        QWidget* item = nullptr;
        QWidget* outer = nullptr;
    };
    std::map<int, Control> m_found;
    std::map<int, Control> m_made;
    std::array<QWidget*, kAllCurrencyCount> m_flags{};
    std::vector<QWidget*> m_tabStops;
    std::vector<QWidget*> m_widgets;
};

// Widgets carry their control's number under this property name.
inline constexpr const char* kControlIdProperty = "tarvexControlId";

// The windows' font: the desktop's general font with a sans-serif hint, at 8 points.
QFont WindowFont();

// The average width of the letters A..Z and a..z in pixels, rounded: the
// unit the windows' gaps and widths are counted in, so that they grow with
// the font and the screen's density.
int CharacterWidth(const QFontMetrics& metrics);

// The text of a control as its widget holds it (line edit, label, check
// box, button); the empty text for other widgets.
QString ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, const QString& text);

}  // namespace tarvex
