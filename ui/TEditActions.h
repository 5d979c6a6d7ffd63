// SPDX-License-Identifier: MIT
// The six text-edit commands (Undo, Cut, Copy, Paste, Delete, Select All): they act on the text
// field that has the focus and enable themselves from that field's state.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>

class QAction;

class TEditActions : public QObject {
    Q_OBJECT

public:
    struct Actions {
        QAction* Undo;
        QAction* Cut;
        QAction* Copy;
        QAction* Paste;
        QAction* Delete;
        QAction* SelectAll;
    };

    // Follows the focus inside `window`. Until the focus first moves, the actions keep the
    // enabled states they were given. The window must outlive this object, which it owns as a
    // member so that its fields and actions are still there whenever this object reacts.
    TEditActions(const Actions& actions, QWidget* window);

    // The text field the actions work on, or null while no text field has the focus.
    QLineEdit* Target() const { return m_target; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowFocus(QWidget* now);
    void SetTarget(QLineEdit* target);
    void UpdateEnabled();

    Actions m_actions;
    QWidget* m_window;
    QPointer<QLineEdit> m_target;
};
