// The window's look held to a committed record of it: for a few languages,
// scales and row choices, every control's rectangle (relative to the
// window), its order and its column, and a picture of the whole window.
// A window whose rows moved, swapped or lost a flag fails; one whose texts
// were hinted a pixel differently does not.
//
// The record lives in tests/window/look/: NAME@Sx.tsv (one control a line:
// name, column, x, y, width, height) and NAME@Sx.png, S the screen's scale.
// TARVEX_LOOK_RECORD=DIR writes a new record into DIR instead of comparing.

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/window/window_accessibility.h"
#include "app/window/wrapping_check_box.h"
#include "core/currency.h"
#include "tests/window/window_fixture.h"

namespace {

struct LookCase {
    const char* name;
    const char* locale;  // the system's language and number conventions
    const char* rows;    // the stored choice of rows, or nullptr
    bool later;          // the later euro currencies shown
    int availableHeight;
};

const LookCase kLookCases[] = {
    {"de", "de_DE", nullptr, false, 1024},
    {"en", "en_US", nullptr, false, 1024},
    {"bg", "bg_BG", nullptr, false, 1024},
    {"de_chosen_eur_bgn", "de_DE", "EUR,BGN", false, 1024},
    {"de_later", "de_DE", nullptr, true, 1024},
    // Too low for 22 rows in one column: they go on in a second.
    {"de_later_low", "de_DE", nullptr, true, 600},
};

struct Placed {
    QString name;
    int column = 0;
    QRect rect;
};

// A rectangle relative to the window's client area.
QRect InWindow(const QWidget& window, const QWidget& widget) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// A tolerance for one coordinate: a few pixels, or a tenth of the extent.
int Tolerance(int extent) { return std::max(6, extent / 10); }

// The pixels whose colour no pixel of `other` within `radius` comes near:
// text that hinting moves by a pixel finds its like; a flag that moved does not.
int UnmatchedPixels(const QImage& image, const QImage& other, int radius) {
    const int width = std::min(image.width(), other.width());
    const int height = std::min(image.height(), other.height());
    int unmatched = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb colour = image.pixel(x, y);
            bool matched = false;
            for (int dy = -radius; dy <= radius && !matched; ++dy) {
                for (int dx = -radius; dx <= radius && !matched; ++dx) {
                    const int ox = x + dx;
                    const int oy = y + dy;
                    if (ox < 0 || oy < 0 || ox >= width || oy >= height) continue;
                    const QRgb near = other.pixel(ox, oy);
                    const int diff = std::max({std::abs(qRed(colour) - qRed(near)),
                                               std::abs(qGreen(colour) - qGreen(near)),
                                               std::abs(qBlue(colour) - qBlue(near))});
                    matched = diff <= 64;
                }
            }
            if (!matched) ++unmatched;
        }
    }
    return unmatched;
}

// The screen's scale this run has: 1, or 2 in the scaled run.
int Scale() { return qEnvironmentVariable("QT_SCALE_FACTOR") == "2" ? 2 : 1; }

class WindowLookTest : public WindowTest, public ::testing::WithParamInterface<LookCase> {
  protected:
    QString RecordName() const {
        return QStringLiteral("%1@%2x").arg(QString::fromLatin1(GetParam().name)).arg(Scale());
    }

    // The window's controls in their order: the value's code and field, the
    // logo, each shown row (code, field, flag) from the first column's top,
    // then the foot. A row's column is its field's among the fields' lefts.
    std::vector<Placed> Look() const {
        const tarvex::TarvexDialogWindow& window = *m_window;
        const auto& controls = window.Controls();
        std::vector<Placed> placed;
        const auto add = [&](const QString& name, const QWidget* widget, int column) {
            if (widget == nullptr || !widget->isVisibleTo(&window)) return;
            placed.push_back({name, column, InWindow(window, *widget)});
        };
        add(QStringLiteral("value code"), controls.Item(tarvex::kIdValueCodeLabel), 0);
        add(QStringLiteral("value"), controls.Outer(tarvex::kIdValueField), 0);
        placed.push_back({QStringLiteral("logo"), 0, window.LogoFrame()});
        std::set<int> lefts;
        std::vector<int> rows;
        for (const int id : TabStopIds()) {
            const int row = tarvex::RowOfField(id);
            if (row < 0) continue;
            rows.push_back(row);
            lefts.insert(InWindow(window, *controls.Outer(id)).left());
        }
        for (const int row : rows) {
            const QWidget* field = controls.Outer(tarvex::AmountFieldId(row));
            const int column = static_cast<int>(
                std::distance(lefts.begin(), lefts.find(InWindow(window, *field).left())));
            const QString code = QString::fromLatin1(tarvex::kCurrencyTable[row].code);
            add(QStringLiteral("code ") + code, controls.Item(tarvex::CodeLabelId(row)), column);
            add(QStringLiteral("field ") + code, field, column);
            add(QStringLiteral("flag ") + code, controls.FlagOf(row), column);
        }
        add(QStringLiteral("places"), controls.Item(tarvex::kIdPlacesLabel), 0);
        add(QStringLiteral("arrows"), controls.Outer(tarvex::kIdPlacesScrollBar), 0);
        for (const QLabel* note : window.findChildren<QLabel*>()) {
            if (note->accessibleName() == tarvex::ExactArithmeticNoteName()) {
                add(QStringLiteral("exact"), note, 0);
            }
        }
        add(QStringLiteral("rounding"), controls.Outer(tarvex::kIdRoundCheckBox), 0);
        placed.push_back({QStringLiteral("window"), 0, QRect(QPoint(0, 0), window.size())});
        return placed;
    }

    static std::vector<Placed> Read(const QString& path) {
        std::vector<Placed> placed;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList cells = in.readLine().split(QLatin1Char('\t'));
            if (cells.size() != 6) continue;
            placed.push_back({cells[0], cells[1].toInt(),
                              QRect(cells[2].toInt(), cells[3].toInt(), cells[4].toInt(),
                                    cells[5].toInt())});
        }
        return placed;
    }

    static void Write(const QString& path, const std::vector<Placed>& placed) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << path.toStdString();
        QTextStream out(&file);
        for (const Placed& p : placed) {
            out << p.name << '\t' << p.column << '\t' << p.rect.x() << '\t' << p.rect.y() << '\t'
                << p.rect.width() << '\t' << p.rect.height() << '\n';
        }
    }

    void OpenCase() {
        const LookCase& look = GetParam();
        const int height = look.availableHeight;
        m_availableHeight = [height] { return height; };
        if (look.rows != nullptr) Store("Waehrungen", look.rows);
        if (look.later) Store("Spaetere", 1);
        OpenIn(look.locale, look.locale);
    }
};

// What holds whatever the record says: flags beside their fields and codes
// before them, the foot under the rows, every text inside its control, the
// window with its frame inside the height it was given.
TEST_P(WindowLookTest, RowsFootAndTextsFitTogether) {
    OpenCase();
    const std::vector<Placed> look = Look();
    const auto find = [&look](const QString& name) {
        const auto it = std::find_if(look.begin(), look.end(),
                                     [&name](const Placed& p) { return p.name == name; });
        return it == look.end() ? QRect() : it->rect;
    };
    int rowsBottom = 0;
    int rows = 0;
    for (const Placed& p : look) {
        if (!p.name.startsWith(QLatin1String("field "))) continue;
        ++rows;
        const QString code = p.name.mid(6);
        const QRect field = p.rect;
        const QRect label = find(QStringLiteral("code ") + code);
        const QRect flag = find(QStringLiteral("flag ") + code);
        SCOPED_TRACE(code.toStdString());
        ASSERT_FALSE(label.isNull());
        ASSERT_FALSE(flag.isNull()) << "no flag";
        EXPECT_LE(label.right(), field.left());
        EXPECT_EQ(label.center().y(), field.center().y());
        EXPECT_GT(flag.left(), field.right());
        EXPECT_LE(flag.left() - field.right(), field.height()) << "the flag is not beside its field";
        EXPECT_LE(std::abs(flag.top() - field.top()), 2);
        EXPECT_EQ(flag.size(), QSize(50, 28));
        rowsBottom = std::max({rowsBottom, field.bottom(), flag.bottom(), label.bottom()});
    }
    EXPECT_GT(rows, 0);
    for (const char* foot : {"places", "arrows", "exact", "rounding"}) {
        EXPECT_GT(find(QString::fromLatin1(foot)).top(), rowsBottom) << foot;
    }
    const QRect window = find(QStringLiteral("window"));
    for (const Placed& p : look) {
        EXPECT_TRUE(window.contains(p.rect)) << p.name.toStdString();
    }

    const auto& controls = m_window->Controls();
    for (const int id : TabStopIds()) {
        const int row = tarvex::RowOfField(id);
        if (row < 0) continue;
        const auto* label = qobject_cast<const QLabel*>(controls.Item(tarvex::CodeLabelId(row)));
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                  label->contentsRect().width())
            << label->text().toStdString();
    }
    const auto* places = qobject_cast<const QLabel*>(controls.Item(tarvex::kIdPlacesLabel));
    ASSERT_NE(places, nullptr);
    EXPECT_LE(places->fontMetrics().horizontalAdvance(places->text()),
              places->contentsRect().width());
    auto* box = dynamic_cast<tarvex::WrappingCheckBox*>(RoundBox());
    ASSERT_NE(box, nullptr);
    const QRect area = box->TextRect();
    const QRect needed = box->fontMetrics().boundingRect(
        QRect(area.topLeft(), QSize(area.width(), 10 * area.height())),
        tarvex::WrappingCheckBox::kTextFlags & ~Qt::AlignVCenter, box->text());
    EXPECT_LE(needed.width(), area.width());
    EXPECT_LE(needed.height(), area.height())
        << box->text().toStdString() << " in " << area.width() << "x" << area.height();
    EXPECT_LE(m_window->frameGeometry().height(), GetParam().availableHeight);
}

// The same controls in the same order and columns as the record, each
// within a few pixels of its place there, and the same picture.
TEST_P(WindowLookTest, LooksAsRecorded) {
    OpenCase();
    // Whatever blinks or follows the focus is not the look.
    QApplication::setCursorFlashTime(0);
    const std::vector<Placed> look = Look();
    const QImage shot = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QByteArray recordDir = qgetenv("TARVEX_LOOK_RECORD");
    if (!recordDir.isEmpty()) {
        const QDir dir(QString::fromLocal8Bit(recordDir));
        Write(dir.filePath(RecordName() + QStringLiteral(".tsv")), look);
        ASSERT_TRUE(shot.save(dir.filePath(RecordName() + QStringLiteral(".png"))));
        return;
    }
    const QDir dir(QStringLiteral(TARVEX_LOOK_DIR));
    const std::vector<Placed> recorded = Read(dir.filePath(RecordName() + QStringLiteral(".tsv")));
    ASSERT_FALSE(recorded.empty());
    ASSERT_EQ(look.size(), recorded.size());
    for (std::size_t i = 0; i < look.size(); ++i) {
        const Placed& now = look[i];
        const Placed& then = recorded[i];
        SCOPED_TRACE(then.name.toStdString());
        ASSERT_EQ(now.name, then.name) << "controls in another order";
        EXPECT_EQ(now.column, then.column);
        EXPECT_LE(std::abs(now.rect.left() - then.rect.left()), Tolerance(then.rect.width()));
        EXPECT_LE(std::abs(now.rect.top() - then.rect.top()), Tolerance(then.rect.height()));
        EXPECT_LE(std::abs(now.rect.width() - then.rect.width()), Tolerance(then.rect.width()));
        EXPECT_LE(std::abs(now.rect.height() - then.rect.height()), Tolerance(then.rect.height()));
    }

    const QImage then = QImage(dir.filePath(RecordName() + QStringLiteral(".png")))
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(then.isNull());
    // Each control's picture where it is now against the recorded one where
    // it was, inside its border (a control a pixel wider has its border a
    // pixel further): a flag or a code in another row's place, a logo not
    // drawn shows here. Text may move by a pixel or two.
    const int scale = Scale();
    constexpr int kBorder = 3;
    for (std::size_t i = 0; i + 1 < look.size(); ++i) {
        const QSize size = (look[i].rect.size().boundedTo(recorded[i].rect.size()) -
                            QSize(2 * kBorder, 2 * kBorder)) *
                           scale;
        if (size.isEmpty()) continue;
        const QPoint inside(kBorder, kBorder);
        const QImage nowPart = shot.copy(QRect((look[i].rect.topLeft() + inside) * scale, size));
        const QImage thenPart =
            then.copy(QRect((recorded[i].rect.topLeft() + inside) * scale, size));
        const int allowed = size.width() * size.height() / 50;
        EXPECT_LE(UnmatchedPixels(nowPart, thenPart, 2 * scale), allowed)
            << look[i].name.toStdString() << " looks other than recorded";
        EXPECT_LE(UnmatchedPixels(thenPart, nowPart, 2 * scale), allowed)
            << look[i].name.toStdString() << " looks other than recorded";
    }
    // The whole window at its own size, the rows allowed to have moved by a
    // few pixels: nothing drawn where nothing was, nothing gone.
    const QSize logical = m_window->size().boundedTo(recorded.back().rect.size());
    const auto whole = [&logical](const QImage& image) {
        return image.scaled(image.size() / Scale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .copy(QRect(QPoint(0, 0), logical));
    };
    const QImage nowWhole = whole(shot);
    const QImage thenWhole = whole(then);
    const int allowed = logical.width() * logical.height() / 2000;
    EXPECT_LE(UnmatchedPixels(nowWhole, thenWhole, 8), allowed) << "pixels of the window not recorded";
    EXPECT_LE(UnmatchedPixels(thenWhole, nowWhole, 8), allowed) << "recorded pixels gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowLookTest, ::testing::ValuesIn(kLookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
