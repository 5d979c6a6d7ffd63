// SPDX-License-Identifier: MIT
// The text-edit commands and the rules that enable them.
#include "ui/TEditActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMenuBar>
#include <QMimeData>

namespace {

// The text field behind a focused widget: the widget itself, or the inner line edit of a
// composite editor (such as a spin box) that hands its focus on to the editor.
QLineEdit* TextFieldOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit;
    }
    const auto children = widget->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLineEdit* edit : children) {
        if (edit->focusProxy() == widget) {
            return edit;
        }
    }
    return nullptr;
}

bool ClipboardHoldsText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasText();
}

} // namespace

TEditActions::TEditActions(const Actions& actions, QWidget* window)
    : actions_(actions), window_(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { FollowFocus(now); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (target_ != nullptr) {
            UpdateEnabled();
        }
    });

    connect(actions_.Undo, &QAction::triggered, this, [this] {
        if (target_ != nullptr) {
            target_->undo();
        }
    });
    connect(actions_.Cut, &QAction::triggered, this, [this] {
        if (target_ != nullptr) {
            target_->cut();
        }
    });
    connect(actions_.Copy, &QAction::triggered, this, [this] {
        if (target_ != nullptr) {
            target_->copy();
        }
    });
    connect(actions_.Paste, &QAction::triggered, this, [this] {
        if (target_ != nullptr) {
            target_->paste();
        }
    });
    connect(actions_.Delete, &QAction::triggered, this, [this] {
        if (target_ != nullptr && target_->hasSelectedText()) {
            target_->del();
        }
    });
    connect(actions_.SelectAll, &QAction::triggered, this, [this] {
        if (target_ != nullptr) {
            target_->selectAll();
        }
    });
}

void TEditActions::FollowFocus(QWidget* now) {
    // The focus leaves for nowhere while the program is in the background, for a popup while a
    // menu is open, and for the menu bar while a menu is opened from the keyboard (Alt+E) and
    // walked with the arrow keys. In each case the field the user was working in stays the
    // target, and gets the focus back when the menu closes.
    if (now == nullptr || now->window()->windowType() == Qt::Popup ||
        qobject_cast<QMenuBar*>(now) != nullptr) {
        return;
    }
    SetTarget(now->window() == window_ ? TextFieldOf(now) : nullptr);
}

void TEditActions::SetTarget(QLineEdit* target) {
    if (target_ != nullptr && target_ != target) {
        disconnect(target_, nullptr, this, nullptr);
        target_->removeEventFilter(this);
    }
    if (target != nullptr && target_ != target) {
        connect(target, &QLineEdit::textChanged, this, &TEditActions::UpdateEnabled);
        connect(target, &QLineEdit::selectionChanged, this, &TEditActions::UpdateEnabled);
        // A field that is destroyed while it has the focus leaves no target behind.
        connect(target, &QObject::destroyed, this, [this] {
            target_ = nullptr;
            UpdateEnabled();
        });
        // Read-only changes come as an event only.
        target->installEventFilter(this);
    }
    target_ = target;
    UpdateEnabled();
}

bool TEditActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_ && event->type() == QEvent::ReadOnlyChange) {
        UpdateEnabled();
    }
    return QObject::eventFilter(watched, event);
}

void TEditActions::UpdateEnabled() {
    const QLineEdit* field = target_;
    const bool focused = field != nullptr;
    const bool writable = focused && !field->isReadOnly();
    const bool selected = focused && field->hasSelectedText();

    actions_.Undo->setEnabled(writable && field->isUndoAvailable());
    actions_.Cut->setEnabled(writable && selected);
    actions_.Copy->setEnabled(selected);
    actions_.Paste->setEnabled(writable && ClipboardHoldsText());
    actions_.Delete->setEnabled(writable && selected);
    actions_.SelectAll->setEnabled(focused && !field->text().isEmpty());
}
