#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "converter/tape.h"

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;

// The converter's tape ("Rechenstreifen"), a window of its own beside the
// converter: the entries (as typed, their currency, their value in the
// tape's currency), the running total, the tape's currency, and buttons to
// remove an entry, clear the tape, copy it as text or CSV and print it.
//
//   Ctrl+T, the menus' "Tape" entry  -> shown or hidden (the focus stays in
//                                       the converter), stored as Rechenstreifen
//   Enter in an amount field         -> while the tape shows: the field's
//                                       amount added (the typed field: its text
//                                       as typed; another: the amount it shows),
//                                       the field's text selected for the next;
//                                       a text that gives no value beeps
//   F6                               -> the focus between the converter and the tape
//   in the tape: Delete              -> the selected entry removed
//                Ctrl+C / Ctrl+P     -> copied as text / printed
//                Escape, F6          -> back to the converter
//
// Nothing of it is built, read or written while it was never used: the
// widgets are made at the first showing, the file is read at the start only
// when the settings say the tape was used (Rechenstreifen present), and
// written only when an entry comes or goes.

namespace tarvex {

class WindowControls;
class TapeFile;
class UserSettings;
struct ConverterState;

class TapeWindow : public QWidget {
  public:
    TapeWindow(QDialog& converter, const WindowControls& controls, const ConverterState& state,
               UserSettings& settings, std::function<void()> beep);
    ~TapeWindow() override;

    // Keeps the entries in this file (TapeFile); without it they live in memory.
    void KeepIn(const QString& path);
    // At the converter's set-up: the tape as it was left, when it was ever used.
    void Restore();

    // Enter in the converter: adds the focused amount field's amount while
    // the tape shows. Nothing happens while it is hidden, as Enter has always done.
    void AddFocusedAmount();
    // The converter's settings may have changed: the lines again, when shown.
    void Refresh();
    // The window's language has changed.
    void Retranslate();

    // "Tape": shows or hides the tape (Ctrl+T), checked while it shows.
    QAction* ToggleAction() const { return m_toggle; }
    void SetShown(bool shown);
    bool Shown() const { return m_wanted; }

    const Tape& Model() { return Computed(); }
    void Remove(int index);
    void SetCurrency(int row);

    // The tape as text: a line per entry and the total, as the window shows them.
    QString PlainText();
    QString CsvText();
    void CopyText();
    void CopyCsv();
    // Prints the tape with the date, the settings, the rates used and the
    // regulations cited, on a printer already set up (a PDF file too).
    void PrintTo(QPagedPaintDevice& printer);
    // The printed document, for the printer and the tests.
    std::unique_ptr<QTextDocument> PrintDocument();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Build();
    void ShowTexts();
    // The list and the total as the model has them now, the entry at
    // `current` selected (-1: the one selected before).
    void ShowLines(int current = -1);
    // The code and value columns as wide as these items need, or the
    // header, anew or at least as wide as they were.
    void FitColumns(const QList<QTreeWidgetItem*>& items, bool anew = false);
    // The entries changed: written to the file, and shown.
    void Changed(int current = -1);
    void Print();
    void FocusConverter();
    void Place();
    Tape& Computed();

    QDialog& m_converter;
    const WindowControls& m_controls;
    const ConverterState& m_state;
    UserSettings& m_settings;
    std::function<void()> m_beep;
    std::unique_ptr<TapeFile> m_file;
    Tape m_tape;
    QAction* m_toggle = nullptr;
    bool m_wanted = false;
    bool m_placed = false;
    // The model's generation the list's items were made from.
    unsigned m_shownGeneration = ~0u;

    // Made at the first showing.
    QLabel* m_currencyLabel = nullptr;
    QComboBox* m_currency = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_copyCsv = nullptr;
    QPushButton* m_print = nullptr;
};

}  // namespace tarvex
