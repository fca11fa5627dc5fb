// A field's own context menu: Qt's standard entries in the window's language
// (from Qt's installed translations), then a separator and the About entry,
// which opens the same About box as the window menu and F1.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include "app/window/window_language.h"
#include "tests/window/window_fixture.h"

namespace {

using tarvex::kIdValueField;

const QString kSeparator = QStringLiteral("---");
const QString kGermanAbout = QString::fromUtf8("Info \u00fcber Tarvex...");
const QString kEnglishAbout = QStringLiteral("About Tarvex...");

// An entry as the user reads it: without its mnemonic and its shortcut.
QString Entry(const QAction* action) {
    if (action->isSeparator()) {
        return kSeparator;
    }
    QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    return text.remove(QLatin1Char('&'));
}

class FieldMenuTest : public WindowTest {
  protected:

    // Right-clicks the field, reads the menu that opens and, when `choose`
    // names one of its entries, picks that one; else the menu is closed.
    QStringList OpenMenu(int id, const QString& choose = {}) {
        QStringList entries;
        QTimer::singleShot(0, [&entries, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                entries << Entry(action);
                if (!choose.isEmpty() && Entry(action) == choose) {
                    chosen = action;
                }
            }
            if (chosen != nullptr) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QLineEdit* edit = Edit(id);
        const QPoint where = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, where, edit->mapToGlobal(where));
        QApplication::sendEvent(edit, &event);
        return entries;
    }

    QTranslator* m_translator = nullptr;
};

TEST_F(FieldMenuTest, GermanWindowShowsQtsEntriesInGermanThenAbout) {
    Open(true);
    const QStringList entries = OpenMenu(1001);
    ASSERT_GE(entries.size(), 3);
    for (const char* word : {"R\u00fcckg\u00e4ngig", "Ausschneiden", "Kopieren", "Einf\u00fcgen"}) {
        EXPECT_TRUE(entries.contains(QString::fromUtf8(word)))
            << word << " in " << entries.join('|').toStdString();
    }
    EXPECT_FALSE(entries.contains("Undo"));
    EXPECT_EQ(entries.mid(entries.size() - 2), (QStringList{kSeparator, kGermanAbout}));
}

TEST_F(FieldMenuTest, EnglishWindowShowsQtsOwnEntriesThenAbout) {
    Open(false);
    const QStringList entries = OpenMenu(1006);
    const QStringList expected{"Undo",
                               "Redo",
                               kSeparator,
                               "Cut",
                               "Copy",
                               "Paste",
                               "Delete",
                               kSeparator,
                               "Select All",
                               kSeparator,
                               "Calculate as Tarvex 2.5 (floating point)",
                               "Round to legal units",
                               "Show later euro currencies",
                               "Choose currencies...",
                               "More decimal places",
                               "Fewer decimal places",
                               "Copy all amounts",
                               "Copy the working",
                               "Tape",
                               "Sprache / Language",
                               kSeparator,
                               kEnglishAbout};
    EXPECT_EQ(entries, expected) << entries.join('|').toStdString();
}

// Without Qt's own catalogs the window's catalog still gives the field
// menu's entries in the window's language.
TEST(QtTexts, WithoutQtsCatalogsTheWindowsCatalogCarriesThem) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    tarvex::WindowLanguage language(empty.path());
    ASSERT_TRUE(language.Load(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Rückgängig"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

// Qt's catalog is some hundred kilobytes that most starts never need: it is
// read (mapped) at the first Qt text asked for, not when the language is
// loaded, and the layout direction Qt asks for at the change stays left to
// right without it.
TEST(QtTexts, QtsCatalogIsReadAtTheFirstQtTextOnly) {
    QTemporaryDir qtDirectory;
    ASSERT_TRUE(qtDirectory.isValid());
    const QString catalog = qtDirectory.filePath(QStringLiteral("qtbase_bg.qm"));
    ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                QStringLiteral("/qtbase_bg.qm"),
                            catalog));
    const auto mapped = [&catalog] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(catalog.toUtf8());
    };
    tarvex::WindowLanguage language(qtDirectory.path());
    ASSERT_TRUE(language.Load(QStringLiteral("bg")));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(mapped()) << "read with the language";
    // The window's own catalog carries the field menu's Qt texts, so they
    // are asked of it first; a text of Qt's only, of a message box:
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Отмяна"));
    EXPECT_FALSE(mapped()) << "read for a text the window's catalog has";
    EXPECT_EQ(QCoreApplication::translate("QMessageBox", "Show Details..."),
              QString::fromUtf8("Подробности…"));
    EXPECT_TRUE(mapped());
}

TEST_F(FieldMenuTest, TheAboutEntryOpensTheAboutBoxFromEveryKindOfField) {
    Open(true);
    OpenMenu(1012, kGermanAbout);
    EXPECT_EQ(m_aboutRuns, 1);
    // The read-only value field: Qt offers only what reading allows.
    const QStringList entries = OpenMenu(kIdValueField, kGermanAbout);
    EXPECT_EQ(m_aboutRuns, 2);
    EXPECT_FALSE(entries.contains("Paste"));
    EXPECT_EQ(entries.last(), kGermanAbout);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(FieldMenuTest, TheCopyEntriesHandTheAmountsAndTheWorkingOn) {
    Open(true);
    Type(1001, "2,5+1*3-1/2");
    OpenMenu(1005, QString::fromUtf8("Alle Betr\u00e4ge kopieren"));
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // Each currency once, the typed one with its value.
    ASSERT_EQ(lines.size(), 13) << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(lines[0], "EUR\t2,56");
    EXPECT_EQ(lines[1], "DEM\t5,00");
    EXPECT_EQ(lines.last(), "GRD\t871,11");
    Type(1001, "100");
    // The value field's menu offers them too.
    OpenMenu(kIdValueField, "Rechenweg kopieren");
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Wert der Eingabe (DEM): 100,00\n"))
        << QApplication::clipboard()->text().toStdString();
}

TEST_F(FieldMenuTest, QtsOwnEntriesStillActOnTheField) {
    Open(true);
    Type(1001, "100");
    OpenMenu(1001, "Select All");
    EXPECT_EQ(Edit(1001)->selectedText(), "100");
    EXPECT_EQ(m_aboutRuns, 0);
}

struct QtTextCase {
    const char* language;
    const char* undo;    // QLineEdit "&Undo"
    const char* cancel;  // QPlatformTheme "Cancel"
};

// Qt's own texts: from Qt's catalog where it has the language (bg de fr sk),
// from the window's where it has not (el mt pt); Slovak's Cancel, which Qt's
// Slovak catalog lacks, from the window's. English is Qt's source.
const QtTextCase kQtTexts[] = {
    {"en", "&Undo", "Cancel"},
    {"de", "&Rückgängig", "Abbrechen"},
    {"bg", "&Отмяна", "Отказ"},
    {"fr", "&Annuler", "Annuler"},
    {"sk", "&Späť", "Zrušiť"},
    {"el", "&Αναίρεση", "Ακύρωση"},
    {"mt", "&Erġa' lura", "Ikkanċella"},
    {"pt", "&Desfazer", "Cancelar"},
};

TEST(QtTexts, FollowTheWindowsLanguage) {
    tarvex::WindowLanguage language;
    for (const QtTextCase& c : kQtTexts) {
        ASSERT_TRUE(language.Load(QString::fromLatin1(c.language))) << c.language;
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.undo))
            << c.language;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel))
            << c.language;
    }
}

}  // namespace
