// SPDX-License-Identifier: MIT
// The picture label: fitting a picture to the label and painting it.
#include "ui/TPictureLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

} // namespace

void TPictureLabel::Fit(const QSize& size) {
    const bool rgb32 = m_picture.format() == QImage::Format_RGB32 ||
                       m_picture.format() == QImage::Format_ARGB32_Premultiplied;
    m_bands.clear();
    if (!rgb32 || m_picture.width() != size.width() || m_picture.height() > 2 * size.height()) {
        m_made = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_bands.push_back({size.height(), true, 0});
        return;
    }
    // Each shown row is made from the two picture rows nearest to its centre. Down to half the
    // height, every picture row counts, so thin lines do not drop out as they would when
    // picking rows. A row that is a picture row as it is gets painted straight from the
    // picture; only the others are made, once per picture.
    struct Row {
        int First, Second, WeightSecond;
    };
    const int height = size.height();
    const int sourceHeight = m_picture.height();
    std::vector<Row> rows(static_cast<std::size_t>(height));
    int made = 0;
    for (int y = 0; y < height; ++y) {
        // The centre of row y in the picture, in 256ths of a picture row, measured from the
        // centre of the first row: (y + 1/2) * sourceHeight / height - 1/2.
        const qint64 centre = std::max<qint64>(
            0, ((2 * qint64{y} + 1) * sourceHeight * kWeightOne / height - kWeightOne) / 2);
        Row& row = rows[static_cast<std::size_t>(y)];
        row.First = std::min(static_cast<int>(centre >> kWeightBits), sourceHeight - 1);
        row.Second = std::min(row.First + 1, sourceHeight - 1);
        row.WeightSecond =
            SecondWeight(static_cast<int>(centre & (kWeightOne - 1)), sourceHeight, height);
        if (row.WeightSecond != 0 && row.WeightSecond != kWeightOne) {
            ++made;
        }
    }
    if (m_made.size() != QSize(size.width(), made) || m_made.format() != m_picture.format()) {
        m_made = made == 0 ? QImage() : QImage(size.width(), made, m_picture.format());
    }
    // A row continues the last band when it lies right below that band's rows in the same image.
    const auto append = [this](bool fromMade, int from) {
        if (!m_bands.empty()) {
            Band& last = m_bands.back();
            if (last.Made == fromMade && last.From + last.Rows == from) {
                ++last.Rows;
                return;
            }
        }
        m_bands.push_back({1, fromMade, from});
    };
    const auto bytes = static_cast<std::size_t>(size.width()) * 4;
    int next = 0;
    for (const Row& row : rows) {
        if (row.WeightSecond == 0 || row.WeightSecond == kWeightOne) {
            append(false, row.WeightSecond == 0 ? row.First : row.Second);
        } else {
            BlendRows(m_picture.constScanLine(row.First), m_picture.constScanLine(row.Second),
                      kWeightOne - row.WeightSecond, m_made.scanLine(next), bytes);
            append(true, next++);
        }
    }
}

TPictureLabel::TPictureLabel(QWidget* parent) : QLabel(parent) {}

void TPictureLabel::setPixmap(const QPixmap& pixmap) {
    QLabel::setPixmap(pixmap);
    UpdateOpaque();
}

QRect TPictureLabel::PictureArea() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

bool TPictureLabel::PaintsFitted() const {
    return hasScaledContents() && isEnabled() && !pixmap().isNull() && !PictureArea().isEmpty();
}

bool TPictureLabel::CoversAll() const {
    return PaintsFitted() && !pixmap().hasAlphaChannel() && PictureArea() == rect();
}

void TPictureLabel::UpdateOpaque() {
    setAttribute(Qt::WA_OpaquePaintEvent, CoversAll());
}

void TPictureLabel::paintEvent(QPaintEvent* event) {
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !CoversAll()) {
        // Something QLabel::setPixmap does not tell changed since (a setting of the base
        // class): what lies behind has to be painted again.
        UpdateOpaque();
        update();
    }
    if (!PaintsFitted()) {
        QLabel::paintEvent(event);
        PaintFocusFrame();
        return;
    }
    const QRect area = PictureArea();
    const qreal ratio = devicePixelRatio();
    const QPixmap picture = pixmap();
    const QSize size = area.size() * ratio;
    if (m_fittedFrom != picture.cacheKey() || m_fittedSize != size) {
        m_picture = picture.toImage();
        Fit(size);
        m_fittedFrom = picture.cacheKey();
        m_fittedSize = size;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Each band is painted as it lies in its image, through an image that only points at its
    // rows: no copy of the fitted picture is made on the way to the window.
    int y = 0;
    for (const Band& band : m_bands) {
        const QImage& source = band.Made ? m_made : m_picture;
        QImage rows(source.constScanLine(band.From), source.width(), band.Rows,
                    source.bytesPerLine(), source.format());
        rows.setDevicePixelRatio(ratio);
        painter.drawImage(QPointF(area.left(), area.top() + y / ratio), rows);
        y += band.Rows;
    }
    painter.end();
    PaintFocusFrame();
}

void TPictureLabel::PaintFocusFrame() {
    if (!hasFocus())
        return;
    // A frame only: the style's focus rectangle would tint the whole picture.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TPictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateOpaque();
}

void TPictureLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        UpdateOpaque();
    }
}
