// SPDX-License-Identifier: MIT
// A horizontal separator: an etched line, two pixels high, whose dark half fades from the
// palette's shadow colour at the left into the light one at the right.
#pragma once

#include <QWidget>

class TGradientSeparator : public QWidget {
    Q_OBJECT

public:
    explicit TGradientSeparator(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
