// SPDX-License-Identifier: MIT
// The watcher that answers modal windows for the window tests.
#include "modal_watcher.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

ModalWatcher::ModalWatcher(Answer answer, std::chrono::milliseconds deadline)
    : m_answer(std::move(answer)), m_deadline(deadline) {
    // QTimer fires inside the nested event loop of a modal exec() too, so this polls every 10 ms
    // while a test sits in a command that shows a window.
    QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
    m_poll.start(10);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        m_current = nullptr;
        return;
    }
    // A newly active window restarts the clock; the same window seen on a later tick keeps
    // counting toward the deadline.
    if (modal != m_current) {
        m_current = modal;
        m_upFor.start();
    }
    if (std::chrono::milliseconds(m_upFor.elapsed()) > m_deadline) {
        QTest::qFail(qPrintable(QStringLiteral("a %1 \"%2\" was left open")
                                    .arg(QLatin1String(modal->metaObject()->className()),
                                         modal->windowTitle())),
                     __FILE__, __LINE__);
        RejectDialog(modal);
        return;
    }
    // Called on every tick while the window stays up and within its deadline, not only once.
    m_answer(modal);
    // A dialog that is shown again later gets its own deadline.
    if (m_current != nullptr && !m_current->isVisible()) {
        m_current = nullptr;
    }
}

void RejectDialog(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}
