// SPDX-License-Identifier: MIT
// The application object turns an exception that escapes an event handler into the error box
// and keeps running.
#include "modal_watcher.h"
#include "ui/TApplication.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void exceptionFromAHandlerReachesTheErrorBox() {
        QGuiApplication::setApplicationDisplayName("Quellory");
        QString title;
        QString text;
        QTimer::singleShot(0, [] { throw std::runtime_error("JPEG error #42"); });
        // The error box is modal: answer it from inside its own event loop.
        const ModalWatcher watcher(Only<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok);
            box->accept();
        }));
        QTRY_COMPARE(text, QStringLiteral("JPEG error #42"));
        QCOMPARE(title, QStringLiteral("Quellory"));

        // The program runs on: later events are still delivered.
        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        QTRY_VERIFY(delivered);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
