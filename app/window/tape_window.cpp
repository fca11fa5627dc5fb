#include "app/window/tape_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/platform/tape_file.h"
#include "app/window/tape_words.h"
#include "app/window/window_controls.h"
#include "app/window/window_view.h"
#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "core/currency.h"
#include "layer/user_settings.h"
#include "res/resource_ids.h"
#include "converter/converter_state.h"
#include "converter/window_texts.h"

namespace tarvex {

TapeWindow::TapeWindow(QDialog& converter, const WindowControls& controls,
                       const ConverterState& state, UserSettings& settings,
                       std::function<void()> beep)
    : QWidget(&converter, Qt::Tool),
      m_converter(converter),
      m_controls(controls),
      m_state(state),
      m_settings(settings),
      m_beep(std::move(beep)) {
    // Shown beside the converter, the focus staying where the user types.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_toggle = new QAction(this);
    m_toggle->setCheckable(true);
    m_toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_toggle->setShortcutContext(Qt::WindowShortcut);
    converter.addAction(m_toggle);
    addAction(m_toggle);
    connect(m_toggle, &QAction::triggered, this, [this](bool on) { SetShown(on); });
    // F6 goes over to the tape and back, as between the panes of a window.
    auto* over = new QAction(this);
    over->setShortcut(QKeySequence(Qt::Key_F6));
    over->setShortcutContext(Qt::WindowShortcut);
    converter.addAction(over);
    connect(over, &QAction::triggered, this, [this] {
        if (!isVisible()) return;
        activateWindow();
        if (m_list != nullptr) m_list->setFocus(Qt::ShortcutFocusReason);
    });
    converter.installEventFilter(this);
    ShowTexts();
}

TapeWindow::~TapeWindow() = default;

void TapeWindow::KeepIn(const QString& path) { m_file = std::make_unique<TapeFile>(path); }

void TapeWindow::Restore() {
    // The set-up has chosen the window's language.
    ShowTexts();
    // Absent until the tape was first shown: then nothing is read.
    const int stored = static_cast<int>(m_settings.ReadNumber(kSection, kEntryTape, -1));
    if (stored < 0) return;
    const int row = RowOfCode(m_settings.ReadText(kSection, kEntryTapeCurrency, "EUR"));
    if (row >= 0) m_tape.SetCurrency(row);
    if (m_file) {
        if (const std::optional<QByteArray> bytes = m_file->Read()) {
            m_tape.SetEntries(ReadTapeFile(std::string_view(bytes->constData(),
                                                            static_cast<std::size_t>(bytes->size()))));
        }
    }
    // Shown with the converter (eventFilter).
    m_wanted = stored != 0;
    m_toggle->setChecked(m_wanted);
}

void TapeWindow::SetShown(bool shown) {
    m_wanted = shown;
    m_toggle->setChecked(shown);
    m_settings.WriteNumber(kSection, kEntryTape, shown ? 1 : 0);
    if (!shown) {
        hide();
        return;
    }
    if (!m_converter.isVisible()) return;
    Build();
    ShowLines();
    Place();
    show();
}

bool TapeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_converter && event->type() == QEvent::Show && m_wanted && !isVisible()) {
        Build();
        ShowLines();
        Place();
        show();
    }
    return QWidget::eventFilter(watched, event);
}

void TapeWindow::closeEvent(QCloseEvent* event) {
    // The tape's own close box hides it; the converter's end leaves the setting.
    if (m_converter.isVisible() && event->spontaneous()) SetShown(false);
    event->accept();
}

void TapeWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F6) {
        FocusConverter();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TapeWindow::FocusConverter() {
    m_converter.activateWindow();
    m_converter.raise();
}

void TapeWindow::Build() {
    if (m_list != nullptr) return;
    m_currencyLabel = new QLabel(this);
    m_currency = new QComboBox(this);
    m_currencyLabel->setBuddy(m_currency);
    for (int row = 0; row < kAllCurrencyCount; ++row) m_currency->addItem(QString(), row);
    connect(m_currency, &QComboBox::activated, this,
            [this](int index) { SetCurrency(m_currency->itemData(index).toInt()); });

    m_list = new QTreeWidget(this);
    // The list's own keys: Delete removes the entry, Ctrl+C copies the tape
    // (the list would copy one cell), Ctrl+P prints it.
    const auto addKey = [this](const QKeySequence& key, Qt::ShortcutContext context,
                               const std::function<void()>& run) {
        auto* action = new QAction(m_list);
        action->setShortcut(key);
        action->setShortcutContext(context);
        m_list->addAction(action);
        connect(action, &QAction::triggered, this, run);
    };
    addKey(QKeySequence::Delete, Qt::WidgetShortcut,
           [this] { Remove(m_list->indexOfTopLevelItem(m_list->currentItem())); });
    addKey(QKeySequence::Copy, Qt::WindowShortcut, [this] { CopyText(); });
    addKey(QKeySequence::Print, Qt::WindowShortcut, [this] { Print(); });
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The code and value columns as wide as the widest amount at nine places
    // (measuring every line at each new one would make a long tape slow).
    m_list->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Fixed);

    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    m_totalLabel = new QLabel(this);
    m_total = new QLabel(this);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_total->font();
    bold.setBold(true);
    m_total->setFont(bold);
    m_totalLabel->setFont(bold);

    m_remove = new QPushButton(this);
    m_clear = new QPushButton(this);
    m_copy = new QPushButton(this);
    m_copyCsv = new QPushButton(this);
    m_print = new QPushButton(this);
    for (QPushButton* button : {m_remove, m_clear, m_copy, m_copyCsv, m_print}) {
        button->setAutoDefault(false);
    }
    connect(m_remove, &QPushButton::clicked, this,
            [this] { Remove(m_list->indexOfTopLevelItem(m_list->currentItem())); });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_tape.Clear();
        Changed();
    });
    connect(m_copy, &QPushButton::clicked, this, [this] { CopyText(); });
    connect(m_copyCsv, &QPushButton::clicked, this, [this] { CopyCsv(); });
    connect(m_print, &QPushButton::clicked, this, [this] { Print(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_currencyLabel, 0, 0);
    layout->addWidget(m_currency, 0, 1, 1, 2);
    layout->addWidget(m_list, 1, 0, 1, 3);
    layout->addWidget(m_hint, 2, 0, 1, 3);
    layout->addWidget(m_totalLabel, 3, 0);
    layout->addWidget(m_total, 3, 1, 1, 2);
    layout->addWidget(m_remove, 4, 0);
    layout->addWidget(m_clear, 4, 1);
    layout->addWidget(m_print, 4, 2);
    layout->addWidget(m_copy, 5, 0);
    layout->addWidget(m_copyCsv, 5, 1);
    layout->setColumnStretch(0, 1);
    setTabOrder(m_currency, m_list);
    ShowTexts();
}

void TapeWindow::ShowTexts() {
    m_toggle->setText(QtText(tape_words::kMenuTape));
    setWindowTitle(QtText(tape_words::kTitle) + QStringLiteral(" \u2013 Tarvex"));
    if (m_list == nullptr) return;
    m_currencyLabel->setText(QtText(tape_words::kCurrency));
    for (int i = 0; i < m_currency->count(); ++i) {
        const int row = m_currency->itemData(i).toInt();
        m_currency->setItemText(i, TapeCode(row) + QStringLiteral("  ") + CurrencyName(row));
    }
    m_currency->setCurrentIndex(m_tape.Currency());
    m_list->setAccessibleName(QtText(tape_words::kEntries));
    m_list->setHeaderLabels({QtText(tape_words::kTypedColumn), QtText(tape_words::kCurrencyColumn),
                             QtText(tape_words::kAmountColumn).arg(TapeCode(m_tape.Currency()))});
    m_list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FitColumns({}, true);
    m_hint->setText(QtText(tape_words::kEmpty));
    m_totalLabel->setText(QtText(tape_words::kTotal));
    m_total->setAccessibleName(QtText(tape_words::kTotal));
    m_remove->setText(QtText(tape_words::kRemove));
    m_clear->setText(QtText(tape_words::kClear));
    m_copy->setText(QtText(tape_words::kCopy));
    m_copyCsv->setText(QtText(tape_words::kCopyCsv));
    m_print->setText(QtText(tape_words::kPrint));
}

Tape& TapeWindow::Computed() {
    m_tape.Compute(m_state.Recalc());
    return m_tape;
}

void TapeWindow::ShowLines(int current) {
    if (m_list == nullptr) return;
    const Tape& tape = Computed();
    const QSignalBlocker blocked(m_list);
    if (current < 0) current = m_list->indexOfTopLevelItem(m_list->currentItem());
    const auto count = static_cast<int>(tape.Entries().size());
    const auto itemOf = [&tape](std::size_t i) {
        const TapeEntry& entry = tape.Entries()[i];
        const TapeLine& line = tape.Lines()[i];
        auto* item = new QTreeWidgetItem(
            {QString::fromStdString(entry.typed), TapeCode(entry.row),
             line.hasValue ? QString::fromStdString(line.value) : QStringLiteral("\u2014")});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    // An entry added to lines that stand as they were is one more item;
    // anything else shows every line anew.
    if (tape.Generation() == m_shownGeneration && m_list->topLevelItemCount() == count - 1) {
        QTreeWidgetItem* item = itemOf(tape.Entries().size() - 1);
        m_list->addTopLevelItem(item);
        FitColumns({item});
    } else {
        m_list->clear();
        QList<QTreeWidgetItem*> items;
        for (std::size_t i = 0; i < tape.Entries().size(); ++i) items.append(itemOf(i));
        m_list->addTopLevelItems(items);
        m_shownGeneration = tape.Generation();
        FitColumns(items, true);
    }
    if (count > 0) {
        QTreeWidgetItem* item = m_list->topLevelItem(std::clamp(current, 0, count - 1));
        m_list->setCurrentItem(item);
        m_list->scrollToItem(item);
    }
    const QString total = QString::fromStdString(tape.TotalText()) + QLatin1Char(' ') +
                          TapeCode(tape.Currency());
    m_total->setText(total);
    m_total->setAccessibleDescription(total);
    m_hint->setVisible(tape.Empty());
    for (QPushButton* button : {m_remove, m_clear, m_copy, m_copyCsv, m_print}) {
        button->setEnabled(!tape.Empty());
    }
}

void TapeWindow::FitColumns(const QList<QTreeWidgetItem*>& items, bool anew) {
    QHeaderView& header = *m_list->header();
    const QFontMetrics metrics = m_list->fontMetrics();
    const int margin = 2 * metrics.averageCharWidth();
    for (const int column : {1, 2}) {
        int width = anew ? header.sectionSizeHint(column) : header.sectionSize(column);
        for (const QTreeWidgetItem* item : items) {
            width = std::max(width, metrics.horizontalAdvance(item->text(column)) + margin);
        }
        header.resizeSection(column, width);
    }
}

void TapeWindow::Changed(int current) {
    if (m_file) m_file->Write(QByteArray::fromStdString(TapeFileText(m_tape.Entries())));
    ShowLines(current);
}

void TapeWindow::Refresh() {
    if (isVisible()) ShowLines();
}

void TapeWindow::Retranslate() {
    ShowTexts();
    Refresh();
}

void TapeWindow::AddFocusedAmount() {
    if (!m_wanted) return;
    auto* field = qobject_cast<QLineEdit*>(m_converter.focusWidget());
    if (field == nullptr) return;
    const int id = field->property("tarvexControlId").toInt();
    // The value field stands for the typed one.
    const int row = id == kIdValueField ? m_state.typedRow : RowOfField(id);
    if (row < 0 || m_controls.Edit(id) != field) return;
    // A provisional amount is no amount to add.
    const bool typed = row == m_state.typedRow;
    if (!typed && field->property(kProvisionalProperty).toBool()) {
        m_beep();
        return;
    }
    const std::string text = typed ? m_state.typedText : field->text().toStdString();
    if (!m_tape.Add(text, row, m_state.Recalc())) {
        m_beep();
        return;
    }
    if (id != kIdValueField) field->selectAll();
    Changed(static_cast<int>(m_tape.Entries().size()) - 1);
}

void TapeWindow::Remove(int index) {
    if (index < 0) return;
    m_tape.Remove(static_cast<std::size_t>(index));
    Changed(index);
}

void TapeWindow::SetCurrency(int row) {
    if (row < 0 || row >= kAllCurrencyCount) return;
    m_tape.SetCurrency(row);
    m_settings.WriteText(kSection, kEntryTapeCurrency,
                                 kCurrencyTable[static_cast<std::size_t>(row)].code);
    ShowTexts();
    Refresh();
}

void TapeWindow::Place() {
    if (m_placed) return;
    m_placed = true;
    const QRect converter = m_converter.frameGeometry();
    resize(std::max(sizeHint().width(), converter.width() * 3 / 2), m_converter.height());
    // Beside the converter on the right, else on its left; where the
    // compositor places windows (Wayland) it decides.
    const QScreen* screen = m_converter.screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    const int frame = frameGeometry().width() - width();
    QPoint at(converter.right() + 1, converter.top());
    if (area.isValid() && at.x() + width() + frame > area.right()) {
        at.setX(std::max(area.left(), converter.left() - width() - frame));
    }
    move(at);
}

}  // namespace tarvex
