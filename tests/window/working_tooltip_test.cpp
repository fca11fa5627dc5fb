// The working of each amount in its field's tooltip, built when the tooltip
// shows, and the amounts handed on with Ctrl+Shift+C from the window and
// from every field.
#include <QClipboard>
#include <QHelpEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QToolTip>

#include "app/window/converter_layout.h"
#include "tests/window/window_fixture.h"
#include "ui/converter.h"

namespace {

using tarvex::kIdValueField;
using WorkingWindowTest = WindowTest;

const QString kBefChainGerman = QString::fromUtf8(
    "100 DEM ÷ 1,95583 = 51,129188119621851… EUR\n"
    "(EG) 1103/97: auf 3 Dezimalstellen gerundet: 51,129 EUR\n"
    "51,129 EUR × 40,3399 = 2.062,5387471 BEF\n"
    "auf 2 Dezimalstellen gerundet: 2.062,54 BEF");

// What a tooltip shows as the user reads it: Qt's tooltip takes a text that
// looks like markup (Qt::mightBeRichText) for markup and renders it.
QString AsRead(const QString& shown) {
    QTextDocument rendered;
    if (Qt::mightBeRichText(shown)) {
        rendered.setHtml(shown);
    } else {
        rendered.setPlainText(shown);
    }
    return rendered.toPlainText();
}

// Sends the tooltip event the mouse resting on the field sends.
void Hover(QLineEdit& field) {
    const QPoint at = field.rect().center();
    QHelpEvent help(QEvent::ToolTip, at, field.mapToGlobal(at));
    QApplication::sendEvent(&field, &help);
}

// In the doubles, whose euro amount is the 16-decimal text they carry on.
TEST_F(WorkingWindowTest, HoveringOverBefShowsTheChainThatComputedIt) {
    Store("Exakt", 0);
    Open(true);
    RoundBox()->click();
    Type(1001, "100");
    ASSERT_EQ(Text(1002), "2.062,54");
    EXPECT_EQ(m_window->WorkingToolTipText(1002), kBefChainGerman);

    // The tooltip event shows it: the text is built now, not at the keystroke.
    QLineEdit* bef = Edit(1002);
    Hover(*bef);
    EXPECT_EQ(QToolTip::text(), kBefChainGerman);
    QToolTip::hideText();
    // The field's own tooltip stays what it was: none for a text that fits.
    EXPECT_EQ(bef->toolTip(), "");
}

// The first start: nothing typed, nothing to explain in any field (the
// value field once said "nicht auswertbar (Fehler 1)", DEM " EUR × 1,95583 = 0").
TEST_F(WorkingWindowTest, AFirstStartHasNoWorkingToShow) {
    Open(true);
    ASSERT_EQ(Text(1000), "");
    for (const int id : {int(kIdValueField), 1000, 1001, 1012}) {
        EXPECT_EQ(m_window->WorkingToolTipText(id), "") << id;
    }
    // Letters alone: the reason in the window's words, not a number.
    Type(1000, "abc");
    EXPECT_EQ(m_window->WorkingToolTipText(kIdValueField),
              QString::fromUtf8("nicht auswertbar (ignoriert (Signalton): „a“, „b“, „c“)"));
}

TEST_F(WorkingWindowTest, EnglishWindowTypedFieldAndValueField) {
    Open(false);
    Type(1001, "123");
    EXPECT_EQ(m_window->WorkingToolTipText(1001), "evaluated: 123 = 123");
    EXPECT_EQ(m_window->WorkingToolTipText(kIdValueField),
              "evaluated: 123 = 123 DEM\nrounded to 2 decimal places: 123.00 DEM");
    // An ignored character makes no amount: the typed field says which, and
    // what the provisional amounts were carried on with.
    Type(1001, "12a3");
    EXPECT_EQ(m_window->WorkingToolTipText(1001),
              "ignored (beep): \"a\"\ndoes not evaluate (ignored (beep): \"a\"): 12; carried on "
              "with 12");
    EXPECT_EQ(m_window->WorkingToolTipText(kIdValueField),
              "does not evaluate (ignored (beep): \"a\")");
}

// In the doubles the working notes the exact amount and the switch it is
// without; switched back to exact, the note goes.
TEST_F(WorkingWindowTest, TheExactNoteNamesTheSwitchAndGoesWithIt) {
    Store("Exakt", 0);
    Open(true);
    Type(1000, "0,42");
    ASSERT_EQ(Text(1012), "143,11");
    EXPECT_TRUE(m_window->WorkingToolTipText(1012).endsWith(
        QString::fromUtf8("exakt: 143,115 → 143,12 (ohne „Rechnen wie Tarvex 2.5 (Gleitkomma)“)")))
        << m_window->WorkingToolTipText(1012).toStdString();
    m_window->Converter().SetExact(m_window->Converter().IsDoubleArithmeticChecked());
    ASSERT_EQ(Text(1012), "143,12");
    EXPECT_FALSE(m_window->WorkingToolTipText(1012).contains("exakt"));
}

TEST_F(WorkingWindowTest, AClippedFieldKeepsItsWholeTextAsTheFirstLine) {
    Open(true);
    Type(1000, "1000000000");
    QLineEdit* itl = Edit(1006);
    ASSERT_FALSE(itl->toolTip().isEmpty()) << "the ITL amount should not fit its field";
    const QStringList lines = m_window->WorkingToolTipText(1006).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), itl->toolTip());
    EXPECT_TRUE(lines[1].startsWith("1.000.000.000 EUR")) << lines[1].toStdString();
}

struct MarkupCase {
    const char* name;
    int field;
    const char* text;  // typed, or stored as the remembered amount
    bool stored;
    bool keyboard;  // Shift+F1, else the mouse
};

// Markup in a field's text, typed or remembered, is shown as the characters
// it is on both ways to the tooltip: none of it is rendered. The text is
// wider than the field, so the tooltip's first line is the whole text, as
// it is (the working quotes rejected characters one by one, which reads as
// no markup).
const MarkupCase kMarkupCases[] = {
    {"Hover", 1001, "<h1><font color=red>12", false, false},
    {"ShiftF1", 1001, "<h1><font color=red>12", false, true},
    {"HoverOverALongSum", 1006, "<b>1</b>+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18", false,
     false},
    {"ShiftF1OnALongSum", 1006, "<b>1</b>+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18", false, true},
    {"ShiftF1OnTheRememberedAmount", 1006, "1<i>2</i>3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18",
     true, true},
};

class MarkupToolTip : public WindowTest, public ::testing::WithParamInterface<MarkupCase> {};

TEST_P(MarkupToolTip, ShowsAsPlainText) {
    const MarkupCase& c = GetParam();
    if (c.stored) {
        Store("ID", c.field);
        Store("Betrag", c.text);
    }
    Open(false);
    if (!c.stored) Type(c.field, QString::fromUtf8(c.text));
    QLineEdit* field = Edit(c.field);
    ASSERT_EQ(field->text(), QString::fromUtf8(c.text));
    ASSERT_EQ(field->toolTip(), field->text()) << "the text should be wider than the field";
    const QString working = m_window->WorkingToolTipText(c.field);
    ASSERT_TRUE(working.contains(QString::fromUtf8(c.text))) << working.toStdString();
    ASSERT_TRUE(Qt::mightBeRichText(working)) << "the case should look like markup";

    if (c.keyboard) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
    } else {
        Hover(*field);
    }
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    EXPECT_EQ(AsRead(shown).toStdString(), working.toStdString()) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, MarkupToolTip, ::testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The view alone, without the window's working: the tooltip that tells a
// clipped field's whole text shows it as it is.
TEST(FieldToolTip, AClippedFieldsWholeTextIsPlainText) {
    QDialog dialog;
    tarvex::ConverterLayout layout{dialog};
    const tarvex::WindowControls& controls = layout.Controls();
    tarvex::WindowOptions options;
    options.numericLocaleName = "en_US";
    tarvex::WindowView view(dialog, controls, std::move(options));
    dialog.show();
    QLineEdit* field = controls.Edit(1006);
    ASSERT_NE(field, nullptr);
    const QString text = QStringLiteral("<h1>1</h1>+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17");
    field->setText(text);
    ASSERT_EQ(field->toolTip(), text) << "the text should not fit the field";
    Hover(*field);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    EXPECT_EQ(AsRead(shown).toStdString(), text.toStdString()) << shown.toStdString();
}

struct ShortcutCase {
    const char* name;
    int focusId;  // 0: the window itself
};

class CopyShortcut : public WindowTest, public ::testing::WithParamInterface<ShortcutCase> {};

// Each currency once, the typed one with its value.
TEST_P(CopyShortcut, CtrlShiftCCopiesTheThirteenAmounts) {
    Open(true);
    Type(1001, "100");
    QApplication::clipboard()->clear();
    QWidget* target =
        GetParam().focusId == 0 ? static_cast<QWidget*>(m_window.get()) : Edit(GetParam().focusId);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(),
              "EUR\t51,13\nDEM\t100,00\nBEF\t2.062,55\nESP\t8.507,18\n"
              "FRF\t335,39\nIEP\t40,27\nITL\t98.999,91\nLUF\t2.062,55\nNLG\t112,67\n"
              "ATS\t703,55\nPTE\t10.250,48\nFIM\t304,00\nGRD\t17.422,27\n");
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().startsWith("<table>"));
    EXPECT_TRUE(data->html().contains("<tr><td>BEF</td><td align=\"right\">2.062,55</td></tr>"))
        << data->html().toStdString();
    EXPECT_EQ(data->html().count("<tr>"), 13);
    // The fields are as they were: copying changes nothing.
    EXPECT_EQ(Text(1001), "100");
}

INSTANTIATE_TEST_SUITE_P(Focus, CopyShortcut,
                         ::testing::Values(ShortcutCase{"Window", 0},
                                           ShortcutCase{"TypedField", 1001},
                                           ShortcutCase{"OtherField", 1012},
                                           ShortcutCase{"ValueField", kIdValueField}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorkingWindowTest, CopyTheWorkingGivesEveryField) {
    Open(false);
    Type(1000, "100");
    m_window->CopyWorking();
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Value of the input (EUR): 100.00\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nGRD  34,075.00\n    100 EUR × 340.75 = 34,075 GRD\n"))
        << text.toStdString();
}

}  // namespace
