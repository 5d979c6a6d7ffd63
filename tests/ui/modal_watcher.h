// SPDX-License-Identifier: MIT
// Watches for the modal windows that a command brings up while a test drives the real window,
// and hands each to the test from inside the window's own event loop, with a deadline.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

// Polls QApplication::activeModalWidget() while it lives and hands whatever is up to `answer`,
// which should close it. A window that is still up `deadline` after it came fails the test and
// is closed, so that an answer that missed it cannot hang the run.
class ModalWatcher {
public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalWatcher(Answer answer,
                          std::chrono::milliseconds deadline = std::chrono::seconds(10));

private:
    void Poll();

    Answer m_answer;
    std::chrono::milliseconds m_deadline;
    QTimer m_poll;
    QPointer<QWidget> m_current;
    QElapsedTimer m_upFor;
};

// An answer for the modal windows of type Window only; others are left to the deadline.
template <typename Window> ModalWatcher::Answer Only(std::function<void(Window*)> answer) {
    return [answer = std::move(answer)](QWidget* modal) {
        if (auto* window = qobject_cast<Window*>(modal)) {
            answer(window);
        }
    };
}

// Cancels whatever dialog comes up, so that a command that shows one returns.
void RejectDialog(QWidget* modal);
