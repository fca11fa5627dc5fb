// The module tarvex_print: Qt's print dialog and printer (print_module.h).

#include "app/window/print_module.h"

#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool tarvex_run_print_dialog(
    QWidget* parent, const QString& documentName, tarvex::print_module::Print print,
    void* context) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    print(printer, context);
    return true;
}

// The window calls it through the type of the module's header.
static_assert(std::is_same_v<decltype(&tarvex_run_print_dialog),
                             tarvex::print_module::RunPrintDialog>);
