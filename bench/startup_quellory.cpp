// SPDX-License-Identifier: MIT
// Quellory's start-up for startup_bench: the program's own start (ui/main.cpp), in the user's
// language, with the first-paint probe on the picture preview, which shows the logo at start.
#include "bench/first_paint.h"
#include "ui/Main.h"
#include "ui/TApplication.h"
#include "ui/Translations.h"

#include <QLabel>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    InstallTranslations(application, QLocale::system());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
    TFrmMain frmMain;
    auto* picture = frmMain.findChild<QLabel*>(QStringLiteral("ImgDriver"));
    if (picture == nullptr) {
        return 1;
    }
    new FirstPaintProbe(picture);
    frmMain.show();
    return TApplication::exec();
}
