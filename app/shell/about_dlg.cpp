#include "app/shell/about_dlg.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QWidget>
#include <utility>

#include "app/shell/browser_launch.h"
#include "res/resource_ids.h"
#include "ui/web_pages.h"

namespace {

// The same text as the window menu's entry, three dots included.
const QString kCaption = QStringLiteral("Info \u00fcber Tarvex...");

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner, std::function<void(const QUrl&)> openUrl)
    : QDialog(owner), m_openUrl(std::move(openUrl)) {
    m_controls = tarvex::BuildDialog(*this, *tarvex::FindDialogTemplate(tarvex::kIdAboutTemplate));
    setWindowModality(Qt::WindowModal);
    if (auto* web = qobject_cast<QPushButton*>(m_controls.Item(tarvex::kIdAboutHomePageButton))) {
        connect(web, &QPushButton::clicked, this, &CAboutDlg::OnHomePageClicked);
    }
}

int CAboutDlg::DoModal() {
    if (OnInitDialog() && !m_controls.TabStops().empty()) {
        m_controls.TabStops().front()->setFocus(Qt::TabFocusReason);
    }
    return exec();
}

bool CAboutDlg::OnInitDialog() {
    tarvex::SetControlText(m_controls.Item(tarvex::kIdAboutHomePageButton),
                           tarvex::FromTemplateText(g_szHomePage));
    setWindowTitle(kCaption);
    return true;
}

void CAboutDlg::OnHomePageClicked() {
    const QUrl address(tarvex::FromTemplateText(g_szHomePage));
    if (m_openUrl) {
        m_openUrl(address);
    } else {
        QDesktopServices::openUrl(address);
    }
    accept();
}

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
