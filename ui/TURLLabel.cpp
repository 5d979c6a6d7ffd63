// SPDX-License-Identifier: MIT
// The link label.
#include "ui/TURLLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace {

const QColor kLinkColor(0x00, 0x00, 0x80); // navy, before and after a visit

} // namespace

TURLLabel::TURLLabel(QWidget* parent) : QLabel(parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kLinkColor);
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void TURLLabel::OpenLink() {
    visited_ = true;
    QDesktopServices::openUrl(link_);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLink();
    QLabel::mouseReleaseEvent(event);
}
