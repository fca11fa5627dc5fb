// In the window: a typed text that gives no value says why in the value
// field's place (its placeholder, also its accessible description), and the
// amounts converted from it meanwhile look provisional; a value clears both.
#include <QLineEdit>
#include <QPalette>

#include "tests/window/window_fixture.h"

using tarvex::kIdValueField;

TEST_F(WindowTest, ATextWithoutValueSaysWhyAndGreysTheAmounts) {
    Open(true);
    auto* value = qobject_cast<QLineEdit*>(m_window->Controls().Item(kIdValueField));
    auto* euro = qobject_cast<QLineEdit*>(m_window->Controls().Item(1000));
    auto* dem = qobject_cast<QLineEdit*>(m_window->Controls().Item(1001));
    ASSERT_TRUE(value != nullptr && euro != nullptr && dem != nullptr);
    const QColor usual = euro->palette().color(QPalette::Text);

    Type(1001, "12.99");
    EXPECT_EQ(Text(kIdValueField), "");
    EXPECT_EQ(value->placeholderText(), "Tausendertrennzeichen an falscher Stelle");
    EXPECT_EQ(value->accessibleDescription(), value->placeholderText());
    EXPECT_EQ(Text(1000), "6,14");  // from the 12 it begins with
    EXPECT_TRUE(euro->property(tarvex::kProvisionalProperty).toBool());
    EXPECT_NE(euro->palette().color(QPalette::Text), usual);
    // The field typed into keeps its own look.
    EXPECT_FALSE(dem->property(tarvex::kProvisionalProperty).toBool());

    Type(1001, "12,99");
    EXPECT_EQ(Text(kIdValueField), "12,99");
    EXPECT_TRUE(value->placeholderText().isEmpty());
    EXPECT_FALSE(euro->property(tarvex::kProvisionalProperty).toBool());
    EXPECT_EQ(euro->palette().color(QPalette::Text), usual);
}
