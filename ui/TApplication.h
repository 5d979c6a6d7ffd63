// SPDX-License-Identifier: MIT
// The application object: it shows any exception that escapes an event handler in the
// program's error box and lets the program run on.
#pragma once

#include <QApplication>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box: error icon, the application title as box title, the message, one OK.
    static void ShowException(const QString& message);
};
