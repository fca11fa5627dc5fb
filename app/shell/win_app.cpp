#include "app/shell/win_app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace tarvex {

void WinApp::SetRegistryKey(const char* key) {
    QCoreApplication::setOrganizationName(QString::fromLatin1(key));
    // completeBaseName cuts at the last dot, as the profile name does.
    QCoreApplication::setApplicationName(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

}  // namespace tarvex
