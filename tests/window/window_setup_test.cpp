#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <QToolTip>

#include "tests/window/window_fixture.h"

namespace {

using tarvex::kIdPlacesLabel;
using tarvex::kIdValueCodeLabel;
using tarvex::kIdValueField;

const QString kGermanRound = QStringLiteral("Runden nach (EG) 1103/97");
const QString kEnglishRound = QString::fromUtf8("Round per (EC) No\u00A01103/97");

TEST_F(WindowTest, FirstStartOfAGermanUser) {
    auto& window = Open(true);
    EXPECT_EQ(window.windowTitle(), "Tarvex");
    EXPECT_EQ(Text(kIdPlacesLabel), "2 Dezimalstellen");
    EXPECT_EQ(Text(tarvex::kIdRoundCheckBox), kGermanRound);
    EXPECT_FALSE(RoundBox()->isChecked());
    EXPECT_EQ(Text(1000), "");
    EXPECT_EQ(QApplication::focusWidget(), Edit(1000));

    // The set-up's write of the (empty) amount already recalculated and stored.
    EXPECT_EQ(Stored("ID").toInt(), 1000);
    EXPECT_EQ(Stored("Betrag").toString(), "");
    EXPECT_EQ(Text(1001), "0,00");
}

TEST_F(WindowTest, FirstStartOfAnEnglishUser) {
    Open(false);
    EXPECT_EQ(m_window->windowTitle(), "Tarvex");
    EXPECT_EQ(Text(kIdPlacesLabel), "2 decimal places");
    EXPECT_EQ(Text(tarvex::kIdRoundCheckBox), kEnglishRound);
    EXPECT_FALSE(RoundBox()->isChecked());
    EXPECT_EQ(Text(1000), "");
    EXPECT_EQ(QApplication::focusWidget(), Edit(1000));
    EXPECT_EQ(Text(1001), "0.00");
}

TEST_F(WindowTest, RemembersTheLastAmountAndField) {
    Store("ID", 1003);
    Store("Betrag", "250");
    Open(true);
    EXPECT_EQ(Text(1003), "250");
    EXPECT_EQ(Text(kIdValueField), "250,00");
    EXPECT_EQ(Text(kIdValueCodeLabel), "ESP");
    EXPECT_EQ(Text(1000), "1,50");
    EXPECT_EQ(Text(1001), "2,94");
    EXPECT_EQ(Text(1006), "2.909,30");
    EXPECT_EQ(QApplication::focusWidget(), Edit(1003));
}

TEST_F(WindowTest, RememberedFieldZeroFillsNothingAndFocusesEuro) {
    Store("ID", 0);
    Store("Betrag", "250");
    Open(true);
    for (int id = 1000; id <= 1012; ++id) {
        EXPECT_EQ(Text(id), "") << id;
    }
    EXPECT_EQ(QApplication::focusWidget(), Edit(1000));
    // Until the user types, a settings change rewrites no field.
    ClickArrow(true);
    EXPECT_EQ(Text(kIdPlacesLabel), "3 Dezimalstellen");
    EXPECT_EQ(Text(1001), "");
    EXPECT_EQ(Stored("Betrag").toString(), "250");
    EXPECT_EQ(Stored("ID").toInt(), 0);
}

TEST_F(WindowTest, TypingIntoAFieldConvertsAndStores) {
    Open(true);
    Type(1001, "100");
    EXPECT_EQ(Text(1001), "100");
    EXPECT_EQ(Text(kIdValueField), "100,00");
    EXPECT_EQ(Text(kIdValueCodeLabel), "DEM");
    EXPECT_EQ(Text(1000), "51,13");
    EXPECT_EQ(Stored("Betrag").toString(), "100");
    EXPECT_EQ(Stored("ID").toInt(), 1001);
}

TEST_F(WindowTest, ACharacterOutsideWindows1252BeepsOnce) {
    Open(true);
    Type(1001, QString::fromUtf8("1\u4e2d"));
    EXPECT_EQ(m_window->View().BeepRequests(), 1);
    EXPECT_EQ(Text(1000), "0,51");
}

// A flood of rejected characters at once (an input method's commit; a paste
// of them is refused whole before it reaches the field).
TEST_F(WindowTest, AFloodOfRejectedCharactersSoundsTheBellOnce) {
    Open(true);
    QLineEdit* dem = Edit(1001);
    dem->setFocus(Qt::MouseFocusReason);
    dem->selectAll();
    dem->insert(QString(10000, QChar('x')));
    // The field takes the 99 characters it keeps.
    ASSERT_EQ(dem->text().size(), 99);
    // The filter looks at the first 49 characters; each asks for a beep, but
    // the bell sounds once (twice on a machine slow enough to spread them
    // over the throttle's interval), so the window does not stall.
    EXPECT_EQ(m_window->View().BeepRequests(), 49);
    EXPECT_GE(m_beepsSounded, 1);
    EXPECT_LE(m_beepsSounded, 2);
    EXPECT_EQ(Text(1000), "0,00");
}

struct HostileCase {
    const char* name;
    int places;        // stored "Kommastellen", or -100 for none
    int round;         // stored "Runden", or -100 for none
    int id;            // stored "ID", or -100 for none
    int amountLength;  // a "Betrag" of this many digits 1, or 0 for "250"
    const char* expectLabel;
    bool expectChecked;
    int expectField;   // the field that shows the amount and has the focus
    int expectLength;  // length of that field's text
};

class HostileSettings : public WindowTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileSettings, SetUpStaysUsable) {
    const HostileCase& c = GetParam();
    if (c.places != -100) Store("Kommastellen", c.places);
    if (c.round != -100) Store("Runden", c.round);
    if (c.id != -100) Store("ID", c.id);
    const std::string amount = c.amountLength > 0 ? std::string(c.amountLength, '1') : "250";
    Store("Betrag", amount.c_str());

    Open(true);
    EXPECT_EQ(Text(kIdPlacesLabel), c.expectLabel);
    EXPECT_EQ(RoundBox()->isChecked(), c.expectChecked);
    EXPECT_EQ(Text(c.expectField).size(), c.expectLength);
    EXPECT_EQ(QApplication::focusWidget(), Edit(c.expectField));
    // The labels and the check box keep their texts whatever the stored ID.
    EXPECT_EQ(Text(tarvex::kIdRoundCheckBox), kGermanRound);

    // And the window still converts.
    Edit(1001)->clear();
    Type(1001, "100");
    EXPECT_FALSE(Text(1000).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Stored, HostileSettings,
    ::testing::Values(
        HostileCase{"PlacesAboveNine", 50, -100, -100, 0, "9 Dezimalstellen", false, 1000, 3},
        HostileCase{"NegativePlaces", -3, -100, -100, 0, "0 Dezimalstellen", false, 1000, 3},
        HostileCase{"RoundingSeven", -100, 7, -100, 0, "2 Dezimalstellen", true, 1000, 3},
        HostileCase{"RoundingNegative", -100, -1, -100, 0, "2 Dezimalstellen", false, 1000, 3},
        HostileCase{"UnknownId", -100, -100, 4242, 0, "2 Dezimalstellen", false, 1000, 3},
        HostileCase{"IdOfTheCheckBox", -100, -100, 1129, 0, "2 Dezimalstellen", false, 1000, 3},
        HostileCase{"IdOfThePlacesLabel", -100, -100, 1013, 0, "2 Dezimalstellen", false, 1000, 3},
        // A hand-made amount longer than a field holds: the field takes its
        // first 99 characters, far more than an amount is read from, so it
        // shows no value rather than another number.
        HostileCase{"AmountOf300Characters", -100, -100, 1002, 300, "2 Dezimalstellen", false, 1002,
                    99}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way of ending from the window stores its placement as the close box
// does: the close box, Escape on the window and Ctrl+Q. (A signal and the
// session's end close it the same way: app/shell's PoliteEnd test.)
struct EndCase {
    const char* name;
    std::function<void(tarvex::TarvexDialogWindow&, QLineEdit&)> end;
};
const EndCase kEndCases[] = {
    {"CloseBox", [](tarvex::TarvexDialogWindow& window, QLineEdit&) { window.close(); }},
    {"Escape", [](tarvex::TarvexDialogWindow&, QLineEdit& field) {
         QTest::keyClick(&field, Qt::Key_Escape);
     }},
    {"CtrlQ", [](tarvex::TarvexDialogWindow&, QLineEdit& field) {
         QTest::keyClick(&field, Qt::Key_Q, Qt::ControlModifier);
     }},
};

class EndingTest : public WindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingTest, StoresThePlacement) {
    Open(true);
    m_window->move(40, 30);
    const QPoint corner = m_window->frameGeometry().topLeft();
    GetParam().end(*m_window, *Edit(1001));
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(m_window->result(), QDialog::Rejected);
    const QStringList numbers = Stored("WindowPosition1").toString().split(',');
    ASSERT_EQ(numbers.size(), 10);
    EXPECT_EQ(numbers[0], "0");
    EXPECT_EQ(numbers[1], "1");
    EXPECT_EQ(numbers[6].toInt(), corner.x());
    EXPECT_EQ(numbers[7].toInt(), corner.y());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape while the working's tooltip shows takes away only the tooltip.
TEST_F(WindowTest, EscapeFirstClosesTheWorkingsTooltip) {
    Open(true);
    Type(1001, "100");
    QTest::keyClick(Edit(1001), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QToolTip::isVisible());
    QTest::keyClick(Edit(1001), Qt::Key_Escape);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_TRUE(m_window->isVisible());
    QTest::keyClick(Edit(1001), Qt::Key_Escape);
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(WindowTest, ClosingWhileMinimisedKeepsTheStoredPlacement) {
    Store("WindowPosition1", "0,1,-1,-1,-1,-1,10,20,300,500");
    Open(true);
    m_window->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(m_window->isMinimized());
    m_window->close();
    EXPECT_EQ(Stored("WindowPosition1").toString(), "0,1,-1,-1,-1,-1,10,20,300,500");
}

TEST_F(WindowTest, EnterLeavesTheWindowOpen) {
    Open(true);
    Type(1001, "5");
    QTest::keyClick(Edit(1001), Qt::Key_Return);
    QTest::keyClick(Edit(1001), Qt::Key_Enter);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(Text(1001), "5");
}

TEST_F(WindowTest, StoredPlacementKeepsTheCornerAndTheDialogSize) {
    Store("WindowPosition1", "0,1,-1,-1,-1,-1,30,40,1000,2000");
    Open(true);
    const QSize ownSize = m_window->size();
    EXPECT_EQ(m_window->frameGeometry().topLeft(), QPoint(30, 40));
    EXPECT_EQ(m_window->size(), ownSize);
    // Its own size, not the stored one.
    EXPECT_EQ(ownSize, m_window->Layout().NaturalSize());
}

TEST_F(WindowTest, PlacementOffEveryScreenComesBackOntoTheNearestOne) {
    Store("WindowPosition1", "0,1,-1,-1,-1,-1,100000,-90000,100300,-89500");
    Open(true);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.intersects(m_window->frameGeometry())) << area.width() << "x" << area.height();
    EXPECT_GE(m_window->frameGeometry().left(), area.left());
    EXPECT_GE(m_window->frameGeometry().top(), area.top());
}

TEST_F(WindowTest, GarbagePlacementsAreIgnored) {
    for (const char* text : {"abc", "1,2,3", "0,1,-1,-1,-1,-1,2147483647,2147483647,0,0"}) {
        SCOPED_TRACE(text);
        Store("WindowPosition1", text);
        Open(true);
        EXPECT_TRUE(m_window->isVisible());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(area.intersects(m_window->frameGeometry()));
        m_window->reject();
        m_window.reset();
    }
}

TEST_F(WindowTest, MaximisedPlacementMaximises) {
    Store("WindowPosition1", "2,3,-1,-1,-1,-1,10,20,300,500");
    Open(true);
    EXPECT_TRUE(m_window->windowState() & Qt::WindowMaximized);
}

// Where the compositor places windows (Wayland) the stored position is
// another session's: it is neither restored nor overwritten, whatever
// position Qt believes the window has, and none is written where none was.
TEST_F(WindowTest, WhereTheCompositorPlacesTheWindowItsStoredPositionStaysAsItWas) {
    struct Case {
        const char* name;
        const char* stored;
    };
    // "none" first: a later case's stored value stays in the file.
    const Case cases[] = {
        {"none", nullptr},
        {"a position", "0,1,-1,-1,-1,-1,30,40,1000,2000"},
        {"maximised", "2,3,-1,-1,-1,-1,10,20,300,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored != nullptr) Store("WindowPosition1", c.stored);
        m_placesWindow = false;
        Open(true);
        EXPECT_NE(m_window->frameGeometry().topLeft(), QPoint(30, 40));
        EXPECT_FALSE(m_window->windowState() & Qt::WindowMaximized);
        m_window->move(50, 60);
        EXPECT_TRUE(m_window->close());
        if (c.stored != nullptr) {
            EXPECT_EQ(Stored("WindowPosition1").toString(), c.stored);
        } else {
            EXPECT_FALSE(Stored("WindowPosition1").isValid());
        }
        m_window.reset();
    }
}

TEST_F(WindowTest, TabVisitsTheTabStopsInTheirOrder) {
    Open(true);
    std::vector<int> expected;
    for (int id = 1001; id <= 1012; ++id) expected.push_back(id);
    expected.push_back(tarvex::kIdValueField);
    expected.push_back(tarvex::kIdRoundCheckBox);
    expected.push_back(1000);

    ASSERT_EQ(QApplication::focusWidget(), Edit(1000));
    for (int id : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), m_window->Controls().Item(id)) << "expected " << id;
    }
}

TEST_F(WindowTest, F1OpensTheAboutBox) {
    Open(true);
    QTest::keyClick(Edit(1000), Qt::Key_F1);
    EXPECT_EQ(m_aboutRuns, 1);
    EXPECT_TRUE(m_window->isVisible());
}

}  // namespace

namespace {

TEST_F(WindowTest, RightClickOnTheBackgroundOffersTheAboutBox) {
    auto& window = Open(true);
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) {
            return;
        }
        for (const QAction* action : popup->actions()) {
            if (!action->isSeparator()) {
                offered << EntryText(action);
            }
        }
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    // Below the check box, on the dialog's own background. The platform turns
    // the right button into this event; QTest's mouse clicks do not.
    const QPoint where(window.width() - 3, window.height() - 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, where, window.mapToGlobal(where));
    QApplication::sendEvent(&window, &event);
    EXPECT_EQ(offered,
              (QStringList{
                  QString::fromUtf8("Info \u00fcber Tarvex..."),
                  QStringLiteral("Rechnen wie Tarvex 2.5 (Gleitkomma)"),
                  QStringLiteral("Auf gesetzliche Einheiten runden"),
                  QString::fromUtf8("Sp\u00e4tere Euro-W\u00e4hrungen anzeigen"),
                  QString::fromUtf8("W\u00e4hrungen ausw\u00e4hlen..."),
                  QStringLiteral("Mehr Dezimalstellen"), QStringLiteral("Weniger Dezimalstellen"),
                  QString::fromUtf8("Alle Betr\u00e4ge kopieren"),
                  QStringLiteral("Rechenweg kopieren"), QStringLiteral("Rechenstreifen"),
                  QStringLiteral("Sprache / Language")}));
    EXPECT_EQ(m_aboutRuns, 1);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
