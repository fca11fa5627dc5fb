#pragma once

#include "app/shell/single_instance.h"

class QWidget;

namespace tarvex {

// The application: it lets one copy per user run, names the place of the
// settings and runs the converter window as the main window for the whole
// life of the program. main() makes one of these, lets it take the lock
// while it makes the Qt application, and runs it once; when Run returns, the
// process ends.
class Application {
  public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Returns at once when another copy runs, after asking it to bring its
    // window forward; else when the window has ended (closed, a signal, the
    // window destroyed from outside), with the settings on disk and the
    // single-instance lock released. Where Qt ends the process itself (the
    // X server gone), the placement and the settings are on disk and the
    // lock released before it ends.
    void Run();

    // Starts taking the single-instance lock on a worker thread, so that Run
    // finds it taken (or not) without waiting on the disk: main calls it
    // before it makes the Qt application, which meanwhile connects to the
    // display.
    void TakeLockAhead() { m_singleInstance.AcquireInBackground(); }
    // The program ends before Run: the lock taken ahead (if it was) is freed.
    void GiveUpLock() {
        m_singleInstance.Acquire();
        m_singleInstance.Release();
    }

    // The main window while Run shows it; null before and after.
    QWidget* MainWindow() const { return m_mainWindow; }

    // Names the place of the settings: organisation `maker`, application the
    // program file's base name (its name without the folder and without the
    // part from its last dot on). Must come before the first settings access.
    static void NameSettingsPlace(const char* maker);

  private:
    // The single-instance guard: held by the first copy while it runs.
    SingleInstance m_singleInstance;
    QWidget* m_mainWindow = nullptr;
};

}  // namespace tarvex
