// SPDX-License-Identifier: MIT
// The icon that reads its files on demand: it draws every size, mode and scale as Qt's icon
// with the same files does, and reads a file only when a size is drawn.
#include "ui/TApplication.h"
#include "ui/TFileIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

const TFileIconEngine::Files kProgramIcon{
    {128, QStringLiteral(":/icons/quellory-128.png")},
    {16, QStringLiteral(":/icons/quellory-16.png")},
    {24, QStringLiteral(":/icons/quellory-24.png")},
    {32, QStringLiteral(":/icons/quellory-32.png")},
    {48, QStringLiteral(":/icons/quellory-48.png")},
    {64, QStringLiteral(":/icons/quellory-64.png")},
};

QIcon Eager(const TFileIconEngine::Files& files) {
    QIcon icon;
    for (const auto& [size, file] : files) {
        icon.addFile(file);
    }
    return icon;
}

QImage Painted(const QIcon& icon, const QSize& size, QIcon::Mode mode) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class FileIconEngineTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsQtsIconDoes() {
        const QIcon lazy = TFileIconEngine::Icon(kProgramIcon);
        const QIcon eager = Eager(kProgramIcon);
        QCOMPARE(lazy.availableSizes(), eager.availableSizes());
        QCOMPARE(lazy.availableSizes(QIcon::Disabled), eager.availableSizes(QIcon::Disabled));
        for (const int side : {8, 16, 20, 24, 40, 64, 100, 128, 300}) {
            const QSize size(side, side);
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
                const QString what = QStringLiteral("%1 px, mode %2").arg(side).arg(mode);
                QVERIFY2(lazy.actualSize(size, mode) == eager.actualSize(size, mode),
                         qPrintable(what));
                for (const qreal scale : {1.0, 2.0}) {
                    QVERIFY2(lazy.pixmap(size, scale, mode).toImage() ==
                                 eager.pixmap(size, scale, mode).toImage(),
                             qPrintable(what));
                }
                QVERIFY2(Painted(lazy, size, mode) == Painted(eager, size, mode), qPrintable(what));
            }
        }
    }

    void readsAFileOnlyWhenItsSizeIsDrawn() {
        // The icon is made before its files exist, and still draws the one its size needs:
        // it reads a file only when that size is drawn.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString small = dir.filePath(QStringLiteral("small.png"));
        const QString large = dir.filePath(QStringLiteral("large.png"));
        const QIcon icon = TFileIconEngine::Icon({{16, small}, {32, large}});
        QVERIFY(!icon.isNull());
        QImage drawing(32, 32, QImage::Format_ARGB32_Premultiplied);
        drawing.fill(Qt::red);
        QVERIFY(drawing.save(large));
        QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().pixel(5, 5), qRgb(255, 0, 0));
        QVERIFY(TFileIconEngine::Icon({}).isNull());
    }
};

// The program's application object brings the program's pictures with it.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    FileIconEngineTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "file_icon_engine_test.moc"
