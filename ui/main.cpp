// SPDX-License-Identifier: MIT
// Start-up of Quellory: the application object, its title and the main window.
#include "ui/Main.h"

#include "ui/TApplication.h"

#include <exception>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
        TFrmMain frmMain;
        frmMain.show();
        TApplication::exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        TApplication::ShowException(QString());
    }
    return 0;
}
