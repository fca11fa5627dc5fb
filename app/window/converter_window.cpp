#include "app/window/converter_window.h"

#include <algorithm>

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QWindow>

#include "app/window/accessible_controls.h"
#include "app/window/amount_clipboard.h"
#include "app/window/arrow_scroll_bar.h"
#include "app/window/field_context_menu.h"
#include "app/window/foot_fit.h"
#include "app/window/qt_paint_context.h"
#include "app/window/row_columns.h"
#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "app/window/wrapping_check_box.h"
#include "core/decimal_places.h"
#include "core/numeric_conv.h"
#include "layer/field_reading.h"
#include "res/resource_ids.h"
#include "ui/converter_dialog.h"
#include "ui/working_text.h"

namespace tarvex {
namespace {

// The row of an amount field, kValueFieldRow for the value field.
int WorkingRowOf(int id) { return id == kIdValueField ? kValueFieldRow : RowOfField(id); }

QString FromUtf8Lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    return text;
}

// Where a menu or tooltip opened from the keyboard appears: at the text
// cursor of a field, else in the middle of the widget.
QPoint KeyboardAnchor(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft();
    }
    return widget.rect().center();
}

namespace words {
constexpr WindowText kCopyAll = TARVEX_TEXT("Menu", "Copy all &amounts");
constexpr WindowText kCopyWorking = TARVEX_TEXT("Menu", "Copy the &working");
// The same words in every language, so that a user lost in a foreign one finds it.
constexpr WindowText kLanguage = TARVEX_TEXT("Menu", "Sprache / Language");
// The language menu's entry for the system's language.
constexpr WindowText kSystemLanguage = TARVEX_TEXT("Menu", "System");
}  // namespace words

// A field's fixed accessible description, kept aside while its working is
// added to it.
constexpr const char* kBaseDescriptionProperty = "tarvexBaseDescription";

Point PointOf(const QPointF& position) {
    const QPoint p = position.toPoint();
    return {p.x(), p.y()};
}

// A control's template rectangle in pixels.
QRect FootTemplateRect(const DialogBaseUnits& units, int id) {
    for (const ControlTemplate& control : FindDialogTemplate(kIdConverterTemplate)->controls) {
        if (control.id == id) return MapDialogRect(units, control.x, control.y, control.cx, control.cy);
    }
    return {};
}

}  // namespace

TarvexDialogWindow::TarvexDialogWindow(ProfileStore& profile, HostOptions options) {
    // Our accessible interfaces replace Qt's from the widgets' creation on.
    InstallAccessibleControls();
    m_controls = BuildDialog(*this, *FindDialogTemplate(kIdConverterTemplate));
    PrepareAccessibility(*this, m_controls);
    m_host = std::make_unique<QtDialogHost>(*this, m_controls, std::move(options));
    m_handlers = std::make_unique<ConverterDialog>(*m_host, profile);

    // The dialog's background is the face colour that the logo is filled with.
    setBackgroundRole(QPalette::Button);
    setMouseTracking(true);

    m_host->SetChangeHandler([this](int id, std::string_view text) {
        m_handlers->OnChangeAmount(id, text);
        DescribeFocusedWorking();
    });
    // A screen reader reads the focused field's description: its working.
    m_focusConnection =
        connect(qApp, &QApplication::focusChanged, this, [this] { DescribeFocusedWorking(); });
    if (auto* scrollBar = dynamic_cast<ArrowScrollBar*>(m_controls.Item(kIdPlacesScrollBar))) {
        scrollBar->SetScrollHandler([this](unsigned code) { m_handlers->OnHScroll(code); });
        scrollBar->SetValueSource([this] { return m_handlers->State().places; });
    }
    if (QCheckBox* box = m_controls.CheckBox(kIdRoundCheckBox)) {
        connect(box, &QCheckBox::clicked, this, [this] { m_handlers->OnRoundEuroClicked(); });
    }
    // The two copy entries; Ctrl+Shift+C copies the amounts wherever the focus is.
    m_copyAllAction = new QAction(this);
    m_copyAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyAllAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_copyAllAction);
    connect(m_copyAllAction, &QAction::triggered, this, [this] { CopyAllAmounts(); });
    m_copyWorkingAction = new QAction(this);
    connect(m_copyWorkingAction, &QAction::triggered, this, [this] { CopyWorking(); });
    // Tooltips that show the working are built when they show, not at each keystroke.
    m_host->FieldToolTips().SetProvider(
        [this](const QLineEdit& field) { return WorkingLinesOf(field); });

    m_amountInput = new AmountInput(
        [this](const QLineEdit& field) {
            const ConverterState& state = m_handlers->State();
            AmountInput::FieldContext context;
            context.marks = MarksOf(state.Recalc());
            const int row = RowOfField(AmountFieldIdOf(field));
            if (row >= 0) context.code = QString::fromLatin1(kCurrencyTable[row].code);
            context.typedInto = row >= 0 && row == state.typedRow;
            return context;
        },
        [this] { m_host->MessageBeep(kSimpleBeep); }, this);

    // The amount fields and the value field offer the About box in their own menus.
    for (int id = kIdEuroField; id <= kIdValueField; ++id) {
        if (QLineEdit* edit = m_controls.Edit(id)) OfferFieldMenu(*edit);
    }
    for (int row = 0; row < kCurrencyCount; ++row) m_rows.push_back(row);
    m_host->SetCurrencyRowsHandler([this](std::span<const int> rows) { ShowRows(rows); });
}

void TarvexDialogWindow::OfferFieldMenu(QLineEdit& edit) {
    if (AmountFieldIdOf(edit) != 0) m_amountInput->Watch(edit);
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&edit, &QWidget::customContextMenuRequested, this,
            [this, &edit](const QPoint& at) { ShowFieldMenu(edit, edit.mapToGlobal(at)); });
}

void TarvexDialogWindow::AddSwitchEntries(QMenu& menu, QAction* before) {
    auto* exact = new QAction(QString::fromStdString(m_handlers->ExactArithmeticMenuText()), &menu);
    menu.insertAction(before, exact);
    exact->setCheckable(true);
    exact->setChecked(m_handlers->IsExactArithmeticChecked());
    connect(exact, &QAction::triggered, this, [this] { m_handlers->OnExactArithmeticClicked(); });

    auto* later = new QAction(QString::fromStdString(m_handlers->LaterCurrenciesMenuText()), &menu);
    menu.insertAction(before, later);
    later->setCheckable(true);
    later->setChecked(m_handlers->IsLaterCurrenciesChecked());
    connect(later, &QAction::triggered, this, [this] { m_handlers->OnLaterCurrenciesClicked(); });

    auto* choose = new QAction(QString::fromStdString(m_handlers->ChooseCurrenciesMenuText()), &menu);
    menu.insertAction(before, choose);
    connect(choose, &QAction::triggered, this, [this] { m_handlers->OnChooseCurrenciesClicked(); });
}

void TarvexDialogWindow::ShowRows(std::span<const int> rows) {
    m_rows.assign(rows.begin(), rows.end());
    ArrangeRows(RowsPerColumn(static_cast<int>(m_rows.size()), RowsHeightLimit(), FrameHeight(),
                              m_controls.Units()));
}

int TarvexDialogWindow::RowsHeightLimit() const {
    const int available = m_host->AvailableHeight();
    if (!isVisible() || m_host->PlacesWindow()) return available;
    // The compositor keeps a shown window's top-left corner where it is, and
    // a client cannot learn where that is: rows added now flow sideways into
    // the height the window has (or half the screen's, for a small window)
    // rather than growing it past the screen's foot.
    return std::min(available, std::max(frameGeometry().height(), available / 2));
}

int TarvexDialogWindow::FrameHeight() const {
    // Shown, the window knows its frame; before, a title bar of two lines is assumed.
    if (isVisible()) return frameGeometry().height() - height();
    return 2 * m_controls.Units().y;
}

void TarvexDialogWindow::FitRowsToScreen() {
    const int rowsPerColumn =
        RowsPerColumn(static_cast<int>(m_rows.size()), m_host->AvailableHeight(), FrameHeight(),
                      m_controls.Units());
    const bool templateStands = m_rowsPerColumn == 0;
    if (templateStands && rowsPerColumn >= static_cast<int>(m_rows.size())) return;
    if (rowsPerColumn == m_rowsPerColumn) return;
    ArrangeRows(rowsPerColumn);
}

void TarvexDialogWindow::ArrangeRows(int rowsPerColumn) {
    QWidget* focus = focusWidget();
    m_rowsPerColumn = rowsPerColumn;
    const bool made = ArrangeCurrencyRows(*this, m_controls, m_rows, rowsPerColumn);
    // The rows' arrangement gave the window and its foot the template's widths.
    m_footGrowth = 0;
    FitTexts();
    if (made) {
        // Made just now: the fields notify, offer the converter's menu and
        // are named for screen readers; the flags are decoration.
        for (const ControlTemplate& control : LaterCurrencyRows().controls) {
            if (QLineEdit* edit = m_controls.Edit(control.id)) {
                m_host->WatchAmountField(control.id);
                OfferFieldMenu(*edit);
            }
        }
        for (QWidget* widget : m_controls.Widgets()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && !label->pixmap().isNull()) {
                MarkDecorative(*widget);
            }
        }
    }
    NameAmountFields(m_controls);
    // Focus in a row that went moves to the first field shown.
    if (focus != nullptr && !focus->isVisibleTo(this) && !m_controls.TabStops().empty()) {
        m_controls.TabStops().front()->setFocus(Qt::OtherFocusReason);
    }
    // The window keeps within the screen it is on.
    if (isVisible()) {
        m_host->KeepOnScreen();
    }
}

void TarvexDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Now the frame is known, and the screen the window is on.
    FitRowsToScreen();
    if (!m_watchingScreen && windowHandle() != nullptr) {
        m_watchingScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { FitRowsToScreen(); });
    }
}

void TarvexDialogWindow::AddCopyEntries(QMenu& menu, QAction* before) {
    m_copyAllAction->setText(QtText(words::kCopyAll));
    m_copyWorkingAction->setText(QtText(words::kCopyWorking));
    menu.insertAction(before, m_copyAllAction);
    menu.insertAction(before, m_copyWorkingAction);
}

void TarvexDialogWindow::AddLanguageMenu(QMenu& menu, QAction* before) {
    auto* languages = new QMenu(QtText(words::kLanguage), &menu);
    auto* choice = new QActionGroup(languages);
    const QString stored = QString::fromStdString(m_handlers->ChosenLanguage());
    const auto add = [this, languages, choice, &stored](const QString& text, const QString& code) {
        QAction* entry = languages->addAction(text);
        entry->setCheckable(true);
        entry->setActionGroup(choice);
        entry->setChecked(code == stored);
        connect(entry, &QAction::triggered, this, [this, code] { ChangeLanguage(code); });
    };
    add(QtText(words::kSystemLanguage), QString());
    languages->addSeparator();
    for (const LanguageName& language : WindowLanguages()) {
        add(QString::fromUtf8(language.ownName), QString::fromLatin1(language.code));
    }
    menu.insertMenu(before, languages);
}

void TarvexDialogWindow::ChangeLanguage(const QString& code) {
    m_handlers->OnLanguageChosen(code.toStdString());
    Retranslate();
}

void TarvexDialogWindow::FitTexts() {
    auto* label = qobject_cast<QLabel*>(m_controls.Item(kIdPlacesLabel));
    auto* box = dynamic_cast<WrappingCheckBox*>(m_controls.CheckBox(kIdRoundCheckBox));
    if (label == nullptr || box == nullptr) return;
    const DialogBaseUnits units = m_controls.Units();
    const QRect labelRect = FootTemplateRect(units, kIdPlacesLabel);
    const QRect boxRect = FootTemplateRect(units, kIdRoundCheckBox);
    // The label keeps one width for every number of places it can show, on
    // one line as it wraps its text.
    int labelWidth = labelRect.width();
    for (int n = kMinPlaces; n <= kMaxPlaces; ++n) {
        labelWidth = WrappedWidth(label->fontMetrics(), QtText(text::kPlacesLabel, n),
                                  label->fontMetrics().height(), labelWidth);
    }
    const int labelGrowth = labelWidth - labelRect.width();
    label->setGeometry(labelRect.x(), label->y(), labelRect.width() + labelGrowth,
                       label->height());
    box->setGeometry(boxRect.x() + labelGrowth, box->y(), boxRect.width(), box->height());
    const QRect textRect = box->TextRect();
    const int boxGrowth = WrappedWidth(box->fontMetrics(), box->text(), textRect.height(),
                                       textRect.width()) -
                          textRect.width();
    box->setGeometry(boxRect.x() + labelGrowth, box->y(), boxRect.width() + boxGrowth,
                     box->height());
    // The window grows by as much, beyond the width its columns give it.
    const int growth = labelGrowth + boxGrowth;
    setFixedSize(width() - m_footGrowth + growth, height());
    m_footGrowth = growth;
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
    // The texts' sizes, then the rows' flow, as at the start.
    FitTexts();
    if (m_rowsPerColumn != 0) ShowRows(m_rows);
    FitRowsToScreen();
}

int TarvexDialogWindow::AmountFieldIdOf(const QLineEdit& field) const {
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (m_controls.Edit(AmountFieldId(row)) == &field) return AmountFieldId(row);
    }
    return 0;
}

QString TarvexDialogWindow::WorkingLinesOf(const QLineEdit& field) const {
    // The value field, or an amount field of the table, the later currencies' included.
    const int id = m_controls.Edit(kIdValueField) == &field ? kIdValueField : AmountFieldIdOf(field);
    if (id == 0) return {};
    const RecalcWorking working(m_handlers->LastRecalculation(), m_host->Texts());
    return FromUtf8Lines(working.Lines(WorkingRowOf(id)));
}

void TarvexDialogWindow::DescribeFocusedWorking() {
    // One field's working: while typing it is the typed field's own short
    // one, so a keystroke pays for no more than a line or two.
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (field == nullptr || field->window() != this) return;
    QVariant base = field->property(kBaseDescriptionProperty);
    if (!base.isValid()) {
        base = field->accessibleDescription();
        field->setProperty(kBaseDescriptionProperty, base);
    }
    const QString working = WorkingLinesOf(*field);
    field->setAccessibleDescription(working.isEmpty() ? base.toString()
                                                      : base.toString() + QLatin1Char('\n') + working);
}

void TarvexDialogWindow::ShowFocusedWorking() {
    auto* field = qobject_cast<QLineEdit*>(focusWidget());
    if (field == nullptr) return;
    // The same tooltip, shown the same way, as the mouse's.
    m_host->FieldToolTips().ShowFor(*field, field->mapToGlobal(KeyboardAnchor(*field)));
}

void TarvexDialogWindow::OpenMenuFromKeyboard() {
    // What the Menu key does: the context menu of the focused widget, which
    // passes it on to the window when it has none of its own.
    QWidget* target = focusWidget() != nullptr ? focusWidget() : this;
    const QPoint at = KeyboardAnchor(*target);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

QString TarvexDialogWindow::WorkingToolTipText(int id) const {
    const QLineEdit* edit = m_controls.Edit(id);
    return edit != nullptr ? m_host->FieldToolTips().TextFor(*edit) : QString();
}

void TarvexDialogWindow::CopyAllAmounts() {
    std::vector<CodeAndAmount> amounts;
    const auto text = [this](int id) { return ControlText(m_controls.Item(id)).trimmed(); };
    amounts.emplace_back(text(kIdValueCodeLabel), text(kIdValueField));
    // The rows shown, in their order.
    for (const int row : m_rows) {
        amounts.emplace_back(QString::fromLatin1(kCurrencyTable[row].code),
                             text(AmountFieldId(row)));
    }
    QGuiApplication::clipboard()->setMimeData(AmountsMimeData(amounts).release());
}

void TarvexDialogWindow::CopyWorking() {
    const RecalcWorking working(m_handlers->LastRecalculation(), m_host->Texts());
    QGuiApplication::clipboard()->setText(QString::fromStdString(working.Report(m_rows)));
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
    const bool focusFirst = m_handlers->OnInitDialog();
    // Rows too many for the screen go on in further columns.
    FitRowsToScreen();
    // The set-up has chosen the language that the accessible names follow.
    SetUpAccessibility(*this);
    FitTexts();
    if (focusFirst && !m_controls.TabStops().empty()) {
        m_controls.TabStops().front()->setFocus(Qt::TabFocusReason);
    }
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
    m_handlers->OnClose();
    m_closing = false;
    event->setAccepted(!isVisible());
}

void TarvexDialogWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The OK command; QDialog's own handling would look for a default button.
            m_handlers->OnOK();
            event->accept();
            return;
        case Qt::Key_F1:
            // Shift+F1: the focused field's working, where the mouse would show it.
            if (event->modifiers() == Qt::ShiftModifier) {
                ShowFocusedWorking();
            } else {
                m_handlers->OnSysCommand(kIdmAboutBox);
            }
            event->accept();
            return;
        case Qt::Key_F10:
            // Shift+F10 is the Menu key of keyboards without one.
            if (event->modifiers() == Qt::ShiftModifier) {
                OpenMenuFromKeyboard();
                event->accept();
                return;
            }
            QDialog::keyPressEvent(event);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void TarvexDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (const QtSystemMenu::Item& item : m_host->Menu().Items()) {
        if ((item.flags & kMenuSeparator) != 0) {
            menu.addSeparator();
        } else {
            QAction* action = menu.addAction(item.text);
            action->setData(item.commandId);
        }
    }
    menu.addSeparator();
    AddSwitchEntries(menu, nullptr);
    AddCopyEntries(menu, nullptr);
    AddLanguageMenu(menu, nullptr);
    const QAction* chosen = menu.exec(event->globalPos());
    // The switch and the copy entries act by themselves; the window menu's entries carry a command.
    if (chosen != nullptr && chosen->data().isValid()) {
        m_handlers->OnSysCommand(chosen->data().toUInt());
    }
}

void TarvexDialogWindow::ShowFieldMenu(QLineEdit& field, const QPoint& globalPos) {
    const std::unique_ptr<QMenu> menu = CreateFieldContextMenu(field);
    // The menu's Paste reads the clipboard as a paste from the keyboard does.
    if (AmountFieldIdOf(field) != 0) {
        for (QAction* action : menu->actions()) {
            if (action->objectName() != QLatin1String("edit-paste")) continue;
            action->disconnect();
            connect(action, &QAction::triggered, this, [this, &field] {
                m_amountInput->Paste(field, QGuiApplication::clipboard()->text());
            });
        }
    }
    // The converter's switch sits between Qt's entries and the About entry, which ends the menu.
    QAction* about = menu->actions().constLast();
    AddSwitchEntries(*menu, about);
    AddCopyEntries(*menu, about);
    AddLanguageMenu(*menu, about);
    menu->insertSeparator(about);
    const QAction* chosen = menu->exec(globalPos);
    // Qt's own entries and the switch act by themselves; only the About entry carries a command.
    if (chosen != nullptr && chosen->data().isValid()) {
        m_handlers->OnSysCommand(chosen->data().toUInt());
    }
}

void TarvexDialogWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtPaintContext context(*this, painter, palette().color(QPalette::Button));
    m_handlers->OnPaint(context);
    context.Finish();
}

void TarvexDialogWindow::mouseMoveEvent(QMouseEvent* event) {
    m_host->BeginMouseMove();
    m_handlers->OnMouseMove(PointOf(event->position()));
    m_host->EndMouseMove();
    QDialog::mouseMoveEvent(event);
}

void TarvexDialogWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_handlers->OnLButtonUp(PointOf(event->position()));
    }
    QDialog::mouseReleaseEvent(event);
}

int RunConverterDialog(ProfileStore& profile, HostOptions options) {
    TarvexDialogWindow window(profile, std::move(options));
    return window.Exec();
}

}  // namespace tarvex
