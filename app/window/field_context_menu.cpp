#include "app/window/field_context_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/window/menu_mnemonics.h"
#include "res/resource_ids.h"

namespace tarvex {
namespace {

// The German text is the window menu's own entry.
const QString kGermanAboutText = QStringLiteral("Info \u00fcber Tarvex...");
const QString kEnglishAboutText = QStringLiteral("About Tarvex...");

}  // namespace

std::unique_ptr<QMenu> CreateFieldContextMenu(QLineEdit& field, bool germanWindow) {
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    menu->addSeparator();
    QAction* about =
        menu->addAction(WithMnemonic(germanWindow ? kGermanAboutText : kEnglishAboutText));
    about->setData(kIdmAboutBox);
    return menu;
}

}  // namespace tarvex
