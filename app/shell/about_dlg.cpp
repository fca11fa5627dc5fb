#include "app/shell/about_dlg.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QWidget>
#include <utility>

#include "res/resource_ids.h"
#include "ui/web_pages.h"

namespace {

// The version text comes from the build's project version (major.minor).
constexpr const char* kVersionText = "Tarvex Version " TARVEX_VERSION_SHORT;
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
    tarvex::SetControlText(m_controls.Item(tarvex::kIdAboutVersionText),
                           QString::fromLatin1(kVersionText));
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
