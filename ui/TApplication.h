// SPDX-License-Identifier: MIT
// The application object and its error boxes, the one place where a failure that a handler
// caught is shown to the user.
#pragma once

#include <QApplication>
#include <exception>
#include <system_error>

namespace quellory {
struct PictureError;
}

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The last net: a handler catches its own failures, since an exception that leaves a slot
    // through Qt is undefined behaviour; one that gets here all the same is shown, and the
    // program runs on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The error boxes: error icon, the program's message, the reason as informative text when
    // there is one, one OK, over `parent` when given. A failure of the program gets the
    // application's title as box title; a profile that cannot be opened or saved gets the
    // title "Error".
    static void ShowError(const QString& message, const QString& reason = {},
                          QWidget* parent = nullptr);
    static void ShowProfileError(const QString& message, const QString& reason,
                                 QWidget* parent = nullptr);

    // ShowError for a caught exception: its message, and a picture's reason with the file.
    static void ShowException(const std::exception& error, QWidget* parent = nullptr);

    // The system's words for `reason`, decoded as the boxes decode every text of the system; a
    // reason of the program's own in the user's language.
    static QString SystemReason(const std::error_code& reason);

    // The message of a picture that cannot be shown, in the user's language.
    static QString PictureMessage(const quellory::PictureError& error);
};
