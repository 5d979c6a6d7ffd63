// SPDX-License-Identifier: MIT
// The picture label: fitting a picture to the label and painting it.
#include "ui/TPictureLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace {

// Weights of the rows that are blended, in 256ths.
constexpr int kWeightBits = 8;
constexpr int kWeightOne = 1 << kWeightBits;

// out = a * weightA + b * (1 - weightA), rounded, byte by byte, with weightA in 256ths. SSE2
// (every x86-64 processor has it) blends 16 bytes at a time whatever the optimisation level;
// the plain loop does the rest, and all of it elsewhere.
void BlendRows(const std::uint8_t* a, const std::uint8_t* b, int weightA, std::uint8_t* out,
               std::size_t bytes) {
    const int weightB = kWeightOne - weightA;
    constexpr int kHalf = kWeightOne / 2;
    std::size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i wa = _mm_set1_epi16(static_cast<short>(weightA));
    const __m128i wb = _mm_set1_epi16(static_cast<short>(weightB));
    const __m128i half = _mm_set1_epi16(kHalf);
    const __m128i zero = _mm_setzero_si128();
    // a * wa + b * wb + half stays below 2^16: 255 * 256 + 128.
    const auto blend = [&](__m128i x, __m128i y) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(x, wa), _mm_mullo_epi16(y, wb));
        return _mm_srli_epi16(_mm_add_epi16(sum, half), kWeightBits);
    };
    for (; i + 16 <= bytes; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i low = blend(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < bytes; ++i) {
        out[i] =
            static_cast<std::uint8_t>((a[i] * weightA + b[i] * weightB + kHalf) >> kWeightBits);
    }
}

// The weight of the second of the two picture rows around a shown row's centre, in 256ths.
// Shrinking, a row whose centre lies near a picture row shows that row as it is, and one whose
// centre lies near the middle between two rows shows both half and half: a picture row that no
// centre comes nearest to lies within (sourceHeight - height) / height / 2 of such a middle, so
// every picture row still counts fully or by half and thin lines do not drop out, while most
// rows are plain copies. A fit to 475 rows of 500 blends 1 row in 19 instead of all of them.
int SecondWeight(int fraction, int sourceHeight, int height) {
    if (sourceHeight <= height)
        return fraction;
    constexpr int kHalf = kWeightOne / 2;
    // Rounded up, as the centres are rounded down to 256ths.
    const qint64 nearMiddle =
        (qint64{kWeightOne} * (sourceHeight - height) + 2 * qint64{height} - 1) /
        (2 * qint64{height});
    if (std::abs(fraction - kHalf) <= nearMiddle)
        return kHalf;
    return fraction < kHalf ? 0 : kWeightOne;
}

// `picture` (32 bits per pixel) fitted to `height` rows of the same width: each row is made
// from the two picture rows nearest to its centre. Down to half the height, every picture row
// counts, so thin lines do not drop out as they would when picking rows.
QImage FitRows(const QImage& picture, int height, QImage reuse) {
    const int sourceHeight = picture.height();
    if (reuse.size() != QSize(picture.width(), height) || reuse.format() != picture.format()) {
        reuse = QImage(picture.width(), height, picture.format());
    }
    const auto bytes = static_cast<std::size_t>(picture.width()) * 4;
    for (int y = 0; y < height; ++y) {
        // The centre of row y in the picture, in 256ths of a picture row, measured from the
        // centre of the first row: (y + 1/2) * sourceHeight / height - 1/2.
        const qint64 centre = std::max<qint64>(
            0, ((2 * qint64{y} + 1) * sourceHeight * kWeightOne / height - kWeightOne) / 2);
        const int first = std::min(static_cast<int>(centre >> kWeightBits), sourceHeight - 1);
        const int second = std::min(first + 1, sourceHeight - 1);
        const int weightSecond =
            SecondWeight(static_cast<int>(centre & (kWeightOne - 1)), sourceHeight, height);
        if (weightSecond == 0 || weightSecond == kWeightOne) {
            std::memcpy(reuse.scanLine(y),
                        picture.constScanLine(weightSecond == 0 ? first : second), bytes);
        } else {
            BlendRows(picture.constScanLine(first), picture.constScanLine(second),
                      kWeightOne - weightSecond, reuse.scanLine(y), bytes);
        }
    }
    return reuse;
}

QImage Fitted(const QImage& picture, const QSize& size, QImage reuse) {
    const bool rgb32 = picture.format() == QImage::Format_RGB32 ||
                       picture.format() == QImage::Format_ARGB32_Premultiplied;
    if (rgb32 && picture.width() == size.width() && picture.height() <= 2 * size.height()) {
        return FitRows(picture, size.height(), std::move(reuse));
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

TPictureLabel::TPictureLabel(QWidget* parent) : QLabel(parent) {}

void TPictureLabel::setPixmap(const QPixmap& pixmap) {
    QLabel::setPixmap(pixmap);
    updateOpaque();
}

QRect TPictureLabel::pictureArea() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

bool TPictureLabel::paintsFitted() const {
    return hasScaledContents() && isEnabled() && !pixmap().isNull() && !pictureArea().isEmpty();
}

bool TPictureLabel::coversAll() const {
    return paintsFitted() && !pixmap().hasAlphaChannel() && pictureArea() == rect();
}

void TPictureLabel::updateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent, coversAll());
}

void TPictureLabel::paintEvent(QPaintEvent* event) {
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !coversAll()) {
        // Something QLabel::setPixmap does not tell changed since (a setting of the base
        // class): what lies behind has to be painted again.
        updateOpaque();
        update();
    }
    if (!paintsFitted()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = pictureArea();
    const qreal ratio = devicePixelRatio();
    const QPixmap picture = pixmap();
    if (m_fittedFrom != picture.cacheKey() || m_fitted.size() != area.size() * ratio) {
        m_fitted = Fitted(picture.toImage(), area.size() * ratio, std::move(m_fitted));
        m_fitted.setDevicePixelRatio(ratio);
        m_fittedFrom = picture.cacheKey();
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.drawImage(area.topLeft(), m_fitted);
}

void TPictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateOpaque();
}

void TPictureLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateOpaque();
    }
}
