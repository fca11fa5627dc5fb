#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

#include "app/window/window_controls.h"
#include "app/window/window_view.h"

namespace tarvex {

// The About box: the icon, the name and version, the web button that
// carries the maker's home page, and OK as the default button, in a layout
// that sizes the box to its texts in every language.
// It runs window-modal over its owner, which takes no input meanwhile, and
// Qt centres it over the owner when it is shown.
//
//   OK, Enter                -> ends with Accepted
//   web button               -> opens the home page, then ends as OK does
//   Escape, the close box    -> ends with Rejected
//
// Nothing is remembered between showings: every box is set up afresh.
class AboutBox : public QDialog {
  public:
    // `openUrl` opens an address in the browser; unset: the default browser.
    explicit AboutBox(QWidget* owner, std::function<void(const QUrl&)> openUrl = {});

    // Set-up, then the modal loop; returns the end code.
    int Run();

    // The texts: the web button's address, the caption, the version and
    // OK, in the window's language.
    void ShowTexts();
    void OnHomePageClicked();

    const WindowControls& Controls() const { return m_controls; }

  private:
    WindowControls m_controls;
    std::function<void(const QUrl&)> m_openUrl;
};

// What the converter window gets from the shell: the About box for its
// window-menu entry and F1, and the way both windows open web addresses
// (unset: the default browser through OpenInBrowser; tests record the calls
// instead).
WindowOptions ShellWindowOptions(std::function<void(const QUrl&)> openUrl = {});

}  // namespace tarvex
