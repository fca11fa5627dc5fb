#include "app/window/converter_layout.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "app/window/arrow_scroll_bar.h"
#include "app/window/field_text_fit.h"
#include "app/window/pictures.h"
#include "app/window/wrapping_check_box.h"
#include "converter/converter_state.h"
#include "core/cp1252.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// Each column of rows takes five grid columns: code, field, the gap before
// the flag, the flag, the gap after it (before the next column or the
// window's edge).
constexpr int kGridColumnsPerColumn = 5;
constexpr int kCodeColumn = 0;
constexpr int kFieldColumn = 1;
constexpr int kFlagGapColumn = 2;
constexpr int kFlagColumn = 3;
constexpr int kColumnGapColumn = 4;

// Amount fields are at least this many average characters wide, room for a
// grouped amount of the usual size at two places.
constexpr int kFieldCharacters = 16;
// A pixel line between two rows, as between the flags.
constexpr int kRowGap = 1;
// Integer digits of the widest amount: 999.999,999999999 MTL are
// 4.510.296.995 ITL (x 1936,27 / 0,4293).
constexpr int kWidestIntegerDigits = 10;

QChar FromCp1252(char c) {
    return QChar(static_cast<char16_t>(CodePointFromCp1252(static_cast<unsigned char>(c))));
}

QLabel* MakeLabel(QWidget& parent, const QString& text) {
    auto* label = new QLabel(text, &parent);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

QString WidestAmount(const QLineEdit& field, int places, char decimalPoint, char separator) {
    const QFontMetrics metrics = field.fontMetrics();
    QChar widest = QLatin1Char('0');
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        if (metrics.horizontalAdvance(QChar(d)) > metrics.horizontalAdvance(widest)) widest = QChar(d);
    }
    QString text = QStringLiteral("-");
    for (int i = kWidestIntegerDigits; i > 0; --i) {
        text += widest;
        if (separator != '\0' && i > 1 && (i - 1) % 3 == 0) text += FromCp1252(separator);
    }
    if (places > 0) text += FromCp1252(decimalPoint) + QString(places, widest);
    return text;
}

ConverterLayout::ConverterLayout(QDialog& window) : QObject(&window), m_window(window) {
    window.setFont(WindowFont());
    // Minimisable, never maximised; the width is the user's, the height the rows'.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint);
    window.setWindowTitle(QString::fromLatin1(kWindowTitle));

    const QFontMetrics metrics(window.font());
    m_charWidth = CharacterWidth(metrics);
    m_lineHeight = metrics.height();
    m_grid = new QGridLayout(&window);
    // The window's size is set from NaturalSize, the width left to the user.
    m_grid->setSizeConstraint(QLayout::SetNoConstraint);
    m_grid->setContentsMargins(m_charWidth, m_lineHeight / 4, 0,
                               m_lineHeight / 2);
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(kRowGap);

    // Every code as wide as the widest, and every row's code label and the
    // value field as high as an amount field.
    for (const CurrencyRow& currency : kCurrencyTable) {
        m_codeWidth =
            std::max(m_codeWidth, metrics.horizontalAdvance(QString::fromLatin1(currency.code)));
    }
    m_codeWidth += m_charWidth * 3 / 2;
    // The fields first, as they come first in the tab order.
    for (int row = 0; row < kCurrencyCount; ++row) MakeRow(row);
    MakeValueAndLogo();
    MakeFoot();
    m_fieldWidth = kFieldCharacters * m_charWidth;
    FitFieldsTo(QString());

    std::vector<int> rows;
    for (int row = 0; row < kCurrencyCount; ++row) rows.push_back(row);
    Arrange(rows, {kCurrencyCount, false});
}

void ConverterLayout::MakeValueAndLogo() {
    QLabel* code = MakeLabel(m_window, QStringLiteral("-"));
    code->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    code->setFixedSize(m_codeWidth, m_fieldHeight);
    // The value of the input: a read-only field in a raised double border,
    // on the face colour as its label-like role suggests.
    auto* panel = new QFrame(&m_window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setFixedHeight(m_fieldHeight);
    auto* inside = new QHBoxLayout(panel);
    inside->setContentsMargins(0, 0, 0, 0);
    auto* value = new QLineEdit(panel);
    value->setFrame(false);
    value->setReadOnly(true);
    value->setBackgroundRole(QPalette::Button);
    QPalette palette = value->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    value->setPalette(palette);
    value->setFocusPolicy(Qt::StrongFocus);
    inside->addWidget(value);
    m_valuePanel = panel;
    panel->installEventFilter(this);
    m_grid->addWidget(code, 0, kCodeColumn, Qt::AlignLeft | Qt::AlignTop);
    m_grid->addWidget(panel, 0, kFieldColumn, Qt::AlignTop);
    m_controls.Add(kIdValueField, value, panel);
    m_controls.Add(kIdValueCodeLabel, code);

    // The logo's frame: never shown, it places the logo and takes its click
    // (the window sees the mouse through it).
    auto* frame = new QFrame(&m_window);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->hide();
    m_logoFrame = frame;
    m_controls.Add(kIdLogoFrame, frame);
}

void ConverterLayout::MakeRow(int row) {
    Row& parts = m_rows[static_cast<std::size_t>(row)];
    parts.field = new QLineEdit(&m_window);
    // A field holds what the converter keeps of a typed text and takes no
    // more; beyond the 49 characters an amount is read from, the value's
    // reason says the text is too long.
    parts.field->setMaxLength(static_cast<int>(kKeptLength));
    parts.field->setFocusPolicy(Qt::StrongFocus);
    parts.field->setMinimumWidth(m_fieldWidth);
    parts.field->hide();
    if (m_fieldHeight == 0) m_fieldHeight = parts.field->sizeHint().height();

    // The code as high as its field, so that it sits level with its amount.
    parts.code = MakeLabel(m_window, QString::fromLatin1(kCurrencyTable[row].code));
    parts.code->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parts.code->setFixedSize(m_codeWidth, m_fieldHeight);
    parts.code->hide();

    // A flag takes its picture's size; on a screen that scales by two, the
    // picture drawn at twice the size in the same place.
    parts.flag = MakeLabel(m_window, QString());
    parts.flag->setPixmap(
        QPixmap::fromImage(LoadBitmapImage(FlagBitmapId(row), m_window.devicePixelRatioF())));
    parts.flag->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    parts.flag->hide();
    if (row == 0) {
        // The value sits a row's pitch above EUR.
        m_grid->setRowMinimumHeight(0, parts.flag->sizeHint().height() + kRowGap);
    }

    m_controls.Add(AmountFieldId(row), parts.field);
    m_controls.Add(CodeLabelId(row), parts.code);
    m_controls.AddFlag(row, parts.flag);
}

void ConverterLayout::MakeFoot() {
    // The foot's texts are the converter's, in the window's language.
    auto* places = MakeLabel(m_window, QString());
    places->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* bar = new ArrowScrollBar(&m_window);
    bar->setFocusPolicy(Qt::NoFocus);
    // Just its two arrows.
    bar->setFixedSize(4 * m_charWidth, m_lineHeight + m_lineHeight * 3 / 8);
    m_exactNote = MakeLabel(m_window, QString());
    m_exactNote->setMinimumHeight(bar->height());
    m_exactNote->hide();
    auto* box = new WrappingCheckBox(&m_window);
    box->setFocusPolicy(Qt::StrongFocus);
    // As narrow as its text wraps into.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* arrows = new QHBoxLayout;
    arrows->setSpacing(m_charWidth * 3 / 4);
    arrows->addWidget(bar);
    arrows->addWidget(m_exactNote, 1);
    auto* left = new QVBoxLayout;
    left->setSpacing(kRowGap);
    left->addWidget(places);
    left->addLayout(arrows);
    m_foot = new QHBoxLayout;
    m_foot->setContentsMargins(0, m_lineHeight / 3, 0, 0);
    m_foot->setSpacing(0);
    m_foot->addLayout(left);
    m_foot->addWidget(box, 0, Qt::AlignVCenter);
    m_foot->addStretch(1);

    m_controls.Add(kIdPlacesLabel, places);
    m_controls.Add(kIdPlacesScrollBar, bar);
    m_controls.Add(kIdRoundCheckBox, box);
    m_controls.AddUnnumbered(m_exactNote);
}

bool ConverterLayout::Arrange(std::span<const int> rows, RowFlow flow) {
    // The rows as they stand already (the thirteen the window starts with).
    if (std::equal(rows.begin(), rows.end(), m_shown.begin(), m_shown.end()) &&
        flow.rowsPerColumn == m_flow.rowsPerColumn && flow.compact == m_flow.compact) {
        return false;
    }
    bool made = false;
    const bool laterWanted =
        std::any_of(rows.begin(), rows.end(), [](int row) { return row >= kCurrencyCount; });
    if (laterWanted && m_rows[kCurrencyCount].field == nullptr) {
        for (int row = kCurrencyCount; row < kAllCurrencyCount; ++row) MakeRow(row);
        made = true;
    }

    // Out of the grid, then back in their new places.
    for (const Row& parts : m_rows) {
        if (parts.field == nullptr) continue;
        m_grid->removeWidget(parts.code);
        m_grid->removeWidget(parts.field);
        m_grid->removeWidget(parts.flag);
    }
    m_grid->removeItem(m_foot);
    for (int column = 0; column < m_grid->columnCount(); ++column) {
        m_grid->setColumnMinimumWidth(column, 0);
        m_grid->setColumnStretch(column, 0);
    }

    std::array<bool, kAllCurrencyCount> shown{};
    m_shown.clear();
    for (const int row : rows) {
        if (row < 0 || row >= kAllCurrencyCount || shown[static_cast<std::size_t>(row)]) continue;
        if (m_rows[static_cast<std::size_t>(row)].field == nullptr) continue;
        shown[static_cast<std::size_t>(row)] = true;
        m_shown.push_back(row);
    }
    m_flow = {std::max(1, flow.rowsPerColumn), flow.compact};
    const int perColumn = m_flow.rowsPerColumn;
    int tallest = 0;
    int columns = 1;
    std::vector<QWidget*> stops;
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const Row& parts = m_rows[static_cast<std::size_t>(m_shown[i])];
        const int column = static_cast<int>(i) / perColumn;
        const int slot = static_cast<int>(i) % perColumn;
        const int base = column * kGridColumnsPerColumn;
        m_grid->addWidget(parts.code, 1 + slot, base + kCodeColumn, Qt::AlignLeft | Qt::AlignTop);
        m_grid->addWidget(parts.field, 1 + slot, base + kFieldColumn, Qt::AlignTop);
        m_grid->addWidget(parts.flag, 1 + slot, base + kFlagColumn, Qt::AlignLeft | Qt::AlignTop);
        tallest = std::max(tallest, slot + 1);
        columns = std::max(columns, column + 1);
        stops.push_back(parts.field);
    }
    for (int column = 0; column < columns; ++column) {
        const int base = column * kGridColumnsPerColumn;
        m_grid->setColumnStretch(base + kFieldColumn, 1);
        // Packed rows go without their flags, and without the gap before them.
        if (!m_flow.compact) m_grid->setColumnMinimumWidth(base + kFlagGapColumn, FlagGap());
        m_grid->setColumnMinimumWidth(base + kColumnGapColumn, ColumnGap());
    }
    // The foot under the rows, from the left: under the first column where
    // it fits there, reaching into the next where it must.
    m_grid->addLayout(m_foot, 1 + tallest, 0, 1, columns * kGridColumnsPerColumn);

    for (int row = 0; row < kAllCurrencyCount; ++row) {
        const Row& parts = m_rows[static_cast<std::size_t>(row)];
        if (parts.field == nullptr) continue;
        const bool on = shown[static_cast<std::size_t>(row)];
        parts.code->setVisible(on);
        parts.field->setVisible(on);
        parts.flag->setVisible(on && !m_flow.compact);
        m_controls.Find(AmountFieldId(row), on);
        m_controls.Find(CodeLabelId(row), on);
    }

    stops.push_back(m_controls.Item(kIdValueField));
    stops.push_back(m_controls.Item(kIdRoundCheckBox));
    m_controls.SetTabStops(std::move(stops));
    return made;
}

RowFlow ConverterLayout::FlowFor(std::span<const int> rows, QSize available, QSize frame) const {
    const int count = std::max(1, static_cast<int>(rows.size()));
    const auto fits = [&](int columns, bool compact) {
        const QSize size = SizeFor(count, columns, compact) + frame;
        return size.width() <= available.width() && size.height() <= available.height();
    };
    for (const bool compact : {false, true}) {
        const int most = compact ? count : kMaxRowColumns;
        for (int columns = 1; columns <= std::min(most, count); ++columns) {
            if (fits(columns, compact)) return {(count + columns - 1) / columns, compact};
        }
    }
    int columns = 1;
    while (columns < count &&
           SizeFor(count, columns + 1, true).width() + frame.width() <= available.width()) {
        ++columns;
    }
    return {(count + columns - 1) / columns, true};
}

QSize ConverterLayout::SizeFor(int rowCount, int columns, bool compact) const {
    // The grid's own sums: the rows a row's height and a gap apart below
    // the value's row, the foot below them; the columns as wide as their
    // rows, and together at least as wide as the foot.
    const QMargins margins = m_grid->contentsMargins();
    const QSize flag = m_rows[0].flag->sizeHint();
    const int perColumn = (std::max(1, rowCount) + columns - 1) / std::max(1, columns);
    const int rowHeight = compact ? m_fieldHeight : std::max(m_fieldHeight, flag.height());
    // The foot as the last NaturalSize measured it, after the texts changed.
    if (!m_footSize.isValid()) {
        InvalidateFoot();
        m_footSize = m_foot->minimumSize();
    }
    const QSize foot = m_footSize;
    const int height = margins.top() + m_grid->rowMinimumHeight(0) +
                       perColumn * (rowHeight + kRowGap) + kRowGap + foot.height() +
                       margins.bottom();
    const int column = m_rows[0].code->width() + m_fieldWidth +
                       (compact ? 0 : FlagGap() + flag.width()) + ColumnGap();
    const int width =
        margins.left() + std::max(std::max(1, columns) * column, foot.width()) + margins.right();
    return {width, height};
}

int ConverterLayout::FlagGap() const { return 2 * m_charWidth; }

int ConverterLayout::ColumnGap() const { return m_charWidth * 3 / 2; }

QSize ConverterLayout::NaturalSize() const {
    InvalidateFoot();
    m_grid->invalidate();
    m_footSize = m_foot->minimumSize();
    return m_grid->totalMinimumSize();
}

void ConverterLayout::InvalidateFoot() const {
    // Nested layouts keep their sizes until the grid is next activated; the
    // texts may have changed since.
    const std::function<void(QLayout&)> invalidate = [&invalidate](QLayout& layout) {
        for (int i = 0; i < layout.count(); ++i) {
            if (QLayout* inner = layout.itemAt(i)->layout()) invalidate(*inner);
        }
        layout.invalidate();
    };
    invalidate(*m_foot);
}

bool ConverterLayout::FitFieldsTo(const QString& widest) {
    const QLineEdit* sample = m_rows[0].field;
    // What a field needs around its text: the frame, the margins, the cursor.
    const int around = sample->width() - TextRoomOf(*sample, sample->width());
    const int width = std::max(kFieldCharacters * m_charWidth,
                               widest.isEmpty() ? 0 : TextWidthIn(*sample, widest) + around);
    if (width == m_fieldWidth && m_rows[0].field->minimumWidth() == width) return false;
    m_fieldWidth = width;
    for (const Row& parts : m_rows) {
        if (parts.field != nullptr) parts.field->setMinimumWidth(width);
    }
    m_valuePanel->setMinimumWidth(width);
    return true;
}

void ConverterLayout::FitPlacesText(const QStringList& texts) {
    // The same texts as last time (a language's) need no measuring again.
    if (texts == m_placesTexts) return;
    m_placesTexts = texts;
    QWidget* places = m_controls.Item(kIdPlacesLabel);
    const QFontMetrics metrics = places->fontMetrics();
    // A gap before the check box.
    int longest = 0;
    for (const QString& text : texts) {
        longest = std::max(longest, metrics.horizontalAdvance(text) + m_charWidth / 2);
    }
    // As wide as a field at least, so that the check box sits under the
    // flags where the texts are short.
    places->setMinimumWidth(std::max(longest, kFieldCharacters * m_charWidth));
}

QRect ConverterLayout::LogoFrame() const { return m_logoFrame->geometry(); }

void ConverterLayout::PlaceLogo() {
    // A hair right of the value field, from the window's top: ten characters
    // wide and reaching a little below the top of the EUR flag.
    const QRect value = m_valuePanel->geometry();
    m_logoFrame->setGeometry(value.right() + 1 + m_charWidth / 4, 0,
                             10 * m_charWidth, m_lineHeight * 11 / 4);
}

bool ConverterLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_valuePanel &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        PlaceLogo();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvex
