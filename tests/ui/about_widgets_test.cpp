// SPDX-License-Identifier: MIT
// The small widgets of the About box: the gradient panel, the gradient separator and the link
// label.
#include "ui/TApplication.h"
#include "ui/TGradientPanel.h"
#include "ui/TGradientSeparator.h"
#include "ui/TURLLabel.h"
#include "url_catcher.h"

#include <QImage>
#include <QTest>

namespace {

// Within a few steps of rounding, as a painted gradient may be.
bool Near(QColor a, QColor b) {
    // Each of red, green and blue may differ by up to 3, and alpha is not compared. A gradient
    // that lands one step off after rounding still matches.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

class AboutWidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // The panel is 101 pixels tall, so row 0 and row 100 are the two ends and row 50 is exactly
    // halfway. With Button set to D4 D0 C8, the ends are the button face and white. The middle is
    // the mean of each channel: (0xD4+0xFF)/2 = 0xE9.5, which is about 0xEA; (0xD0+0xFF)/2 is
    // about 0xE8; and (0xC8+0xFF)/2 is about 0xE4.
    void gradientPanelRunsFromButtonFaceToWhite() {
        TGradientPanel panel;
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
        panel.setPalette(colours);
        panel.resize(100, 101);
        const QImage image = panel.grab().toImage();
        QVERIFY(Near(image.pixelColor(50, 0), QColor(0xD4, 0xD0, 0xC8)));
        QVERIFY(Near(image.pixelColor(50, 50), QColor(0xEA, 0xE8, 0xE4)));
        QVERIFY(Near(image.pixelColor(50, 100), Qt::white));
        // Vertical only: a row is one colour.
        QCOMPARE(image.pixelColor(0, 30), image.pixelColor(99, 30));

        // Once both end colours are set by hand, they replace the palette colours. The next grab
        // must show black at the top and blue at the bottom.
        panel.setGradientColorStart(Qt::black);
        panel.setGradientColorStop(Qt::blue);
        const QImage changed = panel.grab().toImage();
        QVERIFY(Near(changed.pixelColor(50, 0), Qt::black));
        QVERIFY(Near(changed.pixelColor(50, 100), Qt::blue));
    }

    // The width of 201 puts the midpoint at x = 100. There, half way from black (0) to white (255)
    // is 127.5, which Near accepts as 0x80. Row 0 is the Dark-to-Light fade, and row 1 must
    // already be Light at its left end.
    void separatorFadesFromShadowToLight() {
        TGradientSeparator separator;
        QPalette colours = separator.palette();
        colours.setColor(QPalette::Dark, Qt::black);
        colours.setColor(QPalette::Light, Qt::white);
        separator.setPalette(colours);
        separator.resize(201, 2);
        const QImage image = separator.grab().toImage();
        QVERIFY(Near(image.pixelColor(0, 0), Qt::black));
        QVERIFY(Near(image.pixelColor(100, 0), QColor(0x80, 0x80, 0x80)));
        QVERIFY(Near(image.pixelColor(200, 0), Qt::white));
        QVERIFY(Near(image.pixelColor(0, 1), Qt::white));
    }

    // The test expects catcher.opened to collect each URL that the label asks to open, in order.
    // It is checked after every click.
    void linkLabelOpensItsTargetAndStaysNavy() {
        UrlCatcher catcher;

        TURLLabel label;
        label.setText(QStringLiteral("www.quellory.example"));
        label.SetLink(QUrl(QStringLiteral("http://www.quellory.example/")));
        label.adjustSize();
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const QColor navy(0x00, 0x00, 0x80);
        QCOMPARE(label.palette().color(QPalette::WindowText), navy);
        QVERIFY(label.font().underline());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!label.Visited());

        // A press that ends outside the label is no click.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(2, 2));
        // The left press lands inside the label, but the release at (-5, -5) falls outside it, so
        // nothing may be opened.
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(catcher.opened.isEmpty());
        // A right-button click is ignored too.
        QTest::mouseClick(&label, Qt::RightButton);
        QVERIFY(catcher.opened.isEmpty());

        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(catcher.opened, QList<QUrl>{label.Link()});
        QVERIFY(label.Visited());
        // A visited link keeps the same navy colour; it does not switch to a visited colour.
        QCOMPARE(label.palette().color(QPalette::WindowText), navy);

        // Changing the link target does not reset anything the next click depends on. The click
        // opens the new mailto URL and adds it as the second entry.
        label.SetLink(QUrl(QStringLiteral("mailto:developer@quellory.example")));
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(catcher.opened.size(), 2);
        QCOMPARE(catcher.opened.last(), QUrl(QStringLiteral("mailto:developer@quellory.example")));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    AboutWidgetsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_widgets_test.moc"
