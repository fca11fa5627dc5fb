// The tape beside the converter: hidden and without a trace until it is
// used; Ctrl+T shows it, Enter adds the focused field's amount, the total is
// the exact sum; entries are removed, copied as text and CSV, printed to a
// PDF, and kept across a restart in a file beside the settings.

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include "app/platform/tape_file.h"
#include "app/window/tape_window.h"
#include "app/window/window_language.h"
#include "tests/window/window_fixture.h"

namespace {

using tarvex::kIdValueField;

constexpr int kDemField = 1001;
constexpr int kBefField = 1002;

class TapeWindowTest : public WindowTest {
  protected:
    tarvex::TapeWindow& Tape() { return m_window->TapeStrip(); }
    QTreeWidget* List() { return Tape().findChild<QTreeWidget*>(); }
    // The list as the user reads it, a line per entry: "typed|code|value".
    QStringList Lines() {
        QStringList lines;
        QTreeWidget* list = List();
        if (list == nullptr) return lines;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            lines << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
        }
        return lines;
    }
    QString Total() {
        const auto labels = Tape().findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->accessibleName() == QLatin1String("Total")) return label->text();
        }
        return {};
    }
    void Enter(int id) {
        Edit(id)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Edit(id), Qt::Key_Return);
    }
    void ToggleTape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier); }
    QString SettingsText() {
        m_store->FlushNow();
        QFile file(m_configPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // English words, German numbers.
    void OpenEnglish(const char* numeric = "de_DE") { OpenIn("en_US", numeric); }
    // Ends this run as the program ends, and starts the next from the disk.
    void Restart(const char* numeric = "de_DE") {
        m_window.reset();
        m_store.reset();
        m_store = std::make_unique<tarvex::SettingsStore>(m_configPath);
        OpenEnglish(numeric);
    }
};

// Enter has always done nothing: while the tape is hidden it still does
// nothing, and neither the window, its numbers nor its settings show a trace.
TEST_F(TapeWindowTest, UnusedItLeavesTheWindowAndItsSettingsAsTheyWere) {
    Open(true);
    const QSize size = m_window->size();
    Type(kDemField, "100");
    Enter(kDemField);
    Enter(tarvex::kIdEuroField);
    EXPECT_EQ(Text(kDemField), "100");
    EXPECT_EQ(Text(tarvex::kIdEuroField), "51,13");
    EXPECT_EQ(m_window->size(), size);
    EXPECT_FALSE(Tape().isVisible());
    EXPECT_FALSE(Tape().ToggleAction()->isChecked());
    EXPECT_EQ(List(), nullptr) << "the tape's widgets are made at its first showing";
    EXPECT_EQ(m_beepsSounded, 0);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(!widget->isVisible() || widget == m_window.get())
            << widget->metaObject()->className();
    }
    EXPECT_EQ(SettingsText(), "[Einstellungen]\nBetrag=100\nID=1001\n");
    m_window->close();
    m_window.reset();
    EXPECT_FALSE(QFile::exists(TapePath()));
    EXPECT_FALSE(SettingsText().contains("Rechenstreifen"));
}

TEST_F(TapeWindowTest, EnterAddsTheFocusedAmountAndTheTotalIsExact) {
    OpenEnglish();
    ToggleTape();
    ASSERT_TRUE(Tape().isVisible());
    // The focus stays where the user types.
    EXPECT_EQ(QApplication::focusWidget(), Edit(tarvex::kIdEuroField));
    EXPECT_EQ(Stored("Rechenstreifen").toInt(), 1);

    Type(kDemField, "100");
    Enter(kDemField);
    // The typed text is selected, so that the next amount replaces it.
    EXPECT_EQ(Edit(kDemField)->selectedText(), "100");
    Type(kDemField, "2,5+1*3-1/2");
    Enter(kDemField);
    // Another field's amount as it shows it: 5 DEM are 103,13 BEF.
    Enter(kBefField);
    EXPECT_EQ(Lines(), QStringList({"100|DEM|51,13", "2,5+1*3-1/2|DEM|2,56", "103,13|BEF|2,56"}));
    EXPECT_EQ(Total(), "56,25 EUR");

    // A text that gives no value beeps and adds nothing; its provisional amounts neither.
    const int beeps = m_window->View().BeepRequests();
    Type(kDemField, "12.99");
    Enter(kDemField);
    Enter(kBefField);
    EXPECT_EQ(m_window->View().BeepRequests(), beeps + 2);
    EXPECT_EQ(Lines().size(), 3);

    // Delete removes the selected entry.
    List()->setCurrentItem(List()->topLevelItem(1));
    QTest::keyClick(Edit(kBefField), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([this] { return List()->hasFocus(); }));
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(Lines(), QStringList({"100|DEM|51,13", "103,13|BEF|2,56"}));
    EXPECT_EQ(Total(), "53,69 EUR");

    // The decimal places apply to the tape at once.
    ClickArrow(true);
    EXPECT_EQ(Lines(), QStringList({"100|DEM|51,129", "103,13|BEF|2,557"}));
    EXPECT_EQ(Total(), "53,686 EUR");
}

TEST_F(TapeWindowTest, ATenthAThousandTimesIsAHundred) {
    OpenEnglish();
    ToggleTape();
    Type(tarvex::kIdEuroField, "0,1");
    for (int i = 0; i < 1000; ++i) Enter(tarvex::kIdEuroField);
    EXPECT_EQ(Total(), "100,00 EUR");
    EXPECT_EQ(Tape().Model().Entries().size(), 1000u);
}

TEST_F(TapeWindowTest, TheTapesCurrencyIsChosenAndKept) {
    OpenEnglish();
    ToggleTape();
    Type(tarvex::kIdEuroField, "100");
    Enter(tarvex::kIdEuroField);
    auto* currency = Tape().findChild<QComboBox*>();
    ASSERT_NE(currency, nullptr);
    currency->setCurrentIndex(1);
    emit currency->activated(1);
    EXPECT_EQ(Lines(), QStringList({"100|EUR|195,58"}));
    EXPECT_EQ(Total(), "195,58 DEM");
    EXPECT_EQ(Stored("RechenstreifenWaehrung").toString(), "DEM");
    EXPECT_EQ(List()->headerItem()->text(2), "Amount (DEM)");
}

TEST_F(TapeWindowTest, ARestartKeepsTheTapeAndWhetherItShows) {
    OpenEnglish();
    ToggleTape();
    Type(kDemField, "100");
    Enter(kDemField);
    Type(kDemField, "12,5 DM");
    Enter(kDemField);
    Restart("en_US");
    EXPECT_TRUE(Tape().isVisible());
    EXPECT_TRUE(Tape().ToggleAction()->isChecked());
    EXPECT_EQ(Lines(), QStringList({"100|DEM|51.13", "12,5 DM|DEM|\u2014"}))
        << "typed under other conventions, it shows without a value";

    QFile file(TapePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "# Tarvex tape 1\nDEM\t100\nDEM\t12,5 DM\n");
    EXPECT_EQ(file.permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // Hidden, it stays hidden at the next start, its entries kept.
    ToggleTape();
    EXPECT_FALSE(Tape().isVisible());
    Restart();
    EXPECT_FALSE(Tape().isVisible());
    EXPECT_EQ(Tape().Model().Entries().size(), 2u);
    EXPECT_EQ(Stored("Rechenstreifen").toInt(), 0);
}

TEST_F(TapeWindowTest, CopiedAsTextAndAsCsv) {
    OpenEnglish();
    ToggleTape();
    Type(kDemField, "1.000");
    Enter(kDemField);
    Type(tarvex::kIdEuroField, "0,5");
    Enter(tarvex::kIdEuroField);
    Tape().CopyText();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "1.000\tDEM\t511,29 EUR\n0,5\tEUR\t0,50 EUR\nTotal\t\t511,79 EUR\n");
    Tape().CopyCsv();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray csv = "Typed;Currency;EUR\r\n1.000;DEM;511,29\r\n0,5;EUR;0,50\r\nTotal;;511,79\r\n";
    EXPECT_EQ(data->data("text/csv"), csv);
    EXPECT_EQ(data->text(), QString::fromUtf8(csv));
}

TEST_F(TapeWindowTest, PrintsToAPdfWithTheDateTheRatesAndTheRegulations) {
    OpenEnglish();
    ToggleTape();
    Type(kDemField, "100");
    Enter(kDemField);
    Type(tarvex::kIdEuroField + 12, "1000");
    Enter(tarvex::kIdEuroField + 12);

    const std::unique_ptr<QTextDocument> document = Tape().PrintDocument();
    const QString text = document->toPlainText();
    EXPECT_TRUE(text.contains(QLocale(QStringLiteral("en")).toString(QDate::currentDate(),
                                                                      QLocale::LongFormat)))
        << text.toStdString();
    for (const char* expected : {"1 EUR =", "1,95583", "340,750", "DEM", "GRD", "51,13", "2,93",
                                 "54,06 EUR", "2866/98", "1103/97", "2 decimal places"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << text.toStdString();
    }

    const QString pdf = m_dir.filePath("tape.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    Tape().PrintTo(printer);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_GT(bytes.size(), 1000);
}

// "Print..." loads Qt's print support only now, from the program's module,
// and shows its dialog for the tape; accepted, the tape goes to the printer
// chosen (here the file the dialog offers when there is no printer), and a
// dialog cancelled prints nothing.
TEST_F(TapeWindowTest, PrintLoadsThePrintDialogAndPrintsWhatIsAccepted) {
    OpenEnglish();
    ToggleTape();
    Type(kDemField, "100");
    Enter(kDemField);
    QPushButton* print = nullptr;
    for (QPushButton* button : Tape().findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("&Print...")) print = button;
    }
    ASSERT_NE(print, nullptr);

    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        QString shownFor;
        QString file;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            shownFor = dialog->printer()->docName();
            if (!accept) return dialog->reject();
            // Without a printer the dialog offers a PDF file in the home
            // folder; the user names it in the dialog's file field.
            for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
                if (field->isVisible() && field->text().startsWith(m_dir.path())) {
                    field->setText(m_dir.filePath("printed.pdf"));
                }
            }
            dialog->accept();
            file = dialog->printer()->outputFileName();
        });
        print->click();
        EXPECT_EQ(shownFor, Tape().windowTitle());
        if (!accept) continue;
        EXPECT_EQ(file, m_dir.filePath("printed.pdf"));
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
        pdf.remove();
    }
}

// The tape is reached by keyboard and named for screen readers like the rest.
TEST_F(TapeWindowTest, KeyboardAndScreenReadersReachIt) {
    OpenEnglish();
    ToggleTape();
    EXPECT_EQ(List()->accessibleName(), "Entries of the tape");
    QTest::keyClick(Edit(tarvex::kIdEuroField), Qt::Key_F6);
    EXPECT_TRUE(QTest::qWaitFor([this] { return List()->hasFocus(); }));
    // Escape goes back to the field that had the focus.
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Edit(tarvex::kIdEuroField)->hasFocus(); }));
    QTest::keyClick(Edit(tarvex::kIdEuroField), Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([this] { return List()->hasFocus(); }));
    for (QPushButton* button : Tape().findChildren<QPushButton*>()) {
        EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString();
        EXPECT_NE(button->focusPolicy() & Qt::TabFocus, 0);
    }
    const auto* currency = Tape().findChild<QComboBox*>();
    const auto labels = Tape().findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [currency](const QLabel* label) { return label->buddy() == currency; }));
    // Ctrl+T hides it again from the tape itself.
    QTest::keyClick(List(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Tape().isVisible());
}

// In every language each of the tape's controls has its own mnemonic
// letter, and the window shows its words, not the English ones.
TEST_F(TapeWindowTest, EveryLanguageGivesEachControlItsOwnLetter) {
    for (const tarvex::LanguageName& language : tarvex::WindowLanguages()) {
        OpenIn(language.code);
        Tape().SetShown(true);
        ASSERT_TRUE(Tape().isVisible()) << language.code;
        QStringList texts;
        for (const QPushButton* button : Tape().findChildren<QPushButton*>()) texts << button->text();
        for (const QLabel* label : Tape().findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) texts << label->text();
        }
        ASSERT_EQ(texts.size(), 6) << language.code;
        QStringList letters;
        for (const QString& text : texts) {
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << language.code << ": " << text.toStdString();
            const QString letter = text.mid(mark + 1, 1).toLower();
            EXPECT_FALSE(letters.contains(letter))
                << language.code << ": '" << letter.toStdString() << "' twice in "
                << texts.join('|').toStdString();
            letters << letter;
        }
        if (QString::fromLatin1(language.code) != QLatin1String("en")) {
            EXPECT_NE(Tape().windowTitle(), QString::fromUtf8("Tape \u2013 Tarvex")) << language.code;
        }
        m_window.reset();
    }
}

}  // namespace
