#include "app/shell/window_raise.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace tarvex {

namespace {

void AppendTestLog(const char* line) {
    const QString path = qEnvironmentVariable("TARVEX_TEST_LOG");
    if (path.isEmpty()) {
        return;
    }
    QFile log(path);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        log.write(line);
        log.write("\n");
    }
}

}  // namespace

bool BringWindowForward(const QString& title) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || window->windowTitle() != title) {
            continue;
        }
        if (window->isMinimized()) {
            AppendTestLog("minimised");
            return true;
        }
        window->raise();
        window->activateWindow();
        AppendTestLog("raised");
        return true;
    }
    return false;
}

}  // namespace tarvex
