#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>

#include "tests/support/fresh_settings.h"
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/settings_store.h"
#include "app/window/converter_window.h"
#include "app/window/window_controls.h"
#include "res/resource_ids.h"

// A menu entry as the user reads it, without the mark of its mnemonic.
inline QString EntryText(const QAction* action) {
    return QString(action->text()).remove(QLatin1Char('&'));
}

// A converter window over a settings file in a fresh temporary config folder,
// with the user's language and conventions given by the test and the
// browser, the About box and the bell replaced by recorders.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
        qputenv("HOME", m_dir.path().toUtf8());
        m_configPath = m_dir.filePath("Pellmor/tarvex.conf");
        m_store = std::make_unique<tarvex::SettingsStore>(m_configPath);
    }

    void TearDown() override {
        m_window.reset();
        m_store.reset();
    }

    // Builds, sets up and shows the window. German uses de_DE texts and
    // conventions, English en_US.
    tarvex::TarvexDialogWindow& Open(bool german = true) {
        return OpenIn(german ? "de_DE" : "en_US", german ? "de_DE" : "en_US");
    }
    // The same with the system's language and number conventions given.
    tarvex::TarvexDialogWindow& OpenIn(const char* uiLocale, const char* numeric = "de_DE") {
        tarvex::WindowOptions options;
        options.uiLocale = QLocale(QString::fromLatin1(uiLocale));
        options.numericLocaleName = numeric;
        options.openUrl = [this](const QUrl& url) { m_opened.push_back(url.toString()); };
        options.runAboutBox = [this](QWidget*) { ++m_aboutRuns; };
        options.beep = [this] { ++m_beepsSounded; };
        options.placesWindow = m_placesWindow;
        options.chooseCurrencies = m_chooser;
        options.availableHeight = m_availableHeight;
        options.availableWidth = m_availableWidth;
        m_window = std::make_unique<tarvex::TarvexDialogWindow>(*m_store, std::move(options));
        m_window->TapeStrip().KeepIn(TapePath());
        m_window->Initialize();
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(m_window.get()));
        return *m_window;
    }

    QLineEdit* Edit(int id) const { return m_window->Controls().Edit(id); }
    // The tape's file beside the settings file.
    QString TapePath() const { return m_dir.filePath("Pellmor/tarvex.tape"); }

    // The window's tab order, by control id.
    std::vector<int> TabStopIds() const {
        std::vector<int> ids;
        for (const QWidget* stop : m_window->Controls().TabStops()) {
            ids.push_back(stop->property("tarvexControlId").toInt());
        }
        return ids;
    }
    // Qt's own focus chain from `start`, visible tab stops only, once round.
    std::vector<int> QtTabChainFrom(QWidget* start) const {
        std::vector<int> ids;
        QWidget* w = start;
        do {
            if (w->isVisibleTo(m_window.get()) && (w->focusPolicy() & Qt::TabFocus) != 0) {
                ids.push_back(w->property("tarvexControlId").toInt());
            }
            w = w->nextInFocusChain();
        } while (w != start && ids.size() < 40);
        return ids;
    }
    QString Text(int id) const { return tarvex::ControlText(m_window->Controls().Item(id)); }
    QCheckBox* RoundBox() const { return m_window->Controls().CheckBox(tarvex::kIdRoundCheckBox); }

    void Type(int id, const QString& text) {
        QLineEdit* edit = Edit(id);
        edit->setFocus(Qt::MouseFocusReason);
        // Like a user who selects the field's text and types over it.
        edit->selectAll();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // Types without selecting first: the text goes where the cursor is.
    void Append(int id, const QString& text) {
        QLineEdit* edit = Edit(id);
        edit->setFocus(Qt::MouseFocusReason);
        edit->end(false);
        QTest::keyClicks(edit, text);
    }

    // Presses and releases one arrow of the decimal places scroll bar with the mouse.
    void ClickArrow(bool right) {
        const QPoint arrow = ArrowCentre(right);
        QTest::mouseClick(PlacesBar(), Qt::LeftButton, {}, arrow);
    }

    QScrollBar* PlacesBar() const {
        return qobject_cast<QScrollBar*>(m_window->Controls().Item(tarvex::kIdPlacesScrollBar));
    }

    QPoint ArrowCentre(bool right) {
        QScrollBar* bar = PlacesBar();
        EXPECT_NE(bar, nullptr);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect arrow = bar->style()->subControlRect(
            QStyle::CC_ScrollBar, &option,
            right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
        EXPECT_FALSE(arrow.isEmpty());
        return arrow.center();
    }

    // What the settings file holds, read with a separate QSettings once the
    // store has put everything written on disk.
    QVariant Stored(const char* entry) const {
        m_store->FlushNow();
        return FreshSettings(m_configPath)
            .value(QStringLiteral("Einstellungen/") + QString::fromLatin1(entry));
    }
    void Store(const char* entry, int value) {
        m_store->WriteNumber("Einstellungen", entry, value);
    }
    void Store(const char* entry, const char* text) {
        m_store->WriteText("Einstellungen", entry, text);
    }

    QTemporaryDir m_dir;
    QString m_configPath;
    std::unique_ptr<tarvex::SettingsStore> m_store;
    std::unique_ptr<tarvex::TarvexDialogWindow> m_window;
    std::vector<QString> m_opened;
    int m_aboutRuns = 0;
    int m_beepsSounded = 0;
    // Unset: the platform decides (offscreen: the program places its window).
    std::optional<bool> m_placesWindow;
    // Unset: the chooser dialog itself, the screen's own height.
    std::function<bool(QWidget*, tarvex::CurrencySelection&)> m_chooser;
    std::function<int()> m_availableHeight;
    // Unset: wide enough for three columns, so that the height alone decides.
    std::function<int()> m_availableWidth = [] { return 4096; };
};

// The window's tests that depend on the screen's scale (layout, logo,
// pictures): CTest runs them on an ordinary screen and again with
// QT_SCALE_FACTOR=2, selecting them by this suite's name.
class ScaledWindowTest : public WindowTest {};
