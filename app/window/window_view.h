#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/window_controls.h"
#include "app/window/window_language.h"
#include "app/window/working_tooltip.h"
#include "core/currency_selection.h"
#include "core/numeric_locale.h"
#include "layer/converter_view.h"

class QDialog;
class QLineEdit;
class QWidget;

// The converter's view on real widgets: what the converter shows goes into
// the window's fields and labels, as UTF-8. A change of an amount field's
// text runs the typing handler with the row and its new text, however it
// came (typing, a paste, a drop, a screen reader); what the view shows
// itself does not. A field shown a text shows its beginning, unless it is
// the field the user is typing in; a field whose text is wider than itself
// says so in its tooltip.

namespace tarvex {

// A converted amount field that shows a provisional amount carries this
// property set to true (tests and accessibility read it).
inline constexpr const char* kProvisionalProperty = "tarvexProvisional";

// What the window takes from the user's environment, and the actions that
// leave the program; tests put their own values and recorders here.
struct WindowOptions {
    // The system's language, which the texts follow unless one was chosen
    // from the menu; unset: the user's UI languages (SystemUiLanguages).
    std::optional<QLocale> uiLocale;
    // The LC_NUMERIC locale name (de_DE, en_US, C); unset: the user's own.
    std::optional<std::string> numericLocaleName;
    // Opens an address; unset: the default browser (QDesktopServices).
    std::function<void(const QUrl&)> openUrl;
    // Runs the About box over the dialog; unset: nothing happens.
    std::function<void(QWidget* parent)> runAboutBox;
    // Sounds the simple beep; unset: QApplication::beep().
    std::function<void()> beep;
    // Whether the window's position is the program's to restore, store and
    // correct; unset: everywhere but Wayland, where the compositor places
    // windows and Qt reports guesses. Without it the stored position is
    // neither read nor written, so the one another session stored stays.
    std::optional<bool> placesWindow;
    // Runs the currency chooser over the dialog: true with the choice in the
    // selection, false when cancelled; unset: the chooser dialog itself.
    std::function<bool(QWidget* parent, CurrencySelection& selection)> chooseCurrencies;
    // The height in pixels the window may take with its frame; unset: the
    // available height of the screen it is on.
    std::function<int()> availableHeight;
    // The width likewise; unset: the available width of the screen it is on.
    std::function<int()> availableWidth;
};

// What a field's tooltip says about its text; the empty text: no tooltip.
using FieldToolTip = std::function<QString(int id, const QLineEdit& field)>;

class WindowView : public ConverterView {
  public:
    WindowView(QDialog& dialog, const WindowControls& controls, WindowOptions options);

    // Runs for every change of an amount field's text but the view's own,
    // with the row and its new text.
    void SetTypingHandler(std::function<void(int row, std::string_view text)> handler) {
        m_onTyping = std::move(handler);
    }
    // Does what ShowRows asks of the window; the window sets it.
    void SetRowsHandler(std::function<void(std::span<const int>)> handler) {
        m_onRows = std::move(handler);
    }
    // Reports typing and keeps the tooltip of an amount field made after the
    // view (a later currency's).
    void WatchAmountField(int id);
    // Moves the window, as it is now, back onto the screens if it has left
    // them; nothing where the window is not ours to place.
    void KeepOnScreen();
    // The height the window may take with its frame (WindowOptions::availableHeight).
    int AvailableHeight() const;
    int AvailableWidth() const;

    // Gives the amount fields and the value field their tooltips, asked
    // again whenever a field's text changes. The default shows the whole
    // text when it is wider than the field (WholeTextWhenClipped).
    void SetToolTipProvider(FieldToolTip provider);
    // What shows those tooltips, always as plain text: the window adds the
    // working of each amount to it and shows it from the keyboard.
    WorkingToolTip& FieldToolTips() { return m_fieldToolTips; }
    const WorkingToolTip& FieldToolTips() const { return m_fieldToolTips; }

    // Beeps asked for, whether or not the throttle let them sound.
    int BeepRequests() const { return m_beepRequests; }
    const WindowOptions& Options() const { return m_options; }

    // Whether the window's position is ours to set: not under Wayland, where
    // the compositor places windows (WindowOptions::placesWindow).
    bool PlacesWindow() const;

    // ConverterView
    void ShowAmount(int row, std::string_view text) override;
    void ShowValue(std::string_view code, std::string_view value) override;
    void ShowNoValue() override;
    void ShowValueProblem(int row, std::string_view words) override;
    void Beep(int times) override;
    void ShowRows(std::span<const int> rows) override;
    void ShowPlacesLabel(std::string_view text) override;
    void ShowRoundingLabel(std::string_view text) override;
    void ShowRounding(bool on) override;
    void FocusAmount(int row) override;
    void FocusFirstField() override;
    std::string UseLanguage(const std::string& chosen) override;
    const TextCatalog& Texts() override { return m_language; }
    NumberConventions UserConventions() override { return m_numeric.Conventions(); }
    // The LC_NUMERIC locale's name those conventions are of (WindowOptions::numericLocaleName).
    std::string NumericLocaleName() const {
        return m_options.numericLocaleName.value_or(UserNumericLocaleName());
    }
    bool IsMinimised() override;
    bool IsMaximised() override;
    Rect Frame() override;
    // Nothing, and MoveTo does nothing, where the window is not ours to
    // place (WindowOptions::placesWindow).
    std::optional<WindowPosition> Position() override;
    void MoveTo(const WindowPosition& position) override;
    bool AskForRows(CurrencySelection& rows) override;
    void CloseWindow() override;

  private:
    void Notify(int id, const QString& text);
    void RefreshToolTip(int id);
    void ShowTextStart(QWidget* widget);
    // Writes a control's text as the view's own: no typing is reported.
    void WriteItemText(int id, const QString& text);

    QDialog& m_dialog;
    const WindowControls& m_controls;
    WindowOptions m_options;
    NumericLocale m_numeric;
    WindowLanguage m_language;
    std::function<void(int, std::string_view)> m_onTyping;
    std::function<void(std::span<const int>)> m_onRows;
    FieldToolTip m_toolTip;
    WorkingToolTip m_fieldToolTips;
    // True while the view writes a control's text itself: nothing is reported.
    bool m_writing = false;
    // The field the provisional amounts come from; 0 while none are.
    int m_provisionalFrom = 0;

    int m_beepRequests = 0;
    std::chrono::steady_clock::time_point m_lastBeep{};
};

}  // namespace tarvex
