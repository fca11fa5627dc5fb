#pragma once

#include <QDialog>

#include <vector>

#include "core/currency_selection.h"

class QListWidget;
class QPushButton;

// The dialog behind "Währungen auswählen..." / "Choose currencies...": the 22
// currencies, each with a check box, its flag, code and name, the shown ones
// first in their order, then the others in table order. "Nach oben" / "Nach
// unten" (or dragging) move the current one; four presets check and order
// the rows at once (German / English shown, mnemonics marked; every text in
// the window's language, every control with its own letter):
//   "&2002: Euro und 12 Währungen"  EUR..GRD     "&2002: euro and 12 currencies"
//   "&Bulgarien: EUR, BGN"                       "&Bulgaria: EUR, BGN"
//   "&Kroatien: EUR, HRK"                        "Croa&tia: EUR, HRK"
//   "A&lle 22"                      EUR..BGN     "&All 22"
// The list, "&Währungen:" / "Cu&rrencies:", shows every name whole and all
// rows where the screen is high enough.
// OK takes the checked rows in the list's order; it is disabled while no row
// is checked, since the window keeps at least one.

namespace tarvex {

class CurrencyChooser : public QDialog {
  public:
    explicit CurrencyChooser(const CurrencySelection& current, QWidget* parent = nullptr);

    // The checked rows in the list's order.
    CurrencySelection Selection() const;
    // Checks exactly these rows, first in this order, the others after them unchecked.
    void Show(const CurrencySelection& rows);
    // Moves the current row one place up (-1) or down (+1).
    void MoveCurrent(int step);

    QListWidget& List() const { return *m_list; }
    QPushButton& OkButton() const { return *m_ok; }
    // The preset buttons in the order above.
    const std::vector<QPushButton*>& PresetButtons() const { return m_presets; }

  private:
    void UpdateOk();
    // The list as wide as its longest entry and as high as all of them, the
    // dialog within the available area of its screen.
    void FitToScreen();

    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
    std::vector<QPushButton*> m_presets;
};

// The presets above as selections: 0 the thirteen, 1 EUR and BGN, 2 EUR and
// HRK, 3 all 22.
inline constexpr int kPresetCount = 4;
CurrencySelection PresetSelection(int preset);

// Runs the chooser modally over parent; true with the choice in selection.
bool ChooseCurrencies(QWidget* parent, CurrencySelection& selection);

}  // namespace tarvex
