// SPDX-License-Identifier: MIT
// Start-up of Quellory: the application object, its title and the main window.
#include "ui/Main.h"

#include "ui/MakerInfo.h"
#include "ui/TApplication.h"
#include "ui/Translations.h"

#include <exception>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        // Before the first text is made: the program speaks the user's language from its title on.
        InstallTranslations(application, QLocale::system());
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
        // Desktops match the window to the desktop entry, and so to its name and icon, by this.
        QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
        TFrmMain frmMain;
        // Message boxes without a parent window carry the program icon as well.
        QGuiApplication::setWindowIcon(frmMain.windowIcon());
        frmMain.show();
        TApplication::exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(error);
    } catch (...) {
        TApplication::ShowError(QString());
    }
    return 0;
}
