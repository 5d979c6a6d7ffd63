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
    Qt::DropAction Proposed = Qt::IgnoreAction; // what the drag proposed
    bool Entered = false;                       // the drag was welcome: it may be dropped
    bool Dropped = false;                       // the drop was taken
    Qt::DropAction Reported = Qt::IgnoreAction; // what a taken drop told the drag's source
};

inline constexpr Qt::DropActions kEveryDropAction =
    Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Enters, moves over and drops on the middle of `target`, offering `offered` with `keys` held,
// from which the platform proposes an action as it does for a file manager's drag: a copy with
// no key, a move with Shift. Then runs what the drop left queued, so that the drop's work is
// done on return.
inline DragResult DragAndDrop(QWidget* target, const QMimeData& data,
                              Qt::DropActions offered = kEveryDropAction,
                              Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPoint middle = target->rect().center();
    DragResult result;
    QDragEnterEvent enter(middle, offered, &data, Qt::LeftButton, keys);
    result.Proposed = enter.proposedAction();
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return result;
    }
    QDragMoveEvent move(middle, offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(target, &move);
    result.Entered = move.isAccepted();
    QDropEvent drop(QPointF(middle), offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(target, &drop);
    result.Dropped = drop.isAccepted();
    if (result.Dropped) {
        result.Reported = drop.dropAction();
    }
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
