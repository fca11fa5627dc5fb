// The chosen rows on the real window and the flow into columns: without a
// choice the window is the thirteen rows as always; "EUR,BGN" gives a small window
// of two rows that converts; the order of the rows is the order of Tab, of
// copying and of the screen reader's names; rows that do not fit the
// screen's height go on in a second (third) column with the places arrows
// and the check box below them, inside the window.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "app/window/currency_chooser.h"
#include "app/window/window_language.h"
#include "tests/test_name.h"
#include "tests/window/window_fixture.h"
#include "ui/converter.h"

namespace {

constexpr int kDem = 1001, kHrk = 1047, kBgn = 1048;

// Every shown widget's place (and the hidden logo frame's): by control ID,
// and the pictures (which have none) by their places alone.
std::map<std::string, std::string> Geometries(const tarvex::WindowControls& controls) {
    std::map<std::string, std::string> places;
    const auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    for (const QWidget* widget : controls.Widgets()) {
        const int id = widget->property("tarvexControlId").toInt();
        if (widget->isHidden() && id != tarvex::kIdLogoFrame) continue;
        if (id == -1 || id == 0) {
            places["picture at " + text(widget->geometry())] = "";
        } else {
            places[std::to_string(id)] = text(widget->geometry());
        }
    }
    return places;
}

class ChosenRowsWindowTest : public WindowTest {
  protected:
    std::vector<int> QtTabChain() const {
        return QtTabChainFrom(m_window->Controls().TabStops().front());
    }
    // The window's own widgets that must be reachable: every shown row's
    // field, label and flag, the places text, the arrows and the check box.
    void ExpectEverythingInside(const char* what) const {
        const QRect inside(QPoint(0, 0), m_window->size());
        for (const QWidget* widget : m_window->Controls().Widgets()) {
            if (!widget->isVisibleTo(m_window.get())) continue;
            EXPECT_TRUE(inside.contains(widget->geometry()))
                << what << ": control " << widget->property("tarvexControlId").toInt()
                << " lies outside the window";
        }
    }
};

// The window without a choice is the window with the thirteen chosen in
// their order, and the same again after the later rows came and went.
TEST_F(ChosenRowsWindowTest, TheThirteenStandAsWithoutAChoice) {
    const std::vector<int> thirteenTabs = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                           1008, 1009, 1010, 1011, 1012, 1014, 1129};
    m_availableHeight = [] { return 1024; };

    auto& window = Open(true);
    const auto expected = Geometries(window.Controls());
    const QSize size = window.size();
    EXPECT_EQ(TabStopIds(), thirteenTabs);
    m_window.reset();

    Store("Waehrungen", "EUR,DEM,BEF,ESP,FRF,IEP,ITL,LUF,NLG,ATS,PTE,FIM,GRD");
    auto& chosen = Open(true);
    EXPECT_EQ(chosen.size(), size);
    EXPECT_EQ(Geometries(chosen.Controls()), expected);
    EXPECT_EQ(TabStopIds(), thirteenTabs);

    // The later rows shown and hidden again: the thirteen, arranged anew in
    // one column, stand as before.
    chosen.Converter().ShowLaterCurrencies(!chosen.Converter().IsLaterCurrenciesChecked());
    EXPECT_GT(chosen.height(), size.height());
    chosen.Converter().ShowLaterCurrencies(!chosen.Converter().IsLaterCurrenciesChecked());
    EXPECT_EQ(chosen.size(), size);
    EXPECT_EQ(Geometries(chosen.Controls()), expected);
    EXPECT_EQ(TabStopIds(), thirteenTabs);
    EXPECT_EQ(QtTabChain(), thirteenTabs);
}

TEST_F(ChosenRowsWindowTest, TwoRowsMakeASmallWindowThatConverts) {
    m_availableHeight = [] { return 1024; };
    const QSize thirteen = Open(true).size();
    const QRect second = Edit(kDem)->geometry();
    m_window.reset();
    Store("Waehrungen", "EUR,BGN");
    auto& window = Open(true);
    EXPECT_LT(window.height(), thirteen.height() / 2);
    EXPECT_EQ(window.width(), thirteen.width());
    EXPECT_EQ(Edit(kDem), nullptr);
    ASSERT_NE(Edit(kBgn), nullptr);
    // BGN directly below EUR, in the second row's place.
    EXPECT_EQ(window.Controls().Outer(kBgn)->geometry(), second);
    ExpectEverythingInside("EUR,BGN");

    Type(kBgn, QStringLiteral("100"));
    EXPECT_EQ(Text(1000), "51,13");
    EXPECT_EQ(Text(tarvex::kIdValueCodeLabel), "BGN");
    EXPECT_EQ(Stored("ID").toInt(), kBgn);
    EXPECT_EQ(Edit(kBgn)->accessibleName(), QStringLiteral("Bulgarischer Lew (BGN)"));
    EXPECT_EQ(TabStopIds(), (std::vector<int>{1000, kBgn, 1014, 1129}));
    EXPECT_EQ(QtTabChain(), (std::vector<int>{1000, kBgn, 1014, 1129}));

    // After a restart the amount is back in BGN.
    m_window.reset();
    Open(true);
    EXPECT_EQ(Text(kBgn), "100");
    EXPECT_EQ(Text(1000), "51,13");
}

// "Waehrungen" as the program writes it and as one types it into the
// settings file by hand, without quotes (a list to QSettings): two rows either way.
TEST_F(ChosenRowsWindowTest, AChoiceWrittenWithOrWithoutQuotesGivesItsRows) {
    for (const char* stored : {"EUR,BGN", "\"EUR,BGN\"", "EUR, BGN"}) {
        m_store.reset();
        QDir().mkpath(QFileInfo(m_configPath).absolutePath());
        QFile file(m_configPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Einstellungen]\nWaehrungen=") + stored + "\n");
        file.close();
        m_store = std::make_unique<tarvex::SettingsStore>(m_configPath);
        Open(true);
        EXPECT_EQ(Edit(kDem), nullptr) << stored;
        ASSERT_NE(Edit(kBgn), nullptr) << stored;
        EXPECT_EQ(TabStopIds(), (std::vector<int>{1000, kBgn, 1014, 1129})) << stored;
        m_window.reset();
    }
}

TEST_F(ChosenRowsWindowTest, CopyAndTabFollowTheChosenOrder) {
    Store("Waehrungen", "BGN,HRK,EUR");
    auto& window = Open(true);
    const std::vector<int> order = {kBgn, kHrk, 1000, 1014, 1129};
    EXPECT_EQ(TabStopIds(), order);
    EXPECT_EQ(QtTabChain(), order);
    // Top to bottom in the chosen order.
    EXPECT_LT(window.Controls().Outer(kBgn)->y(), window.Controls().Outer(kHrk)->y());
    EXPECT_LT(window.Controls().Outer(kHrk)->y(), window.Controls().Outer(1000)->y());

    Type(1000, QStringLiteral("100"));
    window.CopyAllAmounts();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(),
              QStringLiteral("BGN\t195,58\nHRK\t753,45\nEUR\t100,00\n"));
    window.CopyWorking();
    const QString working = QGuiApplication::clipboard()->text();
    const auto bgn = working.indexOf(QStringLiteral("\nBGN  "));
    const auto hrk = working.indexOf(QStringLiteral("\nHRK  "));
    const auto eur = working.indexOf(QStringLiteral("\nEUR  "));
    EXPECT_TRUE(bgn > 0 && bgn < hrk && hrk < eur) << working.toStdString();
    EXPECT_EQ(working.indexOf(QStringLiteral("\nDEM  ")), -1) << working.toStdString();
}

// A stored ID whose row is not shown: the amount typed into it stays the
// input, the shown rows are computed from it, nothing is lost.
TEST_F(ChosenRowsWindowTest, AStoredFieldNotShownKeepsItsAmount) {
    Store("Waehrungen", "EUR,BGN");
    Store("Betrag", "250");
    Store("ID", kDem);
    Open(true);
    EXPECT_EQ(Text(1000), "127,82");
    EXPECT_EQ(Text(kBgn), "250,00");
    EXPECT_EQ(Stored("Betrag").toString(), "250");
    EXPECT_EQ(Stored("ID").toInt(), kDem);
    // Copied, the hidden typed currency comes first, with its value.
    m_window->CopyAllAmounts();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(),
              QStringLiteral("DEM\t250,00\nEUR\t127,82\nBGN\t250,00\n"));
}

TEST_F(ChosenRowsWindowTest, TheMenuEntryRunsTheChooserAndShowsItsChoice) {
    int runs = 0;
    m_chooser = [&runs](QWidget*, tarvex::CurrencySelection& rows) {
        ++runs;
        rows = tarvex::PresetSelection(1);  // EUR, BGN
        return true;
    };
    auto& window = Open(true);
    Type(kDem, QStringLiteral("100"));
    bool found = false;
    QTimer::singleShot(0, [&found] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) return;
        for (QAction* action : popup->actions()) {
            if (EntryText(action) == QString::fromUtf8("W\u00e4hrungen ausw\u00e4hlen...")) {
                found = true;
                popup->setActiveAction(action);
                QTest::keyClick(popup, Qt::Key_Return);
                return;
            }
        }
        popup->close();
    });
    const QPoint where(window.width() - 3, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, window.mapToGlobal(where));
    QApplication::sendEvent(&window, &event);
    EXPECT_TRUE(found);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Stored("Waehrungen").toString(), "EUR,BGN");
    EXPECT_EQ(Edit(kDem), nullptr);
    EXPECT_EQ(Text(1000), "51,13");
    EXPECT_EQ(Text(kBgn), "100,00");
    ExpectEverythingInside("after the chooser");
}

TEST(CurrencyChooser, ListsTheShownFirstAndAppliesPresetsAndMoves) {
    tarvex::CurrencySelection current;
    current.Add(21);
    current.Add(0);
    tarvex::WindowLanguage language;
    ASSERT_TRUE(language.Load(QStringLiteral("de")));
    tarvex::CurrencyChooser chooser(current);
    QListWidget& list = chooser.List();
    ASSERT_EQ(list.count(), tarvex::kAllCurrencyCount);
    EXPECT_TRUE(list.item(0)->text().startsWith(QStringLiteral("BGN  Bulgarischer Lew")));
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(list.item(1)->text().startsWith(QStringLiteral("EUR")));
    EXPECT_TRUE(list.item(2)->text().startsWith(QStringLiteral("DEM")));
    EXPECT_EQ(list.item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(chooser.Selection(), current);

    // Down moves the current row one place; the choice follows the list.
    list.setCurrentRow(0);
    chooser.MoveCurrent(+1);
    EXPECT_EQ(tarvex::CurrencyCodesText(chooser.Selection()), "EUR,BGN");
    chooser.MoveCurrent(-1);
    chooser.MoveCurrent(-1);  // at the top already
    EXPECT_EQ(tarvex::CurrencyCodesText(chooser.Selection()), "BGN,EUR");

    // The presets, by their buttons.
    const std::vector<QPushButton*>& presets = chooser.PresetButtons();
    ASSERT_EQ(presets.size(), 4u);
    const char* texts[] = {"&2002: Euro und 12 W\u00e4hrungen", "&Bulgarien: EUR, BGN",
                           "&Kroatien: EUR, HRK", "A&lle 22"};
    const char* codes[] = {"EUR,DEM,BEF,ESP,FRF,IEP,ITL,LUF,NLG,ATS,PTE,FIM,GRD", "EUR,BGN",
                           "EUR,HRK",
                           ("EUR,DEM,BEF,ESP,FRF,IEP,ITL,LUF,NLG,ATS,PTE,FIM,GRD,SIT,CYP,MTL,"
                            "SKK,EEK,LVL,LTL,HRK,BGN")};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        EXPECT_EQ(presets[i]->text(), QString::fromUtf8(texts[i]));
        presets[i]->click();
        EXPECT_EQ(tarvex::CurrencyCodesText(chooser.Selection()), codes[i]) << texts[i];
    }

    // No row checked: OK is disabled, the window keeps at least one.
    EXPECT_TRUE(chooser.OkButton().isEnabled());
    for (int i = 0; i < list.count(); ++i) list.item(i)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(chooser.OkButton().isEnabled());
    list.item(5)->setCheckState(Qt::Checked);
    EXPECT_TRUE(chooser.OkButton().isEnabled());
}

TEST(CurrencyChooser, EnglishTexts) {
    tarvex::WindowLanguage language;
    ASSERT_TRUE(language.Load(QStringLiteral("en")));
    tarvex::CurrencyChooser chooser(tarvex::PresetSelection(0));
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Choose currencies"));
    EXPECT_EQ(chooser.PresetButtons()[0]->text(), QStringLiteral("&2002: euro and 12 currencies"));
    EXPECT_EQ(chooser.PresetButtons()[3]->text(), QStringLiteral("&All 22"));
    EXPECT_TRUE(chooser.List().item(21)->text().startsWith(QStringLiteral("BGN  Bulgarian lev")));
}

// Every control of the chooser has a mnemonic of its own in every language
// (the buttons' and the list's through its label), and the list a name for
// screen readers.
class ChooserKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(ChooserKeys, EveryControlHasItsOwnLetterAndTheListItsName) {
    const QString code = QString::fromLatin1(GetParam());
    tarvex::WindowLanguage language;
    ASSERT_TRUE(language.Load(code));
    tarvex::CurrencyChooser chooser(tarvex::PresetSelection(0));
    const QString name = chooser.List().accessibleName();
    EXPECT_FALSE(name.isEmpty());
    if (code == QStringLiteral("de")) {
        EXPECT_EQ(name, QString::fromUtf8("W\u00e4hrungen"));
    } else if (code == QStringLiteral("en")) {
        EXPECT_EQ(name, QStringLiteral("Currencies"));
    }
    QStringList texts;
    for (const QAbstractButton* button : chooser.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    bool listLabelled = false;
    for (const QLabel* label : chooser.findChildren<QLabel*>()) {
        if (label->buddy() == &chooser.List()) {
            listLabelled = true;
            texts << label->text();
        }
    }
    EXPECT_TRUE(listLabelled);
    ASSERT_EQ(texts.size(), 2 + 4 + 2 + 1);  // up, down, presets, OK, Cancel, list
    QStringList letters;
    for (const QString& text : texts) {
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        ASSERT_TRUE(mark >= 0 && mark + 1 < text.size()) << text.toStdString() << " has no mnemonic";
        const QString letter = text.mid(mark + 1, 1).toLower();
        EXPECT_FALSE(letters.contains(letter))
            << "'" << letter.toStdString() << "' twice in " << texts.join('|').toStdString();
        letters << letter;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChooserKeys,
                         ::testing::Values("bg", "ca", "de", "el", "en", "es", "et", "fi", "fr",
                                           "ga", "hr", "it", "lb", "lt", "lv", "mt", "nl", "pt",
                                           "sk", "sl", "sv"),
                         [](const auto& info) { return std::string(info.param); });

// The list shows every name whole, no sideways scrolling, and all 22 rows
// where the screen's height allows; the dialog stays within the screen's
// available area (this runs at scale 1 and 2).
TEST(CurrencyChooser, TheListTakesTheHeightAndTheLongestNamesWidth) {
    for (const char* code : {"de", "en", "el"}) {
        tarvex::WindowLanguage language;
        ASSERT_TRUE(language.Load(QString::fromLatin1(code)));
        tarvex::CurrencyChooser chooser(tarvex::PresetSelection(3));
        chooser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
        QListWidget& list = chooser.List();
        const QRect area = chooser.screen()->availableGeometry();
        EXPECT_LE(chooser.frameGeometry().height(), area.height());
        EXPECT_LE(chooser.frameGeometry().width(), area.width());
        // Names whole wherever the screen is wide enough for them beside the buttons.
        if (area.width() < 500) continue;
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        for (int i = 0; i < list.count(); ++i) {
            EXPECT_LE(list.visualItemRect(list.item(i)).left() + list.sizeHintForColumn(0),
                      list.viewport()->width())
                << list.item(i)->text().toStdString() << " is cut";
        }
        const int allRows = list.sizeHintForRow(0) * list.count();
        if (allRows + 200 < area.height()) {
            EXPECT_GE(list.viewport()->height(), allRows) << "not every row shows";
        } else {
            // A low screen: the list takes what the dialog has below its label.
            EXPECT_GE(list.height(), chooser.height() / 2);
        }
    }
}

// The flow: screens 1024 and 800 pixels high at the run's scale (this file
// runs at scale 1 and, in the scaled run, at 2, where a screen of N pixels
// leaves N / 2 to lay out). Every row, the places text, the arrows and the
// check box lie inside a window that fits; rows run top to bottom, then
// left to right; no row's field overlaps another's.
struct FlowCase {
    const char* name;
    int screen;          // pixels
    const char* chosen;  // nullptr: the default rows (with "Spaetere" below)
    int later;
};
const FlowCase kFlowCases[] = {
    {"Thirteen_1024", 1024, nullptr, 0},
    {"Thirteen_800", 800, nullptr, 0},
    {"AllLater_1024", 1024, nullptr, 1},
    {"AllLater_800", 800, nullptr, 1},
    {"ChosenEurBgn_800", 800, "EUR,BGN", 0},
    {"ChosenReversed_800", 800,
     "BGN,HRK,LTL,LVL,EEK,SKK,MTL,CYP,SIT,GRD,FIM,PTE,ATS,NLG,LUF,ITL,IEP,FRF,ESP,BEF,DEM,EUR", 0},
};

class RowFlowTest : public ChosenRowsWindowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(RowFlowTest, EveryRowAndTheFootFitTheScreen) {
    const FlowCase& c = GetParam();
    const qreal scale = qApp->devicePixelRatio();
    const int available = static_cast<int>(c.screen / scale);
    m_availableHeight = [available] { return available; };
    if (c.chosen != nullptr) Store("Waehrungen", c.chosen);
    if (c.later != 0) Store("Spaetere", c.later);
    auto& window = Open(true);

    EXPECT_LE(window.frameGeometry().height(), available);
    ExpectEverythingInside(c.name);

    // Rows in display order: down a column, then the top of the next one.
    std::vector<QRect> fields;
    for (const QWidget* stop : window.Controls().TabStops()) {
        if (tarvex::RowOfField(stop->property("tarvexControlId").toInt()) >= 0) {
            fields.push_back(
                window.Controls().Outer(stop->property("tarvexControlId").toInt())->geometry());
        }
    }
    const int expectedRows =
        c.chosen != nullptr
            ? static_cast<int>(std::count(c.chosen, c.chosen + strlen(c.chosen), ',')) + 1
        : c.later != 0 ? 22
                       : 13;
    ASSERT_EQ(static_cast<int>(fields.size()), expectedRows);
    int columns = 1;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const bool below =
            fields[i].left() == fields[i - 1].left() && fields[i].top() > fields[i - 1].bottom();
        const bool nextColumn =
            fields[i].left() > fields[i - 1].right() && fields[i].top() == fields.front().top();
        EXPECT_TRUE(below || nextColumn) << c.name << " row " << i;
        if (nextColumn) ++columns;
    }
    EXPECT_LE(columns, tarvex::kMaxRowColumns);
    // As few columns as fit: one column fewer would not, with the frame the
    // window counts with (a title bar of two lines until the window manager
    // tells its own, which the offscreen platform never does), packed (no
    // flag shows) or not as the rows are.
    const bool packed = std::none_of(
        window.Controls().Widgets().begin(), window.Controls().Widgets().end(),
        [&window](const QWidget* w) {
            const auto* label = qobject_cast<const QLabel*>(w);
            return label != nullptr && !label->pixmap().isNull() && label->isVisibleTo(&window);
        });
    const int frame = std::max(window.frameGeometry().height() - window.height(),
                               window.FrameSize().height());
    if (columns > 1) {
        EXPECT_GT(window.Layout().SizeFor(expectedRows, columns - 1, packed).height() + frame,
                  available)
            << c.name;
    }
    // The sizes the flow is chosen by are the layout's own.
    EXPECT_EQ(window.Layout().SizeFor(expectedRows, columns, packed), window.Layout().NaturalSize())
        << c.name;
    EXPECT_EQ(window.size(), window.Layout().NaturalSize()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, RowFlowTest, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return TestNameOf(info.param.name); });

// The hand-worked points of the flow at scale 1: today's windows stay one
// column on a 1024-pixel screen; 22 rows on a screen 512 high (1024 at scale
// 2) take two columns of 11.
TEST_F(ChosenRowsWindowTest, TwentyTwoRowsTakeTwoColumnsOnAHalfHighScreen) {
    Store("Spaetere", 1);
    m_availableHeight = [] { return 512; };
    auto& window = Open(true);
    const QRect sit = window.Controls().Outer(1040)->geometry();  // row 14 of 22
    const QRect eur = window.Controls().Outer(1000)->geometry();
    const QRect grd = window.Controls().Outer(1012)->geometry();
    const QRect pte = window.Controls().Outer(1010)->geometry();  // row 11, the last of column 1
    const QRect fim = window.Controls().Outer(1011)->geometry();  // row 12, the first of column 2
    EXPECT_EQ(fim.top(), eur.top());
    EXPECT_GT(fim.left(), eur.right());
    EXPECT_EQ(grd.top(), window.Controls().Outer(1001)->geometry().top());
    EXPECT_GT(sit.top(), grd.top());
    EXPECT_GT(window.Controls().Outer(tarvex::kIdRoundCheckBox)->geometry().top(), pte.bottom());
    EXPECT_LE(window.height(), 512);
}

// The flow on the screens users have, at scale 1, 2 and 2.5 (the sizes to
// lay out are the screen's divided by the scale), with a title bar of 20
// pixels: every window fits; the flags go only where no flow with them fits;
// no fewer columns would fit. 22 rows on 1280x800 at scale 2 is the case
// where two columns are too high and three too wide; at scale 2.5 (on the
// screens wide enough for it) two packed columns are too high as well, and
// three packed ones fit.
TEST_F(ChosenRowsWindowTest, TheFlowFitsEveryScreen) {
    auto& window = Open(true);
    const tarvex::ConverterLayout& layout = window.Layout();
    const auto size = [&layout](int rows, int columns, bool compact) {
        return layout.SizeFor(rows, columns, compact);
    };
    const auto flowOf = [&layout](int rows, QSize available, QSize frame) {
        return layout.FlowFor(std::vector<int>(static_cast<std::size_t>(rows), 0), available, frame);
    };
    const QSize frame(2, 22);
    for (const QSize screen : {QSize(1280, 800), QSize(1280, 1024), QSize(1024, 768),
                               QSize(1366, 768), QSize(1920, 1080)}) {
        for (const qreal scale : {1.0, 2.0, 2.5}) {
            // 410 x 307 pixels hold no flow of 22 rows: a screen that small
            // is not one to scale by 2.5.
            if (scale > 2 && screen.width() < 1280) continue;
            for (const int rows : {1, 2, 13, 22}) {
                const QSize available = (QSizeF(screen) / scale).toSize();
                const tarvex::RowFlow flow = flowOf(rows, available, frame);
                const int columns = (rows + flow.rowsPerColumn - 1) / flow.rowsPerColumn;
                const std::string where =
                    std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "@" +
                    QString::number(scale).toStdString() + " " + std::to_string(rows);
                EXPECT_LE(size(rows, columns, flow.compact).width() + frame.width(),
                          available.width())
                    << where;
                EXPECT_LE(size(rows, columns, flow.compact).height() + frame.height(),
                          available.height())
                    << where;
                if (columns > 1) {
                    EXPECT_TRUE(size(rows, columns - 1, flow.compact).height() + frame.height() >
                                available.height())
                        << where << ": " << columns - 1 << " columns would do";
                }
                if (flow.compact) {
                    // No flow with the flags fits, in any number of columns.
                    for (int c = 1; c <= tarvex::kMaxRowColumns; ++c) {
                        EXPECT_FALSE(size(rows, c, false).width() + frame.width() <=
                                         available.width() &&
                                     size(rows, c, false).height() + frame.height() <=
                                         available.height())
                            << where << ": " << c << " columns with flags would fit";
                    }
                }
            }
        }
    }
    const tarvex::RowFlow small = flowOf(22, QSize(640, 400), frame);
    EXPECT_TRUE(small.compact);
    EXPECT_EQ(small.rowsPerColumn, 11);
}

// 22 rows on 1280x800 at scale 2.5 (512 x 320 to lay out): three packed
// columns, and the whole window inside, foot included, in the languages
// whose foot is widest: the foot widens the window only where it reaches
// past the columns, which three columns are wide enough for.
TEST_F(ChosenRowsWindowTest, ThreePackedColumnsHoldTheWidestFeetOnALowScreen) {
    Store("Spaetere", 1);
    m_availableWidth = [] { return 512; };
    m_availableHeight = [] { return 320; };
    for (const char* language : {"de_DE", "ga_IE", "pt_PT", "lt_LT", "fi_FI", "el_GR"}) {
        auto& window = OpenIn(language);
        const QRect eur = window.Controls().Outer(1000)->geometry();
        const QRect nlg = window.Controls().Outer(1008)->geometry();  // the 9th row, atop column 2
        const QRect skk = window.Controls().Outer(1043)->geometry();  // the 17th, atop column 3
        EXPECT_EQ(nlg.top(), eur.top()) << language;
        EXPECT_EQ(skk.top(), eur.top()) << language;
        EXPECT_GT(skk.left(), nlg.right()) << language;
        // The frame the window counts with until the window manager tells its own.
        const QSize frame = window.FrameSize();
        EXPECT_LE(window.width() + frame.width(), 512) << language;
        EXPECT_LE(window.height() + frame.height(), 320) << language;
        ExpectEverythingInside(language);
        m_window.reset();
    }
}

}  // namespace

namespace {

// A Bulgarian finds the lev right after the euro, the twelve of 2002 after
// it; a German the window as it always was; a stored choice wins over both.
TEST_F(ChosenRowsWindowTest, TheUsersOwnCurrencyComesAfterTheEuro) {
    m_availableHeight = [] { return 1024; };

    Open(true);
    EXPECT_EQ(Edit(kBgn), nullptr);
    const QRect second = Edit(kDem)->geometry();
    m_window.reset();

    OpenIn("bg_BG", "bg_BG");
    std::vector<int> rows{1000, kBgn};
    for (int id = 1001; id <= 1012; ++id) rows.push_back(id);
    std::vector<int> tabs = rows;
    tabs.insert(tabs.end(), {1014, 1129});
    EXPECT_EQ(TabStopIds(), tabs);
    EXPECT_EQ(QtTabChain(), tabs);
    // In the second row's place, the others one row down.
    EXPECT_EQ(m_window->Controls().Outer(kBgn)->geometry(), second);
    EXPECT_GT(m_window->Controls().Outer(kDem)->y(), m_window->Controls().Outer(kBgn)->y());
    ExpectEverythingInside("bg_BG");
    Type(1000, QStringLiteral("100"));
    EXPECT_EQ(Text(kBgn), QStringLiteral("195,58"));
    // Nothing was chosen, so nothing is stored as a choice.
    EXPECT_FALSE(Stored("Waehrungen").isValid());
    m_window.reset();

    // Under a Greek language with Cypriot numbers, the Cypriot pound.
    OpenIn("el_GR", "el_CY");
    EXPECT_EQ(TabStopIds()[1], tarvex::AmountFieldId(tarvex::RowOfCode("CYP")));
    m_window.reset();

    Store("Waehrungen", "EUR,DEM");
    OpenIn("bg_BG", "bg_BG");
    EXPECT_EQ(TabStopIds(), (std::vector<int>{1000, kDem, 1014, 1129}));
}

}  // namespace
