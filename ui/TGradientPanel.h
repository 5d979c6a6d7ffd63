// SPDX-License-Identifier: MIT
// A borderless panel painted with a vertical gradient, by default from the button-face colour
// at the top to white at the bottom; its children stand on the gradient.
#pragma once

#include <QColor>
#include <QWidget>

class TGradientPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor gradientColorStart READ gradientColorStart WRITE setGradientColorStart)
    Q_PROPERTY(QColor gradientColorStop READ gradientColorStop WRITE setGradientColorStop)

public:
    explicit TGradientPanel(QWidget* parent = nullptr);

    // An invalid colour stands for the palette's button face.
    QColor gradientColorStart() const { return m_start; }
    void setGradientColorStart(const QColor& color);
    QColor gradientColorStop() const { return m_stop; }
    void setGradientColorStop(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_start;
    QColor m_stop = Qt::white;
};
