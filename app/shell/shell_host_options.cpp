#include "app/shell/shell_host_options.h"

#include <utility>

#include "app/shell/about_dlg.h"

namespace tarvex {

HostOptions ShellHostOptions(std::function<void(const QUrl&)> openUrl) {
    HostOptions options;
    options.openUrl = openUrl;
    options.runAboutBox = [openUrl](QWidget* owner) {
        CAboutDlg box(owner, openUrl);
        box.DoModal();
    };
    return options;
}

}  // namespace tarvex
