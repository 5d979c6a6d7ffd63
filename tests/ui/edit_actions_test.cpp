// SPDX-License-Identifier: MIT
// The six text-edit commands of the main window: which of them are enabled for the focused
// field, live as its text, selection, read-only state and the clipboard change, and what
// each does to the field.
#include "find_child.h"
#include "ui/Main.h"
#include "ui/TApplication.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <memory>

// A new main window is built for each test function and data row and destroyed after it, so each
// test starts with no typing, selection or undo history. Enabled reads the six actions' states,
// and rows compare them as one space-separated string.
class EditActionsTest : public QObject {
    Q_OBJECT

private:
    // The order here is the menu order that Enabled reports. Each name is looked up as "ActEdit"
    // plus the name, for example ActEditSelectAll.
    static constexpr const char* kActions[] = {"Undo",  "Cut",    "Copy",
                                               "Paste", "Delete", "SelectAll"};
    static constexpr const char* kFields[] = {"EditPlayerName", "EditNumberPlate"};

    // init() made sure that the window has them all.
    QAction* Action(const QString& name) const {
        // window must already exist, so this is called only after init has built it.
        return Find<QAction>(window.get(), qPrintable(QStringLiteral("ActEdit") + name));
    }

    QLineEdit* Field(const char* name) const { return Find<QLineEdit>(window.get(), name); }

    // The names of the enabled edit actions, in menu order.
    QString Enabled() const {
        QStringList names;
        for (const char* name : kActions) {
            if (Action(QLatin1String(name))->isEnabled()) {
                names << QLatin1String(name);
            }
        }
        // If Undo and Paste are enabled, the result is "Undo Paste"; if none are, it is the empty
        // string that the "" rows expect.
        return names.join(QLatin1Char(' '));
    }

    void Focus(QWidget* widget) {
        widget->setFocus();
        // Focus arrives through events, hence the retry. A failure returns only from this helper.
        QTRY_VERIFY(widget->hasFocus());
    }

    std::unique_ptr<TFrmMain> window;

private slots:
    void init() {
        // Cleared before the window exists, so a new window never sees the previous test's
        // clipboard text.
        QGuiApplication::clipboard()->clear();
        window = std::make_unique<TFrmMain>();
        // Checking every action and field once here lets the helpers use them without null checks.
        for (const char* name : kActions) {
            QVERIFY2(Action(QLatin1String(name)) != nullptr,
                     MissingChild<QAction>(name).constData());
        }
        for (const char* name : kFields) {
            QVERIFY2(Field(name) != nullptr, MissingChild<QLineEdit>(name).constData());
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() { window.reset(); }

    void enabledStatesFollowTheFocusedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("makeReadOnly");
        QTest::addColumn<QString>("enabled");

        // A field of "" focuses a button instead. Even with text on the clipboard, nothing is
        // enabled while no text field has the focus.
        QTest::newRow("focus on no text field") << ""
                                                << "" << false << 0 << 0 << "XY" << false << "";
        // The row never makes EditPlayerName read-only, so these expectations rest on the window
        // building it read-only. Selecting 0 to 5 of "Alice" allows Copy but not Cut or Delete.
        QTest::newRow("read-only name, selected")
            << "EditPlayerName"
            << "Alice" << false << 0 << 5 << "XY" << false << "Copy SelectAll";
        QTest::newRow("read-only name, nothing selected")
            << "EditPlayerName"
            << "Alice" << false << 0 << 0 << "XY" << false << "SelectAll";
        // Even SelectAll stays off while the field has no text.
        QTest::newRow("empty plate, empty clipboard") << "EditNumberPlate"
                                                      << "" << false << 0 << 0 << "" << false << "";
        QTest::newRow("empty plate, text on the clipboard")
            << "EditNumberPlate"
            << "" << false << 0 << 0 << "XY" << false << "Paste";
        // Text set by the program leaves no undo step, and Paste stays off while the clipboard is
        // empty.
        QTest::newRow("plate set by the program, nothing to undo")
            << "EditNumberPlate"
            << "AB12" << false << 0 << 0 << "" << false << "SelectAll";
        // Typing builds an undo step. With no selection, Cut, Copy and Delete stay off.
        QTest::newRow("plate typed")
            << "EditNumberPlate"
            << "AB12" << true << 0 << 0 << "XY" << false << "Undo Paste SelectAll";
        // Selecting from 1 with length 2 in "AB12" selects "B1", which turns on the selection
        // commands.
        QTest::newRow("plate typed, part selected")
            << "EditNumberPlate"
            << "AB12" << true << 1 << 2 << "XY" << false << "Undo Cut Copy Paste Delete SelectAll";
        // Making the field read-only drops every command that would change it, Undo included, and
        // leaves Copy and SelectAll.
        QTest::newRow("plate typed, part selected, then made read-only")
            << "EditNumberPlate"
            << "AB12" << true << 1 << 2 << "XY" << true << "Copy SelectAll";
    }

    // Every change comes after the focus, so the states follow it live.
    void enabledStatesFollowTheFocusedField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, clipboard);
        QFETCH(bool, makeReadOnly);
        QFETCH(QString, enabled);

        if (field.isEmpty()) {
            // Parented to the central widget, so the button is destroyed with the window.
            auto* button = new QPushButton(QStringLiteral("Elsewhere"), window->centralWidget());
            button->show();
            Focus(button);
        } else {
            QLineEdit* edit = Field(qPrintable(field));
            Focus(edit);
            if (typed) {
                // keyClicks types one character at a time, as a user would, which gives the field
                // an undo history.
                QTest::keyClicks(edit, text);
            } else {
                edit->setText(text);
            }
            if (selectLength > 0) {
                edit->setSelection(selectFrom, selectLength);
            } else {
                // Deselecting explicitly keeps the row's selection length of 0 true whatever the
                // typing left.
                edit->deselect();
            }
            if (makeReadOnly) {
                edit->setReadOnly(true);
            }
        }
        // The clipboard changes last, while the field holds the focus, so Paste must follow a
        // clipboard change live.
        if (clipboard.isEmpty()) {
            QGuiApplication::clipboard()->clear();
        } else {
            QGuiApplication::clipboard()->setText(clipboard);
        }
        QCOMPARE(Enabled(), enabled);
    }

    void movingTheFocusRetargetsTheActions() {
        QLineEdit* plate = Field("EditNumberPlate");
        QLineEdit* name = Field("EditPlayerName");
        name->setText(QStringLiteral("Alice"));
        Focus(plate);
        QTest::keyClicks(plate, QStringLiteral("AB12"));
        plate->selectAll();
        // Paste is off because init cleared the clipboard.
        QCOMPARE(Enabled(), QStringLiteral("Undo Cut Copy Delete SelectAll"));

        Focus(name);
        // The program-set, read-only name offers only SelectAll.
        QCOMPARE(Enabled(), QStringLiteral("SelectAll"));
        Action(QStringLiteral("SelectAll"))->trigger();
        QCOMPARE(name->selectedText(), QStringLiteral("Alice"));
        QCOMPARE(Enabled(), QStringLiteral("Copy SelectAll"));

        // The plate lost its selection with the focus but still remembers its typing.
        Focus(plate);
        // Undo comes from the earlier typing. With the selection gone, Cut, Copy and Delete are
        // off.
        QCOMPARE(Enabled(), QStringLiteral("Undo SelectAll"));
    }

    void actionsWorkOnTheFocusedField_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QString>("expectedSelection");
        QTest::addColumn<QString>("expectedClipboard");

        // Every row starts from "AB12" with the clipboard holding "XY". Selecting from 1 with
        // length 2 covers "B1", so Cut leaves "A2" and puts "B1" on the clipboard.
        QTest::newRow("Cut") << "Cut" << 1 << 2 << "A2"
                             << ""
                             << "B1";
        QTest::newRow("Copy") << "Copy" << 1 << 2 << "AB12"
                              << "B1"
                              << "B1";
        // Paste replaces "B1" with "XY", giving "AXY2", and leaves the clipboard alone.
        QTest::newRow("Paste") << "Paste" << 1 << 2 << "AXY2"
                               << ""
                               << "XY";
        // Delete removes "B1" but, unlike Cut, leaves "XY" on the clipboard.
        QTest::newRow("Delete") << "Delete" << 1 << 2 << "A2"
                                << ""
                                << "XY";
        // Length 0 selects nothing beforehand, so the expected full selection comes from the
        // action itself.
        QTest::newRow("Select All") << "SelectAll" << 0 << 0 << "AB12"
                                    << "AB12"
                                    << "XY";
    }

    void actionsWorkOnTheFocusedField() {
        QFETCH(QString, action);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, expectedText);
        QFETCH(QString, expectedSelection);
        QFETCH(QString, expectedClipboard);

        QLineEdit* plate = Field("EditNumberPlate");
        Focus(plate);
        plate->setText(QStringLiteral("AB12"));
        plate->setSelection(selectFrom, selectLength);
        // Set in every row, so Paste has text to insert and the other rows can show that the
        // clipboard was left alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("XY"));

        QVERIFY(Action(action)->isEnabled());
        Action(action)->trigger();
        QCOMPARE(plate->text(), expectedText);
        QCOMPARE(plate->selectedText(), expectedSelection);
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedClipboard);
        // The field keeps the focus after the action runs.
        QVERIFY(plate->hasFocus());
    }

    void undoRevertsTheLastEdit() {
        QLineEdit* plate = Field("EditNumberPlate");
        Focus(plate);
        plate->setText(QStringLiteral("AB12"));
        // Program-set text gives nothing to undo.
        QVERIFY(!Action(QStringLiteral("Undo"))->isEnabled());
        plate->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
        // The whole text is selected, so Paste replaces all of it.
        Action(QStringLiteral("Paste"))->trigger();
        QCOMPARE(plate->text(), QStringLiteral("XY"));
        QVERIFY(Action(QStringLiteral("Undo"))->isEnabled());
        Action(QStringLiteral("Undo"))->trigger();
        // One Undo reverses the whole paste, not one character of it.
        QCOMPARE(plate->text(), QStringLiteral("AB12"));
    }

    // The toolbar's buttons take no focus, so a click works on the field the user was in.
    void toolbarButtonWorksOnTheFieldThatKeepsTheFocus() {
        QLineEdit* plate = Field("EditNumberPlate");
        Focus(plate);
        QTest::keyClicks(plate, QStringLiteral("AB12"));
        // Selects "AB", the first two characters.
        plate->setSelection(0, 2);
        FIND(toolbar, QToolBar, window.get(), "TBMain");
        // widgetForAction gives the toolbar's button for the Cut action.
        QWidget* cut = toolbar->widgetForAction(Action(QStringLiteral("Cut")));
        QTest::mouseClick(cut, Qt::LeftButton);
        // Cutting "AB" from "AB12" leaves "12".
        QCOMPARE(plate->text(), QStringLiteral("12"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("AB"));
        QVERIFY(plate->hasFocus());
    }

    // Opening the Edit menu moves the keyboard focus into the menu bar (from the keyboard) or a
    // popup (with the mouse); either way the items work on the field the user was in.
    void editMenuShowsTheSameItemsFromKeyboardAndMouse_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("Alt+E") << true;
        QTest::newRow("mouse") << false;
    }

    void editMenuShowsTheSameItemsFromKeyboardAndMouse() {
        QFETCH(bool, keyboard);
        QLineEdit* plate = Field("EditNumberPlate");
        Focus(plate);
        QTest::keyClicks(plate, QStringLiteral("AB12"));
        QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
        FIND(bar, QMenuBar, window.get(), "TBMainMenu");
        FIND(menu, QMenu, window.get(), "MnuEdit");

        if (keyboard) {
            // Alt with E is sent to the window, which opens the Edit menu from the keyboard.
            QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
        } else {
            // Clicks the middle of the Edit title in the menu bar.
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(menu->menuAction()).center());
        }
        // The popup opens through events, hence the retry.
        QTRY_VERIFY(menu->isVisible());
        // With the menu open, the states still follow the plate: Undo from the typing, Paste from
        // "XY", and SelectAll because there is text.
        QCOMPARE(Enabled(), QStringLiteral("Undo Paste SelectAll"));

        // Select All from the open menu selects the plate's text.
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(Action(QStringLiteral("SelectAll"))).center());
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(plate->selectedText(), QStringLiteral("AB12"));
        // The focus returns to the plate only after the popup has closed, hence the retry.
        QTRY_VERIFY(plate->hasFocus());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    EditActionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "edit_actions_test.moc"
