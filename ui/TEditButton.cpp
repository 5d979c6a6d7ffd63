// SPDX-License-Identifier: MIT
// The editors' buttons, painted by the style as tool buttons.
#include "ui/TEditButton.h"

#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

TEditButton::TEditButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover);
}

void TEditButton::setArrowType(Qt::ArrowType type) {
    m_arrowType = type;
    update();
}

void TEditButton::setDefault(bool isDefault) {
    m_default = isDefault;
    update();
}

QSize TEditButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {std::max(metrics.height(), metrics.horizontalAdvance(text()) + 8),
            metrics.height() + 4};
}

bool TEditButton::event(QEvent* event) {
    // A modal window that opens while the button is held takes the mouse, and the release goes
    // to it: end the press here, or an auto-repeating button would go on stepping behind the
    // window and after it, with no hand on the mouse.
    if (event->type() == QEvent::WindowBlocked && isDown())
        setDown(false);
    return QAbstractButton::event(event);
}

void TEditButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = isDown() ? QStyle::SC_ToolButton : QStyle::SC_None;
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.font = font();
    option.arrowType = m_arrowType;
    if (m_arrowType != Qt::NoArrow) {
        option.features = QStyleOptionToolButton::Arrow;
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
    } else {
        option.text = text();
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
    }
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (m_default) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
