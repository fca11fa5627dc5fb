#include "app/window/converter_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "app/window/accessible_controls.h"
#include "app/window/amount_clipboard.h"
#include "app/window/arrow_scroll_bar.h"
#include "app/window/field_context_menu.h"
#include "app/window/qt_paint_context.h"
#include "app/window/window_accessibility.h"
#include "app/window/working_tooltip.h"
#include "core/numeric_conv.h"
#include "layer/cp1252.h"
#include "res/resource_ids.h"
#include "ui/globals.h"
#include "ui/language.h"
#include "ui/tarvex_dlg.h"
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

Point PointOf(const QPointF& position) {
    const QPoint p = position.toPoint();
    return {p.x(), p.y()};
}

}  // namespace

TarvexDialogWindow::TarvexDialogWindow(ProfileStore& profile, HostOptions options) {
    // Our accessible interfaces replace Qt's from the widgets' creation on.
    InstallAccessibleControls();
    m_controls = BuildDialog(*this, *FindDialogTemplate(kIdConverterTemplate));
    PrepareAccessibility(*this, m_controls);
    m_host = std::make_unique<QtDialogHost>(*this, m_controls, std::move(options));
    m_handlers = std::make_unique<CTarvexDlg>(*m_host, profile);

    // The dialog's background is the face colour that the logo is filled with.
    setBackgroundRole(QPalette::Button);
    setMouseTracking(true);

    m_host->SetChangeHandler([this] { m_handlers->OnChangeAmount(); });
    if (auto* scrollBar = dynamic_cast<ArrowScrollBar*>(m_controls.Item(kIdPlacesScrollBar))) {
        scrollBar->SetScrollHandler([this](unsigned code) { m_handlers->OnHScroll(code); });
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
    m_workingToolTip =
        new WorkingToolTip([this](const QLineEdit& field) { return WorkingLinesOf(field); }, this);

    // The amount fields and the value field offer the About box in their own menus.
    for (int id = kIdEuroField; id <= kIdValueField; ++id) {
        if (QLineEdit* edit = m_controls.Edit(id)) {
            if (id <= kIdLastAmountField || id == kIdValueField) m_workingToolTip->Watch(*edit);
            OfferFieldMenu(*edit);
        }
    }
    m_host->SetLaterCurrenciesHandler([this](bool shown) { ShowLaterRows(shown); });
}

void TarvexDialogWindow::OfferFieldMenu(QLineEdit& edit) {
    edit.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&edit, &QWidget::customContextMenuRequested, this,
            [this, &edit](const QPoint& at) { ShowFieldMenu(edit, edit.mapToGlobal(at)); });
}

void TarvexDialogWindow::AddSwitchEntries(QMenu& menu, QAction* before) {
    // Both languages' texts are plain ASCII.
    auto* exact = new QAction(QString::fromLatin1(m_handlers->ExactArithmeticMenuText()), &menu);
    menu.insertAction(before, exact);
    exact->setCheckable(true);
    exact->setChecked(m_handlers->IsExactArithmeticChecked());
    connect(exact, &QAction::triggered, this, [this] { m_handlers->OnExactArithmeticClicked(); });

    // The German text has umlauts, in Windows-1252 as every handler's text.
    auto* later = new QAction(FromTemplateText(m_handlers->LaterCurrenciesMenuText()), &menu);
    menu.insertAction(before, later);
    later->setCheckable(true);
    later->setChecked(m_handlers->IsLaterCurrenciesChecked());
    connect(later, &QAction::triggered, this, [this] { m_handlers->OnLaterCurrenciesClicked(); });
}

void TarvexDialogWindow::ShowLaterRows(bool shown) {
    const TemplateRows& rows = LaterCurrencyRows();
    if (!shown) {
        QWidget* focus = focusWidget();
        RemoveTemplateRows(*this, m_controls, rows);
        // Focus in a row that went moves to the EUR field, the first tab stop.
        if (focus != nullptr && !focus->isVisibleTo(this) && !m_controls.TabStops().empty()) {
            m_controls.TabStops().front()->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (AddTemplateRows(*this, m_controls, rows)) {
        // Made just now: the fields notify, offer the converter's menu and
        // are named for screen readers; the flags are decoration.
        for (const ControlTemplate& control : rows.controls) {
            if (QLineEdit* edit = m_controls.Edit(control.id)) {
                m_host->WatchAmountField(control.id);
                m_workingToolTip->Watch(*edit);
                OfferFieldMenu(*edit);
            }
        }
        for (QWidget* widget : m_controls.Widgets()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && !label->pixmap().isNull()) {
                MarkDecorative(*widget);
            }
        }
        NameAmountFields(m_controls);
    }
    // The taller window keeps within the screen it is on.
    if (isVisible()) {
        m_host->KeepOnScreen();
    }
}

void TarvexDialogWindow::AddCopyEntries(QMenu& menu, QAction* before) {
    const bool german = GermanWindowTexts();
    m_copyAllAction->setText(german ? QStringLiteral("Alle Betr\u00e4ge kopieren")
                                    : QStringLiteral("Copy all amounts"));
    m_copyWorkingAction->setText(german ? QStringLiteral("Rechenweg kopieren")
                                        : QStringLiteral("Copy the working"));
    menu.insertAction(before, m_copyAllAction);
    menu.insertAction(before, m_copyWorkingAction);
}

QString TarvexDialogWindow::WorkingLinesOf(const QLineEdit& field) const {
    int id = kIdValueField;
    if (m_controls.Edit(id) != &field) {
        // An amount field of the table, the later currencies' included.
        id = 0;
        for (int row = 0; row < kAllCurrencyCount && id == 0; ++row) {
            if (m_controls.Edit(g_aCurrency[row].fieldId) == &field) id = g_aCurrency[row].fieldId;
        }
        if (id == 0) return {};
    }
    const RecalcWorking working(m_handlers->LastRecalculation(), GermanWindowTexts());
    return FromUtf8Lines(working.Lines(WorkingRowOf(id)));
}

QString TarvexDialogWindow::WorkingToolTipText(int id) const {
    const QLineEdit* edit = m_controls.Edit(id);
    return edit != nullptr ? m_workingToolTip->TextFor(*edit) : QString();
}

void TarvexDialogWindow::CopyAllAmounts() {
    std::vector<CodeAndAmount> amounts;
    const auto text = [this](int id) { return ControlText(m_controls.Item(id)).trimmed(); };
    amounts.emplace_back(text(kIdValueCodeLabel), text(kIdValueField));
    // EUR to GRD, then the later currencies while their rows are shown.
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        const QLineEdit* field = m_controls.Edit(g_aCurrency[row].fieldId);
        if (row >= kCurrencyCount && (field == nullptr || field->isHidden())) continue;
        amounts.emplace_back(QString::fromLatin1(g_aCurrency[row].code),
                             text(g_aCurrency[row].fieldId));
    }
    QGuiApplication::clipboard()->setMimeData(AmountsMimeData(amounts).release());
}

void TarvexDialogWindow::CopyWorking() {
    const RecalcWorking working(m_handlers->LastRecalculation(), GermanWindowTexts());
    QGuiApplication::clipboard()->setText(QString::fromStdString(working.Report()));
}

TarvexDialogWindow::~TarvexDialogWindow() {
    // The conventions live in the host; the process keeps the defaults after it.
    if (g_pNumericConv == m_host->GetUserNumericConv()) {
        g_pNumericConv = &kDefaultNumericConv;
    }
}

void TarvexDialogWindow::Initialize() {
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    const bool focusFirst = m_handlers->OnInitDialog();
    // The set-up has chosen the language that the accessible names follow.
    SetUpAccessibility(*this);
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
            m_handlers->OnSysCommand(kIdmAboutBox);
            event->accept();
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
    const QAction* chosen = menu.exec(event->globalPos());
    // The switch and the copy entries act by themselves; the window menu's entries carry a command.
    if (chosen != nullptr && chosen->data().isValid()) {
        m_handlers->OnSysCommand(chosen->data().toUInt());
    }
}

void TarvexDialogWindow::ShowFieldMenu(QLineEdit& field, const QPoint& globalPos) {
    // German as the set-up chose it; before the set-up the window speaks English.
    const std::unique_ptr<QMenu> menu = CreateFieldContextMenu(field, GermanWindowTexts());
    // The converter's switch sits between Qt's entries and the About entry, which ends the menu.
    QAction* about = menu->actions().constLast();
    AddSwitchEntries(*menu, about);
    AddCopyEntries(*menu, about);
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
