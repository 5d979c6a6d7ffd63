// SPDX-License-Identifier: MIT
// The program's look: hot and pressed buttons in toolbars only, never on the editors' own
// buttons; menu items that light up only while enabled; the etched line between the status
// bar's panels; group box titles measured in the box's own font rather than a bold one.
#include "find_child.h"
#include "ui/Main.h"
#include "ui/TApplication.h"
#include "ui/TEditButton.h"
#include "ui/TOfficeStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace {

// Grabs the widget as drawn and converts it to RGB32, so that every pixel() reads as an opaque
// 0xffRRGGBB value that compares exactly with the OfficeColours constants.
QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Scans row by row for one pixel of exactly this colour and stops at the first; an empty image, or
// one where the colour is only blended into its neighbours, gives false.
bool Contains(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

QIcon SquareIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
}

// Hovers `widget` with the mouse and waits until it knows.
bool Hover(QWidget* widget) {
    QTest::mouseMove(widget, widget->rect().center());
    // QTest::qWaitFor polls for its default timeout and returns false if the widget never learns
    // the pointer is over it, so callers wrap this in QVERIFY.
    return QTest::qWaitFor([widget] { return widget->underMouse(); });
}

} // namespace

class OfficeStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The hot fill is expected only for the enabled, hovered toolbar button and the pressed fill
    // only for the pressed toolbar one; the hot border goes with either, so buttons outside a
    // toolbar, or disabled, show none.
    void toolButtons_data() {
        QTest::addColumn<bool>("inToolBar");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("hot");
        QTest::addColumn<bool>("pressed");

        QTest::newRow("toolbar, idle") << true << true << "idle" << false << false;
        QTest::newRow("toolbar, hovered") << true << true << "hovered" << true << false;
        QTest::newRow("toolbar, pressed") << true << true << "pressed" << false << true;
        QTest::newRow("toolbar, disabled and hovered")
            << true << false << "hovered" << false << false;
        QTest::newRow("outside a toolbar, hovered") << false << true << "hovered" << false << false;
        QTest::newRow("outside a toolbar, pressed") << false << true << "pressed" << false << false;
    }

    void toolButtons() {
        QFETCH(bool, inToolBar);
        QFETCH(bool, enabled);
        QFETCH(QString, state);
        QFETCH(bool, hot);
        QFETCH(bool, pressed);

        QWidget window;
        auto* toolBar = new QToolBar(&window);
        toolBar->setIconSize(QSize(16, 16));
        QToolButton* button = nullptr;
        if (inToolBar) {
            QAction* action = toolBar->addAction(SquareIcon(), QStringLiteral("Open"));
            button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        } else {
            button = new QToolButton(&window);
            button->setIcon(SquareIcon());
            button->move(0, 40);
        }
        QVERIFY(button != nullptr);
        button->setEnabled(enabled);
        window.resize(200, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        if (state == QLatin1String("hovered")) {
            QVERIFY(Hover(button));
        } else {
            // Not under the pointer, wherever an earlier case left it.
            button->setAttribute(Qt::WA_UnderMouse, false);
            // setDown puts the button in its pressed state without a mouse press, so nothing about
            // the pointer changes; the idle row passes false here.
            button->setDown(state == QLatin1String("pressed"));
        }
        const QImage image = Grab(button);
        QCOMPARE(Contains(image, OfficeColours::kHot), hot);
        QCOMPARE(Contains(image, OfficeColours::kPressed), pressed);
        QCOMPARE(Contains(image, OfficeColours::kHotBorder), hot || pressed);
    }

    // The editors' buttons are painted as tool buttons: they must look exactly as the default
    // style paints them, hovered and pressed alike.
    void editButtonsKeepTheDefaultLook() {
        // The application style must be the program's own; its base style's name then yields a
        // fresh plain style of the same kind to paint the reference button.
        const auto* office = qobject_cast<TOfficeStyle*>(QApplication::style());
        QVERIFY(office != nullptr);
        // Declared before the window so that it is destroyed after it: locals go in reverse order,
        // and the reference button uses this style until the window goes.
        std::unique_ptr<QStyle> plain(QStyleFactory::create(office->baseStyle()->name()));
        QVERIFY(plain != nullptr);

        QWidget window;
        auto* styled = new TEditButton(&window);
        auto* reference = new TEditButton(&window);
        reference->setStyle(plain.get());
        for (TEditButton* button : {styled, reference}) {
            button->setText(QStringLiteral("F"));
            // Both buttons take their size hint with the same text, so the two grabs have the same
            // size and QCOMPARE can compare the images pixel for pixel.
            button->resize(button->sizeHint());
        }
        reference->move(0, 40);
        window.resize(100, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(Hover(styled));
        const QImage hoveredStyled = Grab(styled);
        // Hovering the reference moves the pointer off the styled button, which is why the styled
        // grab is taken first.
        QVERIFY(Hover(reference));
        QCOMPARE(hoveredStyled, Grab(reference));

        // The reference is still hovered here while the styled one is not, so the down look must
        // not depend on hover either.
        styled->setDown(true);
        reference->setDown(true);
        QCOMPARE(Grab(styled), Grab(reference));
    }

    void menuItems_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hot");

        QTest::newRow("enabled") << true << false << false;
        QTest::newRow("enabled and selected") << true << true << true;
        QTest::newRow("disabled and selected") << false << true << false;
    }

    void menuItems() {
        QFETCH(bool, enabled);
        QFETCH(bool, selected);
        QFETCH(bool, hot);

        QMenu menu;
        QStyleOptionMenuItem option;
        option.initFrom(&menu);
        // initFrom sets flags from the menu widget itself; clearing them leaves only the enabled
        // and selected flags that the row asks for.
        option.state = QStyle::State_None;
        option.state.setFlag(QStyle::State_Enabled, enabled);
        option.state.setFlag(QStyle::State_Selected, selected);
        option.rect = QRect(0, 0, 120, 24);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = QStringLiteral("Delete\tDel");
        option.icon = SquareIcon();
        option.maxIconWidth = 20;
        // The image starts in the menu colour, so a hot colour found in it can only come from the
        // item's own painting.
        QImage image(option.rect.size(), QImage::Format_RGB32);
        image.fill(OfficeColours::kMenu);
        QPainter painter(&image);
        menu.style()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
        painter.end();

        QCOMPARE(Contains(image, OfficeColours::kHot), hot);
        QCOMPARE(Contains(image, OfficeColours::kHotBorder), hot);
    }

    void menuHasItsBorderAndBackground() {
        QMenu menu;
        menu.addAction(QStringLiteral("Delete"));
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = Grab(&menu);
        menu.hide();

        // Opposite corners in the border colour, and the pixel just inside the top-left corner in
        // the menu background, show a one-pixel frame around a filled inside.
        QCOMPARE(image.pixel(0, 0), OfficeColours::kMenuBorder);
        QCOMPARE(image.pixel(image.width() - 1, image.height() - 1), OfficeColours::kMenuBorder);
        QCOMPARE(image.pixel(1, 1), OfficeColours::kMenu);
    }

    // Between the two panels of the main window's status bar: the dark half of the line on
    // panel 0's last column, the light half on panel 1's first; no line on the outer edges.
    void statusBarHasAnEtchedLineBetweenItsPanels() {
        TFrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FIND(bar, QStatusBar, &window, "SBar");
        FIND(panel0, QLabel, &window, "SBarPanel0");
        FIND(panel1, QLabel, &window, "SBarPanel1");

        const QImage image = Grab(bar);
        const QRect first = panel0->geometry();
        const QRect second = panel1->geometry();
        QVERIFY(first.right() < second.left());
        for (int y = first.top(); y <= first.bottom(); ++y) {
            QCOMPARE(image.pixel(first.right(), y), OfficeColours::kEtch);
            QCOMPARE(image.pixel(second.left(), y), OfficeColours::kEtchLight);
            QVERIFY(image.pixel(first.left(), y) != OfficeColours::kEtchLight);
            QVERIFY(image.pixel(second.right(), y) != OfficeColours::kEtch);
        }
    }

    // The default style would measure the title bold, which costs a second font face; the
    // title's room must fit the box's own font.
    void groupBoxTitleMeasuredInTheBoxFont() {
        QGroupBox box(QStringLiteral(" Player Information of the Loaded Profile "));
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel);
        QFont bold = box.font();
        bold.setBold(true);
        // Each is measured against the box's regular font: one line high and at least the title's
        // regular width, yet narrower than the bold width, which only separates the two because
        // the bold title is the wider.
        QCOMPARE(label.height(), box.fontMetrics().height());
        QVERIFY(label.width() >= box.fontMetrics().horizontalAdvance(box.title()));
        QVERIFY(label.width() < QFontMetrics(bold).horizontalAdvance(box.title()));
        // The title sits in the room above the frame, across its top line.
        const QRect frame =
            box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame);
        QVERIFY(label.top() < frame.top() && frame.top() < label.bottom());
    }
};

int main(int argc, char** argv) {
    // Run under TApplication, whose application style must turn out to be a TOfficeStyle, as
    // editButtonsKeepTheDefaultLook verifies.
    TApplication app(argc, argv);
    OfficeStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "office_style_test.moc"
