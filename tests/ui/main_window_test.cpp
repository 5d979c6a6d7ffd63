// SPDX-License-Identifier: MIT
// The main window as the user meets it: size and layout, the state at start, the actions with
// their texts, icons and shortcuts, the order of the bars, the status bar, the context menus of
// the editors and of the picture, closing, and an exception from a handler.
#include "core/style_pictures.h"
#include "embedded_pictures.h"
#include "find_child.h"
#include "layout_checks.h"
#include "modal_watcher.h"
#include "profile_files.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/TApplication.h"

#include <QAction>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// The items of a menu, menu bar or toolbar: action names, "|" for a group separator.
QString ItemsOf(const QWidget* bar) {
    QStringList items;
    const auto actions = bar->actions();
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            items << QStringLiteral("|");
        } else if (const QMenu* menu = action->menu()) {
            items << menu->objectName();
        } else {
            items << action->objectName();
        }
    }
    // Items are joined by single spaces, so Open, Save, a separator and Exit give "ActFileOpen
    // ActFileSave | ActFileExit".
    return items.join(QLatin1Char(' '));
}

// Pixmaps keep their colours premultiplied by alpha; compare in that form.
QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The preview's current pixmap as an image, for an exact comparison with a decoded embedded
// picture.
QImage Shown(const QLabel* preview) {
    return preview->pixmap().toImage();
}

} // namespace

// init builds a fresh main window for every test function and data row. cleanup destroys it and
// then checks that no modal dialog or popup outlived the test.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Shows the window and waits until it is the active one. The key, shortcut and focus tests
    // need this so that their events reach it.
    void ShowAndActivate() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Owned by the test object and replaced in init, so no state carries from one test or row to
    // the next.
    std::unique_ptr<TFrmMain> window;

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    void init() { window = std::make_unique<TFrmMain>(); }

    void cleanup() {
        window.reset();
        // Checked after the window is gone: a dialog or menu left open by one test would otherwise
        // disturb the next.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // The window is fixed at 664 x 575: its minimum, maximum and current size all agree, and it
    // offers minimize and a system menu but no maximize button.
    void windowHasFixedSizeAndNoMaximize() {
        ShowAndActivate();
        QCOMPARE(window->size(), QSize(664, 575));
        QCOMPARE(window->minimumSize(), QSize(664, 575));
        QCOMPARE(window->maximumSize(), QSize(664, 575));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(window->windowTitle(), QStringLiteral("Quellory"));
        QCOMPARE(window->objectName(), QStringLiteral("FrmMain"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->font().pointSize(), 8);
    }

    void layoutMatchesTheForm() {
        ShowAndActivate();
        // Expected rectangles are in the main window's coordinates through GeometryIn, not in each
        // widget's parent. cxGroupBox2 at (3, 53) therefore sits 3 pixels inside RzPanel1 at (0,
        // 50).
        const std::pair<const char*, QRect> places[] = {
            {"PnlMain", {0, 50, 664, 505}},     {"SBar", {0, 555, 664, 20}},
            {"RzPanel1", {0, 50, 276, 505}},    {"RzPanel2", {276, 50, 388, 505}},
            {"cxGroupBox2", {3, 53, 270, 499}}, {"cxGroupBox1", {279, 53, 382, 499}},
        };
        for (const auto& [name, place] : places) {
            FIND(widget, QWidget, window.get(), name);
            QVERIFY2(GeometryIn(widget, window.get()) == place, name);
        }
        FIND(styleBox, QGroupBox, window.get(), "cxGroupBox2");
        FIND(infoBox, QGroupBox, window.get(), "cxGroupBox1");
        QCOMPARE(styleBox->title(), QStringLiteral(" Driver Style "));
        QCOMPARE(infoBox->title(), QStringLiteral(" Player Info "));

        // The preview fills its box below the caption, with even margins left and right.
        FIND(preview, QLabel, window.get(), "ImgDriver");
        QCOMPARE(preview->size(), QSize(260, 475));
        QVERIFY(preview->hasScaledContents());
        QCOMPARE(preview->parentWidget(), styleBox);
        // The left gap (x) must equal the right gap (box width less right edge less one). With a
        // 270-wide box and the 260-wide preview at x 5, the right edge is 264, and both gaps are
        // 5.
        QCOMPARE(preview->x(), styleBox->width() - preview->geometry().right() - 1);
        // The preview must start below the box caption, taken here as one line of the box's font.
        QVERIFY(preview->y() >= styleBox->fontMetrics().height());
        const QStringList previewFaults = LayoutFaults({preview});
        QVERIFY2(previewFaults.isEmpty(), qPrintable(previewFaults.join(QStringLiteral("; "))));

        // Each caption left of its editor and showing all its text, each row within the box and
        // clear of the others.
        QList<const QWidget*> rows;
        // Looked up inside the Player Info box. LayoutFaults then checks each row against its
        // parent and against the others that share that parent.
        for (const char* name : {"cxLabel1", "EditPlayerName", "cxLabel2", "SpinDriverStyle",
                                 "cxLabel3", "EditNumberPlate"}) {
            FIND(widget, QWidget, infoBox, name);
            rows << widget;
        }
        const QStringList faults = LayoutFaults(rows);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

        FIND(panel1, QLabel, window.get(), "SBarPanel1");
        // Panel 1 is fixed at 400 pixels, which the long path row of the elision test is built to
        // exceed.
        QCOMPARE(panel1->width(), 400);
    }

    void editorRows_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("labelY");
        QTest::addColumn<QString>("editor");
        // Only x, y and width are compared. The height is left to the style, and editorRows only
        // checks that it holds one line of the font.
        QTest::addColumn<QRect>("place"); // x, y and width; the height is the style's
        QTest::newRow("name") << "cxLabel1"
                              << "Player Name" << 32 << "EditPlayerName" << QRect(128, 31, 233, 0);
        QTest::newRow("style") << "cxLabel2"
                               << "Driver Style" << 72 << "SpinDriverStyle"
                               << QRect(128, 71, 65, 0);
        QTest::newRow("plate") << "cxLabel3"
                               << "Number Plate" << 112 << "EditNumberPlate"
                               << QRect(128, 111, 169, 0);
    }

    void editorRows() {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(int, labelY);
        QFETCH(QString, editor);
        QFETCH(QRect, place);
        ShowAndActivate();
        FIND(labelWidget, QLabel, window.get(), qPrintable(label));
        FIND(editorWidget, QWidget, window.get(), qPrintable(editor));
        QCOMPARE(labelWidget->text(), caption);
        // Captions sit at x 16 and editors at x 128. The rows are 40 pixels apart (32, 72, 112),
        // with each editor one pixel above its caption.
        QCOMPARE(labelWidget->pos(), QPoint(16, labelY));
        QCOMPARE(editorWidget->pos(), place.topLeft());
        QCOMPARE(editorWidget->width(), place.width());
        QVERIFY(editorWidget->height() >= editorWidget->fontMetrics().height());
        // The caption stands on the editor's line.
        QVERIFY(qAbs(labelWidget->geometry().center().y() -
                     editorWidget->geometry().center().y()) <= 1);
    }

    void startState() {
        ShowAndActivate();
        FIND(save, QAction, window.get(), "ActFileSave");
        FIND(open, QAction, window.get(), "ActFileOpen");
        // Save stays disabled until a profile has been opened. Open is available at once.
        QVERIFY(!save->isEnabled());
        QVERIFY(open->isEnabled());

        FIND(style, QWidget, window.get(), "SpinDriverStyle");
        // The spinner is read through its properties, so the check does not depend on its widget
        // class. Styles run from 0 to 33, and the spinner starts disabled.
        QVERIFY(!style->isEnabled());
        QCOMPARE(style->property("minimum").toInt(), 0);
        QCOMPARE(style->property("maximum").toInt(), 33);

        FIND(plate, QLineEdit, window.get(), "EditNumberPlate");
        QVERIFY(plate->isEnabled());
        QVERIFY(!plate->isReadOnly());
        QVERIFY(plate->text().isEmpty());
        QCOMPARE(plate->maxLength(), 8);
        // Only the horizontal alignment bits are compared, so any vertical alignment passes.
        QCOMPARE(plate->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        FIND(name, QLineEdit, window.get(), "EditPlayerName");
        QVERIFY(name->isReadOnly());
        QVERIFY(name->text().isEmpty());

        FIND(panel1, QLabel, window.get(), "SBarPanel1");
        FIND(preview, QLabel, window.get(), "ImgDriver");
        QVERIFY(panel1->text().isEmpty());
        // With no profile loaded the preview shows the logo picture, and the profile data is all
        // empty or zero.
        QCOMPARE(Shown(preview), Embedded("QLRLOGO"));
        QVERIFY(window->PlrData.FileName.isEmpty());
        QVERIFY(window->PlrData.PlayerName.isEmpty());
        QCOMPARE(window->PlrData.DriverStyle, 0);
        QVERIFY(window->PlrData.NumberPlate.empty());
    }

    void customSuitsAreLookedForBesideTheProgram() {
        // The expected folder is the program's directory plus data/custom_suits/, written with
        // native separators and ending in a separator.
        const QString expected = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                          QStringLiteral("/data/custom_suits/"));
        QCOMPARE(QString::fromStdU16String(window->AppData.SuitsDir.u16string()), expected);
    }

    void previewShowsThePictureOfAStyle_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
        // A file 25.jpg in the suits folder replaces style 25's picture, but 10.jpg does not
        // replace style 10's. Styles -1 and 34 fall back to the logo. In these rows the picture
        // name carries the style number in hexadecimal: 32 gives DRIVER20 and 10 gives DRIVER0A.
        QTest::newRow("custom suit file for 25") << 25 << "custom 25";
        QTest::newRow("no custom suit file for 32") << 32 << "DRIVER20";
        QTest::newRow("10 is no custom suit, even with a file") << 10 << "DRIVER0A";
        QTest::newRow("33") << 33 << "DRIVER21";
        QTest::newRow("unknown style") << -1 << "QLRLOGO";
        QTest::newRow("beyond the last style") << 34 << "QLRLOGO";
    }

    void previewShowsThePictureOfAStyle() {
        QFETCH(int, style);
        QFETCH(QString, picture);
        QTemporaryDir suits;
        QVERIFY(suits.isValid());
        // Both files hold the bytes of DRIVER05, so a custom picture is recognised by matching
        // DRIVER05 rather than the style's own picture.
        WriteFile(suits.filePath(QStringLiteral("25.jpg")), EmbeddedBytes("DRIVER05"));
        WriteFile(suits.filePath(QStringLiteral("10.jpg")), EmbeddedBytes("DRIVER05"));
        // Appending an empty component gives the path a trailing separator, like the program's own
        // SuitsDir.
        window->AppData.SuitsDir = std::filesystem::path(suits.path().toStdU16String()) / "";

        window->ShowPictureOf(style);
        const QImage expected =
            picture.startsWith(QStringLiteral("custom")) ? Embedded("DRIVER05") : Embedded(picture);
        FIND(preview, QLabel, window.get(), "ImgDriver");
        QCOMPARE(Shown(preview), expected);
    }

    void pictureThatCannotBeLoadedLeavesThePreviewAsItWas() {
        QTemporaryDir suits;
        QVERIFY(suits.isValid());
        // Only the first 600 bytes of the picture are written, so 26.jpg exists but cannot be
        // decoded.
        WriteFile(suits.filePath(QStringLiteral("26.jpg")), EmbeddedBytes("DRIVER05").first(600));
        window->AppData.SuitsDir = std::filesystem::path(suits.path().toStdU16String()) / "";
        // A known picture is shown first, so the test can tell that the failing calls below left
        // the preview unchanged.
        window->ShowStylePicture("DRIVER07");

        QVERIFY_THROWS_EXCEPTION(quellory::PictureError, window->ShowPictureOf(26));
        // A picture name past DRIVER21, the last style's, must throw the same PictureError as the
        // broken file.
        QVERIFY_THROWS_EXCEPTION(quellory::PictureError, window->ShowStylePicture("DRIVER22"));
        FIND(preview, QLabel, window.get(), "ImgDriver");
        QCOMPARE(Shown(preview), Embedded("DRIVER07"));
        // ShowLogo still works after the failures and replaces the picture that was kept.
        window->ShowLogo();
        QCOMPARE(Shown(preview), Embedded("QLRLOGO"));
    }

    // Each row is tagged with the action's object name, which actions() uses to find it. An empty
    // icon column means the action must have no icon.
    void actions_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("ActFileOpen") << "File"
                                     << "&Open..."
                                     << "Open (Ctrl+O)"
                                     << "Opens an existing file"
                                     << "open" << QKeySequence(Qt::CTRL | Qt::Key_O) << true;
        QTest::newRow("ActFileSave") << "File"
                                     << "&Save"
                                     << "Save (Ctrl+S)"
                                     << "Save the player profile"
                                     << "save" << QKeySequence(Qt::CTRL | Qt::Key_S) << false;
        QTest::newRow("ActFileExit") << "File"
                                     << "E&xit"
                                     << "Exit (Alt+F4)"
                                     << "Close the application"
                                     << "exit" << QKeySequence(Qt::ALT | Qt::Key_F4) << true;
        QTest::newRow("ActEditUndo") << "Edit"
                                     << "&Undo"
                                     << "Undo (Ctrl+Z)"
                                     << "Reverts the last action"
                                     << "undo" << QKeySequence(Qt::CTRL | Qt::Key_Z) << true;
        QTest::newRow("ActEditCut") << "Edit"
                                    << "Cu&t"
                                    << "Cut (Ctrl+X)"
                                    << "Cuts the selection and puts it on the Clipboard"
                                    << "cut" << QKeySequence(Qt::CTRL | Qt::Key_X) << false;
        QTest::newRow("ActEditCopy") << "Edit"
                                     << "&Copy"
                                     << "Copy (Ctrl+C)"
                                     << "Copies the selection and puts it on the Clipboard"
                                     << "copy" << QKeySequence(Qt::CTRL | Qt::Key_C) << false;
        QTest::newRow("ActEditPaste") << "Edit"
                                      << "&Paste"
                                      << "Paste (Ctrl+V)"
                                      << "Inserts Clipboard contents"
                                      << "paste" << QKeySequence(Qt::CTRL | Qt::Key_V) << true;
        QTest::newRow("ActEditDelete") << "Edit"
                                       << "&Delete"
                                       << "Delete (Del)"
                                       << "Erases the selection"
                                       << "delete" << QKeySequence(Qt::Key_Delete) << true;
        QTest::newRow("ActEditSelectAll") << "Edit"
                                          << "Select &All"
                                          << "Select All (Ctrl+A)"
                                          << "Selects all text in the current field"
                                          << "" << QKeySequence(Qt::CTRL | Qt::Key_A) << true;
        QTest::newRow("ActEditChooseStyle") << "Edit"
                                            << "Choose &Style..."
                                            << "Choose Style (F4)"
                                            << "Shows all driver styles to choose one"
                                            << "" << QKeySequence(Qt::Key_F4) << false;
        QTest::newRow("ActFileCustomSuits") << "File"
                                            << "Custom Suits &Folder..."
                                            << "Custom Suits Folder"
                                            << "Opens the folder of the custom suit pictures"
                                            << "" << QKeySequence() << true;
        QTest::newRow("ActHelpAbout") << "Help"
                                      << "About..."
                                      << "About (F11)"
                                      << "About Quellory"
                                      << "about" << QKeySequence(Qt::Key_F11) << true;
    }

    // The states at construction, before the edit actions first look at a focused field.
    void actions() {
        QFETCH(QString, category);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        QFETCH(QString, icon);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);

        // currentDataTag returns the row name, so the rows in actions_data must be named exactly
        // after the actions.
        FIND(action, QAction, window.get(), QTest::currentDataTag());
        QCOMPARE(action->property("category").toString(), category);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->statusTip(), statusTip);
        QCOMPARE(action->shortcut(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
        if (icon.isEmpty()) {
            QVERIFY(action->icon().isNull());
            return;
        }
        // Both drawings are checked, at 16 and 32 pixels. The icon must return each file's pixels
        // unchanged, not one size scaled from the other.
        for (const int size : {16, 32}) {
            const QImage drawn(QStringLiteral(":/icons/actions/%1-%2.png").arg(icon).arg(size));
            QVERIFY(!drawn.isNull());
            QCOMPARE(Premultiplied(action->icon().pixmap(QSize(size, size)).toImage()),
                     Premultiplied(drawn));
        }
    }

    void bars_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("items");
        // A toolbar's title is its window title and a menu's is its menu title. The two context
        // menus have empty titles, and every item list uses the form ItemsOf produces.
        QTest::newRow("TBMainMenu") << "QLR - Main Menu"
                                    << "MnuFile MnuEdit MnuHelp";
        QTest::newRow("TBMain") << "QLR - Main ToolBar"
                                << "ActFileOpen ActFileSave | ActEditUndo | ActEditCut "
                                   "ActEditCopy ActEditPaste | ActHelpAbout ActFileExit";
        QTest::newRow("MnuFile") << "&File"
                                 << "ActFileOpen ActFileSave | ActFileExit";
        QTest::newRow("MnuEdit") << "&Edit"
                                 << "ActEditUndo | ActEditCut ActEditCopy ActEditPaste "
                                    "ActEditDelete | ActEditSelectAll";
        QTest::newRow("MnuHelp") << "&Help"
                                 << "ActHelpAbout";
        QTest::newRow("PMenuEdit") << ""
                                   << "ActEditUndo | ActEditCut ActEditCopy ActEditPaste "
                                      "ActEditDelete | ActEditSelectAll";
        QTest::newRow("PMenuDriver") << ""
                                     << "ActEditChooseStyle ActFileCustomSuits";
    }

    void bars() {
        QFETCH(QString, title);
        QFETCH(QString, items);
        FIND(bar, QWidget, window.get(), QTest::currentDataTag());
        const auto* menu = qobject_cast<const QMenu*>(bar);
        // QMenu has its own title. Every other bar is compared by its window title.
        QCOMPARE(menu != nullptr ? menu->title() : bar->windowTitle(), title);
        QCOMPARE(ItemsOf(bar), items);
    }

    void toolbarStaysDockedAtTheTop() {
        FIND(toolbar, QToolBar, window.get(), "TBMain");
        // The toolbar stays in the top area, can be neither moved nor floated, and uses 16-pixel
        // icons.
        QCOMPARE(window->toolBarArea(toolbar), Qt::TopToolBarArea);
        QVERIFY(!toolbar->isMovable());
        QVERIFY(!toolbar->isFloatable());
        QCOMPARE(toolbar->iconSize(), QSize(16, 16));
    }

    void shortcuts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("triggered");
        QTest::newRow("Ctrl+O opens") << "ActFileOpen" << QKeySequence(Qt::CTRL | Qt::Key_O) << 1;
        // Save is disabled before a profile is opened, so Ctrl+S must not trigger it at all.
        QTest::newRow("Ctrl+S before an open does nothing")
            << "ActFileSave" << QKeySequence(Qt::CTRL | Qt::Key_S) << 0;
        QTest::newRow("F11 shows About") << "ActHelpAbout" << QKeySequence(Qt::Key_F11) << 1;
    }

    void shortcuts() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(int, triggered);
        ShowAndActivate();
        FIND(triggerable, QAction, window.get(), qPrintable(action));
        QSignalSpy spy(triggerable, &QAction::triggered);
        // Set up before the keys are sent, because Open and About bring up a dialog while the key
        // is handled; each such dialog is handed to RejectDialog.
        const ModalWatcher watcher(RejectDialog);
        QTest::keySequence(window.get(), keys);
        QCOMPARE(spy.count(), triggered);
        // The window must still be there after the dialog is dismissed.
        QVERIFY(window->isVisible());
    }

    void f11ShowsAFreshAboutBoxWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("player name") << "EditPlayerName";
        QTest::newRow("driver style") << "SpinDriverStyle";
        QTest::newRow("number plate") << "EditNumberPlate";
    }

    void f11ShowsAFreshAboutBoxWhereverTheFocusIs() {
        QFETCH(QString, focused);
        ShowAndActivate();
        FIND(editor, QWidget, window.get(), qPrintable(focused));
        // The style spinner starts disabled and could not take focus, so each editor is enabled
        // before the test.
        editor->setEnabled(true);

        QList<QPointer<TFrmAbout>> shown;
        // Each About box is checked to have the main window as its parent and the expected title.
        // It is then recorded through a QPointer, which clears once the box is deleted, and
        // rejected.
        const ModalWatcher watcher(Only<TFrmAbout>([&](TFrmAbout* box) {
            QCOMPARE(box->parentWidget(), window.get());
            QCOMPARE(box->windowTitle(), QStringLiteral("About Quellory"));
            shown.append(box);
            box->reject();
        }));
        // The box is shown twice, so the second F11 must work as well. The window is made active
        // again each round, and focus is put back on the editor before the key.
        for (int showing = 1; showing <= 2; ++showing) {
            QApplication::setActiveWindow(window.get());
            editor->setFocus();
            QTRY_VERIFY(editor->hasFocus());
            QTest::keyClick(editor, Qt::Key_F11);
            QTRY_COMPARE(shown.size(), showing);
        }
        // Each showing built its own box, which is gone once it closed.
        QTRY_VERIFY(shown[0].isNull() && shown[1].isNull());
        // No About box is left among the window's children either.
        QVERIFY(window->findChildren<TFrmAbout*>().isEmpty());
    }

    void exitClosesTheWindow_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("File, Exit") << false;
        QTest::newRow("Alt+F4") << true;
    }

    void exitClosesTheWindow() {
        QFETCH(bool, byKeys);
        ShowAndActivate();
        FIND(plate, QLineEdit, window.get(), "EditNumberPlate");
        FIND(exit, QAction, window.get(), "ActFileExit");
        // The plate is changed so that an unsaved edit exists when the window closes.
        plate->setText(QStringLiteral("CHANGED"));
        if (byKeys) {
            QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
        } else {
            exit->trigger();
        }
        // No question about the changed plate: the window is simply gone.
        QTRY_VERIFY(!window->isVisible());
    }

    void statusTipsReachPanel0AndLeavePanel1() {
        ShowAndActivate();
        // Panel 1 first gets a profile path, so the test can show that the hints below never
        // overwrite it.
        window->ShowProfilePath(QStringLiteral("/profiles/Alice.ply"));
        FIND(toolbar, QToolBar, window.get(), "TBMain");
        FIND(open, QAction, window.get(), "ActFileOpen");
        FIND(about, QAction, window.get(), "ActHelpAbout");
        FIND(exit, QAction, window.get(), "ActFileExit");
        FIND(panel0, QLabel, window.get(), "SBarPanel0");
        FIND(panel1, QLabel, window.get(), "SBarPanel1");
        FIND(mainPanel, QWidget, window.get(), "PnlMain");
        auto* openButton = toolbar->widgetForAction(open);
        auto* aboutButton = toolbar->widgetForAction(about);
        QVERIFY(openButton != nullptr && aboutButton != nullptr);

        // Hovering a toolbar button puts its action's status tip in panel 0. Moving onto the main
        // panel clears it again.
        QTest::mouseMove(openButton);
        QTRY_COMPARE(panel0->text(), QStringLiteral("Opens an existing file"));
        QTest::mouseMove(aboutButton);
        QTRY_COMPARE(panel0->text(), QStringLiteral("About Quellory"));
        QTest::mouseMove(mainPanel);
        QTRY_VERIFY(panel0->text().isEmpty());
        QCOMPARE(panel1->text(), QStringLiteral("/profiles/Alice.ply"));

        // A menu item's status text arrives the same way.
        FIND(menu, QMenu, window.get(), "MnuFile");
        // The menu is opened as a popup near the window's top-left corner. Hovering the Exit item
        // must give its status tip, just as the toolbar did.
        menu->popup(window->mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(exit).center());
        QTRY_COMPARE(panel0->text(), QStringLiteral("Close the application"));
        // The menu is closed so that cleanup finds no popup left open.
        menu->close();
    }

    void disabledItemsGiveNoHint() {
        ShowAndActivate();
        FIND(toolbar, QToolBar, window.get(), "TBMain");
        FIND(saveAction, QAction, window.get(), "ActFileSave");
        FIND(openAction, QAction, window.get(), "ActFileOpen");
        QWidget* save = toolbar->widgetForAction(saveAction);
        QWidget* open = toolbar->widgetForAction(openAction);
        // Save is disabled at start, so its button and its menu item must give neither a status
        // tip nor a tooltip.
        QVERIFY(!save->isEnabled());
        FIND(panel, QLabel, window.get(), "SBarPanel0");

        QTest::mouseMove(open);
        QTRY_COMPARE(panel->text(), QStringLiteral("Opens an existing file"));
        QTest::mouseMove(save);
        // Moving onto the disabled button must clear panel 0, not leave Open's text behind.
        QTRY_VERIFY(panel->text().isEmpty());
        // A tooltip request is sent directly, because hovering alone does not raise one at once.
        // The event must be handled (sendEvent returns true), yet no tooltip may appear.
        QHelpEvent help(QEvent::ToolTip, save->rect().center(), save->mapToGlobal(QPoint()));
        QVERIFY(QApplication::sendEvent(save, &help));
        QVERIFY(!QToolTip::isVisible());

        FIND(menu, QMenu, window.get(), "MnuFile");
        menu->popup(window->mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(openAction).center());
        QTRY_COMPARE(panel->text(), QStringLiteral("Opens an existing file"));
        // In the menu too, the disabled Save item must clear the hint that Open left.
        QTest::mouseMove(menu, menu->actionGeometry(saveAction).center());
        QTRY_VERIFY(panel->text().isEmpty());
        menu->close();
    }

    void panel1ElidesLongPathsInTheMiddle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "/home/alice/lfs/data/players/Alice.ply" << false;
        // Forty repeats of "games/" make the path far wider than the 400-pixel panel, so it must
        // be elided.
        QTest::newRow("long") << "/home/alice/" + QString(QStringLiteral("games/")).repeated(40) +
                                     "data/players/Alice Longname.ply"
                              << true;
    }

    void panel1ElidesLongPathsInTheMiddle() {
        QFETCH(QString, path);
        QFETCH(bool, elided);
        ShowAndActivate();
        window->ShowProfilePath(path);
        FIND(panel, QLabel, window.get(), "SBarPanel1");
        const QString shown = panel->text();
        // In both rows the shown text must fit the panel's contents, whether it was elided or not.
        QVERIFY(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width());
        if (!elided) {
            QCOMPARE(shown, path);
            return;
        }
        QVERIFY(shown.length() < path.length());
        // U+2026 is the single ellipsis character. The path's start and its file name stay whole,
        // and the full path moves into the tooltip.
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(shown.startsWith(QStringLiteral("/home/alice/")));
        QVERIFY(shown.endsWith(QStringLiteral("/Alice Longname.ply")));
        QCOMPARE(panel->toolTip(), path);
    }

    void editorsShareTheEditMenuAsContextMenu_data() {
        QTest::addColumn<QString>("editor");
        QTest::newRow("EditPlayerName") << "EditPlayerName";
        QTest::newRow("SpinDriverStyle") << "SpinDriverStyle";
        QTest::newRow("EditNumberPlate") << "EditNumberPlate";
    }

    void editorsShareTheEditMenuAsContextMenu() {
        QFETCH(QString, editor);
        ShowAndActivate();
        FIND(widget, QWidget, window.get(), qPrintable(editor));
        // The style spinner starts disabled and is enabled so that it reacts to the context menu
        // event.
        widget->setEnabled(true);
        // The right click lands on the innermost widget under the mouse.
        QWidget* target = widget->childAt(widget->rect().center());
        // When no child lies under the centre, the editor itself takes the event.
        if (target == nullptr) {
            target = widget;
        }
        // The editor's centre is expressed in the target's coordinates, and its global point is
        // passed alongside.
        const QPoint pos = target->mapFrom(widget, widget->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        // Every editor must open the same PMenuEdit menu, whose items match the Edit menu's.
        FIND(menu, QMenu, window.get(), "PMenuEdit");
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void pictureHasAContextMenu_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right click") << "right click";
        // What Windows and X11 make of the Menu key, and Windows of Shift+F10.
        QTest::newRow("context menu key") << "context menu key";
        QTest::newRow("Shift+F10") << "Shift+F10";
    }

    void pictureHasAContextMenu() {
        QFETCH(QString, how);
        ShowAndActivate();
        FIND(picture, QLabel, window.get(), "ImgDriver");
        FIND(menu, QMenu, window.get(), "PMenuDriver");
        // A menu takes the mouse only once it moved after the menu came up: start away from it.
        QTest::mouseMove(window.get(), QPoint(1, 1));
        // Both the mouse and the keyboard paths use the picture's centre, which the position check
        // below relies on.
        const QPoint pos = picture->rect().center();
        if (how == QLatin1String("right click")) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, pos, picture->mapToGlobal(pos));
            QApplication::sendEvent(picture, &event);
        } else {
            // The keyboard reaches the picture by Tab from the plate.
            FIND(plate, QLineEdit, window.get(), "EditNumberPlate");
            plate->setFocus();
            QTRY_VERIFY(plate->hasFocus());
            QTest::keyClick(plate, Qt::Key_Tab);
            // The picture must be able to take keyboard focus and must follow the plate in the tab
            // order.
            QTRY_VERIFY(picture->hasFocus());
            if (how == QLatin1String("Shift+F10")) {
                // Shift+F10 is sent as a real key press. The Menu key row instead sends a keyboard
                // context menu event directly, which is what the platform makes of that key.
                QTest::keyClick(picture, Qt::Key_F10, Qt::ShiftModifier);
            } else {
                QContextMenuEvent event(QContextMenuEvent::Keyboard, pos,
                                        picture->mapToGlobal(pos));
                QApplication::sendEvent(picture, &event);
            }
        }
        QTRY_VERIFY(menu->isVisible());
        // Whichever way the menu was asked for, it must open inside the picture's rectangle on
        // screen.
        QVERIFY(QRect(picture->mapToGlobal(QPoint()), picture->size()).contains(menu->pos()));
        // An item's status text reaches the hint panel, as a menu bar item's does.
        FIND(folder, QAction, window.get(), "ActFileCustomSuits");
        FIND(panel0, QLabel, window.get(), "SBarPanel0");
        // Hovering the folder item must bring its status tip to panel 0.
        QTest::mouseMove(menu, menu->actionGeometry(folder).center());
        QTRY_COMPARE(panel0->text(),
                     QStringLiteral("Opens the folder of the custom suit pictures"));
        menu->close();
    }

    void tabOrderFollowsTheRows() {
        ShowAndActivate();
        FIND(name, QLineEdit, window.get(), "EditPlayerName");
        FIND(style, QWidget, window.get(), "SpinDriverStyle");
        FIND(plate, QLineEdit, window.get(), "EditNumberPlate");
        // The spinner is enabled so that it can take part in the tab chain: name, style, plate.
        style->setEnabled(true);
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClick(name, Qt::Key_Tab);
        QTRY_VERIFY(style->hasFocus());
        // The second Tab goes to whatever holds focus at that moment, which for a spin box may be
        // an inner editor rather than the spinner itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(plate->hasFocus());
    }

    void exceptionFromAHandlerReachesTheErrorBox() {
        ShowAndActivate();
        FIND(about, QAction, window.get(), "ActHelpAbout");
        FIND(open, QAction, window.get(), "ActFileOpen");
        // A throwing handler is connected to About's triggered signal alongside the real one, and
        // F11 fires both.
        connect(about, &QAction::triggered, window.get(),
                [] { throw std::runtime_error("Resource QLRLOGO not found"); });
        QString text;
        // The error is expected in a QMessageBox whose text is the exception's message. Any other
        // modal dialog, such as the About box from the real handler, is rejected.
        const ModalWatcher watcher([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text = box->text();
                box->accept();
            } else {
                RejectDialog(modal);
            }
        });
        QTest::keyClick(window.get(), Qt::Key_F11);
        QTRY_COMPARE(text, QStringLiteral("Resource QLRLOGO not found"));

        // The program runs on: the window is still there and answers its commands.
        QVERIFY(window->isVisible());
        // The offscreen platform has no window manager to hand the activation back.
        ShowAndActivate();
        QSignalSpy spy(open, &QAction::triggered);
        // Ctrl+O must still trigger Open, showing that the exception left the window's commands
        // working.
        const ModalWatcher dialogWatcher(RejectDialog);
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
    }
};

int main(int argc, char** argv) {
    // TApplication is created before any widget exists. qExec then runs the private slots in the
    // order they are declared, passing the command-line arguments to the test framework.
    TApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
