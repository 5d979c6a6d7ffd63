// SPDX-License-Identifier: MIT
// The gradient panel.
#include "ui/TGradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

TGradientPanel::TGradientPanel(QWidget* parent) : QWidget(parent) {
    // The whole rectangle is painted, so nothing behind it needs to be drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradientPanel::setGradientColorStart(const QColor& color) {
    m_start = color;
    update();
}

void TGradientPanel::setGradientColorStop(const QColor& color) {
    m_stop = color;
    update();
}

void TGradientPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, m_start.isValid() ? m_start : palette().color(QPalette::Button));
    gradient.setColorAt(1, m_stop);
    painter.fillRect(rect(), gradient);
}
