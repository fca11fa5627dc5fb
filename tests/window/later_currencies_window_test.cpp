// The later euro currencies on the real window: off, the window is as it
// always was (no later control, today's size and tab order); the context-menu
// entry adds their rows below GRD, moves the foot below them and grows the
// window; typing into any row converts into every row; the choice comes back
// at the next start; hiding them gives today's window back.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "tests/window/window_fixture.h"

namespace {

const QString kGermanLaterEntry = QStringLiteral("Sp\u00e4tere Euro-W\u00e4hrungen anzeigen");
constexpr int kFirstLater = 1040, kLastLater = 1048;

// Chooses the entry of the menu that pops up next; found tells whether it was there.
void ChooseInNextPopup(const QString& text, bool& found) {
    QTimer::singleShot(0, [text, &found] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr) return;
        for (QAction* action : popup->actions()) {
            if (EntryText(action) == text) {
                found = true;
                popup->setActiveAction(action);
                QTest::keyClick(popup, Qt::Key_Return);
                return;
            }
        }
        popup->close();
    });
}

class LaterCurrenciesWindowTest : public WindowTest {
  protected:
    void ChooseEntry(tarvex::TarvexDialogWindow& window) {
        bool found = false;
        ChooseInNextPopup(kGermanLaterEntry, found);
        const QPoint where(window.width() - 3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, where, window.mapToGlobal(where));
        QApplication::sendEvent(&window, &event);
        EXPECT_TRUE(found);
    }
    std::vector<int> QtTabChain() const { return QtTabChainFrom(Edit(1000)); }
};

const std::vector<int> kTodaysTabOrder = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007,
                                          1008, 1009, 1010, 1011, 1012, 1014, 1129};

TEST_F(LaterCurrenciesWindowTest, OffTheWindowIsAsItAlwaysWas) {
    auto& window = Open(true);
    const QSize size = window.size();
    for (int id = kFirstLater; id <= kLastLater; ++id) {
        EXPECT_EQ(window.Controls().Item(id), nullptr) << id;
        EXPECT_EQ(window.Controls().Item(id + 16), nullptr) << id + 16;
    }
    EXPECT_EQ(TabStopIds(), kTodaysTabOrder);
    Type(1001, QStringLiteral("100"));
    EXPECT_FALSE(Stored("Spaetere").isValid());

    // On and off again: the same size, foot and tab order as before.
    const QRect foot = window.Controls().Outer(tarvex::kIdRoundCheckBox)->geometry();
    ChooseEntry(window);
    EXPECT_GT(window.height(), size.height());
    ChooseEntry(window);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.Controls().Outer(tarvex::kIdRoundCheckBox)->geometry(), foot);
    EXPECT_EQ(TabStopIds(), kTodaysTabOrder);
    EXPECT_EQ(QtTabChain(), kTodaysTabOrder);
    for (int id = kFirstLater; id <= kLastLater; ++id) {
        EXPECT_EQ(window.Controls().Item(id), nullptr) << id;
    }
    EXPECT_EQ(Stored("Spaetere").toInt(), 0);
    EXPECT_EQ(Text(1002), "2.062,55");
}

TEST_F(LaterCurrenciesWindowTest, TheEntryAddsTheRowsBelowGrdAndConverts) {
    auto& window = Open(true);
    const int heightBefore = window.height();
    const QRect grd = window.Controls().Outer(1012)->geometry();
    Type(1000, QStringLiteral("100"));
    ChooseEntry(window);
    EXPECT_EQ(Stored("Spaetere").toInt(), 1);

    // Rows in order below GRD, each with its code label and flag beside it.
    const char* codes[] = {"SIT", "CYP", "MTL", "SKK", "EEK", "LVL", "LTL", "HRK", "BGN"};
    int previousTop = grd.top();
    for (int k = 0; k < 9; ++k) {
        QWidget* field = window.Controls().Outer(kFirstLater + k);
        ASSERT_NE(field, nullptr) << codes[k];
        EXPECT_TRUE(field->isVisible()) << codes[k];
        EXPECT_GT(field->geometry().top(), previousTop) << codes[k];
        EXPECT_EQ(field->geometry().left(), grd.left());
        previousTop = field->geometry().top();
        EXPECT_EQ(Text(kFirstLater + k + 16), codes[k]);
    }
    // The foot below the last row, inside the grown window.
    const QRect box = window.Controls().Outer(tarvex::kIdRoundCheckBox)->geometry();
    const QRect places = window.Controls().Outer(tarvex::kIdPlacesLabel)->geometry();
    EXPECT_GT(places.top(), previousTop);
    EXPECT_GT(box.top(), previousTop);
    EXPECT_GT(window.height(), heightBefore);
    EXPECT_LE(box.bottom(), window.height());

    // Converted at once from the EUR field's 100.
    EXPECT_EQ(Text(1040), "23.964,00");
    EXPECT_EQ(Text(1048), "195,58");
    // Typing into a later field converts into every other field.
    Type(1048, QStringLiteral("100"));
    EXPECT_EQ(Text(1000), "51,13");
    EXPECT_EQ(Text(1001), "100,00");
    EXPECT_EQ(Text(1047), "385,23");
    EXPECT_EQ(Text(tarvex::kIdValueCodeLabel), "BGN");
    EXPECT_EQ(Stored("ID").toInt(), 1048);
    EXPECT_EQ(Stored("Betrag").toString(), "100");
    EXPECT_EQ(Edit(1048)->accessibleName(), QStringLiteral("Bulgarischer Lew (BGN)"));
    EXPECT_EQ(Edit(1040)->accessibleName(), QStringLiteral("Slowenischer Tolar (SIT)"));

    // Tab runs through the new fields after GRD, then on to the value field.
    std::vector<int> expected(kTodaysTabOrder.begin(), kTodaysTabOrder.begin() + 13);
    for (int id = kFirstLater; id <= kLastLater; ++id) expected.push_back(id);
    expected.push_back(1014);
    expected.push_back(1129);
    EXPECT_EQ(TabStopIds(), expected);
    EXPECT_EQ(QtTabChain(), expected);
}

TEST_F(LaterCurrenciesWindowTest, TheRowsAndTheAmountComeBackAfterARestart) {
    Store("Spaetere", 1);
    Store("Betrag", "100");
    Store("ID", 1047);
    auto& window = Open(false);
    ASSERT_NE(Edit(1047), nullptr);
    EXPECT_EQ(Text(1047), "100");
    EXPECT_EQ(Text(1000), "13.27");
    EXPECT_EQ(Text(1048), "25.96");
    EXPECT_EQ(QApplication::focusWidget(), Edit(1047));
    EXPECT_EQ(Edit(1041)->accessibleName(), QStringLiteral("Cypriot pound (CYP)"));
    // The grown window lies wholly on its screen.
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()) ||
                window.frameGeometry().height() > screen.height());
}

// The window grows with the rows from near the screen's foot: where the
// program places its window it moves it back onto the screen; where the
// compositor does (Wayland), a move would change only what Qt believes, so
// the window is left where it is and grows sideways. The screen is high
// enough for all rows in one column: only the window's place asks for two.
TEST_F(LaterCurrenciesWindowTest, TheGrownWindowIsMovedOnlyWhereItIsOursToPlace) {
    m_availableHeight = [] { return 1024; };
    for (const bool ours : {true, false}) {
        SCOPED_TRACE(ours ? "placed by the program" : "placed by the compositor");
        m_placesWindow = ours;
        Store("Spaetere", 0);
        auto& window = Open(true);
        const QRect area = window.screen()->availableGeometry();
        const QPoint nearTheFoot(area.left() + 10, area.bottom() - window.frameGeometry().height());
        window.move(nearTheFoot);
        ASSERT_EQ(window.frameGeometry().topLeft(), nearTheFoot);
        const int heightBefore = window.frameGeometry().height();
        ChooseEntry(window);
        ASSERT_NE(Edit(kLastLater), nullptr);
        if (ours) {
            EXPECT_NE(window.frameGeometry().topLeft(), nearTheFoot);
            EXPECT_TRUE(area.contains(window.frameGeometry()) ||
                        window.frameGeometry().top() == area.top());
        } else {
            EXPECT_EQ(window.frameGeometry().topLeft(), nearTheFoot);
            // Left where it is, it grows sideways: its foot stays on the screen.
            EXPECT_LE(window.frameGeometry().height(), heightBefore);
            EXPECT_TRUE(area.contains(window.frameGeometry()));
        }
        window.reject();
        m_window.reset();
    }
}

// A kuna amount typed before the rows were hidden still gives the amounts
// shown: 100 HRK = 13.2722808... EUR, 25,96 DEM; it is not read as 100 EUR.
// With the rows it returns to its own field.
TEST_F(LaterCurrenciesWindowTest, AStoredLaterAmountWithTheRowsHiddenStaysInItsCurrency) {
    Store("Betrag", "100");
    Store("ID", 1047);
    auto& window = Open(true);
    EXPECT_EQ(Edit(1047), nullptr);
    EXPECT_EQ(Text(1000), "13,27");
    EXPECT_EQ(Text(1001), "25,96");
    EXPECT_EQ(Text(tarvex::kIdValueField), "100,00");
    EXPECT_EQ(Text(tarvex::kIdValueCodeLabel), "HRK");
    EXPECT_EQ(Stored("ID").toInt(), 1047);
    ChooseEntry(window);
    ASSERT_NE(Edit(1047), nullptr);
    EXPECT_EQ(Text(1047), "100");
    EXPECT_EQ(Text(1001), "25,96");
    EXPECT_EQ(Stored("ID").toInt(), 1047);
    EXPECT_EQ(Stored("Betrag").toString(), "100");
}

}  // namespace
