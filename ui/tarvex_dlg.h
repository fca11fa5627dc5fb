#pragma once

#include <string>

#include "core/currency_selection.h"
#include "core/recalc_record.h"
#include "layer/dialog_host.h"
#include "layer/profile_store.h"

// The converter dialog's handlers. The layer builds the window from template
// 102 and routes its events here, as a message map would; the handlers reach
// the window only through DialogHost and the settings only through
// ProfileStore, so they run the same over real widgets and in memory.
class CTarvexDlg {
  public:
    CTarvexDlg(tarvex::DialogHost& host, tarvex::ProfileStore& profile);

    // Set-up, restore and shutdown.
    bool OnInitDialog();                  // false: the handler has set the focus itself
    bool OnSysCommand(unsigned command);  // true when handled (the About box)
    void OnClose();
    void OnOK();

    // Change notification of any amount field 1000..1012 or 1040..1048 whose
    // row is shown; any other is turned away.
    void OnChangeAmount();
    // What the last recalculation computed, step by step, for the working
    // that the tooltips and "copy the working" show (ui/working_text.h).
    const tarvex::RecalcRecord& LastRecalculation() const { return m_record; }

    // Decimal places arrows (scroll codes below) and the rounding check box.
    void OnHScroll(unsigned scrollCode);
    void OnRoundEuroClicked();

    // The context-menu entry that switches exact decimal arithmetic on and
    // off: its text in the user's language, its check mark, and the click,
    // which stores "Exakt" and recalculates as the rounding switch does.
    const char* ExactArithmeticMenuText() const;
    bool IsExactArithmeticChecked() const;
    void OnExactArithmeticClicked();

    // The context-menu entry that shows or hides the later euro currencies'
    // rows: its text, its check mark, and the click, which stores "Spaetere",
    // shows or hides the rows and recalculates.
    const char* LaterCurrenciesMenuText() const;
    bool IsLaterCurrenciesChecked() const;
    void OnLaterCurrenciesClicked();

    // The context-menu entry "Währungen auswählen...": the chooser of the
    // rows and their order. A choice is stored as "Waehrungen" and shown;
    // the amounts shown stay as they are.
    const char* ChooseCurrenciesMenuText() const;
    void OnChooseCurrenciesClicked();

    // Logo and minimised icon.
    void OnPaint(tarvex::PaintContext& dc);
    int OnQueryDragIcon() const { return m_hIcon; }
    void OnMouseMove(tarvex::Point point);
    void OnLButtonUp(tarvex::Point point);

    static constexpr unsigned kScrollLineLeft = 0;
    static constexpr unsigned kScrollLineRight = 1;
    static constexpr unsigned kScrollEnd = 8;

  private:
    // The recalculation from one amount field, shown or the hidden one edited last.
    void RecalculateFrom(int editId);
    // The text of an amount field, or of the hidden field edited last the
    // text it held (m_keptAmount), at most maxCount - 1 characters.
    void ReadAmountText(int id, char* text, int maxCount);
    // Shows these rows in this order; the amounts shown stay as they are, and
    // the field edited last keeps its text while its row is hidden.
    void ShowRows(const tarvex::CurrencySelection& rows);
    // Writes the last edited field's own text back into it, which recalculates.
    void RefreshLastEdited();
    void ShowPlacesLabel();
    // A stored on/off setting (Runden, Exakt, Spaetere): absent is off, and
    // anything but 0 and 1, which came from elsewhere, is held to them.
    int StoredSwitch(const char* entry) const;
    tarvex::Rect LogoRect();

    tarvex::DialogHost& m_host;
    tarvex::ProfileStore& m_profile;
    int m_hIcon;
    tarvex::RecalcRecord m_record;
    // The text of the field edited last while its row is hidden.
    std::string m_keptAmount;
};
