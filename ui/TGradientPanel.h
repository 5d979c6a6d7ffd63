// SPDX-License-Identifier: MIT
// A borderless panel painted with a vertical gradient, by default from the button-face colour
// at the top to white at the bottom; its children stand on the gradient.
#pragma once

#include <QColor>
#include <QWidget>

class TGradientPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor GradientColorStart READ GradientColorStart WRITE SetGradientColorStart)
    Q_PROPERTY(QColor GradientColorStop READ GradientColorStop WRITE SetGradientColorStop)

public:
    explicit TGradientPanel(QWidget* parent = nullptr);

    // An invalid colour stands for the palette's button face.
    QColor GradientColorStart() const { return start_; }
    void SetGradientColorStart(const QColor& color);
    QColor GradientColorStop() const { return stop_; }
    void SetGradientColorStop(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor start_;
    QColor stop_ = Qt::white;
};
