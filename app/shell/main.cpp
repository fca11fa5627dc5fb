// Start-up: the answers that need no display, the single-instance lock
// taken while the Qt application is made, then the application itself, run
// once; when it returns, no event loop follows and the process ends.

#include <QApplication>
#include <optional>

#include "app/shell/application.h"
#include "app/shell/display_check.h"
#include "app/shell/launcher_token.h"
#include "app/shell/scale_factor_check.h"
#include "app/shell/start_options.h"
#include "app/shell/wayland_buffers.h"
#include "res/resource_ids.h"

namespace {

// The application, for the end without a display.
tarvex::Application* g_application = nullptr;

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display.
    if (const auto status = tarvex::AnswerStartOptions(argc, argv)) return *status;
    // These read what the environment holds before Qt's platform starts.
    tarvex::KeepLauncherTokens();
    tarvex::PreferSharedMemoryBuffers();
    tarvex::DropUnusableScaleFactor();
    // The lock of the one copy per user is taken while Qt connects to the
    // display: the folder made, the file written and flushed to the disk.
    // Without a display the program ends there, the lock freed.
    tarvex::Application application;
    g_application = &application;
    application.TakeLockAhead();
    std::optional<tarvex::DisplayCheck> displayCheck(std::in_place,
                                                      [] { g_application->GiveUpLock(); });
    QApplication app(argc, argv);
    displayCheck.reset();
    // The desktop entry's id, so the desktop matches windows to it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(tarvex::kDesktopFileName));
    application.Run();
    return 0;
}
