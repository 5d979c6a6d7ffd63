// SPDX-License-Identifier: MIT
// The application object and its error boxes.
#include "ui/TApplication.h"

#include "core/style_pictures.h"
#include "ui/TOfficeStyle.h"

#include <QMessageBox>
#include <string>

namespace {

// Failures reach the boxes as 8-bit text in two encodings, and each is decoded here and
// nowhere else:
// - the system's reasons (std::error_code::message(), and the text of a std::system_error)
//   are in the encoding of the system's messages: on Windows the ANSI code page, in which the
//   C library and FormatMessageA write them; elsewhere the locale's, which Qt takes as its
//   local 8-bit encoding (UTF-8);
// - the program's own texts, among them a PictureError's message and reason, are UTF-8, so that
//   the names of files they carry survive on every system.
QString SystemText(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

QString ProgramText(const std::string& text) {
    return QString::fromUtf8(text);
}

void ShowErrorBox(const QString& title, const QString& message, const QString& reason,
                  QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.setInformativeText(reason);
    box.exec();
}

} // namespace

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

void TApplication::ShowError(const QString& message, const QString& reason, QWidget* parent) {
    ShowErrorBox(QGuiApplication::applicationDisplayName(), message, reason, parent);
}

void TApplication::ShowProfileError(const QString& message, const QString& reason,
                                    QWidget* parent) {
    ShowErrorBox(QStringLiteral("Error"), message, reason, parent);
}

void TApplication::ShowException(const std::exception& error, QWidget* parent) {
    if (const auto* picture = dynamic_cast<const quellory::PictureError*>(&error)) {
        ShowError(ProgramText(picture->what()), ProgramText(picture->Reason), parent);
    } else if (dynamic_cast<const std::system_error*>(&error) != nullptr) {
        ShowError(SystemText(error.what()), QString(), parent);
    } else {
        ShowError(ProgramText(error.what()), QString(), parent);
    }
}

QString TApplication::SystemReason(const std::error_code& reason) {
    return SystemText(reason.message());
}
