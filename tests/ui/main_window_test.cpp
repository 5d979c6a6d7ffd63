// SPDX-License-Identifier: MIT
// The main window as the user meets it: size and layout, the state at start, the actions with
// their texts, icons and shortcuts, the order of the bars, the status bar, the context menu of
// the editors, closing, and an exception from a handler.
#include "core/embedded_resources.h"
#include "core/style_pictures.h"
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
#include <QSaveFile>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
    return items.join(QLatin1Char(' '));
}

// Pixmaps keep their colours premultiplied by alpha; compare in that form.
QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A picture as the core decodes it, for comparing with what the preview shows.
QImage Decoded(const std::filesystem::path& suitsDir, const quellory::PictureSource& source) {
    const quellory::Picture picture = quellory::LoadPicture(suitsDir, source);
    return QImage(picture.Rgb.data(), picture.Width, picture.Height, picture.Width * 3,
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

QImage Embedded(const char* name) {
    return Decoded({}, {quellory::PictureKind::Embedded, name});
}

QImage Shown(const QLabel* preview) {
    return preview->pixmap().toImage();
}

void WriteFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), bytes.size()), bytes.size());
    QVERIFY(file.commit());
}

// The bytes of an embedded picture, to stand in for a custom suit file.
QByteArrayView EmbeddedBytes(const char* name) {
    const auto bytes = quellory::FindEmbeddedResource("JPEG", name);
    if (!bytes) {
        qFatal("no embedded picture %s", name);
    }
    return {bytes->data(), static_cast<qsizetype>(bytes->size())};
}

// Ctrl+O and F11 show their dialogs modally; cancel them so that the shortcut returns.
void CancelFileDialogs(QTimer& watcher) {
    QObject::connect(&watcher, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    watcher.start(10);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    template <typename T> T* Find(const char* name) const {
        auto* child = window->findChild<T*>(QLatin1String(name));
        if (child == nullptr) {
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        }
        return child;
    }

    void ShowAndActivate() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<TFrmMain> window;

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    void init() { window = std::make_unique<TFrmMain>(); }

    void cleanup() {
        window.reset();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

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
        const auto geometryInWindow = [this](const QWidget* widget) {
            return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        };
        QCOMPARE(geometryInWindow(Find<QWidget>("PnlMain")), QRect(0, 50, 664, 505));
        QCOMPARE(geometryInWindow(Find<QStatusBar>("SBar")), QRect(0, 555, 664, 20));
        QCOMPARE(geometryInWindow(Find<QWidget>("RzPanel1")), QRect(0, 50, 276, 505));
        QCOMPARE(geometryInWindow(Find<QWidget>("RzPanel2")), QRect(276, 50, 388, 505));
        QCOMPARE(geometryInWindow(Find<QGroupBox>("cxGroupBox2")), QRect(3, 53, 270, 499));
        QCOMPARE(geometryInWindow(Find<QGroupBox>("cxGroupBox1")), QRect(279, 53, 382, 499));
        QCOMPARE(Find<QLabel>("ImgDriver")->size(), QSize(260, 475));
        QVERIFY(Find<QLabel>("ImgDriver")->hasScaledContents());
        QCOMPARE(Find<QGroupBox>("cxGroupBox2")->title(), QStringLiteral(" Driver Style "));
        QCOMPARE(Find<QGroupBox>("cxGroupBox1")->title(), QStringLiteral(" Player Info "));
        QCOMPARE(Find<QLabel>("SBarPanel1")->width(), 400);
    }

    void editorRows_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("name") << "cxLabel1"
                              << "Player Name"
                              << "EditPlayerName" << QRect(128, 31, 233, 21);
        QTest::newRow("style") << "cxLabel2"
                               << "Driver Style"
                               << "SpinDriverStyle" << QRect(128, 71, 65, 21);
        QTest::newRow("plate") << "cxLabel3"
                               << "Number Plate"
                               << "EditNumberPlate" << QRect(128, 111, 169, 21);
    }

    void editorRows() {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, editor);
        QFETCH(QRect, geometry);
        const auto* labelWidget = Find<QLabel>(qPrintable(label));
        QCOMPARE(labelWidget->text(), caption);
        QCOMPARE(labelWidget->x(), 16);
        QCOMPARE(Find<QWidget>(qPrintable(editor))->geometry(), geometry);
    }

    void startState() {
        ShowAndActivate();
        QVERIFY(!Find<QAction>("ActFileSave")->isEnabled());
        QVERIFY(Find<QAction>("ActFileOpen")->isEnabled());

        const auto* style = Find<QWidget>("SpinDriverStyle");
        QVERIFY(!style->isEnabled());
        QCOMPARE(style->property("minimum").toInt(), 0);
        QCOMPARE(style->property("maximum").toInt(), 33);

        const auto* plate = Find<QLineEdit>("EditNumberPlate");
        QVERIFY(plate->isEnabled());
        QVERIFY(!plate->isReadOnly());
        QVERIFY(plate->text().isEmpty());
        QCOMPARE(plate->maxLength(), 8);
        QCOMPARE(plate->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        const auto* name = Find<QLineEdit>("EditPlayerName");
        QVERIFY(name->isReadOnly());
        QVERIFY(name->text().isEmpty());

        QVERIFY(Find<QLabel>("SBarPanel1")->text().isEmpty());
        QCOMPARE(Shown(Find<QLabel>("ImgDriver")), Embedded("QLRLOGO"));
        QVERIFY(window->PlrData.FileName.isEmpty());
        QVERIFY(window->PlrData.PlayerName.isEmpty());
        QCOMPARE(window->PlrData.DriverStyle, 0);
        QVERIFY(window->PlrData.NumberPlate.empty());
    }

    void customSuitsAreLookedForBesideTheProgram() {
        QCOMPARE(QString::fromStdU16String(window->AppData.SuitsDir.u16string()),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/data/custom_suits/"));
    }

    void previewShowsThePictureOfAStyle_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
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
        WriteFile(suits.filePath(QStringLiteral("25.jpg")), EmbeddedBytes("DRIVER05"));
        WriteFile(suits.filePath(QStringLiteral("10.jpg")), EmbeddedBytes("DRIVER05"));
        window->AppData.SuitsDir = std::filesystem::path(suits.path().toStdU16String()) / "";

        window->ShowPictureOf(style);
        const QImage expected = picture.startsWith(QStringLiteral("custom"))
                                    ? Embedded("DRIVER05")
                                    : Embedded(qPrintable(picture));
        QCOMPARE(Shown(Find<QLabel>("ImgDriver")), expected);
    }

    void pictureThatCannotBeLoadedLeavesThePreviewAsItWas() {
        QTemporaryDir suits;
        QVERIFY(suits.isValid());
        WriteFile(suits.filePath(QStringLiteral("26.jpg")), EmbeddedBytes("DRIVER05").first(600));
        window->AppData.SuitsDir = std::filesystem::path(suits.path().toStdU16String()) / "";
        window->ShowStylePicture("DRIVER07");

        QVERIFY_THROWS_EXCEPTION(quellory::PictureError, window->ShowPictureOf(26));
        QVERIFY_THROWS_EXCEPTION(quellory::PictureError, window->ShowStylePicture("DRIVER22"));
        QCOMPARE(Shown(Find<QLabel>("ImgDriver")), Embedded("DRIVER07"));
        window->ShowLogo();
        QCOMPARE(Shown(Find<QLabel>("ImgDriver")), Embedded("QLRLOGO"));
    }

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

        const auto* action = Find<QAction>(QTest::currentDataTag());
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
    }

    void bars() {
        QFETCH(QString, title);
        QFETCH(QString, items);
        const auto* bar = Find<QWidget>(QTest::currentDataTag());
        const auto* menu = qobject_cast<const QMenu*>(bar);
        QCOMPARE(menu != nullptr ? menu->title() : bar->windowTitle(), title);
        QCOMPARE(ItemsOf(bar), items);
    }

    void toolbarStaysDockedAtTheTop() {
        const auto* toolbar = Find<QToolBar>("TBMain");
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
        QTest::newRow("Ctrl+S before an open does nothing")
            << "ActFileSave" << QKeySequence(Qt::CTRL | Qt::Key_S) << 0;
        QTest::newRow("F11 shows About") << "ActHelpAbout" << QKeySequence(Qt::Key_F11) << 1;
    }

    void shortcuts() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QFETCH(int, triggered);
        ShowAndActivate();
        QSignalSpy spy(Find<QAction>(qPrintable(action)), &QAction::triggered);
        QTimer watcher;
        CancelFileDialogs(watcher);
        QTest::keySequence(window.get(), keys);
        QCOMPARE(spy.count(), triggered);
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
        auto* editor = Find<QWidget>(qPrintable(focused));
        editor->setEnabled(true);

        QList<QPointer<TFrmAbout>> shown;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<TFrmAbout*>(QApplication::activeModalWidget())) {
                QCOMPARE(box->parentWidget(), window.get());
                QCOMPARE(box->windowTitle(), QStringLiteral("About Quellory"));
                shown.append(box);
                box->reject();
            }
        });
        watcher.start(10);
        for (int showing = 1; showing <= 2; ++showing) {
            QApplication::setActiveWindow(window.get());
            editor->setFocus();
            QTRY_VERIFY(editor->hasFocus());
            QTest::keyClick(editor, Qt::Key_F11);
            QTRY_COMPARE(shown.size(), showing);
        }
        // Each showing built its own box, which is gone once it closed.
        QTRY_VERIFY(shown[0].isNull() && shown[1].isNull());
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
        Find<QLineEdit>("EditNumberPlate")->setText(QStringLiteral("CHANGED"));
        if (byKeys) {
            QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
        } else {
            Find<QAction>("ActFileExit")->trigger();
        }
        // No question about the changed plate: the window is simply gone.
        QTRY_VERIFY(!window->isVisible());
    }

    void statusTipsReachPanel0AndLeavePanel1() {
        ShowAndActivate();
        window->ShowProfilePath(QStringLiteral("/profiles/Alice.ply"));
        auto* toolbar = Find<QToolBar>("TBMain");
        auto* openButton = toolbar->widgetForAction(Find<QAction>("ActFileOpen"));
        auto* aboutButton = toolbar->widgetForAction(Find<QAction>("ActHelpAbout"));
        QVERIFY(openButton != nullptr && aboutButton != nullptr);

        QTest::mouseMove(openButton);
        QTRY_COMPARE(Find<QLabel>("SBarPanel0")->text(), QStringLiteral("Opens an existing file"));
        QTest::mouseMove(aboutButton);
        QTRY_COMPARE(Find<QLabel>("SBarPanel0")->text(), QStringLiteral("About Quellory"));
        QTest::mouseMove(Find<QWidget>("PnlMain"));
        QTRY_VERIFY(Find<QLabel>("SBarPanel0")->text().isEmpty());
        QCOMPARE(Find<QLabel>("SBarPanel1")->text(), QStringLiteral("/profiles/Alice.ply"));

        // A menu item's status text arrives the same way.
        auto* menu = Find<QMenu>("MnuFile");
        menu->popup(window->mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(Find<QAction>("ActFileExit")).center());
        QTRY_COMPARE(Find<QLabel>("SBarPanel0")->text(), QStringLiteral("Close the application"));
        menu->close();
    }

    void disabledItemsGiveNoHint() {
        ShowAndActivate();
        auto* toolbar = Find<QToolBar>("TBMain");
        QWidget* save = toolbar->widgetForAction(Find<QAction>("ActFileSave"));
        QWidget* open = toolbar->widgetForAction(Find<QAction>("ActFileOpen"));
        QVERIFY(!save->isEnabled());
        auto* panel = Find<QLabel>("SBarPanel0");

        QTest::mouseMove(open);
        QTRY_COMPARE(panel->text(), QStringLiteral("Opens an existing file"));
        QTest::mouseMove(save);
        QTRY_VERIFY(panel->text().isEmpty());
        QHelpEvent help(QEvent::ToolTip, save->rect().center(), save->mapToGlobal(QPoint()));
        QVERIFY(QApplication::sendEvent(save, &help));
        QVERIFY(!QToolTip::isVisible());

        auto* menu = Find<QMenu>("MnuFile");
        menu->popup(window->mapToGlobal(QPoint(0, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseMove(menu, menu->actionGeometry(Find<QAction>("ActFileOpen")).center());
        QTRY_COMPARE(panel->text(), QStringLiteral("Opens an existing file"));
        QTest::mouseMove(menu, menu->actionGeometry(Find<QAction>("ActFileSave")).center());
        QTRY_VERIFY(panel->text().isEmpty());
        menu->close();
    }

    void panel1ElidesLongPathsInTheMiddle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "/home/alice/lfs/data/players/Alice.ply" << false;
        QTest::newRow("long") << "/home/alice/" + QString(QStringLiteral("games/")).repeated(40) +
                                     "data/players/Alice Longname.ply"
                              << true;
    }

    void panel1ElidesLongPathsInTheMiddle() {
        QFETCH(QString, path);
        QFETCH(bool, elided);
        ShowAndActivate();
        window->ShowProfilePath(path);
        const auto* panel = Find<QLabel>("SBarPanel1");
        const QString shown = panel->text();
        QVERIFY(panel->fontMetrics().horizontalAdvance(shown) <= panel->contentsRect().width());
        if (!elided) {
            QCOMPARE(shown, path);
            return;
        }
        QVERIFY(shown.length() < path.length());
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
        auto* widget = Find<QWidget>(qPrintable(editor));
        widget->setEnabled(true);
        // The right click lands on the innermost widget under the mouse.
        QWidget* target = widget->childAt(widget->rect().center());
        if (target == nullptr) {
            target = widget;
        }
        const QPoint pos = target->mapFrom(widget, widget->rect().center());
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &event);
        auto* menu = Find<QMenu>("PMenuEdit");
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void tabOrderFollowsTheRows() {
        ShowAndActivate();
        auto* name = Find<QLineEdit>("EditPlayerName");
        auto* style = Find<QWidget>("SpinDriverStyle");
        auto* plate = Find<QLineEdit>("EditNumberPlate");
        style->setEnabled(true);
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClick(name, Qt::Key_Tab);
        QTRY_VERIFY(style->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(plate->hasFocus());
    }

    void exceptionFromAHandlerReachesTheErrorBox() {
        ShowAndActivate();
        connect(Find<QAction>("ActHelpAbout"), &QAction::triggered, window.get(),
                [] { throw std::runtime_error("Resource QLRLOGO not found"); });
        QString text;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            } else if (auto* about = qobject_cast<TFrmAbout*>(QApplication::activeModalWidget())) {
                about->reject();
            }
        });
        watcher.start(10);
        QTest::keyClick(window.get(), Qt::Key_F11);
        QTRY_COMPARE(text, QStringLiteral("Resource QLRLOGO not found"));

        // The program runs on: the window is still there and answers its commands.
        QVERIFY(window->isVisible());
        // The offscreen platform has no window manager to hand the activation back.
        ShowAndActivate();
        QSignalSpy spy(Find<QAction>("ActFileOpen"), &QAction::triggered);
        QTimer dialogWatcher;
        CancelFileDialogs(dialogWatcher);
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(spy.count(), 1);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
