// The framework's part of start-up: the application object `theApp` exists
// already (a global); the Qt application is made, then InitInstance runs
// once. It returns false, so no event loop follows and the process ends.

#include <QApplication>

#include "app/shell/launcher_token.h"
#include "app/shell/tarvex_app.h"
#include "app/shell/wayland_buffers.h"
#include "app/window/window_language.h"
#include "res/resource_ids.h"

int main(int argc, char** argv) {
    // Both read what the environment holds before Qt's platform starts.
    tarvex::KeepLauncherTokens();
    tarvex::PreferSharedMemoryBuffers();
    QApplication app(argc, argv);
    // The desktop entry's id, so the desktop matches windows to it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvex::kDesktopFileName));
    // Qt's own texts (a field's context menu) in the window's language.
    tarvex::InstallQtTranslation(app, tarvex::UserUiLocale());
    theApp.InitInstance();
    return 0;
}
