// SPDX-License-Identifier: MIT
// A label for a picture that is shown fitted to the label (scaled contents), made to show a new
// picture quickly: a picture as wide as the label is fitted from its rows, once per picture,
// which is much cheaper than QLabel's smooth scaling and keeps the columns sharp (shrunk a
// little, most rows are copied as they are and only the few in between are blended); and an
// opaque picture that fills the label spares painting what lies behind it.
#pragma once

#include <QImage>
#include <QLabel>

class TPictureLabel : public QLabel {
    Q_OBJECT

public:
    explicit TPictureLabel(QWidget* parent = nullptr);

    // QLabel::setPixmap; also settles whether the label covers all of itself.
    void setPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether this label paints the picture itself, fitted to the contents rectangle; QLabel
    // paints everything else (text, an unscaled or disabled picture).
    QRect pictureArea() const;
    bool paintsFitted() const;
    bool coversAll() const;
    void updateOpaque();

    QImage m_fitted;         // the picture fitted to the label, as last painted
    qint64 m_fittedFrom = 0; // the cacheKey of the pixmap it was made from
};
