#include "app/window/currency_chooser.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "app/window/pictures.h"
#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// The row an item stands for.
constexpr int kRowRole = Qt::UserRole;

namespace words {
constexpr WindowText kTitle = TARVEX_TEXT("Chooser", "Choose currencies");
// The list's label and, without its mnemonic, the list's accessible name.
constexpr WindowText kList = TARVEX_TEXT("Chooser", "Cu&rrencies:");
constexpr WindowText kListName = TARVEX_TEXT("Chooser", "Currencies");
constexpr WindowText kUp = TARVEX_TEXT("Chooser", "Move &up");
constexpr WindowText kDown = TARVEX_TEXT("Chooser", "Move &down");
constexpr std::array<WindowText, kPresetCount> kPresets{
    TARVEX_TEXT("Chooser", "&2002: euro and 12 currencies"),
    TARVEX_TEXT("Chooser", "&Bulgaria: EUR, BGN"),
    TARVEX_TEXT("Chooser", "Croa&tia: EUR, HRK"),
    TARVEX_TEXT("Chooser", "&All 22"),
};
}  // namespace words

constexpr int kBgnRow = kAllCurrencyCount - 1;
constexpr int kHrkRow = kAllCurrencyCount - 2;

}  // namespace

CurrencySelection PresetSelection(int preset) {
    switch (preset) {
        case 1:
        case 2: {
            CurrencySelection rows;
            rows.Add(kEuroRow);
            rows.Add(preset == 1 ? kBgnRow : kHrkRow);
            return rows;
        }
        case 3:
            return CurrencySelection::FirstRows(kAllCurrencyCount);
        default:
            return CurrencySelection::FirstRows(kCurrencyCount);
    }
}

CurrencyChooser::CurrencyChooser(const CurrencySelection& current, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QtText(words::kTitle));

    m_list = new QListWidget(this);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setIconSize(QSize(25, 14));
    const qreal ratio = devicePixelRatioF();
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  %2").arg(QString::fromLatin1(kCurrencyTable[row].code),
                                         CurrencyName(row)),
            m_list);
        item->setData(kRowRole, row);
        item->setIcon(QIcon(QPixmap::fromImage(LoadBitmapImage(FlagBitmapId(row), ratio))));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                       Qt::ItemIsDragEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    connect(m_list, &QListWidget::itemChanged, this, [this] { UpdateOk(); });

    auto* up = new QPushButton(QtText(words::kUp), this);
    auto* down = new QPushButton(QtText(words::kDown), this);
    connect(up, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveCurrent(+1); });
    auto* side = new QVBoxLayout;
    side->addWidget(up);
    side->addWidget(down);
    side->addSpacing(12);
    for (int preset = 0; preset < kPresetCount; ++preset) {
        auto* button = new QPushButton(QtText(words::kPresets[preset]), this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, preset] { Show(PresetSelection(preset)); });
        side->addWidget(button);
        m_presets.push_back(button);
    }
    side->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // With their mnemonics, whatever the platform's own texts lack: Qt's
    // texts that have them, in the window's language (res/translations/qt_texts.h).
    m_ok->setText(QCoreApplication::translate("QGnomeTheme", "&OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("QGnomeTheme", "&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The list's label gives it its mnemonic and its name for screen readers.
    auto* label = new QLabel(QtText(words::kList), this);
    label->setBuddy(m_list);
    m_list->setAccessibleName(QtText(words::kListName));
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(label);
    listColumn->addWidget(m_list, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(listColumn, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    Show(current);
    m_list->setCurrentRow(0);
    FitToScreen();
}

void CurrencyChooser::FitToScreen() {
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // What the window manager adds: a title bar, a border each side.
    const int titleBar = 2 * fontMetrics().height();
    const int borders = fontMetrics().height() / 2;
    // The list as wide as its longest name, never scrolled sideways, unless
    // the screen is too narrow for that beside the buttons.
    const int frame = 2 * m_list->frameWidth();
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int wholeNames = m_list->sizeHintForColumn(0) + frame + scrollBar;
    m_list->setMinimumWidth(0);
    const int beside = layout()->sizeHint().width() - m_list->sizeHint().width();
    const int listWidth = std::min(wholeNames, area.width() - borders - beside);
    m_list->setHorizontalScrollBarPolicy(listWidth < wholeNames ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
    m_list->setMinimumWidth(listWidth);
    // As high as all its rows, as far as the screen's available height
    // allows with the rest of the dialog and a title bar; the dialog keeps
    // within that area, and the list takes whatever height it has.
    const int allRows = m_list->sizeHintForRow(0) * m_list->count() + frame;
    m_list->setMinimumHeight(0);
    const int rest = layout()->sizeHint().height() - m_list->sizeHint().height();
    const int listHeight = std::max(3 * m_list->sizeHintForRow(0) + frame,
                                    std::min(allRows, area.height() - titleBar - rest));
    m_list->setMinimumHeight(listHeight);
    setMaximumSize(area.width() - borders, area.height() - titleBar);
    resize(std::min(beside + listWidth, area.width() - borders),
           std::min(rest + listHeight, area.height() - titleBar));
    m_list->setMinimumWidth(std::min(listWidth, 3 * m_list->sizeHintForRow(0)));
    m_list->setMinimumHeight(std::min(listHeight, 3 * m_list->sizeHintForRow(0) + frame));
}

void CurrencyChooser::Show(const CurrencySelection& rows) {
    const QSignalBlocker quiet(m_list);
    // Taken out and put back: the chosen first in their order, the rest in table order.
    std::array<QListWidgetItem*, kAllCurrencyCount> items{};
    while (m_list->count() > 0) {
        QListWidgetItem* item = m_list->takeItem(0);
        items[static_cast<std::size_t>(item->data(kRowRole).toInt())] = item;
    }
    for (const int row : rows.Rows()) {
        QListWidgetItem* item = items[static_cast<std::size_t>(row)];
        item->setCheckState(Qt::Checked);
        m_list->addItem(item);
    }
    for (int row = 0; row < kAllCurrencyCount; ++row) {
        if (rows.Contains(row)) continue;
        QListWidgetItem* item = items[static_cast<std::size_t>(row)];
        item->setCheckState(Qt::Unchecked);
        m_list->addItem(item);
    }
    UpdateOk();
}

void CurrencyChooser::MoveCurrent(int step) {
    const int from = m_list->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= m_list->count()) return;
    QListWidgetItem* item = m_list->takeItem(from);
    m_list->insertItem(to, item);
    m_list->setCurrentRow(to);
}

CurrencySelection CurrencyChooser::Selection() const {
    CurrencySelection rows;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        if (item->checkState() == Qt::Checked) rows.Add(item->data(kRowRole).toInt());
    }
    return rows;
}

void CurrencyChooser::UpdateOk() {
    if (m_ok != nullptr) m_ok->setEnabled(!Selection().Empty());
}

bool ChooseCurrencies(QWidget* parent, CurrencySelection& selection) {
    CurrencyChooser chooser(selection, parent);
    if (chooser.exec() != QDialog::Accepted) return false;
    const CurrencySelection chosen = chooser.Selection();
    if (chosen.Empty()) return false;
    selection = chosen;
    return true;
}

}  // namespace tarvex
