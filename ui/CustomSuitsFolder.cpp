// SPDX-License-Identifier: MIT
// Making and showing the custom suits folder.
#include "ui/CustomSuitsFolder.h"

#include "core/style_pictures.h"
#include "ui/TApplication.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <system_error>

namespace {

// The folder sits beside the program, where an installation for all users puts it out of a
// user's reach: the box says which way round that suits this system.
void ShowHowToAddPictures(const QString& folder, const std::error_code& reason, QWidget* parent) {
#ifdef Q_OS_WIN
    const QString howTo = QCoreApplication::translate(
        "CustomSuitsFolder",
        "Copy the pictures there with administrator rights, or install Quellory for yourself "
        "alone (the installer's first choice), which gives you a folder of your own.");
#else
    const QString howTo = QCoreApplication::translate(
        "CustomSuitsFolder",
        "Copy the pictures there with administrator rights (sudo), or install Quellory under "
        "your home folder (make install-user), which gives you a folder of your own.");
#endif
    QMessageBox box(
        QMessageBox::Information, QGuiApplication::applicationDisplayName(),
        QCoreApplication::translate("CustomSuitsFolder",
                                    "You cannot add pictures to the custom suits folder:\n%1")
            .arg(folder),
        QMessageBox::Ok, parent);
    box.setInformativeText(TApplication::SystemReason(reason) + QStringLiteral("\n\n") + howTo);
    box.exec();
}

} // namespace

void OpenCustomSuitsFolder(const std::filesystem::path& folder, QWidget* parent) {
    const QString shown = QString::fromStdU16String(folder.u16string());
    std::error_code reason;
    if (!quellory::PrepareSuitsDir(folder, reason)) {
        ShowHowToAddPictures(shown, reason, parent);
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(shown));
    }
}
