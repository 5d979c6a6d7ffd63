// SPDX-License-Identifier: MIT
// On a screen with two device pixels per pixel (CTest runs this with QT_SCALE_FACTOR=2) the
// windows draw their pictures from the sharpest source they have: the preview scales the
// decoded picture once, straight to the device pixels, and the icons come from their larger
// drawings instead of being blown up from the small ones; the style gallery's tiles are the
// program's pictures decoded whole, twice the half size they are shown at.
#include "embedded_pictures.h"
#include "find_child.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Styles.h"
#include "ui/TApplication.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <cstdlib>

namespace {

// Average difference per colour channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) {
        return 255;
    }
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            sum += std::abs(qRed(p[column]) - qRed(q[column])) +
                   std::abs(qGreen(p[column]) - qGreen(q[column])) +
                   std::abs(qBlue(p[column]) - qBlue(q[column]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// The pixels alone, whatever device pixel ratio the image is meant for. Pixmaps keep their
// colours premultiplied by alpha; compare in that form.
QImage Pixels(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
        TFrmMain probe;
        if (probe.devicePixelRatio() != 2.0) {
            QSKIP("run with QT_SCALE_FACTOR=2, as CTest does");
        }
    }

    void previewScalesThePictureOnceToTheDevicePixels() {
        TFrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FIND(preview, QLabel, &window, "ImgDriver");
        const QImage shown = preview->grab().toImage();
        const QSize device = preview->size() * 2;
        QCOMPARE(shown.size(), device);

        const QImage logo = Embedded(QStringLiteral("QLRLOGO"));
        const QImage once = logo.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // What a preview drawn for one pixel per pixel and then stretched by the screen shows.
        const QImage twice =
            logo.scaled(preview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double sharp = MeanDifference(shown, once);
        const double blurred = MeanDifference(twice, once);
        QVERIFY2(sharp < blurred / 4, qPrintable(QStringLiteral("%1 from the sharp picture, %2 "
                                                                "for a blurred one")
                                                     .arg(sharp)
                                                     .arg(blurred)));
    }

    void iconsComeFromTheirLargerDrawings() {
        TFrmMain window;
        FIND(open, QAction, &window, "ActFileOpen");
        const QPixmap button = open->icon().pixmap(QSize(16, 16), 2.0);
        QCOMPARE(button.size(), QSize(32, 32));
        QCOMPARE(Pixels(button.toImage()),
                 Pixels(QImage(QStringLiteral(":/icons/actions/open-32.png"))));

        const TVersionInfo verInfo;
        const TSysInfo sysInfo([] { return TSysInfo::Facts{}; });
        TFrmAbout box(verInfo, sysInfo);
        FIND(iconLabel, QLabel, &box, "ImgIcon");
        const QPixmap icon = iconLabel->pixmap();
        QCOMPARE(icon.devicePixelRatio(), 2.0);
        QCOMPARE(Pixels(icon.toImage()),
                 Pixels(QImage(QStringLiteral(":/icons/quellory-128.png"))));
    }

    void galleryTilesHaveTheDevicePixels() {
        TFrmMain window;
        const TFrmStyles gallery({}, 5, &window);
        FIND(list, QListView, &gallery, "LstStyles");
        QTRY_COMPARE(gallery.PendingTiles(), 0);
        const QAbstractItemModel* model = list->model();
        const auto icon = model->data(model->index(7, 0), Qt::DecorationRole).value<QIcon>();
        const QPixmap tile = icon.pixmap(QSize(130, 250), 2.0);
        QCOMPARE(tile.size(), QSize(260, 500));
        QVERIFY(MeanDifference(tile.toImage(), Embedded(QStringLiteral("DRIVER07"))) < 1.0);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
