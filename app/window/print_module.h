#pragma once

// The entry point of the module tarvex_print: Qt's print dialog and printer.
// Printing is a module so that the window never loads Qt's print support
// (and the printing system's libraries behind it) before the user prints;
// the tape loads it at the first "Print..." (ProgramModule).

class QPagedPaintDevice;
class QString;
class QWidget;

namespace tarvex::print_module {

// What prints on the printer the user chose; `context` is the caller's.
using Print = void (*)(QPagedPaintDevice& printer, void* context);

// Shows the print dialog over `parent` for a document named `documentName`
// (the print queue's name for it) on a high-resolution printer; when the user
// accepts, calls `print` with that printer. True when it printed.
using RunPrintDialog = bool (*)(QWidget* parent, const QString& documentName, Print print,
                                void* context);
inline constexpr const char* kRunPrintDialog = "tarvex_run_print_dialog";

}  // namespace tarvex::print_module
