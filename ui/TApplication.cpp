// SPDX-License-Identifier: MIT
// The application object and its error boxes.
#include "ui/TApplication.h"

#include "core/file_error.h"
#include "core/program_text.h"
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
    ShowErrorBox(tr("Error"), message, reason, parent);
}

QString TApplication::PictureMessage(const quellory::PictureError& error) {
    // The arguments go into the translated text as the core fills in its English one.
    const QByteArray text = translate("PictureError", error.Text.c_str()).toUtf8();
    return ProgramText(quellory::FormatText(text.toStdString(), error.Arguments));
}

void TApplication::ShowException(const std::exception& error, QWidget* parent) {
    if (const auto* picture = dynamic_cast<const quellory::PictureError*>(&error)) {
        ShowError(PictureMessage(*picture), ProgramText(picture->Reason), parent);
    } else if (dynamic_cast<const std::system_error*>(&error) != nullptr) {
        ShowError(SystemText(error.what()), QString(), parent);
    } else {
        ShowError(ProgramText(error.what()), QString(), parent);
    }
}

QString TApplication::SystemReason(const std::error_code& reason) {
    // The program's own reasons are in its own words, which have translations.
    if (reason.category() == quellory::FileErrorCategory()) {
        return translate("FileError", reason.message().c_str());
    }
    return SystemText(reason.message());
}
