#pragma once

#include "app/shell/single_instance.h"
#include "app/shell/win_app.h"

// The application object. InitInstance lets one copy per user run, points
// the settings at their place and runs the converter window as the main
// window for the whole life of the program; it returns false on every path,
// so the process ends when it returns.
class CTarvexApp : public tarvex::WinApp {
  public:
    bool InitInstance() override;
};

extern CTarvexApp theApp;

// The single-instance lock: taken by the first copy, released after its
// window has ended. A later copy's attempt leaves it with nothing held.
extern tarvex::SingleInstance g_hMutex;
