#pragma once

#include <QCursor>
#include <QDialog>

#include <memory>
#include <span>
#include <vector>

#include "app/window/amount_input.h"
#include "app/window/converter_layout.h"
#include "app/window/tape_window.h"
#include "app/window/window_view.h"
#include "layer/user_settings.h"
#include "ui/converter.h"

class QAction;
class QLabel;
class QTimer;
class QLineEdit;
class QMenu;

// The converter window: its widgets in Qt layouts (ConverterLayout), its events turned
// into the converter's actions (ui/converter.h), its widgets the converter's
// view (WindowView).
//
//   close request (close box, Alt+F4, -> Close (stores the position unless
//     Escape, Ctrl+Q)                    minimised, then ends with reject);
//                                        Escape while the working's tooltip
//                                        shows hides only the tooltip
//   Enter                             -> nothing; the dialog stays open
//   amount field text changes         -> TypeInto(row, its text); what the
//                                        view shows itself reports nothing
//   scroll bar arrows / release       -> StepPlaces(-1 / +1) / StepPlaces(0)
//   check box click                   -> SetRounding(its state)
//   paint                             -> the logo, on the face colour (PaintLogo)
//   mouse over / left button released -> the hand / the logo page in the
//     on the logo's frame                browser
//   "About" in a context menu, F1     -> the About box
//   Shift+F10 (as the Menu key)       -> the focused field's context menu
//   F10                               -> the window's own menu (the converter's
//                                        entries), as a menu bar opens elsewhere
//   "More/Fewer decimal places" (Ctrl++ / Ctrl+-, in the window and every
//     field, and in both menus)       -> a click on the right / left arrow
//   exact arithmetic on               -> the note "exakt" / "exact" beside the
//                                        arrows, named for screen readers
//   a pause in typing                 -> the typed field's description starts
//                                        with the first other shown amount, so
//                                        a screen reader reads it once
//   Shift+F1                          -> the focused field's tooltip (its working)
//   a field's context menu            -> Qt's entries, the doubles' switch, then About
//   "Calculate as Tarvex 2.5 (floating point)" entry -> SetExact(not its check)
//     (in the window's and each field's context menu, checked while the
//     doubles are on)
//   "Copy all amounts" (Ctrl+Shift+C, in the window and every field) and
//   "Copy the working", in the same menus -> the clipboard (CopyAllAmounts,
//     CopyWorking)
//   a field's tooltip                 -> its whole text when clipped, then the
//                                        working of its amount (WorkingToolTipText)
//   "Show later euro currencies"      -> ShowLaterCurrencies (beside it)
//   "Choose currencies..."            -> ChooseRows (beside it)
//   a language in "Sprache / Language" -> ChooseLanguage
//   the rows the handlers ask for     -> shown in their order, in columns where
//     the screen is too low for one, packed without flags where it is too
//     small for those (ConverterLayout::FlowFor); the whole frame keeps
//     within the screen's available area, at start and as rows change
//
// For the shell:
//   tarvex::TarvexDialogWindow window(store, options);
//   window.Exec();                     // set-up, then the modal loop
// window itself is the QDialog to raise when a second copy starts.
// WindowOptions::runAboutBox is where the window asks for the About box.

namespace tarvex {

class TarvexDialogWindow : public QDialog {
  public:
    TarvexDialogWindow(UserSettings& settings, WindowOptions options = {});
    ~TarvexDialogWindow() override;

    // Runs the converter's set-up (Start) once; the window stays hidden. The
    // focus goes where the set-up put it.
    void Initialize();
    // Set-up if not done, then the modal loop; returns the end code.
    int Exec();

    WindowView& View() { return *m_view; }
    tarvex::Converter& Converter() { return *m_converter; }
    const WindowControls& Controls() const { return m_controls; }
    const ConverterLayout& Layout() const { return *m_layout; }
    // The frame's size beyond the client area that the rows' flow counts
    // with, in pixels: a title bar of two lines and a border until the
    // window manager's own is known.
    QSize FrameSize() const;

    // Every row shown, in display order, the typed one with its value, as
    // "CODE<TAB>amount" lines and an HTML table; the value with its code
    // first where the typed row is hidden.
    void CopyAllAmounts();
    // The working of every field as text.
    void CopyWorking();
    // What the tooltip of an amount field or the value field shows.
    QString WorkingToolTipText(int id) const;
    // What a paste, the keypad's decimal key and a click do in an amount field.
    AmountInput& Input() { return *m_amountInput; }
    // What the language menu's entry for `code` does (empty: "System").
    void ChooseLanguage(const QString& code) { ChangeLanguage(code); }
    // The tape beside the window (Ctrl+T; Enter adds to it while it shows).
    TapeWindow& TapeStrip() { return *m_tape; }
    // The About box over the window (WindowOptions::runAboutBox).
    void ShowAboutBox();
    // The logo's frame, where the logo is drawn and a click opens its page.
    QRect LogoFrame() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // Typing into a field runs the converter, and a pause in it tells screen
    // readers the result.
    void ConnectTyping();
    // The window's keys: more and fewer places, quit, copy all amounts.
    void AddShortcuts();
    void ShowFieldMenu(QLineEdit& field, const QPoint& globalPos);
    // Adds the two copy entries before `before`, in the window's language.
    void AddCopyEntries(QMenu& menu, QAction* before);
    // Adds "Sprache / Language" before `before`: "System" and every
    // language by its own name, the stored choice checked.
    void AddLanguageMenu(QMenu& menu, QAction* before);
    // The language chosen from the menu (empty: the system's), at once.
    void ChangeLanguage(const QString& code);
    // Every text the window shows itself, its sizes and the rows' flow, in
    // the language now loaded.
    void Retranslate();
    // The places text as wide as its longest text, the fields as wide as
    // the widest amount at the places in force (WidestAmount), and the
    // window with them. True when the fields' width changed.
    bool FitTexts();
    // The window as wide as its layout needs, or as the user made it wider
    // (the fields growing with it); its height fixed by the rows.
    void ApplyWidths();
    // The settings changed (places, rounding, arithmetic): the fields' widths
    // for the places, and the tape's lines.
    void SettingsChanged();
    QString WorkingLinesOf(const QLineEdit& field) const;
    // The amount field's ID, 0 for any other widget.
    int AmountFieldIdOf(const QLineEdit& field) const;
    // Adds the checkable switches (exact arithmetic, later currencies) before
    // `before`, or at the end when it is null.
    void AddSwitchEntries(QMenu& menu, QAction* before);
    // Gives an amount field the converter's own context menu.
    void OfferFieldMenu(QLineEdit& edit);
    // The focused field's working as its accessible description, after its
    // fixed one, for screen readers; after a pause in typing, the first
    // other shown amount before them (`announce`).
    void DescribeFocusedWorking(bool announce = false);
    // Shift+F1: the focused field's tooltip, shown at the field.
    void ShowFocusedWorking();
    // Shift+F10: the focused field's context menu, as the Menu key opens it.
    void OpenMenuFromKeyboard();
    // Where a menu asked for at globalPos opens (on Wayland: within the
    // window's bounds, as far as its size allows).
    QPoint MenuPlace(const QMenu& menu, const QPoint& globalPos) const;
    // F10: the window's own menu at the top left of its client area.
    void OpenWindowMenu();
    // Adds "More/Fewer decimal places" before `before`, in the window's language.
    void AddPlacesEntries(QMenu& menu, QAction* before);
    // Shows or hides the note of exact arithmetic beside the arrows.
    void ShowExactNote();
    // The first shown amount other than the typed one, with its code:
    // "51,13 EUR"; empty when there is none.
    QString FirstOtherAmount() const;
    // Shows these rows (the view's ShowRows) in as many columns as the screen needs.
    void ShowRows(std::span<const int> rows);
    // Lays the rows out again when the screen's size asks for other
    // columns than they have.
    void FitRowsToScreen();
    void ArrangeRows(RowFlow flow);
    // The size, frame included, that the rows may give the window.
    QSize RowsSizeLimit() const;

    // Where a menu or tooltip opened from the keyboard appears: at the text
    // cursor of a field, else in the middle of the widget.
    static QPoint KeyboardAnchor(const QWidget& widget);
    // A field's fixed accessible description, kept aside while its working is
    // added to it.
    static constexpr const char* kBaseDescriptionProperty = "tarvexBaseDescription";

    ConverterLayout* m_layout;
    WindowControls& m_controls;
    std::unique_ptr<WindowView> m_view;
    std::unique_ptr<tarvex::Converter> m_converter;
    QAction* m_copyAllAction = nullptr;
    QAction* m_copyWorkingAction = nullptr;
    QAction* m_morePlacesAction = nullptr;
    QAction* m_fewerPlacesAction = nullptr;
    QLabel* m_exactNote = nullptr;
    // Restarted by every change of a field's text; when it runs out, the
    // typing has paused.
    QTimer* m_typingPause = nullptr;
    AmountInput* m_amountInput = nullptr;
    TapeWindow* m_tape = nullptr;
    QMetaObject::Connection m_focusConnection;
    // The rows shown, in display order; false until the converter asked
    // for rows (EUR..GRD stand as built).
    std::vector<int> m_rows;
    bool m_rowsAskedFor = false;
    // Pixels the user has widened the window by, beyond what its layout needs.
    int m_widening = 0;
    bool m_applyingWidths = false;
    bool m_watchingScreen = false;
    // The hand over the logo, loaded at its first showing.
    QCursor m_hand;
    bool m_handLoaded = false;
    bool m_handShown = false;
    bool m_initialized = false;
    bool m_closing = false;
};

}  // namespace tarvex
