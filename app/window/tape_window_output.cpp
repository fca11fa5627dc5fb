/*
 * Turns the computed tape into text, CSV or an HTML page. Each form is built afresh from
 * Computed() when asked for, with its words looked up through QtText at that moment. For the
 * clipboard, one method builds the string and a thin one hands it over. Printing goes through a
 * callback instead: Print passes one to a separately loaded module, and when it is called with a
 * paged device, PrintTo builds the document and prints it there.
 */
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QTextDocument>

#include <set>

#include "app/platform/program_module.h"
#include "app/window/print_module.h"
#include "app/window/tape_window.h"
#include "app/window/tape_words.h"
#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "converter/converter_state.h"

// What the tape gives out: its text and CSV on the clipboard, and the
// printed page with the settings and rates it was computed with.

namespace tarvex {
namespace {

// A rate as the regulation writes it, six significant figures, with the
// conventions' decimal mark: "340.75" -> "340,750".
QString RateText(int row, char decimalPoint) {
    // The row indexes the table unchecked, so it must be a valid table row; PrintDocument passes
    // only rows taken from the tape.
    QString rate = QString::fromLatin1(kCurrencyTable[static_cast<std::size_t>(row)].rateText);
    int significant = 0;
    bool leading = true;
    for (const QChar c : rate) {
        if (!c.isDigit()) continue;
        // Zeros before the first other digit don't count as significant: "0.5" has one significant
        // digit and becomes "0.500000".
        if (c != QLatin1Char('0')) leading = false;
        if (!leading) ++significant;
    }
    // A whole number needs its point before the padding, or the added zeros would multiply it:
    // "30" becomes "30.0000", not "300000".
    if (!rate.contains(QLatin1Char('.')) && significant < 6) rate += QLatin1Char('.');
    for (; significant < 6; ++significant) rate += QLatin1Char('0');
    rate.replace(QLatin1Char('.'), QChar::fromLatin1(decimalPoint));
    return rate;
}

}  // namespace

QString TapeWindow::PlainText() {
    const Tape& tape = Computed();
    const QString code = TapeCode(tape.Currency());
    QString text;
    for (std::size_t i = 0; i < tape.Entries().size(); ++i) {
        // Entries and lines run in parallel: line i holds the result of entry i, so both must come
        // from the same computed tape.
        const TapeLine& line = tape.Lines()[i];
        text += QString::fromStdString(tape.Entries()[i].typed) + QLatin1Char('\t') +
                TapeCode(tape.Entries()[i].row) + QLatin1Char('\t') +
                (line.hasValue ? QString::fromStdString(line.value) + QLatin1Char(' ') + code
                               : QStringLiteral("\u2014")) +
                QLatin1Char('\n');
    }
    // Two tabs leave the currency column empty, so the total stands under the converted amounts.
    text += QtText(tape_words::kTotal) + QStringLiteral("\t\t") +
            QString::fromStdString(tape.TotalText()) + QLatin1Char(' ') + code + QLatin1Char('\n');
    return text;
}

QString TapeWindow::CsvText() {
    const TapeCsvWords csvWords{QtText(tape_words::kTypedColumn).toStdString(),
                                QtText(tape_words::kCurrencyColumn).toStdString(),
                                QtText(tape_words::kTotal).toStdString()};
    return QString::fromStdString(TapeCsvText(Computed(), csvWords));
}

void TapeWindow::CopyText() { QGuiApplication::clipboard()->setText(PlainText()); }

void TapeWindow::CopyCsv() {
    const QString csv = CsvText();
    // The same CSV is offered as text/csv and as plain text, so programs that don't know the CSV
    // type can still paste it. The clipboard takes ownership of the data, hence the release()
    // below.
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/csv"), csv.toUtf8());
    data->setText(csv);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

std::unique_ptr<QTextDocument> TapeWindow::PrintDocument() {
    const Tape& tape = Computed();
    const RecalcSettings& settings = tape.Settings();
    const QString code = TapeCode(tape.Currency());
    const auto cell = [](const QString& text, bool right = false) {
        // Both values go in with a single arg() call, so a typed text containing "%2" is not taken
        // for a placeholder. Escaping keeps "<" and "&" in it from being read as markup.
        return QStringLiteral("<td%1>%2</td>")
            .arg(right ? QStringLiteral(" align=\"right\"") : QString(), text.toHtmlEscaped());
    };
    // The date follows the language kept in the window's state, not the system's locale.
    const QLocale locale(QString::fromStdString(m_state.language));
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(windowTitle().toHtmlEscaped(),
                            QtText(tape_words::kPrintedOn)
                                .arg(locale.toString(QDateTime::currentDateTime(),
                                                     QLocale::LongFormat))
                                .toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const QString& head : {QtText(tape_words::kTypedColumn), QtText(tape_words::kCurrencyColumn),
                                QtText(tape_words::kAmountColumn).arg(code)}) {
        html += QStringLiteral("<th>%1</th>").arg(head.toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    // Starting with the tape's own currency lists its rate even if no entry was typed in it. The
    // set drops duplicates and puts the rates in table order.
    std::set<int> rows{tape.Currency()};
    for (std::size_t i = 0; i < tape.Entries().size(); ++i) {
        const TapeEntry& entry = tape.Entries()[i];
        const TapeLine& line = tape.Lines()[i];
        rows.insert(entry.row);
        html += QStringLiteral("<tr>") + cell(QString::fromStdString(entry.typed)) +
                cell(TapeCode(entry.row)) +
                cell(line.hasValue ? QString::fromStdString(line.value) : QStringLiteral("\u2014"),
                     true) +
                QStringLiteral("</tr>");
    }
    html += QStringLiteral("<tr><th align=\"left\">%1</th><td></td><th align=\"right\">%2</th></tr></table>")
                .arg(QtText(tape_words::kTotal).toHtmlEscaped(),
                     (QString::fromStdString(tape.TotalText()) + QLatin1Char(' ') + code)
                         .toHtmlEscaped());
    const QString settingsLine =
        QtText(text::kPlacesLabel, settings.places) + QStringLiteral("; ") +
        QtText(settings.roundEuro ? tape_words::kRoundingOn : tape_words::kRoundingOff) +
        QStringLiteral("; ") + QtText(settings.IsExact() ? tape_words::kExact : tape_words::kDouble);
    html += QStringLiteral("<p>%1</p><p>%2</p><table cellpadding=\"2\">")
                .arg(settingsLine.toHtmlEscaped(), QtText(tape_words::kRates).toHtmlEscaped());
    // Rates are units per euro, so a line for the euro itself would say nothing. It is erased
    // after the loop because either the tape's currency or an entry can have put it in.
    rows.erase(kEuroRow);
    for (const int row : rows) {
        html += QStringLiteral("<tr>") + cell(QStringLiteral("1 EUR =")) +
                cell(RateText(row, settings.decimalPoint), true) + cell(TapeCode(row)) +
                cell(CurrencyName(row)) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p>").arg(QtText(tape_words::kRule).toHtmlEscaped());
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font());
    document->setHtml(html);
    return document;
}

void TapeWindow::PrintTo(QPagedPaintDevice& printer) {
    // The document is held here until print() has returned, then freed.
    const std::unique_ptr<QTextDocument> document = PrintDocument();
    document->print(&printer);
}

void TapeWindow::Print() {
    // An empty tape stops here, before the module is loaded.
    if (m_tape.Empty()) return;
    // Loaded at the first print and kept: most starts never print.
    static ProgramModule printing(TARVEX_PRINT_MODULE);
    const auto run = printing.Resolve<print_module::RunPrintDialog>(print_module::kRunPrintDialog);
    // Without the module or its function the window goes on working: the reason goes to the log
    // and the user hears a beep.
    if (run == nullptr) {
        qWarning("tarvex: cannot print: %s", qUtf8Printable(printing.ErrorString()));
        m_beep();
        return;
    }
    // A lambda without captures can be passed as a plain function pointer, so the window travels
    // beside it as void*. The cast back must name the type of the pointer passed, TapeWindow, and
    // the window must still exist when the callback runs.
    run(this, windowTitle(),
        [](QPagedPaintDevice& printer, void* tape) { static_cast<TapeWindow*>(tape)->PrintTo(printer); },
        this);
}

}  // namespace tarvex
