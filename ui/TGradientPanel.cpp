// SPDX-License-Identifier: MIT
// The gradient panel behind the main window's editors and preview.
#include "ui/TGradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

TGradientPanel::TGradientPanel(QWidget* parent)
    : QWidget(parent), topColor_(236, 243, 253), bottomColor_(190, 211, 240) {
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradientPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, topColor_);
    gradient.setColorAt(1.0, bottomColor_);
    painter.fillRect(rect(), gradient);
}
