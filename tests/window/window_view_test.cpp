// The converter's view on real widgets: the typing it reports from the
// amount fields, and what it shows itself.

#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/window/window_controls.h"
#include "app/window/window_view.h"
#include "app/window/converter_layout.h"
#include "res/resource_ids.h"

namespace {

// The converter's widgets in a dialog, and the view over it.
class WindowViewTest : public ::testing::Test {
  protected:
    static tarvex::WindowOptions Quiet() {
        tarvex::WindowOptions options;
        options.beep = [] {};
        return options;
    }

    QDialog dialog;
    tarvex::ConverterLayout layout{dialog};
    const tarvex::WindowControls& controls = layout.Controls();
    tarvex::WindowView view{dialog, controls, Quiet()};
};

// A change of an amount field's text reaches the converter once, with the
// row and its text in UTF-8, however it came; what the view shows itself (the
// conversion's amounts) reports nothing, so nothing re-enters the converter.
TEST_F(WindowViewTest, CarriesRowAndTextAndMutesWhatItShows) {
    std::vector<std::pair<int, std::string>> typed;
    view.SetTypingHandler([&typed, this](int row, std::string_view text) {
        typed.emplace_back(row, std::string(text));
        // What the conversion does: shows other rows' amounts.
        view.ShowAmount(0, "51,13");
        view.ShowAmount(2, "2.062,55");
    });

    QLineEdit* dem = controls.Edit(1001);
    ASSERT_NE(dem, nullptr);
    // The Cyrillic "\u043b" no single-byte code page of the window has.
    dem->setText(QStringLiteral("12\u00e4\u043b"));
    QTest::keyClicks(dem, QStringLiteral("3"));
    view.ShowAmount(3, "7");
    view.ShowAmount(1, "100");

    const std::vector<std::pair<int, std::string>> expected = {{1, "12\xC3\xA4\xD0\xBB"},
                                                               {1,
                                                                "12\xC3\xA4\xD0\xBB"
                                                                "3"}};
    EXPECT_EQ(typed, expected);
    EXPECT_EQ(controls.Edit(1000)->text(), QStringLiteral("51,13"));
    EXPECT_EQ(controls.Edit(1003)->text(), QStringLiteral("7"));
    EXPECT_EQ(dem->text(), QStringLiteral("100"));
}

// What the converter shows arrives in UTF-8 and is shown as it is: a value
// in any language's marks, its code beside it, the foot's texts.
TEST_F(WindowViewTest, ShowsUtf8TextsAsTheyAre) {
    view.ShowValue("BGN", "1\u202F234,56");
    view.ShowAmount(21, "12,99 \u043B\u0432.");
    view.ShowPlacesLabel(
        "2 \u0434\u0435\u0441\u0435\u0442\u0438\u0447\u043D\u0438 \u0437\u043D\u0430\u043A\u0430");
    EXPECT_EQ(controls.Edit(tarvex::kIdValueField)->text(), QStringLiteral("1\u202F234,56"));
    EXPECT_EQ(tarvex::ControlText(controls.Item(tarvex::kIdValueCodeLabel)), QStringLiteral("BGN"));
    EXPECT_EQ(tarvex::ControlText(controls.Item(tarvex::kIdPlacesLabel)),
              QStringLiteral("2 \u0434\u0435\u0441\u0435\u0442\u0438\u0447\u043D\u0438 "
                             "\u0437\u043D\u0430\u043A\u0430"));
    // A row whose field the window has not made yet shows nothing, and nothing breaks.
    EXPECT_EQ(controls.Edit(tarvex::AmountFieldId(21)), nullptr);
    view.ShowNoValue();
    EXPECT_EQ(controls.Edit(tarvex::kIdValueField)->text(), QStringLiteral(" "));
}

}  // namespace
