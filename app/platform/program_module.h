#pragma once

#include <QFunctionPointer>
#include <QLibrary>
#include <QString>

// A part of the program kept in a module of its own (a shared object under
// lib/tarvex, found from the program's folder as bin/../lib/tarvex), loaded
// the first time it is needed. What only some sessions use (the compositor's
// activation under Wayland, printing) then costs the others neither the
// loading nor the memory of the libraries it links.
//
//   ProgramModule printing("tarvex_print.so");
//   auto run = printing.Resolve<RunPrintDialog>("tarvex_run_print_dialog");
//   if (run) run(...);   // null: the module or its function is missing
//
// A loaded module stays loaded until the process ends: what it handed out
// (a Qt dialog's class, a Wayland listener) may outlive any one caller.

namespace tarvex {

// The folder the program's modules are loaded from.
QString ProgramModuleDir();

class ProgramModule {
  public:
    // `fileName` is the module's file in ProgramModuleDir().
    explicit ProgramModule(const char* fileName);
    ProgramModule(const ProgramModule&) = delete;
    ProgramModule& operator=(const ProgramModule&) = delete;

    // The module's function `symbol` as a `Function` (a pointer to an
    // extern "C" function); loads the module first. Null when the module
    // cannot be loaded or has no such function.
    template <typename Function>
    Function Resolve(const char* symbol) {
        return reinterpret_cast<Function>(ResolveGeneric(symbol));
    }

    // Why the last Resolve gave null ("" when it did not).
    QString ErrorString() const { return m_error; }

  private:
    QFunctionPointer ResolveGeneric(const char* symbol);

    QLibrary m_library;
    QString m_error;
};

}  // namespace tarvex
