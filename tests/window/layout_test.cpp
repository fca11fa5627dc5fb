#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/shell/about_box.h"
#include "app/window/arrow_scroll_bar.h"
#include "app/window/converter_layout.h"
#include "app/window/field_text_fit.h"
#include "tests/window/window_fixture.h"

namespace {

TEST_F(ScaledWindowTest, EveryVisibleControlLiesInsideTheClientArea) {
    auto& window = Open(true);
    for (const QWidget* widget : window.Controls().Widgets()) {
        if (widget->isVisible()) {
            EXPECT_TRUE(window.rect().contains(widget->geometry()))
                << widget->metaObject()->className() << " at " << widget->x() << "," << widget->y()
                << " size " << widget->width() << "x" << widget->height();
        }
    }
}

TEST_F(ScaledWindowTest, RowsDoNotOverlapAndFlagsKeepTheirPixelSize) {
    auto& window = Open(true);
    std::vector<const QWidget*> rowWidgets;
    int flags = 0;
    for (const QWidget* widget : window.Controls().Widgets()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label != nullptr && !label->pixmap().isNull()) {
            EXPECT_EQ(widget->size(), QSize(50, 28));
            ++flags;
            rowWidgets.push_back(widget);
        }
    }
    EXPECT_EQ(flags, 13);
    for (int id = 1000; id <= 1012; ++id) {
        rowWidgets.push_back(window.Controls().Outer(id));
    }
    for (std::size_t i = 0; i < rowWidgets.size(); ++i) {
        for (std::size_t j = i + 1; j < rowWidgets.size(); ++j) {
            EXPECT_FALSE(rowWidgets[i]->geometry().intersects(rowWidgets[j]->geometry()))
                << rowWidgets[i]->geometry().y() << " and " << rowWidgets[j]->geometry().y();
        }
    }
}

// Every currency's code sits level with its amount: its label centres the
// code on the field's height (DEM, BEF, FIM and GRD were two units lower),
// also in the later rows and once the rows are arranged anew.
TEST_F(ScaledWindowTest, EveryCodeSitsLevelWithItsAmount) {
    const auto expectLevel = [this](const char* when) {
        for (int row = 0; row < tarvex::kAllCurrencyCount; ++row) {
            const QWidget* field = m_window->Controls().Outer(tarvex::AmountFieldId(row));
            const QWidget* label = m_window->Controls().Item(tarvex::CodeLabelId(row));
            if (field == nullptr || label == nullptr) continue;
            EXPECT_EQ(label->geometry().center().y(), field->geometry().center().y())
                << when << ": " << tarvex::kCurrencyTable[row].code;
        }
    };
    Open(true);
    expectLevel("13 rows");
    m_window.reset();
    Store("Spaetere", 1);
    Open(true);
    expectLevel("22 rows");
}

// The window widens, its height fixed by the rows; it never gets narrower
// than its columns need.
TEST_F(ScaledWindowTest, WidensAtAFixedHeightMinimisableWithoutMaximise) {
    auto& window = Open(true);
    EXPECT_EQ(window.minimumHeight(), window.maximumHeight());
    EXPECT_EQ(window.minimumWidth(), window.width());
    EXPECT_GT(window.maximumWidth(), 4 * window.width());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(ScaledWindowTest, ScrollBarShowsBothArrowsAndTakesNoFocus) {
    auto& window = Open(true);
    auto* bar = qobject_cast<QScrollBar*>(window.Controls().Item(tarvex::kIdPlacesScrollBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    for (const auto control : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const QRect arrow =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar);
        EXPECT_GE(arrow.width(), 8);
        EXPECT_TRUE(bar->rect().contains(arrow));
    }
    // Both arrows are active: the position sits strictly inside the range.
    EXPECT_GT(bar->value(), bar->minimum());
    EXPECT_LT(bar->value(), bar->maximum());
}

TEST_F(ScaledWindowTest, TheLogoFrameIsHiddenAndLetsTheMouseThrough) {
    auto& window = Open(true);
    const QWidget* frame = window.Controls().Item(tarvex::kIdLogoFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(window.childAt(frame->geometry().topLeft() + QPoint(2, 2)), nullptr);
}

// The window's 8-point font sizes everything: a field is as high as the
// font asks and holds the widest amount at the places in force.
TEST_F(ScaledWindowTest, TheFontSizesTheFields) {
    auto& window = Open(true);
    EXPECT_NEAR(window.font().pointSizeF(), 8.0, 0.5);
    const QLineEdit* euro = window.Controls().Edit(1000);
    ASSERT_NE(euro, nullptr);
    EXPECT_EQ(euro->height(), euro->sizeHint().height());
    EXPECT_GE(euro->height(), QFontMetrics(window.font()).height());
    auto* bar = dynamic_cast<tarvex::ArrowScrollBar*>(
        window.Controls().Item(tarvex::kIdPlacesScrollBar));
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 10; ++i) bar->Step(tarvex::ArrowScrollBar::Arrow::kLeft);
    for (int places = 0; places <= 9; ++places) {
        const auto& state = window.Converter().State();
        ASSERT_EQ(state.places, places);
        const QString widest = tarvex::WidestAmount(*euro, state.places, state.decimalPoint,
                                                    state.separator);
        EXPECT_LE(tarvex::TextWidthIn(*euro, widest), tarvex::TextRoomOf(*euro, euro->width()))
            << places;
        bar->Step(tarvex::ArrowScrollBar::Arrow::kRight);
    }
}

TEST_F(ScaledWindowTest, AboutBoxBuildsItsButtonsToFitTheirTexts) {
    tarvex::AboutBox box(nullptr, [](const QUrl&) {});
    const tarvex::WindowControls& controls = box.Controls();
    auto* ok = qobject_cast<QPushButton*>(controls.Item(tarvex::kIdOk));
    auto* web = qobject_cast<QPushButton*>(controls.Item(tarvex::kIdAboutHomePageButton));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(ok->isDefault());
    ASSERT_EQ(controls.TabStops().size(), 2u);
    EXPECT_EQ(controls.TabStops()[0], ok);
    EXPECT_EQ(controls.TabStops()[1], web);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (const QWidget* widget : {static_cast<QWidget*>(ok), static_cast<QWidget*>(web),
                                  controls.Item(tarvex::kIdAboutVersionText)}) {
        EXPECT_GE(widget->width(), widget->sizeHint().width());
        EXPECT_TRUE(box.rect().contains(widget->geometry()));
    }
    EXPECT_LT(web->y(), ok->y());
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
