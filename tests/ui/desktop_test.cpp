// SPDX-License-Identifier: MIT
// The windows as desktop citizens: the program icon, the keyboard reaching every control in the
// tab order, and a name and a description on every control for assistive tools.
#include "find_child.h"
#include "ui/About.h"
#include "ui/AccessibleTexts.h"
#include "ui/Main.h"
#include "ui/TApplication.h"
#include "ui/TURLLabel.h"
#include "url_catcher.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <memory>

namespace {

// Fixed system facts that m_sysInfo's lambda returns, so every About box built in these tests gets
// the same values whatever machine runs them.
const TSysInfo::Facts kFacts{
    QStringLiteral("Linux"),       6, 1, 0, 512 * 1024, QStringLiteral("x86_64"),
    QStringLiteral("GenuineIntel")};

// The focus is on `control` or on a part of it.
bool Holds(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    // The focus counts when it sits on a child, because a control built from inner widgets may
    // pass the focus to one of them. With no focused widget at all, as before the window is
    // active, the result is false, and the QTRY_VERIFY callers retry until it changes.
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

QString Describe(const QWidget* widget) {
    // Used in failure messages: an object named X of class QLabel reads as "X (QLabel)", and an
    // unnamed one still shows its class.
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QLatin1String(widget->metaObject()->className()));
}

// What a user reaches or reads in `window`: whatever takes the focus from the keyboard, every
// button, the bars and the pictures.
QList<QWidget*> ControlsOf(QWidget& window) {
    QList<QWidget*> controls;
    // findChildren searches the whole tree, so widgets inside the bars and nested layouts are
    // included.
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Hidden widgets, or widgets under a hidden parent, are skipped; the check is relative to
        // the window.
        if (!widget->isVisibleTo(&window)) {
            continue;
        }
        const auto* label = qobject_cast<QLabel*>(widget);
        // StrongFocus and TabFocus carry the TabFocus bit, while ClickFocus and NoFocus do not. A
        // widget that hands its focus to a proxy is left out.
        const bool takesFocus =
            (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr;
        // Buttons count even when they take no focus, as toolbar buttons may. Labels count only
        // while they show a picture, so plain text labels are left out.
        if (takesFocus || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget) ||
            qobject_cast<QStatusBar*>(widget) || (label && !label->pixmap().isNull())) {
            controls.append(widget);
        }
    }
    return controls;
}

void ShowAndActivate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    // A failure here returns only from this helper, so the caller runs on after it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void PressTab(bool forward) {
    // The key goes to whatever holds the focus, as a user's key would; Shift turns Tab into a
    // backward step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private:
    const TVersionInfo m_verInfo{QCoreApplication::applicationFilePath()};
    const TSysInfo m_sysInfo{[] {
        return kFacts;
    }};

    // Any name other than "main window" gives the About box. The unique_ptr destroys the window
    // when the test ends, which cleanup then checks.
    std::unique_ptr<QWidget> Window(const QString& which) {
        if (which == QLatin1String("main window")) {
            return std::make_unique<TFrmMain>();
        }
        return std::make_unique<TFrmAbout>(m_verInfo, m_sysInfo);
    }

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    // Runs after each test function and each data row. topLevelWidgets lists hidden windows too,
    // so a window that outlived its test shows up here.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void mainWindowCarriesTheProgramIconAtTheWindowSizes() {
        const TFrmMain window;
        const QList<QSize> sizes = window.windowIcon().availableSizes();
        for (const int size : {16, 24, 32, 48, 64}) {
            // The failure message names the missing size, for example "24".
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
    }

    void windows_data() {
        QTest::addColumn<QString>("window");
        // Each row's name equals its value, which Window compares against.
        QTest::newRow("main window") << "main window";
        QTest::newRow("About box") << "About box";
    }

    void everyControlHasANameAndADescription_data() { windows_data(); }

    void everyControlHasANameAndADescription() {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> shown = Window(window);
        ShowAndActivate(*shown);
        const QList<QWidget*> controls = ControlsOf(*shown);
        // Guards the loop below: if ControlsOf found nothing, every check would pass without
        // testing anything.
        QVERIFY(controls.size() >= 4);
        for (QWidget* control : controls) {
            // Without an accessible interface there is nothing to read a name or description from,
            // so the null check fails first.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(accessible != nullptr, qPrintable(Describe(control)));
            // trimmed makes a text of only spaces count as empty.
            QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(Describe(control) + QStringLiteral(" has no name")));
            QVERIFY2(!accessible->text(QAccessible::Description).trimmed().isEmpty(),
                     qPrintable(Describe(control) + QStringLiteral(" has no description")));
        }
    }

    void everyDescribedControlIsInItsWindow_data() { windows_data(); }

    void everyDescribedControlIsInItsWindow() {
        QFETCH(QString, window);
        // The window is built but not shown; findChild searches the widget tree either way.
        const std::unique_ptr<QWidget> built = Window(window);
        const auto texts = window == QLatin1String("main window") ? MainWindowAccessibleTexts()
                                                                  : AboutBoxAccessibleTexts();
        for (const AccessibleText& text : texts) {
            // FIND fails and returns from the test function at the first name in the table that
            // the window lacks.
            FIND(control, QWidget, built.get(), text.ObjectName);
            // The table's Description is decoded as UTF-8 before the comparison.
            QCOMPARE(control->accessibleDescription(), QString::fromUtf8(text.Description));
        }
    }

    // Tab and Shift+Tab run through the editors in the order Player Name, Driver Style, Number
    // Plate, then to the picture, whose context menu the keyboard opens there, and round again,
    // passing by the style editor while it is disabled.
    void tabRunsThroughTheEditorsInOrder_data() {
        QTest::addColumn<bool>("styleEnabled");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("visits");
        // Each list starts where the focus opens, and each further entry is where one key press
        // should land. The last entry returns to the first, which shows the wrap-around.
        const QStringList all{"EditPlayerName", "SpinDriverStyle", "EditNumberPlate", "ImgDriver",
                              "EditPlayerName"};
        QTest::newRow("Tab") << true << true << all;
        QTest::newRow("Shift+Tab") << true << false
                                   << QStringList{"EditPlayerName", "ImgDriver", "EditNumberPlate",
                                                  "SpinDriverStyle", "EditPlayerName"};
        // With the style editor disabled, Qt's focus chain skips it, so this row expects one stop
        // fewer.
        QTest::newRow("Tab before a profile is open")
            << false << true
            << QStringList{"EditPlayerName", "EditNumberPlate", "ImgDriver", "EditPlayerName"};
    }

    void tabRunsThroughTheEditorsInOrder() {
        QFETCH(bool, styleEnabled);
        QFETCH(bool, forward);
        QFETCH(QStringList, visits);
        TFrmMain window;
        FIND(style, QWidget, &window, "SpinDriverStyle");
        FIND(first, QWidget, &window, "EditPlayerName");
        // Set before the window is shown, so the first focus and the focus chain already see the
        // state.
        style->setEnabled(styleEnabled);
        ShowAndActivate(window);
        // The window opens with the focus on the first editor.
        QTRY_VERIFY(Holds(first));
        // Starts at 1 because visits[0] is the opening focus checked above; the "Tab" row makes
        // four presses.
        for (qsizetype i = 1; i < visits.size(); ++i) {
            PressTab(forward);
            FIND(expected, QWidget, &window, qPrintable(visits[i]));
            QVERIFY2(Holds(expected),
                     qPrintable(QStringLiteral("step %1: %2 instead of %3")
                                    .arg(i)
                                    .arg(Describe(QApplication::focusWidget()), visits[i])));
        }
    }

    // The About box opens on OK, so that Enter closes it, and Tab reaches both links.
    void aboutBoxOpensOnOkAndTabReachesTheLinks() {
        TFrmAbout box(m_verInfo, m_sysInfo);
        ShowAndActivate(box);
        FIND(ok, QWidget, &box, "BtnOK");
        // The opening focus arrives through events after activation, hence the retry.
        QTRY_VERIFY(Holds(ok));
        // Three presses go to the two links and then back to OK, so these are the box's only three
        // focus stops.
        for (const char* next : {"URLLblWeb", "URLLblMailto", "BtnOK"}) {
            PressTab(true);
            FIND(control, QWidget, &box, next);
            QVERIFY2(Holds(control), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!box.isVisible());
        // Return on OK accepted the dialog rather than rejecting it.
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // On a link, Enter and Space open it instead of closing the box; assistive tools see a
    // link they can press.
    void focusedLinkOpensFromTheKeyboard() {
        // opened collects the URLs in the order they were asked to open. The catcher is declared
        // outside the block, so the box is destroyed before it.
        UrlCatcher catcher;
        {
            TFrmAbout box(m_verInfo, m_sysInfo);
            ShowAndActivate(box);
            FIND(web, TURLLabel, &box, "URLLblWeb");
            FIND(mail, TURLLabel, &box, "URLLblMailto");
            web->setFocus();
            QTRY_VERIFY(web->hasFocus());
            QTest::keyClick(web, Qt::Key_Return);
            QTest::keyClick(web, Qt::Key_Space);
            // One key press gives one entry, so the two presses give the same link twice, in
            // order.
            QCOMPARE(catcher.opened, (QList<QUrl>{web->Link(), web->Link()}));
            // The keys on the link did not close the box, as Return on OK does.
            QVERIFY(box.isVisible());
            QVERIFY(web->Visited());

            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mail);
            QCOMPARE(accessible->role(), QAccessible::Link);
            // The accessible name is the label's shown text, and the value is the link's URL as a
            // string.
            QCOMPARE(accessible->text(QAccessible::Name), mail->text());
            QCOMPARE(accessible->text(QAccessible::Value), mail->Link().toString());
            // Nothing has opened the mail link yet, so it is not marked traversed before the
            // press.
            QVERIFY(!accessible->state().traversed);
            QAccessibleActionInterface* actions = accessible->actionInterface();
            QVERIFY(actions != nullptr);
            actions->doAction(QAccessibleActionInterface::pressAction());
            // The press action opens the link, as the keys do, and adds it at the end of opened.
            QCOMPARE(catcher.opened.last(), mail->Link());
            QVERIFY(accessible->state().traversed);

            // Escape closes the box while focus is on a link, ending the test with no window left
            // for cleanup to find.
            QTest::keyClick(&box, Qt::Key_Escape);
            QTRY_VERIFY(!box.isVisible());
        }
    }
};

int main(int argc, char** argv) {
    // The program's own application object is used here instead of a plain QApplication; qExec
    // then runs the private slots in order.
    TApplication app(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
