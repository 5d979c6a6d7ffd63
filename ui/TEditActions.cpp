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
    : m_actions(actions), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { FollowFocus(now); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (m_target != nullptr) {
            UpdateEnabled();
        }
    });

    // Each command acts on the field that has the focus; without one it does nothing.
    const auto onTarget = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] {
            if (m_target != nullptr) {
                command(*m_target);
            }
        });
    };
    onTarget(m_actions.Undo, [](QLineEdit& field) { field.undo(); });
    onTarget(m_actions.Cut, [](QLineEdit& field) { field.cut(); });
    onTarget(m_actions.Copy, [](QLineEdit& field) { field.copy(); });
    onTarget(m_actions.Paste, [](QLineEdit& field) { field.paste(); });
    onTarget(m_actions.Delete, [](QLineEdit& field) {
        if (field.hasSelectedText()) {
            field.del();
        }
    });
    onTarget(m_actions.SelectAll, [](QLineEdit& field) { field.selectAll(); });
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
    SetTarget(now->window() == m_window ? TextFieldOf(now) : nullptr);
}

void TEditActions::SetTarget(QLineEdit* target) {
    if (m_target != nullptr && m_target != target) {
        disconnect(m_target, nullptr, this, nullptr);
        m_target->removeEventFilter(this);
    }
    if (target != nullptr && m_target != target) {
        connect(target, &QLineEdit::textChanged, this, &TEditActions::UpdateEnabled);
        connect(target, &QLineEdit::selectionChanged, this, &TEditActions::UpdateEnabled);
        // A field that is destroyed while it has the focus leaves no target behind.
        connect(target, &QObject::destroyed, this, [this] {
            m_target = nullptr;
            UpdateEnabled();
        });
        // Read-only changes come as an event only.
        target->installEventFilter(this);
    }
    m_target = target;
    UpdateEnabled();
}

bool TEditActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target && event->type() == QEvent::ReadOnlyChange) {
        UpdateEnabled();
    }
    return QObject::eventFilter(watched, event);
}

void TEditActions::UpdateEnabled() {
    const QLineEdit* field = m_target;
    const bool focused = field != nullptr;
    const bool writable = focused && !field->isReadOnly();
    const bool selected = focused && field->hasSelectedText();

    m_actions.Undo->setEnabled(writable && field->isUndoAvailable());
    m_actions.Cut->setEnabled(writable && selected);
    m_actions.Copy->setEnabled(selected);
    m_actions.Paste->setEnabled(writable && ClipboardHoldsText());
    m_actions.Delete->setEnabled(writable && selected);
    m_actions.SelectAll->setEnabled(focused && !field->text().isEmpty());
}
