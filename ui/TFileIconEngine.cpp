// SPDX-License-Identifier: MIT
// The icon engine that reads its files on demand: it hands every request to a QIcon that holds
// the files read so far, having first read the one Qt would pick for the request.
#include "ui/TFileIconEngine.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstddef>

QIcon TFileIconEngine::Icon(const Files& files) {
    return QIcon(new TFileIconEngine(files));
}

TFileIconEngine::TFileIconEngine(Files files)
    : m_files(std::move(files)), m_read(static_cast<std::size_t>(m_files.size()), false) {}

QIconEngine* TFileIconEngine::clone() const {
    return new TFileIconEngine(m_files);
}

QString TFileIconEngine::key() const {
    return QStringLiteral("TFileIconEngine");
}

bool TFileIconEngine::isNull() {
    return m_files.isEmpty();
}

QList<QSize> TFileIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    // Like Qt's icon: the files are drawings for the normal mode and the off state only.
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off) {
        for (const auto& [side, file] : m_files) {
            sizes.append(QSize(side, side));
        }
    }
    return sizes;
}

QSize TFileIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return LoadedFor(size).actualSize(size, mode, state);
}

QPixmap TFileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return LoadedFor(size).pixmap(size, mode, state);
}

// `size` is in device pixels here; the loaded icon then picks and scales as Qt's own icon does
// for a screen of that many device pixels per pixel.
QPixmap TFileIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                      qreal scale) {
    return LoadedFor(size).pixmap(size / scale, scale, mode, state);
}

void TFileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                            QIcon::State state) {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
    LoadedFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QIcon& TFileIconEngine::LoadedFor(const QSize& size) {
    if (m_files.isEmpty()) {
        return m_icon;
    }
    // Qt draws a size from the smallest drawing of at least its area, else from the largest.
    const qint64 area = qint64{size.width()} * size.height();
    const auto better = [area](int a, int b) {
        const qint64 areaA = qint64{a} * a, areaB = qint64{b} * b;
        return std::min(areaA, areaB) >= area ? areaA < areaB : areaA > areaB;
    };
    auto best = m_files.begin();
    for (auto entry = m_files.begin(); entry != m_files.end(); ++entry) {
        if (better(entry->first, best->first)) {
            best = entry;
        }
    }
    const auto index = static_cast<std::size_t>(best - m_files.begin());
    if (!m_read[index]) {
        m_icon.addFile(best->second, QSize(best->first, best->first));
        m_read[index] = true;
    }
    return m_icon;
}
