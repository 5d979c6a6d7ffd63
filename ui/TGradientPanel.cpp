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
    start_ = color;
    update();
}

void TGradientPanel::setGradientColorStop(const QColor& color) {
    stop_ = color;
    update();
}

void TGradientPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, start_.isValid() ? start_ : palette().color(QPalette::Button));
    gradient.setColorAt(1, stop_);
    painter.fillRect(rect(), gradient);
}
