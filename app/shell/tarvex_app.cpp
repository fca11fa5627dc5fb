#include "app/shell/tarvex_app.h"

#include <QCoreApplication>
#include <QString>

#include "app/platform/settings_store.h"
#include "app/shell/shell_host_options.h"
#include "app/shell/window_raise.h"
#include "app/window/converter_window.h"

CTarvexApp theApp;
tarvex::SingleInstance g_hMutex;

namespace {

// A later copy finds the first by this title, as the window's set-up gives it.
const QString kMainWindowTitle = QStringLiteral("Tarvex");

}  // namespace

bool CTarvexApp::InitInstance() {
    if (!g_hMutex.Acquire()) {
        // Another copy runs: ask it to come forward and end here, before any
        // window or setting is touched.
        g_hMutex.AskFirstCopyToRaise(tarvex::SingleInstance::kAnswerTimeoutMs);
        return false;
    }

    // Qt's styles draw the three-dimensional controls without being asked.

    SetRegistryKey("Pellmor");
    tarvex::SettingsStore profile(tarvex::SettingsStore::FilePathFor(
        tarvex::SettingsStore::UserConfigDir(), QCoreApplication::applicationFilePath()));

    tarvex::TarvexDialogWindow dlg(profile, tarvex::ShellHostOptions());
    m_pMainWnd = &dlg;
    g_hMutex.Listen([] { return tarvex::BringWindowForward(kMainWindowTitle); });
    dlg.Exec();
    m_pMainWnd = nullptr;

    // The settings are written behind the window; they are all on disk
    // before the lock lets the next copy read them.
    profile.FlushNow();
    g_hMutex.Release();
    return false;
}
