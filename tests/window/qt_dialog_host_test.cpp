// The dialog host: the language identifier of a Qt locale, and the change
// notification of the amount fields on real widgets.

#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/window/dialog_builder.h"
#include "app/window/qt_dialog_host.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace {

// A change of an amount field's text reaches the handler once, with the field
// and its text in Windows-1252 and in UTF-8, however it came; the host's own writes (the
// recalculation's) reach it not at all, so nothing re-enters the handler.
TEST(QtDialogHostNotification, CarriesFieldAndTextAndMutesTheHostsOwnWrites) {
    QDialog dialog;
    const tarvex::DialogControls controls =
        tarvex::BuildDialog(dialog, *tarvex::FindDialogTemplate(tarvex::kIdConverterTemplate));
    tarvex::HostOptions options;
    options.beep = [] {};
    tarvex::QtDialogHost host(dialog, controls, std::move(options));
    // Each notification: the field, its Windows-1252 text and its UTF-8 text.
    std::vector<std::tuple<int, std::string, std::string>> notified;
    host.SetChangeHandler([&notified, &host](int id, std::string_view text, std::string_view utf8) {
        notified.emplace_back(id, std::string(text), std::string(utf8));
        // What the recalculation does: writes into other amount fields.
        host.SetDlgItemText(1000, "51,13");
        host.SetDlgItemText(1002, "2.062,55");
    });

    QLineEdit* dem = controls.Edit(1001);
    ASSERT_NE(dem, nullptr);
    // "ä" the code page has; the Cyrillic "л" only UTF-8 carries.
    dem->setText(QStringLiteral("12\u00e4\u043b"));
    QTest::keyClicks(dem, QStringLiteral("3"));
    host.SetDlgItemText(1003, "7");
    host.SetDlgItemText(1001, "100");

    const std::vector<std::tuple<int, std::string, std::string>> expected = {
        {1001, "12\xE4?", "12\xC3\xA4\xD0\xBB"},
        {1001, "12\xE4?3", "12\xC3\xA4\xD0\xBB" "3"}};
    EXPECT_EQ(notified, expected);
    EXPECT_EQ(controls.Edit(1000)->text(), QStringLiteral("51,13"));
    EXPECT_EQ(controls.Edit(1003)->text(), QStringLiteral("7"));
}

}  // namespace
