// SPDX-License-Identifier: MIT
// A small button that sits inside the frame of an editor: the spin buttons of TSpinEdit and the
// text buttons of TButtonEdit. It paints itself as the style paints a tool button, with a
// caption or an arrow, but it is no QToolButton, so that the look the program gives toolbar
// buttons leaves the editors' buttons alone.
#pragma once

#include <QAbstractButton>

class TEditButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit TEditButton(QWidget* parent = nullptr);

    Qt::ArrowType arrowType() const { return m_arrowType; }
    void setArrowType(Qt::ArrowType type);

    // The button that Enter in its editor clicks. Like a dialog's default button, it wears a
    // dark outer frame rather than a bolder caption, which would take a second font face.
    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::ArrowType m_arrowType = Qt::NoArrow;
    bool m_default = false;
};
