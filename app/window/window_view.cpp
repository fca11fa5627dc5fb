#include "app/window/window_view.h"


#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWindow>

#include <algorithm>

#include "app/window/currency_chooser.h"
#include "app/window/field_text_fit.h"
#include "app/window/pictures.h"
#include "app/window/screen_fit.h"
#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "app/window/window_system.h"
#include "core/currency.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// A paste of thousands of rejected characters asks for as many beeps; the
// bell sounds at most once in this interval so the window never stalls.
constexpr std::chrono::milliseconds kBeepInterval{100};

// Coordinates from stored placements are held to a range that no screen
// reaches but in which rectangle arithmetic cannot overflow.
constexpr int kCoordinateLimit = 1 << 24;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Rect RectOf(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int ClampCoordinate(int value) { return std::clamp(value, -kCoordinateLimit, kCoordinateLimit); }

bool IsAmountOrValueField(int id) { return RowOfField(id) >= 0 || id == kIdValueField; }

}  // namespace

WindowView::WindowView(QDialog& dialog, const WindowControls& controls, WindowOptions options)
    : m_dialog(dialog),
      m_controls(controls),
      m_options(std::move(options)),
      m_numeric(NumericLocaleName()),
      m_toolTip([](int, const QLineEdit& field) { return WholeTextWhenClipped(field); }) {
    for (int id = kIdEuroField; id <= kIdLastAmountField; ++id) {
        if (QLineEdit* edit = controls.Edit(id)) {
            QObject::connect(edit, &QLineEdit::textChanged, &dialog,
                             [this, id](const QString& text) { Notify(id, text); });
        }
    }
    // The later currencies' fields, when the host comes after them, are watched the same way.
    for (int id = kIdFirstLaterAmountField; id <= kIdLastLaterAmountField; ++id) {
        if (controls.Edit(id) != nullptr) WatchAmountField(id);
    }
    // Typed and written texts alike, so a tooltip never tells of an old text.
    for (int id = kIdEuroField; id <= kIdValueField; ++id) {
        QLineEdit* edit = controls.Edit(id);
        if (IsAmountOrValueField(id) && edit != nullptr) {
            QObject::connect(edit, &QLineEdit::textChanged, &dialog,
                             [this, id] { RefreshToolTip(id); });
            m_fieldToolTips.Watch(*edit);
        }
    }
}

void WindowView::WatchAmountField(int id) {
    if (QLineEdit* edit = m_controls.Edit(id)) {
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [this, id](const QString& text) { Notify(id, text); });
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, id] { RefreshToolTip(id); });
        m_fieldToolTips.Watch(*edit);
        RefreshToolTip(id);
    }
}

void WindowView::ShowRows(std::span<const int> rows) {
    if (m_onRows) {
        m_onRows(rows);
    }
}

bool WindowView::PlacesWindow() const { return m_options.placesWindow.value_or(!RunsOnWayland()); }

bool WindowView::AskForRows(CurrencySelection& rows) {
    if (m_options.chooseCurrencies) {
        return m_options.chooseCurrencies(&m_dialog, rows);
    }
    return ChooseCurrencies(&m_dialog, rows);
}

namespace {

// A screen's available area in whole pixels: under a fractional scale
// (2.5) Qt rounds the logical area up, and a window on its last logical row
// would end a device pixel past the screen's edge.
QRect UsableArea(const QScreen& screen) {
    QRect area = screen.availableGeometry();
    const qreal ratio = screen.devicePixelRatio();
    // Whole or not, told without the C library's floor (compiled for size,
    // the test would be a call into the maths library at every start).
    if (ratio != qRound(ratio)) area.adjust(0, 0, -1, -1);
    return area;
}

std::vector<QRect> UsableAreas() {
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(UsableArea(*screen));
    return areas;
}

}  // namespace

int WindowView::AvailableHeight() const {
    if (m_options.availableHeight) {
        return m_options.availableHeight();
    }
    const QScreen* screen = m_dialog.screen();
    return screen != nullptr ? UsableArea(*screen).height() : 0;
}

int WindowView::AvailableWidth() const {
    if (m_options.availableWidth) {
        return m_options.availableWidth();
    }
    const QScreen* screen = m_dialog.screen();
    return screen != nullptr ? UsableArea(*screen).width() : 0;
}

void WindowView::KeepOnScreen() {
    // Under Wayland move() changes nothing on the screen, only what Qt believes.
    if (!PlacesWindow()) {
        return;
    }
    const std::vector<QRect> areas = UsableAreas();
    // The frame as the window system knows it now. The widget keeps the
    // frame's margins it first met, none when the window manager framed
    // the window after that (a loaded start); its own frame would then
    // leave the border and the title bar's height past the screen's edge.
    const QWindow* handle = m_dialog.windowHandle();
    const QRect frame = handle != nullptr ? handle->frameGeometry() : m_dialog.frameGeometry();
    const QRect client = handle != nullptr ? handle->geometry() : m_dialog.geometry();
    const QPoint fitted = KeepWithinScreen(frame, areas);
    if (fitted != frame.topLeft()) {
        // The client area moves by as much; its place needs no margins.
        m_dialog.setGeometry(client.translated(fitted - frame.topLeft()));
    }
}

void WindowView::SetToolTipProvider(FieldToolTip provider) {
    m_toolTip = std::move(provider);
    for (int id = kIdEuroField; id <= kIdValueField; ++id) {
        if (IsAmountOrValueField(id)) {
            RefreshToolTip(id);
        }
    }
}

void WindowView::RefreshToolTip(int id) {
    if (QLineEdit* edit = m_controls.Edit(id)) {
        edit->setToolTip(m_toolTip ? m_toolTip(id, *edit) : QString());
    }
}

void WindowView::Notify(int id, const QString& text) {
    if (m_writing || !m_onTyping) {
        return;
    }
    m_onTyping(RowOfField(id), text.toStdString());
}

void WindowView::ShowAmount(int row, std::string_view text) {
    WriteItemText(AmountFieldId(row), FromUtf8(text));
}

void WindowView::ShowValue(std::string_view code, std::string_view value) {
    // The code first: the value's accessible name takes it up when the value changes.
    WriteItemText(kIdValueCodeLabel, FromUtf8(code));
    WriteItemText(kIdValueField, FromUtf8(value));
}

// A blank that a reason for it can take the place of (ShowValueProblem).
void WindowView::ShowNoValue() { WriteItemText(kIdValueField, QStringLiteral(" ")); }

void WindowView::ShowPlacesLabel(std::string_view text) {
    WriteItemText(kIdPlacesLabel, FromUtf8(text));
}

void WindowView::ShowRoundingLabel(std::string_view text) {
    WriteItemText(kIdRoundCheckBox, FromUtf8(text));
}

void WindowView::WriteItemText(int id, const QString& text) {
    QWidget* widget = m_controls.Item(id);
    if (widget == nullptr) {
        return;
    }
    // A field that holds the text already keeps it as it is: a line edit's
    // write would clear its undo history (the typed field's own text put
    // back after a change of language or places) and its cursor.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit != nullptr && edit->text() == text) {
        ShowTextStart(widget);
        return;
    }
    // What the view shows is the converter's: a field written here reports
    // no typing (its tooltip still follows its text).
    {
        const QScopedValueRollback<bool> writing(m_writing, true);
        SetControlText(widget, text);
    }
    ShowTextStart(widget);
}

void WindowView::ShowTextStart(QWidget* widget) {
    // A line edit scrolls to its cursor, which a write leaves at the end: a
    // long amount would show its last digits and hide its first ones without
    // a sign. The cursor goes to the start instead, except in the field the
    // user is typing in (a read-only field never is).
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (edit != nullptr && (edit->isReadOnly() || m_dialog.focusWidget() != edit)) {
        edit->setCursorPosition(0);
    }
}

void WindowView::Beep(int times) {
    if (times <= 0) {
        return;
    }
    const bool first = m_beepRequests == 0;
    m_beepRequests += times;
    const auto now = std::chrono::steady_clock::now();
    if (!first && now - m_lastBeep < kBeepInterval) {
        return;
    }
    m_lastBeep = now;
    if (m_options.beep) {
        m_options.beep();
    } else {
        QApplication::beep();
    }
}

void WindowView::ShowRounding(bool on) {
    if (QCheckBox* box = m_controls.CheckBox(kIdRoundCheckBox)) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
}

void WindowView::FocusAmount(int row) {
    if (QWidget* widget = m_controls.Item(AmountFieldId(row))) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

// As the first tab stop takes the focus when a dialog opens.
void WindowView::FocusFirstField() {
    if (!m_controls.TabStops().empty()) {
        m_controls.TabStops().front()->setFocus(Qt::TabFocusReason);
    }
}

std::string WindowView::UseLanguage(const std::string& chosen) {
    const QString code = QString::fromStdString(chosen);
    const bool loaded = !code.isEmpty() && m_language.Load(code);
    if (!code.isEmpty() && !loaded) {
        qWarning("Sprache=%s names no language of the window: it speaks the system's language",
                 qUtf8Printable(code));
    }
    if (!loaded) {
        const QStringList system =
            m_options.uiLocale ? QStringList{m_options.uiLocale->name()} : SystemUiLanguages();
        m_language.Load(SystemLanguage(system));
    }
    return m_language.Code().toStdString();
}

bool WindowView::IsMinimised() { return m_dialog.isMinimized(); }

bool WindowView::IsMaximised() { return m_dialog.isMaximized(); }

Rect WindowView::Frame() { return RectOf(m_dialog.frameGeometry()); }

std::optional<WindowPosition> WindowView::Position() {
    if (!PlacesWindow()) {
        return {};
    }
    // The normal rectangle includes the window frame, as the window rectangle does.
    const QRect frame = m_dialog.frameGeometry();
    const QRect client = m_dialog.geometry();
    const QRect normal = m_dialog.isMaximized() || m_dialog.isMinimized()
                             ? m_dialog.normalGeometry().adjusted(
                                   frame.left() - client.left(), frame.top() - client.top(),
                                   frame.right() - client.right(), frame.bottom() - client.bottom())
                             : frame;
    WindowPosition position;
    position.shown = m_dialog.isMaximized()   ? kShownMaximised
                     : m_dialog.isMinimized() ? kShownMinimised
                                              : kShownNormally;
    position.minimised = {-1, -1};
    position.maximised = {-1, -1};
    position.normal = RectOf(normal);
    return position;
}

void WindowView::MoveTo(const WindowPosition& position) {
    if (!PlacesWindow()) {
        return;
    }
    // The dialog keeps its own size; the position gives the top-left corner.
    const QSize size = m_dialog.frameGeometry().size();
    const QRect wanted(ClampCoordinate(position.normal.left), ClampCoordinate(position.normal.top),
                       size.width(), size.height());
    m_dialog.move(FitOntoScreens(wanted, UsableAreas()));
    // Only the maximised state is taken over. A stored hidden or minimised
    // state never comes from this program and would leave no usable window.
    if (position.shown == kShownMaximised) {
        m_dialog.setWindowState(m_dialog.windowState() | Qt::WindowMaximized);
    }
}

void WindowView::ShowValueProblem(int row, std::string_view words) {
    const QString text = FromUtf8(words);
    if (QLineEdit* value = m_controls.Edit(kIdValueField)) {
        // Most keystrokes change neither; a screen reader hears only a change.
        if (value->placeholderText() != text) {
            value->setPlaceholderText(text);
            // The reason while there is one, else what the field is.
            value->setAccessibleDescription(text.isEmpty() ? ValueFieldDescription() : text);
        }
        // A placeholder shows only in an empty field: the space written for
        // "no value" makes way for it.
        if (!text.isEmpty() && !value->text().isEmpty() && value->text().trimmed().isEmpty()) {
            const QScopedValueRollback<bool> writing(m_writing, true);
            value->clear();
        }
    }
    // The amounts converted from a text without a value look provisional:
    // in the colour of placeholder text. Only a change of that look repaints.
    const int provisionalFrom = words.empty() ? 0 : AmountFieldId(row);
    if (provisionalFrom == m_provisionalFrom) return;
    m_provisionalFrom = provisionalFrom;
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        QLineEdit* edit = m_controls.Edit(AmountFieldId(row));
        if (edit == nullptr) continue;
        QPalette palette = edit->palette();
        const bool grey = provisionalFrom != 0 && AmountFieldId(row) != provisionalFrom;
        palette.setColor(QPalette::Text, grey ? palette.color(QPalette::PlaceholderText)
                                              : m_dialog.palette().color(QPalette::Text));
        edit->setPalette(palette);
        edit->setProperty(kProvisionalProperty, grey);
    }
}

void WindowView::CloseWindow() { m_dialog.reject(); }

}  // namespace tarvex
