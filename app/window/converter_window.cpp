#include "app/window/converter_window.h"

#include <algorithm>

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include "app/window/accessible_controls.h"
#include "app/window/amount_clipboard.h"
#include "app/window/arrow_scroll_bar.h"
#include "app/window/field_context_menu.h"
#include "app/window/logo_painting.h"
#include "app/window/pictures.h"
#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "app/window/working_tooltip.h"
#include "app/window/wrapping_check_box.h"
#include "converter/working_text.h"
#include "core/conversion.h"
#include "core/decimal_places.h"
#include "res/resource_ids.h"
#include "res/web_pages.h"

namespace tarvex {
namespace {

// added to it.
constexpr const char* kBaseDescriptionProperty = "tarvexBaseDescription";

// How long typing must pause before a screen reader hears the result: about
// the gap between two words of a steady typist.
constexpr int kTypingPauseMs = 700;

}  // namespace

TarvexDialogWindow::TarvexDialogWindow(UserSettings& settings, WindowOptions options)
    // Our accessible interfaces replace Qt's from the widgets' creation on.
    : m_layout((InstallAccessibleControls(), new ConverterLayout(*this))),
      m_controls(m_layout->Controls()) {
    PrepareAccessibility(*this, m_controls);
    m_view = std::make_unique<WindowView>(*this, m_controls, std::move(options));
    m_converter = std::make_unique<tarvex::Converter>(*m_view, settings);
    // The user's own currency, by the numeric locale's country, before the set-up shows the rows.
    m_converter->State().homeRow = HomeCurrencyRowOf(m_view->NumericLocaleName());
    m_tape = new TapeWindow(*this, m_controls, m_converter->State(), settings,
                            [this] { m_view->Beep(1); });
    setWindowIcon(LoadIconGroup(kIdAppIcon));

    // The dialog's background is the face colour, which the logo sits on.
    setBackgroundRole(QPalette::Button);
    setMouseTracking(true);

    ConnectTyping();
    AddShortcuts();
    // The note that exact arithmetic is on, beside the arrows; not a tab stop.
    m_exactNote = m_layout->ExactNote();
    if (QCheckBox* box = m_controls.CheckBox(kIdRoundCheckBox)) {
        // The check box has changed its state when it reports the click.
        connect(box, &QCheckBox::clicked, this, [this](bool on) {
            m_converter->SetRounding(on);
            SettingsChanged();
        });
    }
    // Tooltips that show the working are built when they show, not at each keystroke.
    m_view->FieldToolTips().SetProvider(
        [this](const QLineEdit& field) { return WorkingLinesOf(field); });

    m_amountInput = new AmountInput(
        [this](const QLineEdit& field) {
            const ConverterState& state = m_converter->State();
            AmountInput::FieldContext context;
            context.marks = MarksOf(state.Recalc());
            const int row = RowOfField(AmountFieldIdOf(field));
            if (row >= 0) context.code = QString::fromLatin1(kCurrencyTable[row].code);
            context.typedInto = row >= 0 && row == state.typedRow;
            return context;
        },
        [this] { m_view->Beep(1); }, this);

    // The amount fields and the value field offer the About box in their own menus.
    for (int id = kIdEuroField; id <= kIdValueField; ++id) {
        if (QLineEdit* edit = m_controls.Edit(id)) OfferFieldMenu(*edit);
    }
    for (int row = 0; row < kCurrencyCount; ++row) m_rows.push_back(row);
    m_view->SetRowsHandler([this](std::span<const int> rows) { ShowRows(rows); });
}

void TarvexDialogWindow::ConnectTyping() {
    // A screen reader reads the focused field's description: its working.
    // While the user types it stays as it is, so that no keystroke raises a
    // word; after a pause it changes once and starts with the first other
    // amount, which a screen reader reads out for the field with the focus.
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(kTypingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, [this] { DescribeFocusedWorking(true); });
    m_view->SetTypingHandler([this](int row, std::string_view text) {
        m_converter->TypeInto(row, text);
        m_typingPause->start();
    });
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this] {
        m_typingPause->stop();
        DescribeFocusedWorking();
    });
}

void TarvexDialogWindow::AddShortcuts() {
    // More and fewer decimal places from anywhere in the window, as the
    // arrows' clicks; Ctrl+= and Ctrl+Shift++ where plus needs Shift.
    m_morePlacesAction = new QAction(this);
    m_morePlacesAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus),
                                      QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_fewerPlacesAction = new QAction(this);
    m_fewerPlacesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    for (QAction* action : {m_morePlacesAction, m_fewerPlacesAction}) {
        // The amount fields have no use of their own for these keys.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    if (auto* scrollBar = dynamic_cast<ArrowScrollBar*>(m_controls.Item(kIdPlacesScrollBar))) {
        scrollBar->SetStepHandler([this](int step) {
            m_converter->StepPlaces(step);
            SettingsChanged();
        });
        scrollBar->SetValueSource([this] { return m_converter->State().places; });
        connect(m_morePlacesAction, &QAction::triggered, scrollBar,
                [scrollBar] { scrollBar->Step(ArrowScrollBar::Arrow::kRight); });
        connect(m_fewerPlacesAction, &QAction::triggered, scrollBar,
                [scrollBar] { scrollBar->Step(ArrowScrollBar::Arrow::kLeft); });
    }
    // Ctrl+Q ends the program as the close box does, storing the placement.
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    addAction(quit);
    connect(quit, &QAction::triggered, this, [this] { close(); });
    // The two copy entries; Ctrl+Shift+C copies the amounts wherever the focus is.
    m_copyAllAction = new QAction(this);
    m_copyAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyAllAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_copyAllAction);
    connect(m_copyAllAction, &QAction::triggered, this, [this] { CopyAllAmounts(); });
    m_copyWorkingAction = new QAction(this);
    connect(m_copyWorkingAction, &QAction::triggered, this, [this] { CopyWorking(); });
}

void TarvexDialogWindow::OfferFieldMenu(QLineEdit& edit) {
    if (AmountFieldIdOf(edit) != 0) m_amountInput->Watch(edit);
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&edit, &QWidget::customContextMenuRequested, this,
            [this, &edit](const QPoint& at) { ShowFieldMenu(edit, edit.mapToGlobal(at)); });
}

void TarvexDialogWindow::ShowExactNote() {
    m_exactNote->setText(QString::fromStdString(m_converter->ExactArithmeticNoteText()));
    m_exactNote->setToolTip(ExactArithmeticNoteName());
    m_exactNote->setAccessibleName(ExactArithmeticNoteName());
    if (m_exactNote->isVisibleTo(this) == m_converter->State().exact) return;
    m_exactNote->setVisible(m_converter->State().exact);
    // The foot may need another width; before the window shows, the set-up
    // fits the texts once at its end.
    if (isVisible()) ApplyWidths();
}

void TarvexDialogWindow::ShowRows(std::span<const int> rows) {
    m_rows.assign(rows.begin(), rows.end());
    m_rowsAskedFor = true;
    ArrangeRows(m_layout->FlowFor(m_rows, RowsSizeLimit(), FrameSize()));
}

QSize TarvexDialogWindow::RowsSizeLimit() const {
    const QSize available(m_view->AvailableWidth(), m_view->AvailableHeight());
    if (!isVisible() || m_view->PlacesWindow()) return available;
    // The compositor keeps a shown window's top-left corner where it is, and
    // a client cannot learn where that is: rows added now flow into the size
    // the window has (or half the screen's, for a small window) rather than
    // growing it past the screen's edge.
    const QSize frame = frameGeometry().size();
    return {std::min(available.width(), std::max(frame.width(), available.width() / 2)),
            std::min(available.height(), std::max(frame.height(), available.height() / 2))};
}

QSize TarvexDialogWindow::FrameSize() const {
    // A title bar of two lines and a border of a unit each side are assumed
    // until the window manager's frame is known, which it is only some time
    // after the window has been shown; a larger one counts as it is.
    const QSize assumed(m_layout->CharWidth() / 2, 2 * m_layout->LineHeight());
    if (!isVisible()) return assumed;
    return assumed.expandedTo(frameGeometry().size() - size());
}

void TarvexDialogWindow::FitRowsToScreen() {
    const QSize available(m_view->AvailableWidth(), m_view->AvailableHeight());
    const RowFlow flow = m_layout->FlowFor(m_rows, available, FrameSize());
    const RowFlow now = m_layout->Flow();
    const int count = static_cast<int>(m_rows.size());
    const bool oneColumn = flow.rowsPerColumn >= count && now.rowsPerColumn >= count;
    if (flow.compact == now.compact && (oneColumn || flow.rowsPerColumn == now.rowsPerColumn))
        return;
    ArrangeRows(flow);
}

void TarvexDialogWindow::ArrangeRows(RowFlow flow) {
    QWidget* focus = focusWidget();
    const bool made = m_layout->Arrange(m_rows, flow);
    ShowExactNote();
    FitTexts();
    if (made) {
        // Made just now: the fields notify, offer the converter's menu and
        // are named for screen readers; the flags are decoration.
        for (int row = kCurrencyCount; row < kAllCurrencyCount; ++row) {
            if (QLineEdit* edit = m_controls.Edit(AmountFieldId(row))) {
                m_view->WatchAmountField(AmountFieldId(row));
                OfferFieldMenu(*edit);
            }
        }
        // Every later row's flag, also those of rows made hidden (only the
        // user's own currency of the nine shown, say).
        for (int row = kCurrencyCount; row < kAllCurrencyCount; ++row) {
            if (QWidget* flag = m_controls.FlagOf(row)) MarkDecorative(*flag);
        }
    }
    NameAmountFields(m_controls);
    // Focus in a row that went moves to the first field shown.
    if (focus != nullptr && !focus->isVisibleTo(this) && !m_controls.TabStops().empty()) {
        m_controls.TabStops().front()->setFocus(Qt::OtherFocusReason);
    }
    // The window keeps within the screen it is on.
    if (isVisible()) {
        m_view->KeepOnScreen();
    }
}

void TarvexDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Now the frame is known, and the screen the window is on; the whole
    // frame, title bar included, goes inside the screen's available area.
    FitRowsToScreen();
    m_view->KeepOnScreen();
    if (!m_watchingScreen && windowHandle() != nullptr) {
        m_watchingScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitRowsToScreen(); });
    }
}

void TarvexDialogWindow::ChangeLanguage(const QString& code) {
    m_converter->ChooseLanguage(code.toStdString());
    Retranslate();
}

bool TarvexDialogWindow::FitTexts() {
    // The places text keeps one width for every number of places it can
    // show, so that the foot stays where it is as the places change.
    QStringList places;
    for (int n = kMinPlaces; n <= kMaxPlaces; ++n) places << QtText(text::kPlacesLabel, n);
    m_layout->FitPlacesText(places);
    bool grown = false;
    if (const QLineEdit* field = m_controls.Edit(kIdEuroField)) {
        const ConverterState& state = m_converter->State();
        grown = m_layout->FitFieldsTo(
            WidestAmount(*field, state.places, state.decimalPoint, state.separator));
    }
    ApplyWidths();
    return grown;
}

void TarvexDialogWindow::ApplyWidths() {
    const QSize natural = m_layout->NaturalSize();
    // Most changes of places or texts leave the window as it is.
    if (minimumSize() == natural && maximumHeight() == natural.height() &&
        size() == QSize(natural.width() + m_widening, natural.height()))
        return;
    const QScopedValueRollback<bool> applying(m_applyingWidths, true);
    setMinimumSize(natural);
    setMaximumSize(QWIDGETSIZE_MAX, natural.height());
    resize(natural.width() + m_widening, natural.height());
    // The widgets where the new size puts them now, also while the window is
    // hidden: what the fields' tooltips say depends on their widths.
    layout()->invalidate();
    layout()->activate();
}

void TarvexDialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (m_applyingWidths) return;
    // The user (or the window manager) widened the window: the fields take it.
    m_widening = std::max(0, width() - minimumWidth());
}

void TarvexDialogWindow::SettingsChanged() {
    m_tape->Refresh();
    // The fields as wide as the amounts at the places now need.
    if (!FitTexts()) return;
    FitRowsToScreen();
    if (isVisible()) m_view->KeepOnScreen();
}

void TarvexDialogWindow::Retranslate() {
    // The names for screen readers; a field's fixed description is read
    // again, in the new language, before its working is added to it.
    NameControls(m_controls);
    for (int id = kIdEuroField; id <= kIdValueField; ++id) {
        if (QLineEdit* edit = m_controls.Edit(id)) edit->setProperty(kBaseDescriptionProperty, {});
    }
    for (int row = kCurrencyCount; row < kAllCurrencyCount; ++row) {
        if (QLineEdit* edit = m_controls.Edit(AmountFieldId(row))) {
            edit->setProperty(kBaseDescriptionProperty, {});
        }
    }
    DescribeFocusedWorking();
    m_tape->Retranslate();
    // The texts' sizes, then the rows' flow, as at the start.
    FitTexts();
    if (m_rowsAskedFor) ShowRows(m_rows);
    FitRowsToScreen();
}

int TarvexDialogWindow::AmountFieldIdOf(const QLineEdit& field) const {
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (m_controls.Edit(AmountFieldId(row)) == &field) return AmountFieldId(row);
    }
    return 0;
}

TarvexDialogWindow::~TarvexDialogWindow() {
    // The fields go after this object, and their focus changes must not reach it.
    disconnect(m_focusConnection);
}

void TarvexDialogWindow::Initialize() {
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    m_converter->Start();
    m_tape->Restore();
    // Rows too many for the screen go on in further columns.
    FitRowsToScreen();
    // The set-up has chosen the language that the accessible names follow.
    SetUpAccessibility(m_controls);
    ShowExactNote();
    FitTexts();
}

int TarvexDialogWindow::Exec() {
    Initialize();
    return exec();
}

void TarvexDialogWindow::closeEvent(QCloseEvent* event) {
    if (m_closing || !isVisible()) {
        event->accept();
        return;
    }
    m_closing = true;
    m_converter->Close();
    m_closing = false;
    event->setAccepted(!isVisible());
}

void TarvexDialogWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The converter has nothing to confirm and stays open; QDialog's
            // own handling would look for a default button. While the tape
            // shows, the focused field's amount goes onto it.
            m_tape->AddFocusedAmount();
            event->accept();
            return;
        case Qt::Key_F1:
            // Shift+F1: the focused field's working, where the mouse would show it.
            if (event->modifiers() == Qt::ShiftModifier) {
                ShowFocusedWorking();
            } else {
                ShowAboutBox();
            }
            event->accept();
            return;
        case Qt::Key_F10:
            // Shift+F10 is the Menu key of keyboards without one; F10 alone
            // opens the window's menu, as it opens a menu bar elsewhere.
            if (event->modifiers() == Qt::ShiftModifier) {
                OpenMenuFromKeyboard();
                event->accept();
                return;
            }
            if (event->modifiers() == Qt::NoModifier) {
                OpenWindowMenu();
                event->accept();
                return;
            }
            QDialog::keyPressEvent(event);
            return;
        case Qt::Key_Escape:
            // Escape first takes away the working's tooltip; on the window
            // itself it ends the program as the close box does.
            if (event->modifiers() != Qt::NoModifier || !HideToolTipNow()) {
                close();
            }
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

QRect TarvexDialogWindow::LogoFrame() const {
    return m_layout->LogoFrame();
}

void TarvexDialogWindow::paintEvent(QPaintEvent*) {
    // The frame gives only the logo's position; the picture keeps its own size.
    QPainter painter(this);
    PaintLogo(*this, painter, LogoFrame().topLeft(), palette().color(QPalette::Button));
}

void TarvexDialogWindow::mouseMoveEvent(QMouseEvent* event) {
    // The hand over the logo's frame, the window's arrow everywhere else.
    const bool overLogo = LogoFrame().contains(event->position().toPoint());
    if (overLogo != m_handShown) {
        m_handShown = overLogo;
        if (overLogo) {
            if (!m_handLoaded) {
                m_hand = LoadCursorById(kIdHandCursor);
                m_handLoaded = true;
            }
            setCursor(m_hand);
        } else {
            unsetCursor();
        }
    }
    QDialog::mouseMoveEvent(event);
}

void TarvexDialogWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Only the release counts, wherever the button went down.
    if (event->button() == Qt::LeftButton && LogoFrame().contains(event->position().toPoint())) {
        const QUrl page(QString::fromLatin1(kLogoPage));
        if (m_view->Options().openUrl) {
            m_view->Options().openUrl(page);
        } else {
            QDesktopServices::openUrl(page);
        }
    }
    QDialog::mouseReleaseEvent(event);
}

}  // namespace tarvex
