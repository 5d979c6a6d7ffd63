// SPDX-License-Identifier: MIT
// A borderless panel painted with a soft vertical gradient in the light blue of Office 2003,
// the backdrop of the main window's editors and preview.
#pragma once

#include <QColor>
#include <QWidget>

class TGradientPanel : public QWidget {
    Q_OBJECT

public:
    explicit TGradientPanel(QWidget* parent = nullptr);

    QColor TopColor() const { return topColor_; }
    QColor BottomColor() const { return bottomColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor topColor_;
    QColor bottomColor_;
};
