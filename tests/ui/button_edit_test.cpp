// SPDX-License-Identifier: MIT
// The plate field: at most eight characters whichever way they arrive, only characters with a
// windows-1252 byte, and its two buttons by mouse and by Enter.
#include "ui/TButtonEdit.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// One key press per character, carrying its text, as a keyboard layout or input method types
// it; QTest::keyClicks() takes Latin-1 only.
void Type(QWidget* widget, const QString& text) {
    // A character outside the basic plane arrives as a high and a low surrogate. It is sent as one
    // two-unit key event so the field sees the whole character. With "A😀B", i = 0 sends "A", i = 1
    // sends both surrogates and moves i to 2, and the loop's ++i then reaches "B" at 3.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace

class ButtonEditTest : public QObject {
    Q_OBJECT

private slots:
    // Each row starts from `start`, types `typed` one key at a time, and expects `expected`. An
    // empty `refusal` means inputRefused must not fire at all.
    void typing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("refusal"); // the last reason given, if any

        // The length refusal text is shared by every row that overflows the eight characters.
        const QString full = QStringLiteral("A number plate holds at most 8 characters");
        QTest::newRow("eight characters") << ""
                                          << "LFS 2024"
                                          << "LFS 2024"
                                          << "";
        // Only the ninth character is dropped; the first eight stay.
        QTest::newRow("a ninth character") << ""
                                           << "ABCDEFGHI"
                                           << "ABCDEFGH" << full;
        QTest::newRow("into a full field") << "12345678"
                                           << "X"
                                           << "12345678" << full;
        // Each of these characters has a windows-1252 byte, including € and ž, so all are
        // accepted.
        QTest::newRow("windows-1252 letters") << ""
                                              << "Ä€é£ž"
                                              << "Ä€é£ž"
                                              << "";
        // Ā, 中 and Ł each have no windows-1252 byte and are refused one by one. Only the last
        // reason is compared, so the row expects Ł's message.
        QTest::newRow("characters without a byte")
            << ""
            << "AĀ中BŁ"
            << "AB" << QStringLiteral("\u201CŁ\u201D cannot be stored in a number plate");
        // The emoji is refused and named as one whole character, not as two halves.
        QTest::newRow("outside the basic plane")
            << ""
            << "A😀B"
            << "AB" << QStringLiteral("\u201C😀\u201D cannot be stored in a number plate");
        // A plate shown by the program may hold control bytes; editing it must still work.
        QTest::newRow("after a control character") << "\u0081\u008D"
                                                   << "ab"
                                                   << "\u0081\u008Dab"
                                                   << "";
    }

    // The spy is attached after setText. Only refusals caused by the typed keys are recorded.
    void typing() {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(QString, refusal);

        TButtonEdit edit;
        edit.setText(start);
        QSignalSpy refusals(&edit, &TButtonEdit::inputRefused);
        Type(&edit, typed);
        QCOMPARE(edit.text(), expected);
        // The first argument of the last inputRefused emission is the reason shown to the user.
        QCOMPARE(refusals.isEmpty() ? QString() : refusals.last().first().toString(), refusal);
    }

    // Rows give the starting text, whether it is all selected first, the clipboard text, and the
    // expected result and last refusal. The same rows run for both paste paths below.
    void pasting_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("refusal");

        const QString full = QStringLiteral("A number plate holds at most 8 characters");
        QTest::newRow("fits") << "AB" << false << "CD"
                              << "ABCD"
                              << "";
        // The six letters leave room for two more, so "XYZW" is cut to "XY" and the length refusal
        // is still reported.
        QTest::newRow("too long after the text") << "ABCDEF" << false << "XYZW"
                                                 << "ABCDEFXY" << full;
        // The selected "ABC" is replaced, which frees all eight places. Only "01234567" of the ten
        // digits goes in.
        QTest::newRow("too long over a selection") << "ABC" << true << "0123456789"
                                                   << "01234567" << full;
        QTest::newRow("into a full field") << "12345678" << false << "9"
                                           << "12345678" << full;
        // A paste holding a character without a byte is refused whole: even "C" and "D" are left
        // out.
        QTest::newRow("a character without a byte")
            << "AB" << false << "C中D"
            << "AB" << QStringLiteral("\u201C中\u201D cannot be stored in a number plate");
        // A NUL character is named by its code point instead of being quoted.
        QTest::newRow("a zero character")
            << "AB" << false << QStringLiteral("C") + QChar(0) << "AB"
            << QStringLiteral("The character U+0000 cannot be stored in a number plate");
        // Cut to eight first, and then still refused for the character.
        QTest::newRow("too long, with a character without a byte")
            << "" << false << "ĀBCDEFGHI"
            << "" << QStringLiteral("\u201CĀ\u201D cannot be stored in a number plate");
    }

    void pasting() {
        QFETCH(QString, start);
        QFETCH(bool, selectAll);
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QFETCH(QString, refusal);

        // The clipboard is read back first, so a platform that drops the text fails here and not
        // in the paste checks.
        QGuiApplication::clipboard()->setText(clipboard);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);

        // By the keyboard shortcut, and by the paste command that the Edit menu calls.
        TButtonEdit byKey;
        byKey.setText(start);
        if (selectAll)
            byKey.selectAll();
        QSignalSpy keyRefusals(&byKey, &TButtonEdit::inputRefused);
        // Ctrl+V goes through the field's own key handling.
        QTest::keyClick(&byKey, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(byKey.text(), expected);
        QCOMPARE(keyRefusals.isEmpty() ? QString() : keyRefusals.last().first().toString(),
                 refusal);

        TButtonEdit byCommand;
        byCommand.setText(start);
        if (selectAll)
            byCommand.selectAll();
        QSignalSpy commandRefusals(&byCommand, &TButtonEdit::inputRefused);
        // paste() is called directly and must apply the same limits as the shortcut.
        byCommand.paste();
        QCOMPARE(byCommand.text(), expected);
        QCOMPARE(commandRefusals.isEmpty() ? QString() : commandRefusals.last().first().toString(),
                 refusal);
    }

    // Text set by the program is cut to eight characters as well.
    void programTextIsLimitedToEightCharacters() {
        TButtonEdit edit;
        edit.setText(QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(edit.text(), QStringLiteral("ABCDEFGH"));
    }

    // Button 0 is "F" and button 1 is "R". Only R's tooltip names its Alt+R shortcut.
    void buttonsReportTheirIndex_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("F") << 0 << "F"
                           << "Preview a front plate (white)";
        QTest::newRow("R") << 1 << "R"
                           << "Preview a rear plate (yellow) (Alt+R)";
    }

    void buttonsReportTheirIndex() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);

        TButtonEdit edit;
        edit.setText(QStringLiteral("PLATE"));
        edit.resize(169, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy clicks(&edit, &TButtonEdit::buttonClicked);

        QAbstractButton* button = edit.button(index);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->toolTip(), toolTip);
        // A click must emit buttonClicked with that button's index and leave the plate text
        // unchanged.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toInt(), index);
        QCOMPARE(edit.text(), QStringLiteral("PLATE"));
    }

    // The field is shown at its fixed width, with button 0 at the left edge and button 1 at the
    // right. There are only two buttons.
    void buttonsSitAtTheEndsAroundTheText() {
        TButtonEdit edit;
        edit.resize(169, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QRect left = edit.button(0)->geometry();
        const QRect right = edit.button(1)->geometry();
        QVERIFY(left.left() <= 4);
        QVERIFY(right.right() >= edit.width() - 5);
        // The centred text keeps clear of both buttons.
        QVERIFY(edit.textMargins().left() > left.right() - 4);
        // The right text margin must reach past the right button's left edge, allowing 4 pixels of
        // overlap.
        QVERIFY(edit.textMargins().right() > edit.width() - right.left() - 4);
        // Asking for an index past the last button gives a null pointer.
        QVERIFY(!edit.button(2));
    }

    // Both the main Return key and the keypad Enter key must act on the default button.
    void enterClicksTheDefaultButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }

    void enterClicksTheDefaultButton() {
        QFETCH(int, key);

        TButtonEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy clicks(&edit, &TButtonEdit::buttonClicked);
        // A keypad Enter press carries KeypadModifier, so the test sends it that way.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(&edit, Qt::Key(key), modifiers);
        // QTRY lets the click arrive after the key event has returned.
        QTRY_COMPARE(clicks.count(), 1);
        // The default button is "F", index 0.
        QCOMPARE(clicks.first().first().toInt(), 0);
    }

    // "F" is marked as the default button by a dark frame along its whole edge; "R" is not.
    void onlyTheDefaultButtonWearsTheDarkFrame() {
        TButtonEdit edit;
        edit.resize(169, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QColor dark = edit.palette().color(QPalette::WindowText);
        // The lambda counts a button as framed only when all four corner pixels of its grab equal
        // the WindowText colour.
        const auto framed = [&dark](QWidget* button) {
            const QImage image = button->grab().toImage();
            const QRect edge = image.rect();
            for (const QPoint corner :
                 {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()}) {
                if (image.pixelColor(corner) != dark)
                    return false;
            }
            return true;
        };
        QVERIFY(framed(edit.button(0)));
        QVERIFY(!framed(edit.button(1)));
        // Both buttons use the same font, so the default button is marked only by its frame.
        QCOMPARE(edit.button(0)->font(), edit.button(1)->font());
    }
};

// This test runs under a plain QApplication from QTEST_MAIN, not TApplication.
QTEST_MAIN(ButtonEditTest)
#include "button_edit_test.moc"
