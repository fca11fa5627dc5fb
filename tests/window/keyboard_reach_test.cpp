// The window from the keyboard alone: Shift+F10 opens the focused field's
// menu as the Menu key does, every entry of it has its own mnemonic letter in
// both languages, Shift+F1 shows the focused field's working, and a screen
// reader finds the working in the field's description.
#include <QAccessible>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>

#include "tests/window/window_fixture.h"

namespace {

using tarvex::kIdValueField;

class KeyboardReachTest : public WindowTest {
  protected:
    // Presses the keys in the field and returns the entries (with their
    // mnemonic marks) of the menu that opens; the menu is then closed.
    QStringList MenuFromKeys(int id, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QStringList entries;
        bool opened = false;
        QTimer::singleShot(0, [&entries, &opened] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            opened = true;
            for (QAction* action : menu->actions()) {
                // Without the shortcut that follows a tab.
                if (!action->isSeparator()) entries << action->text().section('\t', 0, 0);
            }
            // Escape closes the menu, and only the menu.
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        Edit(id)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Edit(id), key, modifiers);
        // Without a menu the timer must not wait for the next one.
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened);
        return entries;
    }
};

TEST_F(KeyboardReachTest, ShiftF10OpensTheFieldsMenuAndEscapeClosesOnlyIt) {
    Open(false);
    const QStringList entries = MenuFromKeys(1001, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(entries.contains("&Undo")) << entries.join('|').toStdString();
    EXPECT_TRUE(entries.contains("Copy the &working")) << entries.join('|').toStdString();
    EXPECT_TRUE(m_window->isVisible());
    // The value field's menu too.
    EXPECT_FALSE(MenuFromKeys(kIdValueField, Qt::Key_F10, Qt::ShiftModifier).isEmpty());
    EXPECT_TRUE(m_window->isVisible());
}

// Each mnemonic letter opens one entry: the converter's letters keep clear of
// Qt's own in every language of the window.
class MnemonicTest : public KeyboardReachTest,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(MnemonicTest, EveryLetterOpensOneEntry) {
    OpenIn(GetParam());
    const QStringList entries = MenuFromKeys(1001, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_GE(entries.size(), 10);
    QStringList letters;
    for (const QString& entry : entries) {
        const qsizetype mark = entry.indexOf(QLatin1Char('&'));
        if (mark < 0 || mark + 1 >= entry.size()) continue;
        const QString letter = entry.mid(mark + 1, 1).toLower();
        EXPECT_FALSE(letters.contains(letter))
            << "'" << letter.toStdString() << "' twice in " << entries.join('|').toStdString();
        letters << letter;
    }
    // Qt's five editing entries and the converter's five own entries
    // (exact, later, copy all, working, About) all have one.
    EXPECT_EQ(letters.size(), 10) << entries.join('|').toStdString();
}

TEST_F(KeyboardReachTest, TheDesignsMnemonicsStayInGermanAndEnglish) {
    for (const bool german : {true, false}) {
        Open(german);
        const QStringList entries = MenuFromKeys(1001, Qt::Key_F10, Qt::ShiftModifier);
        const QStringList ours =
            german ? QStringList{"E&xakt rechnen (Dezimalarithmetik)",
                                 QString::fromUtf8("&Spätere Euro-Währungen anzeigen"),
                                 QString::fromUtf8("Alle &Beträge kopieren"), "Rechen&weg kopieren",
                                 QString::fromUtf8("&Info über Tarvex...")}
                   : QStringList{"E&xact decimal arithmetic", "Show &later euro currencies",
                                 "Copy all &amounts", "Copy the &working", "A&bout Tarvex..."};
        for (const QString& entry : ours) {
            EXPECT_TRUE(entries.contains(entry))
                << entry.toStdString() << " in " << entries.join('|').toStdString();
        }
        m_window.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MnemonicTest,
                         ::testing::Values("bg_BG", "ca_ES", "de_DE", "el_GR", "en_US", "es_ES",
                                           "et_EE", "fi_FI", "fr_FR", "ga_IE", "hr_HR", "it_IT",
                                           "lb_LU", "lt_LT", "lv_LV", "mt_MT", "nl_NL", "pt_PT",
                                           "sk_SK", "sl_SI", "sv_SE"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(KeyboardReachTest, ShiftF1ShowsTheFocusedFieldsWorking) {
    Open(true);
    Type(1000, "0,42");
    Edit(1012)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Edit(1012), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(QToolTip::text(), m_window->WorkingToolTipText(1012));
    EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8("0,42 EUR × 340,75 = ")))
        << QToolTip::text().toStdString();
    EXPECT_EQ(m_aboutRuns, 0);
    QToolTip::hideText();
    // F1 alone still opens the About box.
    QTest::keyClick(Edit(1012), Qt::Key_F1);
    EXPECT_EQ(m_aboutRuns, 1);
}

TEST_F(KeyboardReachTest, AScreenReaderReadsTheWorkingInTheDescription) {
    Open(true);
    Edit(1002)->setFocus(Qt::TabFocusReason);
    Type(1001, "100");
    Edit(1002)->setFocus(Qt::TabFocusReason);
    QAccessibleInterface* bef = QAccessible::queryAccessibleInterface(Edit(1002));
    ASSERT_NE(bef, nullptr);
    const QString description = bef->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith("Betrag oder Rechenausdruck")) << description.toStdString();
    EXPECT_TRUE(description.endsWith(m_window->WorkingToolTipText(1002)))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QString::fromUtf8("40,3399"))) << description.toStdString();
}

}  // namespace
