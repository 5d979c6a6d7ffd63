// SPDX-License-Identifier: MIT
// The watcher that answers modal windows for the window tests.
#include "modal_watcher.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

ModalWatcher::ModalWatcher(Answer answer, std::chrono::milliseconds deadline)
    : answer_(std::move(answer)), deadline_(deadline) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(10);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        current_ = nullptr;
        return;
    }
    if (modal != current_) {
        current_ = modal;
        upFor_.start();
    }
    if (std::chrono::milliseconds(upFor_.elapsed()) > deadline_) {
        QTest::qFail(qPrintable(QStringLiteral("a %1 \"%2\" was left open")
                                    .arg(QLatin1String(modal->metaObject()->className()),
                                         modal->windowTitle())),
                     __FILE__, __LINE__);
        RejectDialog(modal);
        return;
    }
    answer_(modal);
    // A dialog that is shown again later gets its own deadline.
    if (current_ != nullptr && !current_->isVisible()) {
        current_ = nullptr;
    }
}

void RejectDialog(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}
