// SPDX-License-Identifier: MIT
// The gradient separator.
#include "ui/TGradientSeparator.h"

#include <QLinearGradient>
#include <QPainter>

TGradientSeparator::TGradientSeparator(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The fixed vertical policy holds the height at the hint's two pixels, while the width
    // stretches with the layout.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TGradientSeparator::sizeHint() const {
    return {100, 2};
}

void TGradientSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At the usual two-pixel height, half is 1: row 0 takes the dark-to-light gradient and row 1
    // the flat light colour. An odd height gives its extra row to the light half.
    const int half = height() / 2;
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, palette().color(QPalette::Dark));
    shade.setColorAt(1, palette().color(QPalette::Light));
    painter.fillRect(0, 0, width(), half, shade);
    painter.fillRect(0, half, width(), height() - half, palette().color(QPalette::Light));
}
