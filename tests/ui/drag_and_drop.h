// SPDX-License-Identifier: MIT
// Drags data onto a widget and drops it there, the way a file manager's drag arrives, for the
// tests of what the main window does with a drop.
#pragma once

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

struct DragResult {
    bool Entered = false; // the drag was welcome: the cursor shows it may be dropped
    bool Dropped = false; // the drop was taken
};

// Enters, moves over and drops on the middle of `target`, proposing a copy as file managers do,
// and then runs what the drop left queued, so that the drop's work is done on return.
inline DragResult DragAndDrop(QWidget* target, const QMimeData& data) {
    const QPoint middle = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    DragResult result;
    QDragEnterEvent enter(middle, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    result.Entered = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    if (!enter.isAccepted()) {
        return result;
    }
    QDragMoveEvent move(middle, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    result.Entered = result.Entered && move.isAccepted();
    QDropEvent drop(QPointF(middle), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    result.Dropped = drop.isAccepted();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return result;
}

// What a file manager drags: the files' addresses.
inline void SetFiles(QMimeData& data, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    data.setUrls(urls);
}
