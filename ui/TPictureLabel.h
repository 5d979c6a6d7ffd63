// SPDX-License-Identifier: MIT
// A label for a picture that is shown fitted to the label (scaled contents), made to show a new
// picture quickly: a picture as wide as the label is fitted from its rows, once per picture,
// which is much cheaper than QLabel's smooth scaling and keeps the columns sharp (shrunk a
// little, most rows are copied as they are and only the few in between are blended); and an
// opaque picture that fills the label spares painting what lies behind it. A label that takes
// the keyboard focus shows a focus frame over its picture while it has it.
#pragma once

#include <QImage>
#include <QLabel>
#include <vector>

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
    // Consecutive shown rows, top to bottom, that are consecutive rows of the picture or of the
    // rows made for showing it, from row From on.
    struct Band {
        int Rows;
        bool Made;
        int From;
    };

    // Whether this label paints the picture itself, fitted to the contents rectangle; QLabel
    // paints everything else (text, an unscaled or disabled picture).
    QRect PictureArea() const;
    bool PaintsFitted() const;
    bool CoversAll() const;
    void UpdateOpaque();
    // The focus frame over the picture, while the label has the keyboard focus.
    void PaintFocusFrame();

    // Settles m_bands and m_made for showing m_picture in `size` device pixels.
    void Fit(const QSize& size);

    QImage m_picture; // the pixmap on show, as an image that shares its pixels
    QImage m_made;    // the shown rows that are not rows of the picture as they are
    std::vector<Band> m_bands;
    qint64 m_fittedFrom = 0; // the cacheKey of the pixmap the bands were made for
    QSize m_fittedSize;      // and the size, in device pixels
};
