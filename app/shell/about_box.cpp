#include "app/shell/about_box.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

#include "app/shell/browser_launch.h"
#include "app/window/pictures.h"
#include "app/window/window_language.h"
#include "res/resource_ids.h"
#include "res/web_pages.h"

namespace tarvex {
namespace {

// The window menu's entry without its mnemonic, three dots included.
constexpr WindowText kCaption = TARVEX_TEXT("About", "About Tarvex...");
constexpr WindowText kVersion = TARVEX_TEXT("About", "Tarvex Version %1");
constexpr WindowText kOk = TARVEX_TEXT("About", "OK");

}  // namespace

AboutBox::AboutBox(QWidget* owner, std::function<void(const QUrl&)> openUrl)
    : QDialog(owner), m_openUrl(std::move(openUrl)) {
    setFont(WindowFont());
    // A caption with a close box, neither minimised nor resized: the box is
    // as large as its texts in the language shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    // Top to bottom: the icon, the name and version, the web button, OK.
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(LoadIconImage(kIdAppIcon, false, devicePixelRatioF())));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* version = new QLabel(this);
    version->setTextFormat(Qt::PlainText);
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    version->setAttribute(Qt::WA_TransparentForMouseEvents);
    // OK made first, though it sits below the web button: it comes first
    // in the focus chain and takes the focus.
    auto* ok = new QPushButton(this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* web = new QPushButton(this);
    web->setAutoDefault(true);
    connect(web, &QPushButton::clicked, this, &AboutBox::OnHomePageClicked);
    // OK a dozen characters wide, the web button twice that or its
    // address's width; the box some 45 characters wide, room for its caption.
    const QFontMetrics metrics(font());
    const int character = CharacterWidth(metrics);
    const int line = metrics.height();
    ok->setMinimumWidth(12 * character);
    web->setMinimumWidth(26 * character);
    version->setMinimumWidth(33 * character);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(6 * character, line * 3 / 4, 6 * character, line * 5 / 4);
    layout->setSpacing(line / 4);
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addSpacing(line / 4);
    layout->addWidget(web, 0, Qt::AlignHCenter);
    layout->addSpacing(line);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    m_controls.AddUnnumbered(icon);
    m_controls.Add(kIdAboutVersionText, version);
    m_controls.Add(kIdAboutHomePageButton, web);
    m_controls.Add(kIdOk, ok);
    m_controls.SetTabStops({ok, web});
    ShowTexts();
}

int AboutBox::Run() {
    ShowTexts();
    // The focus goes to the first tab stop, OK.
    if (!m_controls.TabStops().empty()) {
        m_controls.TabStops().front()->setFocus(Qt::TabFocusReason);
    }
    return exec();
}

void AboutBox::ShowTexts() {
    SetControlText(m_controls.Item(kIdAboutHomePageButton), QString::fromLatin1(kHomePage));
    setWindowTitle(QtText(kCaption));
    SetControlText(m_controls.Item(kIdAboutVersionText),
                   QtText(kVersion).arg(QStringLiteral(TARVEX_VERSION_SHORT)));
    SetControlText(m_controls.Item(kIdOk), QtText(kOk));
}

void AboutBox::OnHomePageClicked() {
    const QUrl address(QString::fromLatin1(kHomePage));
    if (m_openUrl) {
        m_openUrl(address);
    } else {
        QDesktopServices::openUrl(address);
    }
    accept();
}

WindowOptions ShellWindowOptions(std::function<void(const QUrl&)> openUrl) {
    if (!openUrl) openUrl = OpenInBrowser;
    WindowOptions options;
    options.openUrl = openUrl;
    options.runAboutBox = [openUrl](QWidget* owner) {
        AboutBox box(owner, openUrl);
        box.Run();
    };
    return options;
}

}  // namespace tarvex
