// SPDX-License-Identifier: MIT
// An icon drawn at several sizes, one picture file per size, that reads a file only when its
// size is first drawn. Qt's own icon reads every file the moment it is added; for the window's
// icons that was more start-up work than all the rest of its pictures, mostly for sizes that
// many platforms never show. The icon looks exactly like a QIcon with the same files added.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

class TFileIconEngine : public QIconEngine {
public:
    // Each square size in pixels with its file; the icon lists its sizes in this order.
    using Files = QList<std::pair<int, QString>>;

    static QIcon Icon(const Files& files);

    explicit TFileIconEngine(Files files);

    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;

private:
    // The icon of the files read so far, after reading the one that draws `size` best.
    QIcon& LoadedFor(const QSize& size);

    Files m_files;
    std::vector<bool> m_read; // per file: added to m_icon
    QIcon m_icon;
};
