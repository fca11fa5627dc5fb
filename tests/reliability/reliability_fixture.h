#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "app/window/converter_window.h"
#include "app/window/window_controls.h"
#include "ui/converter.h"

// A converter window over whatever settings store the test hands it, German
// texts and conventions, with the browser, the About box and the bell
// replaced by counters.
class ReliabilityWindow {
  public:
    explicit ReliabilityWindow(tarvex::UserSettings& store) {
        tarvex::WindowOptions options;
        options.uiLocale = QLocale(QStringLiteral("de_DE"));
        options.numericLocaleName = "de_DE";
        options.openUrl = [](const QUrl&) {};
        options.runAboutBox = [](QWidget*) {};
        options.beep = [this] { ++beepsSounded; };
        window = std::make_unique<tarvex::TarvexDialogWindow>(store, std::move(options));
        window->Initialize();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    ~ReliabilityWindow() { window.reset(); }

    QLineEdit* Edit(int id) const { return window->Controls().Edit(id); }
    QString Text(int id) const { return tarvex::ControlText(window->Controls().Item(id)); }

    // Selects the field's text and types over it with real key events.
    void Type(int id, const QString& text) {
        QLineEdit* edit = Edit(id);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    std::unique_ptr<tarvex::TarvexDialogWindow> window;
    int beepsSounded = 0;
};
