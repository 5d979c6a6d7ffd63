// SPDX-License-Identifier: MIT
// The application object and its error box, the one place where a failure that a handler
// caught is shown to the user.
#pragma once

#include <QApplication>
#include <exception>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The last net: a handler catches its own failures, since an exception that leaves a slot
    // through Qt is undefined behaviour; one that gets here all the same is shown, and the
    // program runs on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The error box: error icon, the application title as box title, the message, the reason
    // as informative text when there is one, one OK.
    static void ShowError(const QString& message, const QString& reason = {});

    // ShowError for a caught exception: its message, and a picture's reason with the file.
    static void ShowException(const std::exception& error);
};
