#include "app/shell/shell_host_options.h"

#include <utility>

#include "app/shell/about_dlg.h"
#include "app/shell/browser_launch.h"

namespace tarvex {

HostOptions ShellHostOptions(std::function<void(const QUrl&)> openUrl) {
    if (!openUrl) openUrl = OpenInBrowser;
    HostOptions options;
    options.openUrl = openUrl;
    options.runAboutBox = [openUrl](QWidget* owner) {
        CAboutDlg box(owner, openUrl);
        box.DoModal();
    };
    return options;
}

}  // namespace tarvex
