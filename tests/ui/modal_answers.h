// SPDX-License-Identifier: MIT
// Answers the modal windows that the main window's commands bring up, as a user would, for
// the tests that drive those commands through the real window.
#pragma once

#include "modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Answers the modal windows as they come: a file dialog gets the next queued file name typed
// into it and Enter (or is cancelled when the queued name is empty or none is left), a message
// box gets the next queued button clicked, or is confirmed when none is queued. Everything
// shown is recorded.
class ModalAnswers {
public:
    struct Shown {
        QString Title;
        QString Text;   // a box's message, or the file name a file dialog came up with
        QString Folder; // the folder a file dialog came up in
        QString Informative;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton DefaultButton = QMessageBox::NoButton;
        bool ErrorBoxWithOk = false;
    };

    QStringList FileNames;
    QList<QMessageBox::StandardButton> BoxAnswers;
    bool TypeKeyByKey = false; // type the names key by key, which brings up their completion
    QList<Shown> FileDialogs;
    QList<Shown> Boxes;

private:
    void Answer(QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            AnswerBox(box);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            AnswerFileDialog(dialog);
        }
    }

    void AnswerBox(QMessageBox* box) {
        Shown shown;
        shown.Title = box->windowTitle();
        shown.Text = box->text();
        shown.Informative = box->informativeText();
        shown.Icon = box->icon();
        shown.Buttons = box->standardButtons();
        shown.DefaultButton = box->standardButton(box->defaultButton());
        shown.ErrorBoxWithOk =
            box->icon() == QMessageBox::Critical && box->standardButtons() == QMessageBox::Ok;
        Boxes.append(shown);
        QAbstractButton* button =
            BoxAnswers.isEmpty() ? nullptr : box->button(BoxAnswers.takeFirst());
        if (button != nullptr) {
            button->click();
        } else {
            box->accept();
        }
    }

    void AnswerFileDialog(QFileDialog* dialog) {
        Shown shown;
        shown.Title = dialog->windowTitle();
        shown.Text = dialog->selectedFiles().value(0);
        shown.Folder = dialog->directory().absolutePath();
        FileDialogs.append(shown);
        const QString name = FileNames.isEmpty() ? QString() : FileNames.takeFirst();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name.isEmpty() || edit == nullptr) {
            dialog->reject();
            return;
        }
        // As the user types it: into the focused name field, which also drops the file that
        // the dialog came up with selected.
        QApplication::setActiveWindow(dialog);
        edit->setFocus();
        if (TypeKeyByKey) {
            edit->clear();
            QTest::keyClicks(edit, name);
        } else {
            edit->setText(name);
        }
        QTest::keyClick(edit, Qt::Key_Return);
    }

    ModalWatcher m_watcher{[this](QWidget* modal) {
        Answer(modal);
    }};
};
