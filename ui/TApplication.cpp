// SPDX-License-Identifier: MIT
// The application object and its default error box.
#include "ui/TApplication.h"

#include "core/style_pictures.h"
#include "ui/TOfficeStyle.h"

#include <QMessageBox>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The windows' icons sit in a static library, where nothing would otherwise pull them in.
    Q_INIT_RESOURCE(Main);
    // The program's look, in place before the first widget is made. The application owns it.
    setStyle(new TOfficeStyle);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowError(QString());
    }
    return false;
}

void TApplication::ShowError(const QString& message, const QString& reason) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.setInformativeText(reason);
    box.exec();
}

void TApplication::ShowException(const std::exception& error) {
    const auto* picture = dynamic_cast<const quellory::PictureError*>(&error);
    ShowError(QString::fromUtf8(error.what()),
              picture != nullptr ? QString::fromUtf8(picture->Reason) : QString());
}
