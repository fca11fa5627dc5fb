// Start-up: the answers that need no display, the Qt application, then the
// application itself, run once; when it returns, no event loop follows and
// the process ends.

#include <QApplication>
#include <optional>

#include "app/shell/application.h"
#include "app/shell/display_check.h"
#include "app/shell/launcher_token.h"
#include "app/shell/scale_factor_check.h"
#include "app/shell/start_options.h"
#include "app/shell/wayland_buffers.h"
#include "res/resource_ids.h"

int main(int argc, char** argv) {
    // --help and --version need no display.
    if (const auto status = tarvex::AnswerStartOptions(argc, argv)) return *status;
    // These read what the environment holds before Qt's platform starts.
    tarvex::KeepLauncherTokens();
    tarvex::PreferSharedMemoryBuffers();
    tarvex::DropUnusableScaleFactor();
    // The lock of the one copy per user is taken while Qt connects to the
    // display: the folder made, the file written and flushed to the disk.
    tarvex::Application application;
    application.TakeLockAhead();
    std::optional<tarvex::DisplayCheck> displayCheck(std::in_place);
    QApplication app(argc, argv);
    displayCheck.reset();
    // The desktop entry's id, so the desktop matches windows to it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvex::kDesktopFileName));
    application.Run();
    return 0;
}
