#include "app/platform/program_module.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvex {

QString ProgramModuleDir() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(TARVEX_MODULE_DIR_FROM_BIN));
}

ProgramModule::ProgramModule(const char* fileName)
    : m_library(ProgramModuleDir() + QLatin1Char('/') + QLatin1String(fileName)) {}

QFunctionPointer ProgramModule::ResolveGeneric(const char* symbol) {
    m_error.clear();
    // A missing file gives QLibrary's own reason (the loader's message).
    if (!m_library.isLoaded() && !m_library.load()) {
        m_error = m_library.errorString();
        return nullptr;
    }
    const QFunctionPointer function = m_library.resolve(symbol);
    if (function == nullptr) m_error = m_library.errorString();
    return function;
}

}  // namespace tarvex
