// SPDX-License-Identifier: MIT
// An integer spin editor whose text cannot be typed: the value changes only by its two spin
// buttons (side by side at the right end), the arrow keys, Page Up and Page Down, and the mouse
// wheel. Steps stay inside the user range, but the program may set any value, also one outside
// the range, and the editor shows it as it is.
#pragma once

#include <QWidget>

class QStyleOptionFrame;
class TEditButton;

class TSpinEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // Changing one bound moves the other when they would cross; the value stays as it is.
    void setMinimum(int minimum);
    void setMaximum(int maximum);

    // One step of the user: `steps` up (positive) or down (negative). A step that would leave
    // the range stops at its bound; from a value outside the range, a step towards the range
    // goes to the nearest bound and a step away from it does nothing.
    void stepBy(int steps);

    QSize sizeHint() const override;

public slots:
    void setValue(int value);

signals:
    // Fires for every change of the value, by the user or the program, and only for a change.
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void InitStyleOption(QStyleOptionFrame* option) const;
    int FrameWidth() const;
    int ButtonWidth() const;
    QRect TextRect() const;
    void LayOutButtons();
    void UpdateButtons();

    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_wheelDelta = 0; // wheel turn not yet used up by whole steps
    TEditButton* m_downButton;
    TEditButton* m_upButton;
};
