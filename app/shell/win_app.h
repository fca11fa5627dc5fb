#pragma once

class QWidget;

namespace tarvex {

// The little the application object needs from its framework: where the
// settings live and which window is the main one. The framework (main.cpp)
// builds the QApplication, then calls InitInstance once; when it returns
// false, no event loop of the application's own runs and the process ends.
class WinApp {
  public:
    WinApp() = default;
    virtual ~WinApp() = default;
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;

    virtual bool InitInstance() = 0;

    // Points the settings at organisation `key` with the application named
    // after the program file's base name (its name without the folder and
    // without the part from its last dot on). Must come before the first
    // settings access.
    void SetRegistryKey(const char* key);

    // The main window while it exists; cleared when it is destroyed.
    QWidget* m_pMainWnd = nullptr;
};

}  // namespace tarvex
