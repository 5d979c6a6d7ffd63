// SPDX-License-Identifier: MIT
// The number-plate field: a line edit with a text button at each end, "F" at the left, which
// is the field's default button (Enter clicks it), and "R" at the right (Alt+R clicks it). The text
// is centred and holds at most eight characters, each one of those that windows-1252 has a byte
// for, however the user enters them: typed, pasted or dropped.
#pragma once

#include <QLineEdit>
#include <array>

class QAbstractButton;
class TEditButton;

class TButtonEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kMaxCharacters = 8;

    explicit TButtonEdit(QWidget* parent = nullptr);

    // Button 0 is "F", the default button at the left end; button 1 is "R" at the right end.
    QAbstractButton* button(int index) const;

signals:
    void buttonClicked(int index);
    // The user's last edit was refused, in part or whole; `reason` names the character that
    // cannot be stored, or says that the plate is full.
    void inputRefused(const QString& reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int ButtonWidth() const;
    void LayOutButtons();

    std::array<TEditButton*, 2> m_buttons{};
};
