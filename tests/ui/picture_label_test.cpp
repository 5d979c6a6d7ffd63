// SPDX-License-Identifier: MIT
// The picture label: a picture as wide as the label is fitted from its rows (shrunk a little,
// most of them copied and the ones in between blended), a new picture of the same size
// replaces the fitted one, other sizes look as QLabel shows them, and the label claims to
// cover itself only when it does.
#include "ui/TPictureLabel.h"

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <algorithm>

namespace {

// Rows of the given grey levels, each row one colour.
QImage Rows(int width, const QList<int>& greys) {
    QImage image(width, static_cast<int>(greys.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const int grey = greys.at(y);
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    return image;
}

QImage Shown(TPictureLabel& label) {
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Filled(const QSize& size, const QColor& colour,
              QImage::Format format = QImage::Format_RGB32) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// What a label of `size` that fits its picture shows of `picture`.
QImage ShownFitted(const QImage& picture, const QSize& size) {
    TPictureLabel label;
    label.setScaledContents(true);
    label.resize(size);
    label.setPixmap(QPixmap::fromImage(picture));
    return Shown(label);
}

} // namespace

class PictureLabelTest : public QObject {
    Q_OBJECT

private slots:
    void rowsAreInterpolatedAndColumnsKept() {
        // 20 rows into 10: each shown row lies halfway between two picture rows.
        QList<int> greys;
        for (int y = 0; y < 20; ++y) {
            greys << (y % 2 == 0 ? 0 : 200);
        }
        QImage picture = Rows(8, greys);
        picture.setPixel(3, 0, qRgb(255, 0, 0)); // one red pixel stays in its column
        TPictureLabel label;
        label.setScaledContents(true);
        label.resize(8, 10);
        label.setPixmap(QPixmap::fromImage(picture));
        const QImage shown = Shown(label);
        QCOMPARE(shown.size(), QSize(8, 10));
        for (int y = 0; y < 10; ++y) {
            QCOMPARE(qGray(shown.pixel(0, y)), 100);
        }
        QCOMPARE(qRed(shown.pixel(3, 0)), (255 + 200 + 1) / 2);
        QCOMPARE(qGreen(shown.pixel(3, 0)), 100);
        QCOMPARE(qRed(shown.pixel(4, 0)), 100);
        // Nothing to interpolate when the heights agree.
        label.resize(8, 20);
        QCOMPARE(Shown(label), picture);
    }

    void aThinLineSurvivesShrinking() {
        // A one-row black line on white in a picture 20 rows high, shown in 19: picking rows
        // would drop one of them; blended, each leaves at least a half-dark row.
        for (int line = 0; line < 20; ++line) {
            QList<int> greys(20, 255);
            greys[line] = 0;
            const QImage shown = ShownFitted(Rows(4, greys), QSize(4, 19));
            int darkest = 255;
            for (int y = 0; y < shown.height(); ++y) {
                darkest = std::min(darkest, qGray(shown.pixel(1, y)));
            }
            QVERIFY2(darkest <= 128, qPrintable(QStringLiteral("line %1").arg(line)));
        }
    }

    void shrinkingALittleCopiesMostRows() {
        // 20 rows of distinct greys shown in 19: one row lies halfway between two picture
        // rows, every other one is a picture row as it is, in order.
        QList<int> greys;
        for (int y = 0; y < 20; ++y) {
            greys << 10 * y;
        }
        const QImage shown = ShownFitted(Rows(4, greys), QSize(4, 19));
        int source = 0;
        int halves = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const int grey = qGray(shown.pixel(1, y));
            if (grey == greys.at(source) + 5) {
                ++halves;
                source += 2;
            } else {
                QCOMPARE(grey, greys.at(source));
                ++source;
            }
        }
        QCOMPARE(halves, 1);
        QCOMPARE(source, 20);
    }

    void aNewPictureReplacesTheFittedOne() {
        TPictureLabel label;
        label.setScaledContents(true);
        label.resize(6, 9);
        const QImage first = Filled(QSize(6, 10), Qt::red);
        const QImage second = Filled(QSize(6, 10), Qt::blue);
        label.setPixmap(QPixmap::fromImage(first));
        QCOMPARE(Shown(label).pixel(2, 4), qRgb(255, 0, 0));
        label.setPixmap(QPixmap::fromImage(second));
        QCOMPARE(Shown(label).pixel(2, 4), qRgb(0, 0, 255));
    }

    void otherSizesLookAsQLabelShowsThem() {
        QImage picture(7, 13, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(x * 30, y * 19, 90));
            }
        }
        for (const QSize size : {QSize(14, 26), QSize(5, 13), QSize(7, 5)}) {
            TPictureLabel ours;
            QLabel plain;
            for (QLabel* label : {static_cast<QLabel*>(&ours), &plain}) {
                label->setScaledContents(true);
                label->resize(size);
                label->setPixmap(QPixmap::fromImage(picture));
            }
            QCOMPARE(Shown(ours), plain.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }

    void coversItselfOnlyWithAnOpaqueFittedPicture() {
        TPictureLabel label;
        label.resize(10, 10);
        const QImage opaque = Filled(QSize(10, 12), Qt::green);
        const QImage translucent =
            Filled(QSize(10, 12), Qt::transparent, QImage::Format_ARGB32_Premultiplied);

        label.setPixmap(QPixmap::fromImage(opaque));
        QVERIFY(!label.testAttribute(Qt::WA_OpaquePaintEvent)); // not scaled: may not fill
        label.setScaledContents(true);
        label.setPixmap(QPixmap::fromImage(opaque));
        QVERIFY(label.testAttribute(Qt::WA_OpaquePaintEvent));
        label.setEnabled(false);
        QVERIFY(!label.testAttribute(Qt::WA_OpaquePaintEvent));
        label.setEnabled(true);
        QVERIFY(label.testAttribute(Qt::WA_OpaquePaintEvent));
        label.setPixmap(QPixmap::fromImage(translucent));
        QVERIFY(!label.testAttribute(Qt::WA_OpaquePaintEvent));
        label.setPixmap(QPixmap::fromImage(opaque));
        // A margin leaves a border uncovered; QLabel does not tell of it, the next paint sees it.
        label.setMargin(2);
        Shown(label);
        QVERIFY(!label.testAttribute(Qt::WA_OpaquePaintEvent));
    }
};

QTEST_MAIN(PictureLabelTest)
#include "picture_label_test.moc"
