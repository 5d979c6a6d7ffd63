// SPDX-License-Identifier: MIT
// The application object and its default error box.
#include "ui/TApplication.h"

#include "ui/TOfficeStyle.h"

#include <QMessageBox>
#include <exception>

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
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

void TApplication::ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok);
    box.exec();
}
