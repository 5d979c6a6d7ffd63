// SPDX-License-Identifier: MIT
// Answers the modal windows that a command shows while the test waits in that command: from a
// timer, as the user would once the window is up, with a deadline after which a window still
// open is closed, so that a test which failed to answer it ends instead of hanging.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>

class ModalAnswerer : public QObject {
public:
    // Each modal window that becomes the active one goes to `answer` once, which should close
    // it; one still open `deadlineMs` later is rejected and counted.
    explicit ModalAnswerer(std::function<void(QWidget*)> answer, int deadlineMs = 5000)
        : m_answer(std::move(answer)), m_deadlineMs(deadlineMs) {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::Poll);
        m_timer.start(10);
    }

    int Answered = 0; // modal windows handed to `answer`, each counted once
    int TimedOut = 0; // modal windows closed at the deadline

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            m_current = nullptr;
            return;
        }
        if (modal != m_current) {
            m_current = modal;
            m_deadline.setRemainingTime(m_deadlineMs);
            ++Answered;
            m_answer(modal);
        } else if (m_deadline.hasExpired()) {
            ++TimedOut;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
    }

    std::function<void(QWidget*)> m_answer;
    int m_deadlineMs;
    QPointer<QWidget> m_current;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
};
