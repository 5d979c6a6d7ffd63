// SPDX-License-Identifier: MIT
// The spin editor: steps by keys, wheel and buttons that stop at the bounds, values outside the
// range that the program sets, and a change signal only for real changes.
#include "ui/TSpinEdit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// How stepsStopAtTheBounds sends its step; the row's detail column is read by kind: a Qt::Key for
// Key, a wheel delta for Wheel, a direction sign for Button.
enum class Input { Key, Wheel, Button };

// Sends a vertical wheel turn of `delta` (120 is one notch) synchronously, at a quarter of the
// width and half the height, left of the step buttons, which start past a third of the width; the
// editor need not be shown.
void SendWheel(QWidget* widget, int delta) {
    const QPointF position(widget->width() / 4.0, widget->height() / 2.0);
    QWheelEvent event(position, widget->mapToGlobal(position), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Any positive direction means the up button, zero or below the down button.
QAbstractButton* SpinButton(const TSpinEdit& spin, int direction) {
    return spin.findChild<QAbstractButton*>(direction > 0 ? QStringLiteral("UpButton")
                                                          : QStringLiteral("DownButton"));
}

} // namespace

// QTest::addColumn<Input> and QFETCH need Input registered with the meta-type system to store and
// read it in a row.
Q_DECLARE_METATYPE(Input)

class SpinEditTest : public QObject {
    Q_OBJECT

private slots:
    // The range is 0 to 33. Steps move by 1, page keys by 10, and both stop at the nearest bound:
    // 30 + 10 gives 33, 4 - 10 gives 0. From outside the range a step toward it lands on the bound
    // (-1 up gives 0, 40 down gives 33), and one away from it changes nothing. A wheel delta of
    // 240 is two steps.
    void stepsStopAtTheBounds_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<Input>("input");
        QTest::addColumn<int>("detail"); // the key, the wheel turn, or the button's direction
        QTest::addColumn<int>("expected");

        QTest::newRow("up inside") << 5 << Input::Key << int(Qt::Key_Up) << 6;
        QTest::newRow("down inside") << 5 << Input::Key << int(Qt::Key_Down) << 4;
        QTest::newRow("up to the maximum") << 32 << Input::Key << int(Qt::Key_Up) << 33;
        QTest::newRow("up at the maximum") << 33 << Input::Key << int(Qt::Key_Up) << 33;
        QTest::newRow("down at the minimum") << 0 << Input::Key << int(Qt::Key_Down) << 0;
        QTest::newRow("page up inside") << 12 << Input::Key << int(Qt::Key_PageUp) << 22;
        QTest::newRow("page up from 30") << 30 << Input::Key << int(Qt::Key_PageUp) << 33;
        QTest::newRow("page down from 4") << 4 << Input::Key << int(Qt::Key_PageDown) << 0;
        QTest::newRow("up from -1") << -1 << Input::Key << int(Qt::Key_Up) << 0;
        QTest::newRow("down from -1") << -1 << Input::Key << int(Qt::Key_Down) << -1;
        QTest::newRow("page up from -1") << -1 << Input::Key << int(Qt::Key_PageUp) << 0;
        QTest::newRow("page down from -1") << -1 << Input::Key << int(Qt::Key_PageDown) << -1;
        QTest::newRow("down from above") << 40 << Input::Key << int(Qt::Key_Down) << 33;
        QTest::newRow("up from above") << 40 << Input::Key << int(Qt::Key_Up) << 40;
        QTest::newRow("other key") << 5 << Input::Key << int(Qt::Key_Right) << 5;
        QTest::newRow("wheel up") << 5 << Input::Wheel << 120 << 6;
        QTest::newRow("wheel down") << 5 << Input::Wheel << -120 << 4;
        QTest::newRow("wheel two notches") << 5 << Input::Wheel << 240 << 7;
        QTest::newRow("wheel up at the maximum") << 33 << Input::Wheel << 120 << 33;
        QTest::newRow("wheel down from -1") << -1 << Input::Wheel << -120 << -1;
        QTest::newRow("up button") << 5 << Input::Button << 1 << 6;
        QTest::newRow("down button") << 5 << Input::Button << -1 << 4;
        QTest::newRow("up button from -1") << -1 << Input::Button << 1 << 0;
        QTest::newRow("up button at the maximum") << 33 << Input::Button << 1 << 33;
        QTest::newRow("down button at the minimum") << 0 << Input::Button << -1 << 0;
    }

    // The spy starts after setValue, so it counts only the input: no signal where the value stays,
    // and exactly one carrying the new value where it moves, even for the two-notch turn from 5 to
    // 7.
    void stepsStopAtTheBounds() {
        QFETCH(int, start);
        QFETCH(Input, input);
        QFETCH(int, detail);
        QFETCH(int, expected);

        TSpinEdit spin;
        spin.setMaximum(33);
        spin.setValue(start);
        spin.resize(65, spin.sizeHint().height());
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        QSignalSpy changes(&spin, &TSpinEdit::valueChanged);

        switch (input) {
        case Input::Key:
            QTest::keyClick(&spin, Qt::Key(detail));
            break;
        case Input::Wheel:
            SendWheel(&spin, detail);
            break;
        case Input::Button:
            // A button that can step no further is disabled and takes no click.
            QTest::mouseClick(SpinButton(spin, detail), Qt::LeftButton);
            break;
        }

        QCOMPARE(spin.value(), expected);
        if (expected == start) {
            QCOMPARE(changes.count(), 0);
        } else {
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.first().first().toInt(), expected);
        }
        // The buttons follow the final value: up is enabled only below 33 and down only above 0,
        // so after "down from -1" up is enabled and down greyed, and after "up from above" at 40
        // up is greyed and down enabled.
        QCOMPARE(SpinButton(spin, 1)->isEnabled(), expected < 33);
        QCOMPARE(SpinButton(spin, -1)->isEnabled(), expected > 0);
    }

    // setValue takes any value the program gives, -1 and 200 alike, and emits valueChanged only
    // when the value differs, so the second setValue(-1) leaves the count at 1.
    void programSetsAnyValueWithoutClamping() {
        TSpinEdit spin;
        spin.setMaximum(33);
        QSignalSpy changes(&spin, &TSpinEdit::valueChanged);

        spin.setValue(-1);
        QCOMPARE(spin.value(), -1);
        spin.setValue(-1);
        QCOMPARE(changes.count(), 1);

        spin.setValue(200);
        QCOMPARE(spin.value(), 200);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.last().first().toInt(), 200);

        // Moving the range leaves the value alone.
        spin.setMaximum(25);
        spin.setMinimum(3);
        QCOMPARE(spin.value(), 200);
        QCOMPARE(changes.count(), 2);
    }

    // Qt's item delegates and QDataWidgetMapper write an editor through its USER property; writing
    // "value" by name must set the value and emit valueChanged once.
    void valueIsTheUserProperty() {
        TSpinEdit spin;
        QSignalSpy changes(&spin, &TSpinEdit::valueChanged);
        QVERIFY(spin.setProperty("value", 7));
        QCOMPARE(spin.value(), 7);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(spin.metaObject()->userProperty().name(), "value");
    }

    // Wheel deltas below a notch add up instead of being dropped: 60 + 60 makes one step to 11,
    // and three turns of -40 make -120, one step back to 10.
    void partialWheelTurnsAddUp() {
        TSpinEdit spin;
        spin.setMaximum(33);
        spin.setValue(10);
        SendWheel(&spin, 60);
        QCOMPARE(spin.value(), 10);
        SendWheel(&spin, 60);
        QCOMPARE(spin.value(), 11);
        SendWheel(&spin, -40);
        SendWheel(&spin, -40);
        SendWheel(&spin, -40);
        QCOMPARE(spin.value(), 10);
    }

    // Holding the up button from 0 must repeat the step to at least 3 within QTRY_VERIFY's polling
    // time, and the release must leave the button up.
    void holdingAButtonRepeats() {
        TSpinEdit spin;
        spin.setMaximum(33);
        spin.resize(65, spin.sizeHint().height());
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        QAbstractButton* up = SpinButton(spin, 1);
        QTest::mousePress(up, Qt::LeftButton);
        QTRY_VERIFY(spin.value() >= 3);
        QTest::mouseRelease(up, Qt::LeftButton);
        QVERIFY(!up->isDown());
    }

    // The spy starts after the editor is disabled, so any step from the key or the click would
    // count; the up button is greyed while disabled even though 5 lies below the maximum.
    void disabledEditorTakesNoInput() {
        TSpinEdit spin;
        spin.setMaximum(33);
        spin.setValue(5);
        spin.resize(65, spin.sizeHint().height());
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        spin.setEnabled(false);
        QSignalSpy changes(&spin, &TSpinEdit::valueChanged);

        QTest::keyClick(&spin, Qt::Key_Up);
        QTest::mouseClick(SpinButton(spin, 1), Qt::LeftButton);
        QCOMPARE(spin.value(), 5);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!SpinButton(spin, 1)->isEnabled());

        // Enabled again, both buttons work, as the value lies inside the range.
        spin.setEnabled(true);
        QVERIFY(SpinButton(spin, 1)->isEnabled());
        QVERIFY(SpinButton(spin, -1)->isEnabled());
    }

    // The click on the up button steps 0 to 1 and must move the focus to the editor; the key goes
    // to whatever widget holds focus, so PageUp reaches the editor only if the focus truly landed
    // there, taking 1 + 10 = 11.
    void clickingAButtonFocusesTheEditor() {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* spin = new TSpinEdit(&window);
        spin->setMaximum(33);
        spin->setGeometry(10, 40, 65, spin->sizeHint().height());
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QVERIFY(!spin->hasFocus());

        QTest::mouseClick(SpinButton(*spin, 1), Qt::LeftButton);
        QTRY_VERIFY(spin->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QCOMPARE(spin->value(), 11);
    }

    // At 65 pixels wide: both buttons share a top, the down button ends one pixel before the up
    // button starts, the up button ends within the last four pixels (61 to 64), and the down
    // button starts past 21, leaving the left third to the text.
    void buttonsSitSideBySideAtTheRightEnd() {
        TSpinEdit spin;
        spin.resize(65, spin.sizeHint().height());
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        const QRect down = SpinButton(spin, -1)->geometry();
        const QRect up = SpinButton(spin, 1)->geometry();
        QCOMPARE(down.top(), up.top());
        QCOMPARE(down.right() + 1, up.left());
        QVERIFY(up.right() < spin.width() && up.right() >= spin.width() - 4);
        QVERIFY(down.left() > spin.width() / 3);
    }

    // What a screen reader learns of the editor: a spin box with its name, whose value it reads
    // and sets through the value interface. That it hears each change is left to the
    // end-to-end test with a real screen reader's library: Qt passes change events on only
    // while such a client listens.
    void screenReadersReadAndSetTheValue() {
        TSpinEdit spin;
        spin.setMaximum(33);
        spin.setValue(5);
        spin.setAccessibleName(QStringLiteral("Driver Style"));
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&spin);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::SpinBox);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Driver Style"));
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("5"));
        QAccessibleValueInterface* value = accessible->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue().toInt(), 5);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 33);
        QCOMPARE(value->minimumStepSize().toInt(), 1);

        // A step by key shows through the value interface at once, 5 to 6.
        QTest::keyClick(&spin, Qt::Key_Up);
        QCOMPARE(value->currentValue().toInt(), 6);
        value->setCurrentValue(40); // held to the range, as a step would be
        QCOMPARE(spin.value(), 33);
        spin.setValue(-1); // the program may set a value outside the range
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("-1"));
        spin.setEnabled(false);
        value->setCurrentValue(3); // no more than the user could do
        QCOMPARE(spin.value(), -1);
    }
};

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
