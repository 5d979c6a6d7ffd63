// SPDX-License-Identifier: MIT
// The edit round trip through the real main window: opening profiles from the dialog, stepping
// the style and editing the plate, saving to the three kinds of target, the error boxes, the
// cancelled dialogs, and a custom suit picture that cannot be loaded.
#include "drag_and_drop.h"
#include "embedded_pictures.h"
#include "profile_files.h"
#include "ui/TApplication.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

// QObject must come first among the bases for moc; WindowFixture is inherited privately, since
// class bases default to private, and from it come window, modals, dir and helpers such as PathOf
// and Profile.
class OpenSaveTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // Ctrl+O, and the file name typed into the dialog; an empty name cancels the dialog.
    void Open(const QString& path) { Press(Qt::Key_O, {path}); }

    // Ctrl+S with the name typed into the save dialog; an empty name cancels it, which still
    // records the dialog and the file it proposed.
    void Save(const QString& path) { Press(Qt::Key_S, {path}); }

private slots:
    // customSuitThatCannotBeLoaded expects its error box titled with this display name, which is
    // set once for all tests.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    // Runs before every test function and every data row, so each starts with a new window and its
    // own folder for custom suits, which SuitsDir names.
    void init() {
        SetUp();
        UseOwnSuitsFolder();
    }

    void cleanup() { TearDown(); }

    // Rows name the dialog by its object name, so the dialog must outlive the command that showed
    // it for FIND to reach it afterwards.
    void dialogsAreSetUpForProfiles_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("acceptMode");
        QTest::newRow("open") << "OpenDialog"
                              << "Open Player Profile" << int(QFileDialog::AcceptOpen);
        QTest::newRow("save") << "SaveDialog"
                              << "Save Player Profile" << int(QFileDialog::AcceptSave);
    }

    void dialogsAreSetUpForProfiles() {
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(int, acceptMode);
        // Loading a profile first is what enables Save; the cancelled save then leaves both
        // dialogs behind under the window to inspect.
        OpenWritten(PathOf("Racer.ply"), Profile(5, "AB"));
        Save(QString());

        FIND(shown, QFileDialog, window.get(), qPrintable(dialog));
        QCOMPARE(shown->windowTitle(), title);
        QCOMPARE(int(shown->acceptMode()), acceptMode);
        QCOMPARE(shown->nameFilters(), QStringList{QStringLiteral("LFS Player Profiles (*.ply)")});
        QCOMPARE(shown->defaultSuffix(), QStringLiteral("ply"));
        // Neither checks that the name exists; the save dialog replaces without asking.
        QCOMPARE(shown->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(shown->testOption(QFileDialog::DontConfirmOverwrite),
                 acceptMode == QFileDialog::AcceptSave);
    }

    // Each row gives the file's bytes and whether a custom suit 25 exists, then the style, picture
    // and plate the window must show. A picture is DRIVER plus the style in two upper-case hex
    // digits, so 33 shows DRIVER21; the rows with style bytes 0x22 and 0xFF show -1 with QLRLOGO.
    // The 12-byte file is too short for a style and shows the same, and the 310-byte row keeps
    // only the two plate bytes it has, PL.
    void openShowsTheProfile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("customSuit25");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("plate");

        QTest::newRow("style 5") << Profile(0x05, "LFS 1") << false << 5 << "DRIVER05"
                                 << "LFS 1";
        QTest::newRow("style 33, full plate")
            << Profile(0x21, "ABCDEFGH") << false << 33 << "DRIVER21"
            << "ABCDEFGH";
        QTest::newRow("style 10 is hexadecimal 0A")
            << Profile(0x0A, "X") << false << 10 << "DRIVER0A"
            << "X";
        QTest::newRow("custom suit 25") << Profile(0x19, "CS") << true << 25 << "custom"
                                        << "CS";
        QTest::newRow("no custom suit for 25") << Profile(0x19, "CS") << false << 25 << "DRIVER19"
                                               << "CS";
        QTest::newRow("unknown style byte 0x22") << Profile(0x22, "") << false << -1 << "QLRLOGO"
                                                 << "";
        QTest::newRow("unknown style byte 0xFF") << Profile(0xFF, "Q") << false << -1 << "QLRLOGO"
                                                 << "Q";
        QTest::newRow("windows-1252 plate") << Profile(0x03, "\x80\xC4-\x8D\xFF") << false << 3
                                            << "DRIVER03" << QStringLiteral("€Ä-\u008Dÿ");
        QTest::newRow("file of 12 bytes") << Profile(0, "", 12) << false << -1 << "QLRLOGO"
                                          << "";
        QTest::newRow("file of 310 bytes")
            << Profile(0x07, "PLATE", 310) << false << 7 << "DRIVER07"
            << "PL";
    }

    void openShowsTheProfile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, customSuit25);
        QFETCH(int, style);
        QFETCH(QString, picture);
        QFETCH(QString, plate);
        // The custom suit for style 25 is a copy of the embedded DRIVER05 picture, so a row's
        // "custom" picture is checked as DRIVER05 below.
        if (customSuit25) {
            WriteFile(SuitsDir() + QStringLiteral("/25.jpg"), EmbeddedBytes("DRIVER05"));
        }
        const QString path = PathOf(QStringLiteral("Racer One.ply"));
        WriteFile(path, bytes);
        // Before any open the style editor and Save are disabled, so the checks after the open
        // show that opening is what enabled them.
        QVERIFY(!Style()->isEnabled());
        QVERIFY(!SaveEnabled());

        Open(path);

        // No box of any kind: the short files and unknown style bytes open without an error.
        QCOMPARE(modals->Boxes.size(), 0);
        QCOMPARE(window->PlrData.FileName, path);
        // The player name is the file's base name, the space kept and .ply dropped.
        QCOMPARE(window->PlrData.PlayerName, QStringLiteral("Racer One"));
        QCOMPARE(window->PlrData.DriverStyle, style);
        // The expected plate is the up to 8 bytes from offset 308, cut at the first NUL: the
        // 310-byte file gives PL, the 12-byte file gives nothing, and a full plate of eight keeps
        // all eight.
        QByteArray plateBytes = bytes.mid(308, 8);
        plateBytes.truncate(plateBytes.contains('\0') ? plateBytes.indexOf('\0') : 8);
        QCOMPARE(QByteArray::fromStdString(window->PlrData.NumberPlate), plateBytes);
        QCOMPARE(Style()->value(), style);
        QVERIFY(Style()->isEnabled());
        QCOMPARE(PlayerName(), QStringLiteral("Racer One"));
        QCOMPARE(Plate()->text(), plate);
        QVERIFY(SaveEnabled());
        QCOMPARE(Panel1(), path);
        QCOMPARE(
            Preview(),
            Embedded(picture == QStringLiteral("custom") ? QStringLiteral("DRIVER05") : picture));
        // Opening changes nothing in the file.
        QCOMPARE(ReadFile(path), bytes);
    }

    // Rows step from a stored style byte with one key. Up stops at 33 and Down at 0; PageUp from
    // 30 also stops at 33. From an unknown byte, shown as -1, Up goes to 0 while Down stays at -1
    // with the logo. Stepping from 24 to 25 shows the custom suit when the suits folder has one,
    // DRIVER19 otherwise.
    void steppingTheStyleSwapsThePicture_data() {
        QTest::addColumn<quint8>("styleByte");
        QTest::addColumn<bool>("customSuit25");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");

        QTest::newRow("up from 32") << quint8(32) << false << int(Qt::Key_Up) << 33 << "DRIVER21";
        QTest::newRow("up at 33") << quint8(33) << false << int(Qt::Key_Up) << 33 << "DRIVER21";
        QTest::newRow("page up from 30")
            << quint8(30) << false << int(Qt::Key_PageUp) << 33 << "DRIVER21";
        QTest::newRow("down from 1") << quint8(1) << false << int(Qt::Key_Down) << 0 << "DRIVER00";
        QTest::newRow("down at 0") << quint8(0) << false << int(Qt::Key_Down) << 0 << "DRIVER00";
        QTest::newRow("up from 24 to a custom suit")
            << quint8(24) << true << int(Qt::Key_Up) << 25 << "custom";
        QTest::newRow("up from 24 without a custom suit")
            << quint8(24) << false << int(Qt::Key_Up) << 25 << "DRIVER19";
        QTest::newRow("up from unknown")
            << quint8(0xFF) << false << int(Qt::Key_Up) << 0 << "DRIVER00";
        QTest::newRow("down from unknown")
            << quint8(0xFF) << false << int(Qt::Key_Down) << -1 << "QLRLOGO";
    }

    void steppingTheStyleSwapsThePicture() {
        QFETCH(quint8, styleByte);
        QFETCH(bool, customSuit25);
        QFETCH(int, key);
        QFETCH(int, style);
        QFETCH(QString, picture);
        if (customSuit25) {
            WriteFile(SuitsDir() + QStringLiteral("/25.jpg"), EmbeddedBytes("DRIVER05"));
        }
        OpenWritten(PathOf("Racer.ply"), Profile(styleByte, "AB"));
        const int before = window->PlrData.DriverStyle;
        // Counts valueChanged emissions: one for a step that moves, none where the value is held,
        // as Up at 33, Down at 0 or Down from -1, where before equals the new style.
        QSignalSpy changes(Style(), &TSpinEdit::valueChanged);

        QTest::keyClick(Style(), Qt::Key(key));

        QCOMPARE(Style()->value(), style);
        QCOMPARE(window->PlrData.DriverStyle, style);
        QCOMPARE(changes.size(), style == before ? 0 : 1);
        QCOMPARE(
            Preview(),
            Embedded(picture == QStringLiteral("custom") ? QStringLiteral("DRIVER05") : picture));
    }

    void openFailureKeepsTheLoadedProfile_data() {
        QTest::addColumn<bool>("loadedBefore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file, none loaded") << false << "Missing.ply"
                                                   << "No such file or directory";
        QTest::newRow("missing file, one loaded") << true << "Missing.ply"
                                                  << "No such file or directory";
        QTest::newRow("missing folder, one loaded") << true << "nowhere/Missing.ply"
                                                    << "No such file or directory";
    }

    void openFailureKeepsTheLoadedProfile() {
        QFETCH(bool, loadedBefore);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString loaded = PathOf("Racer.ply");
        WriteFile(loaded, Profile(7, "KEEP"));
        if (loadedBefore) {
            Open(loaded);
        }
        // A copy of the whole state before the failed open, so each field can be compared after
        // it; with nothing loaded this is the empty state.
        const TFrmMain::_PlrData before = window->PlrData;

        Open(PathOf(name));

        // Exactly one box, titled Error with the fixed message and the system's reason as its
        // informative text, with a critical icon and only an OK button.
        QCOMPARE(modals->Boxes.size(), 1);
        QCOMPARE(modals->Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(modals->Boxes[0].Text, QStringLiteral("Could not open player profile."));
        QCOMPARE(modals->Boxes[0].Informative, reason);
        QVERIFY(modals->Boxes[0].ErrorBoxWithOk);
        QCOMPARE(window->PlrData.FileName, before.FileName);
        QCOMPARE(window->PlrData.DriverStyle, before.DriverStyle);
        QCOMPARE(window->PlrData.NumberPlate, before.NumberPlate);
        // With nothing loaded before, the failed open leaves Save, the style editor, the panel and
        // the plate as blank as at start, and the preview on the logo.
        QCOMPARE(SaveEnabled(), loadedBefore);
        QCOMPARE(Style()->isEnabled(), loadedBefore);
        QCOMPARE(Panel1(), loadedBefore ? loaded : QString());
        QCOMPARE(Plate()->text(), loadedBefore ? QStringLiteral("KEEP") : QString());
        QCOMPARE(Preview(),
                 Embedded(loadedBefore ? QStringLiteral("DRIVER07") : QStringLiteral("QLRLOGO")));
        if (loadedBefore) {
            // The save dialog still proposes the profile that stayed loaded.
            Save(QString());
            QCOMPARE(modals->FileDialogs.last().Title, QStringLiteral("Save Player Profile"));
            QCOMPARE(QDir::toNativeSeparators(modals->FileDialogs.last().Text), loaded);
        }
    }

    // The open dialog starts in the folder of the profile last opened or saved, so that a bare
    // name finds a profile beside it; before any, in the working folder. A failed open leaves it.
    void openDialogStartsWhereThePlayerWas() {
        // Three folders: first holds the profiles, second receives the save, third is where the
        // failed open points.
        for (const char* folder : {"first", "second", "third"}) {
            QVERIFY(QDir(dir->path()).mkdir(QString::fromLatin1(folder)));
        }
        WriteFile(PathOf("first/Racer.ply"), Profile(5, "ONE"));
        WriteFile(PathOf("first/J.Smith.ply"), Profile(6, "TWO"));
        const auto startedIn = [this] {
            return QDir::toNativeSeparators(modals->FileDialogs.last().Folder);
        };

        // Cancelled at once: only the folder the dialog came up in is wanted, the working folder
        // since nothing has been opened.
        Open(QString());
        QCOMPARE(startedIn(), QDir::toNativeSeparators(QDir::currentPath()));
        Open(PathOf("first/Racer.ply"));
        // "J.Smith" typed alone: the profile of that name beside the one opened.
        Open(QStringLiteral("J.Smith"));
        QCOMPARE(startedIn(), PathOf("first"));
        // The bare name resolves in the dialog's folder and gains .ply, so first/J.Smith.ply opens
        // even though the name holds a dot.
        QCOMPARE(window->PlrData.FileName, PathOf("first/J.Smith.ply"));
        QCOMPARE(PlayerName(), QStringLiteral("J.Smith"));
        QCOMPARE(Plate()->text(), QStringLiteral("TWO"));

        Save(PathOf("second/Copy.ply"));
        // The open that fails on a missing file in third must not move the start folder away from
        // second, where the last save went.
        Open(PathOf("third/Missing.ply"));
        QCOMPARE(modals->Boxes.size(), 1);
        Open(QString());
        QCOMPARE(startedIn(), PathOf("second"));
    }

    // Targets cover the loaded file itself, new files elsewhere, names without .ply or with a dot
    // of their own, an upper-case extension and another existing profile; the second column is the
    // player name the window must then show.
    void saveWritesStyleAndPlate_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("targetName");
        QTest::newRow("the loaded profile itself") << "Racer.ply"
                                                   << "Racer";
        QTest::newRow("a new file in another folder") << "other/New Driver.ply"
                                                      << "New Driver";
        QTest::newRow("a new file named without extension") << "other/Plain"
                                                            << "Plain";
        QTest::newRow("a name with a dot of its own") << "other/J.Smith"
                                                      << "J.Smith";
        QTest::newRow("the extension in capitals") << "other/Loud.PLY"
                                                   << "Loud";
        QTest::newRow("another existing profile") << "Rival.ply"
                                                  << "Rival";
    }

    void saveWritesStyleAndPlate() {
        QFETCH(QString, target);
        QFETCH(QString, targetName);
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("other")));
        const QString loaded = PathOf("Racer.ply");
        const QByteArray loadedBytes = Profile(12, "OLD");
        WriteFile(loaded, loadedBytes);
        // Another profile, of another length and with other bytes around the two fields.
        QByteArray rivalBytes = Profile(3, "RIVAL", 400);
        // Every byte but offset 12 and offsets 308 to 315 is flipped with 0x5A, so the rival's
        // bytes differ from the loaded profile's everywhere outside the two fields kept here.
        for (int i = 0; i < rivalBytes.size(); ++i) {
            if (i != 12 && (i < 308 || i > 315)) {
                rivalBytes[i] = static_cast<char>(rivalBytes[i] ^ 0x5A);
            }
        }
        WriteFile(PathOf("Rival.ply"), rivalBytes);
        Open(loaded);

        // PageUp then Down from 12 end on 21, which the checks below expect, so PageUp moved ten
        // to 22 and Down one back.
        QTest::keyClick(Style(), Qt::Key_PageUp);
        QTest::keyClick(Style(), Qt::Key_Down);
        TypePlate(QStringLiteral("NEW 21"));
        Save(PathOf(target));

        // A name without the profiles' extension, in any case, gets it.
        const QString written = target.endsWith(QStringLiteral(".ply"), Qt::CaseInsensitive)
                                    ? PathOf(target)
                                    : PathOf(target + ".ply");
        QCOMPARE(QFile::exists(written), true);
        QCOMPARE(modals->Boxes.size(), 0);
        // The save dialog proposed the loaded profile's path, whatever target is then typed.
        QCOMPARE(QDir::toNativeSeparators(modals->FileDialogs.last().Text), loaded);
        // Saving over the rival patches the rival's own bytes; any other target, new or the loaded
        // file, gets the loaded profile's bytes with the two fields changed.
        const QByteArray base = target == QStringLiteral("Rival.ply") ? rivalBytes : loadedBytes;
        QCOMPARE(ReadFile(written), Patched(base, 21, "NEW 21"));
        // Saving elsewhere leaves the loaded file untouched.
        if (written != loaded) {
            QCOMPARE(ReadFile(loaded), loadedBytes);
        }
        // Only the top folder is counted, and QDir::Files leaves out the folder other: it still
        // holds Racer.ply and Rival.ply, and a save there only overwrote one of them.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 2);
        QCOMPARE(window->PlrData.FileName, written);
        QCOMPARE(window->PlrData.PlayerName, targetName);
        QCOMPARE(PlayerName(), targetName);
        QCOMPARE(Panel1(), written);
        // The editors keep what they showed.
        QCOMPARE(Style()->value(), 21);
        QCOMPARE(Plate()->text(), QStringLiteral("NEW 21"));

        // The saved file is now the loaded one: the next save proposes it.
        Save(QString());
        QCOMPARE(QDir::toNativeSeparators(modals->FileDialogs.last().Text), written);
    }

    void savingWithoutEditsKeepsEveryByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII plate") << Profile(9, "LFS 2024");
        QTest::newRow("windows-1252 plate") << Profile(9, "\x80\x81\x8D\x8F\x90\x9D\xA0\xFF");
        QTest::newRow("unknown style") << Profile(0xC8, "Q");
    }

    // An unchanged profile, including one whose plate uses bytes from 0x80 up or whose style is
    // unknown, is copied byte for byte by a save.
    void savingWithoutEditsKeepsEveryByte() {
        QFETCH(QByteArray, bytes);
        OpenWritten(PathOf("Racer.ply"), bytes);
        Save(PathOf("Copy.ply"));
        QCOMPARE(modals->Boxes.size(), 0);
        QCOMPARE(ReadFile(PathOf("Copy.ply")), bytes);
    }

    // The third row deletes the loaded file before saving to a new name; the save then fails
    // because the loaded profile it builds on cannot be read, as the reason text says.
    void saveFailureChangesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("deleteLoaded");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << "nowhere/New.ply" << false << "No such file or directory";
        // Windows reports a file in place of a folder as a missing path.
        QTest::newRow("a file in place of the folder") << "Racer.ply/New.ply" << false
#ifdef _WIN32
                                                       << "No such file or directory";
#else
                                                       << "Not a directory";
#endif
        QTest::newRow("loaded profile deleted before a save to a new file")
            << "New.ply" << true
            << "The opened profile Racer.ply cannot be read: No such file or directory";
    }

    void saveFailureChangesNothing() {
        QFETCH(QString, target);
        QFETCH(bool, deleteLoaded);
        QFETCH(QString, reason);
        const QString loaded = PathOf("Racer.ply");
        const QByteArray bytes = Profile(4, "KEEP");
        OpenWritten(loaded, bytes);
        // An edit that the failed save must not write anywhere.
        TypePlate(QStringLiteral("LOST"));
        if (deleteLoaded) {
            QVERIFY(QFile::remove(loaded));
        }

        Save(PathOf(target));

        QCOMPARE(modals->Boxes.size(), 1);
        QCOMPARE(modals->Boxes[0].Title, QStringLiteral("Error"));
        QCOMPARE(modals->Boxes[0].Text, QStringLiteral("Could not save player profile."));
        QCOMPARE(modals->Boxes[0].Informative, reason);
        QVERIFY(modals->Boxes[0].ErrorBoxWithOk);
        QCOMPARE(window->PlrData.FileName, loaded);
        QCOMPARE(PlayerName(), QStringLiteral("Racer"));
        QCOMPARE(Panel1(), loaded);
        // The loaded file is unchanged, or still gone when the row deleted it; the count shows no
        // new file was left behind in the folder.
        QCOMPARE(ReadFile(loaded), deleteLoaded ? QByteArray() : bytes);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), deleteLoaded ? 0 : 1);
    }

    void cancelledDialogsChangeNothing() {
        const QString loaded = PathOf("Racer.ply");
        const QByteArray bytes = Profile(6, "SAME");
        OpenWritten(loaded, bytes);
        // Up from 6 makes the style 7; with the plate edit the profile now has unsaved changes.
        QTest::keyClick(Style(), Qt::Key_Up);
        TypePlate(QStringLiteral("EDITED"));

        WriteFile(PathOf("Other.ply"), Profile(20, "OTHER"));
        // Open first asks about the changes; discarding them leads on to the dialog.
        modals->BoxAnswers << QMessageBox::Discard;
        Open(QString());
        Save(QString());

        // Three dialogs: the one the first open went through, then the cancelled open and the
        // cancelled save; the single question box belongs to the open, so the cancelled save asks
        // nothing.
        QCOMPARE(modals->FileDialogs.size(), 3);
        QCOMPARE(modals->Boxes.size(), 1);
        QCOMPARE(modals->Boxes[0].Icon, QMessageBox::Question);
        QCOMPARE(window->PlrData.FileName, loaded);
        // Though the changes were answered Discard, the cancelled open keeps them: the style stays
        // at 7, the plate keeps its edit and the file keeps its bytes.
        QCOMPARE(window->PlrData.DriverStyle, 7);
        QCOMPARE(Style()->value(), 7);
        QCOMPARE(Plate()->text(), QStringLiteral("EDITED"));
        QCOMPARE(Panel1(), loaded);
        QCOMPARE(ReadFile(loaded), bytes);
    }

    // Index 1 is the R button and 0 the F button; the last click decides: R gives the yellow 255,
    // 218, 89, F gives white.
    void plateButtonsColourTheField_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("R") << QList<int>{1} << QColor(255, 218, 89);
        QTest::newRow("R then F") << QList<int>{1, 0} << QColor(255, 255, 255);
        QTest::newRow("F then R") << QList<int>{0, 1} << QColor(255, 218, 89);
    }

    void plateButtonsColourTheField() {
        QFETCH(QList<int>, clicks);
        QFETCH(QColor, colour);
        WriteFile(PathOf("Racer.ply"), Profile(2, "AB"));
        WriteFile(PathOf("Rival.ply"), Profile(8, "CD"));
        Open(PathOf("Racer.ply"));
        TypePlate(QStringLiteral("XY 1"));

        for (const int index : clicks) {
            QTest::mouseClick(Plate()->button(index), Qt::LeftButton);
        }
        QCOMPARE(Plate()->palette().color(QPalette::Base), colour);
        // The program's style must not paint over the colour: look at the pixels.
        const QImage field = Plate()->grab().toImage();
        // A pixel three quarters across and halfway down must carry the colour itself, not just
        // the palette.
        QCOMPARE(field.pixelColor(field.width() * 3 / 4, field.height() / 2), colour);
        QCOMPARE(Plate()->text(), QStringLiteral("XY 1"));

        // A preview only: the saved bytes are the text's, and the colour stays across a save
        // and the next open.
        Save(PathOf("Racer.ply"));
        // The colour changes nothing in the file: only the plate text XY 1 is patched in, style 2
        // kept.
        QCOMPARE(ReadFile(PathOf("Racer.ply")), Patched(Profile(2, "AB"), 2, "XY 1"));
        Open(PathOf("Rival.ply"));
        QCOMPARE(Plate()->text(), QStringLiteral("CD"));
        // The colour carries over to the next profile opened, as a setting of the field rather
        // than of the profile.
        QCOMPARE(Plate()->palette().color(QPalette::Base), colour);
    }

    void plateStartsInTheWindowColour() {
        // In a window where nothing has been opened or clicked, the field's base colour is the
        // application's default for that widget.
        const QPalette plain = QApplication::palette(Plate());
        QCOMPARE(Plate()->palette().color(QPalette::Base), plain.color(QPalette::Base));
    }

    void enterInThePlateFieldPressesF() {
        // R first turns the field yellow, so the return to white can only come from Enter acting
        // as F.
        QTest::mouseClick(Plate()->button(1), Qt::LeftButton);
        Plate()->setFocus();
        QTest::keyClick(Plate(), Qt::Key_Return);
        QTRY_COMPARE(Plate()->palette().color(QPalette::Base), QColor(255, 255, 255));
    }

    // R has a key of its own: Alt+R, which the plate field leaves to the button.
    void altRPressesR() {
        TypePlate(QStringLiteral("XY 1"));
        // The window is activated first so that the focus the test waits for is real and the key
        // reaches the plate field.
        Activate();
        Plate()->setFocus();
        QTRY_VERIFY(Plate()->hasFocus());
        QTest::keyClick(Plate(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(Plate()->palette().color(QPalette::Base), QColor(255, 218, 89));
        // The Alt+R click must not type an R into the plate.
        QCOMPARE(Plate()->text(), QStringLiteral("XY 1"));
    }

    // Typing or pasting ten characters keeps the first eight; a paste holding U+0100, which the
    // row expects to have no byte, is refused whole and the plate stays OLD.
    void plateTakesAtMostEightCharacters_data() {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("typed") << false << "ABCDEFGHIJ" << QByteArray("ABCDEFGH");
        QTest::newRow("pasted by the Edit menu") << true << "0123456789" << QByteArray("01234567");
        QTest::newRow("pasted with a character without a byte")
            << true << QStringLiteral("A\u0100B") << QByteArray("OLD");
    }

    void plateTakesAtMostEightCharacters() {
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QByteArray, saved);
        OpenWritten(PathOf("Racer.ply"), Profile(2, "OLD"));
        Activate();
        Plate()->setFocus();
        QTRY_VERIFY(Plate()->hasFocus());
        if (paste) {
            // Selecting all first makes the paste replace OLD rather than add to it.
            Plate()->selectAll();
            QGuiApplication::clipboard()->setText(input);
            FIND(paste, QAction, window.get(), "ActEditPaste");
            // The test waits for the Edit menu's Paste action to become enabled after the
            // clipboard change before triggering it.
            QTRY_VERIFY(paste->isEnabled());
            paste->trigger();
        } else {
            TypePlate(input);
        }
        QVERIFY(Plate()->text().size() <= 8);
        Save(PathOf("Racer.ply"));
        QCOMPARE(ReadFile(PathOf("Racer.ply")), Patched(Profile(2, "OLD"), 2, saved));
    }

    // A drag is given as files: with comma-separated names in the test folder, url: with an
    // address, or bare text. Only a single file is taken, existing or missing; two files, a
    // folder, a web address or text are refused, and a missing file is taken but shows the open
    // error.
    void droppedFileOpensAsFileOpenDoes_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("dragged"); // "files:" and names, "url:" and an address, or text
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("error"); // the error box that a taken drop shows, if any

        QTest::newRow("a profile on the preview") << "ImgDriver"
                                                  << "files:Rival.ply" << true << "";
        QTest::newRow("a profile on the style editor") << "SpinDriverStyle"
                                                       << "files:Rival.ply" << true << "";
        QTest::newRow("a profile on the plate field") << "EditNumberPlate"
                                                      << "files:Rival.ply" << true << "";
        QTest::newRow("a profile on the name field") << "EditPlayerName"
                                                     << "files:Rival.ply" << true << "";
        QTest::newRow("a file that is gone")
            << "ImgDriver"
            << "files:Gone.ply" << true << "Could not open player profile.";
        QTest::newRow("two profiles") << "ImgDriver"
                                      << "files:Rival.ply,Racer.ply" << false << "";
        QTest::newRow("a folder") << "ImgDriver"
                                  << "files:other" << false << "";
        QTest::newRow("a web address") << "ImgDriver"
                                       << "url:https://example.com/Rival.ply" << false << "";
        QTest::newRow("text") << "ImgDriver"
                              << "Rival.ply" << false << "";
    }

    // The drop is sent to the widget under the mouse, which passes it on to the window unless
    // it takes drops itself.
    void droppedFileOpensAsFileOpenDoes() {
        QFETCH(QString, target);
        QFETCH(QString, dragged);
        QFETCH(bool, taken);
        QFETCH(QString, error);
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("other")));
        WriteFile(PathOf("Racer.ply"), Profile(4, "AB"));
        WriteFile(PathOf("Rival.ply"), Profile(8, "RIVAL"));
        // Racer opens through the dialog first, so every row starts with Racer loaded and exactly
        // one file dialog recorded.
        Open(PathOf("Racer.ply"));
        QMimeData data;
        if (dragged.startsWith(QStringLiteral("files:"))) {
            QStringList paths;
            for (const QString& name : dragged.mid(6).split(QLatin1Char(','))) {
                paths << PathOf(name);
            }
            SetFiles(data, paths);
        } else if (dragged.startsWith(QStringLiteral("url:"))) {
            data.setUrls({QUrl(dragged.mid(4))});
        } else {
            data.setText(dragged);
        }
        FIND(widget, QWidget, window.get(), qPrintable(target));
        // Qt sends a drag to the first widget from the one under the mouse up that takes drops.
        while (!widget->acceptDrops()) {
            widget = widget->parentWidget();
        }

        const DragResult result = DragAndDrop(widget, data);

        QCOMPARE(result.Entered, taken);
        QCOMPARE(result.Dropped, taken);
        QCOMPARE(result.Reported, taken ? Qt::CopyAction : Qt::IgnoreAction);
        // Still only the dialog of the first open: a drop opens its profile without one.
        QCOMPARE(modals->FileDialogs.size(), 1);
        QCOMPARE(modals->Boxes.size(), error.isEmpty() ? 0 : 1);
        // A refused drop and a taken drop of a missing file both leave Racer's style 4, plate AB
        // and path in place.
        const bool opened = taken && error.isEmpty();
        if (!error.isEmpty()) {
            QCOMPARE(modals->Boxes[0].Text, error);
            QVERIFY(modals->Boxes[0].ErrorBoxWithOk);
        }
        QCOMPARE(window->PlrData.FileName, PathOf(opened ? "Rival.ply" : "Racer.ply"));
        QCOMPARE(Style()->value(), opened ? 8 : 4);
        QCOMPARE(PlayerName(), QLatin1String(opened ? "Rival" : "Racer"));
        QCOMPARE(Plate()->text(), QLatin1String(opened ? "RIVAL" : "AB"));
        QCOMPARE(Panel1(), PathOf(opened ? "Rival.ply" : "Racer.ply"));
    }

    // Shift proposes a move and Control with Shift a link; each is answered as a copy when every
    // action is offered. With only move and link on offer the drop takes the link, and with only a
    // move it is refused.
    void droppedProfileIsACopy_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<Qt::DropActions>("offered");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::addColumn<Qt::DropAction>("proposed");
        QTest::addColumn<Qt::DropAction>("reported"); // IgnoreAction: the drop is refused

        QTest::newRow("move proposed")
            << "TFrmMain" << kEveryDropAction << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << Qt::MoveAction << Qt::CopyAction;
        QTest::newRow("move proposed over the plate field")
            << "EditNumberPlate" << kEveryDropAction << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << Qt::MoveAction << Qt::CopyAction;
        QTest::newRow("link proposed")
            << "TFrmMain" << kEveryDropAction
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << Qt::LinkAction
            << Qt::CopyAction;
        QTest::newRow("move or link offered")
            << "TFrmMain" << Qt::DropActions(Qt::MoveAction | Qt::LinkAction)
            << Qt::KeyboardModifiers(Qt::NoModifier) << Qt::MoveAction << Qt::LinkAction;
        QTest::newRow("only a move offered")
            << "TFrmMain" << Qt::DropActions(Qt::MoveAction)
            << Qt::KeyboardModifiers(Qt::NoModifier) << Qt::MoveAction << Qt::IgnoreAction;
    }

    // By Qt's drag contract a source told "move" deletes its file: a dropped profile is
    // reported as a copy, or a link where no copy is offered, and never taken as a move.
    void droppedProfileIsACopy() {
        QFETCH(QString, target);
        QFETCH(Qt::DropActions, offered);
        QFETCH(Qt::KeyboardModifiers, keys);
        QFETCH(Qt::DropAction, proposed);
        QFETCH(Qt::DropAction, reported);
        WriteFile(PathOf("Racer.ply"), Profile(4, "AB"));
        Open(PathOf("Racer.ply"));
        WriteFile(PathOf("Rival.ply"), Profile(8, "RIVAL"));
        QMimeData data;
        SetFiles(data, {PathOf("Rival.ply")});
        // TFrmMain names the window itself; any other target is looked up by object name below it.
        QWidget* widget = window.get();
        if (target != QLatin1String("TFrmMain")) {
            widget = Find<QWidget>(window.get(), qPrintable(target));
            QVERIFY(widget != nullptr);
        }

        const DragResult result = DragAndDrop(widget, data, offered, keys);

        QCOMPARE(result.Proposed, proposed);
        const bool taken = reported != Qt::IgnoreAction;
        QCOMPARE(result.Entered, taken);
        QCOMPARE(result.Dropped, taken);
        QCOMPARE(result.Reported, reported);
        QCOMPARE(window->PlrData.FileName, PathOf(taken ? "Rival.ply" : "Racer.ply"));
        QCOMPARE(Plate()->text(), QLatin1String(taken ? "RIVAL" : "AB"));
        // The source file keeps its bytes whatever action was proposed.
        QCOMPARE(ReadFile(PathOf("Rival.ply")), Profile(8, "RIVAL"));
    }

    // File names are bytes on Linux and need not be UTF-8; a file manager's address carries
    // them percent-encoded. Such a file opens, shows its name with a replacement character,
    // and Save proposes it and writes into that very file.
    void droppedFileWhoseNameIsNotUtf8() {
#ifdef Q_OS_WIN
        QSKIP("Windows file names are UTF-16, which an address spells as text");
#else
        // The name is built from raw bytes: the folder through QFile::encodeName and a file name
        // holding byte 0xFF, which is not valid UTF-8; std::filesystem writes and reads it without
        // going through QString.
        const std::filesystem::path file(QFile::encodeName(dir->path()).toStdString() +
                                         "/R\xFF.ply");
        const QByteArray bytes = Profile(6, "AB");
        const auto write = [&file](const QByteArray& content) {
            std::ofstream out(file, std::ios::binary);
            out.write(content.constData(), content.size());
            return out.good();
        };
        const auto read = [&file] {
            std::ifstream in(file, std::ios::binary);
            return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
        };
        QVERIFY(write(bytes));
        QMimeData data;
        // The address percent-encodes the folder, keeping its slashes, and spells the byte as %FF.
        data.setUrls({QUrl::fromEncoded("file://" + QUrl::toPercentEncoding(dir->path(), "/") +
                                        "/R%FF.ply")});

        QVERIFY(DragAndDrop(window.get(), data).Dropped);

        QCOMPARE(modals->Boxes.size(), 0);
        // The window shows the name with U+FFFD in place of the byte.
        const QString shown = PathOf(QStringLiteral("R\uFFFD.ply"));
        QCOMPARE(window->PlrData.FileName, shown);
        QCOMPARE(PlayerName(), QStringLiteral("R\uFFFD"));
        QCOMPARE(Panel1(), shown);
        QCOMPARE(Style()->value(), 6);
        QCOMPARE(Plate()->text(), QStringLiteral("AB"));

        TypePlate(QStringLiteral("CD"));
        Save(shown);
        QCOMPARE(QDir::toNativeSeparators(modals->FileDialogs.last().Text), shown);
        QCOMPARE(modals->Boxes.size(), 0);
        // The save went into the file named by the raw byte, read back here, and no file named
        // with U+FFFD was created.
        QCOMPARE(read(), Patched(bytes, 6, "CD"));
        QVERIFY(!QFile::exists(shown));
        QCOMPARE(PlayerName(), QStringLiteral("R\uFFFD"));
#endif
    }

    void textDroppedOnThePlateFieldStaysText() {
        QMimeData data;
        data.setText(QStringLiteral("XY 1"));
        // Text is left to the plate field's own drop handling, which puts it in as text rather
        // than opening anything.
        const DragResult result = DragAndDrop(Plate(), data);
        QVERIFY(result.Dropped);
        QCOMPARE(Plate()->text(), QStringLiteral("XY 1"));
    }

    // A message in the hint panel stays until the next hint; the end of one does not clear it.
    void hintPanelTellsOfRefusedCharactersAndSaves() {
        const QString loaded = PathOf("Racer.ply");
        OpenWritten(loaded, Profile(3, "AB"));
        // hint(QString()) sends the empty status tip that ends a hint, straight to the window.
        const auto hint = [this](const QString& tip) {
            QStatusTipEvent event(tip);
            QCoreApplication::sendEvent(window.get(), &event);
        };

        Plate()->setFocus();
        // A key carrying the text U+0141 and no key code, so only the character is judged; the
        // field keeps AB and names it in the hint panel.
        QTest::sendKeyEvent(QTest::Click, Plate(), Qt::Key_unknown, QStringLiteral("\u0141"),
                            Qt::NoModifier);
        QCOMPARE(Plate()->text(), QStringLiteral("AB"));
        QCOMPARE(Panel0(), QStringLiteral("\u201C\u0141\u201D cannot be stored in a number plate"));
        hint(QString());
        QCOMPARE(Panel0(), QStringLiteral("\u201C\u0141\u201D cannot be stored in a number plate"));

        // Nine characters typed: the ninth is refused and the panel says why.
        TypePlate(QStringLiteral("ABCDEFGHI"));
        QCOMPARE(Panel0(), QStringLiteral("A number plate holds at most 8 characters"));

        Save(loaded);
        FIND(panel, QLabel, window.get(), "SBarPanel0");
        // The path is shortened in the middle to fit the panel; its start and file name stay.
        QVERIFY2(Panel0().startsWith(QStringLiteral("Saved ") + loaded.left(3)),
                 qPrintable(Panel0()));
        QVERIFY2(Panel0().endsWith(QStringLiteral("Racer.ply")), qPrintable(Panel0()));
        // The shortened message must fit in the panel's contents at the panel's own font.
        QVERIFY(panel->fontMetrics().horizontalAdvance(Panel0()) <= panel->contentsRect().width());
        hint(QString());
        QVERIFY(Panel0().startsWith(QStringLiteral("Saved ")));

        // A real hint replaces the save message, and the end of that hint then clears the panel.
        hint(QStringLiteral("Opens an existing file"));
        QCOMPARE(Panel0(), QStringLiteral("Opens an existing file"));
        hint(QString());
        QCOMPARE(Panel0(), QString());

        // A failed save says nothing of the kind.
        Save(PathOf("nowhere/Racer.ply"));
        QCOMPARE(modals->Boxes.size(), 1);
        // The failed save's error box leaves the panel empty.
        QCOMPARE(Panel0(), QString());
    }

    // The save's message speaks of the profile saved: it goes when another profile opens, and
    // stays when an Open fails and the saved profile stays loaded.
    void openingAnotherProfileClearsTheSaveMessage() {
        OpenWritten(PathOf("Racer.ply"), Profile(3, "AB"));
        Save(PathOf("Racer.ply"));
        QVERIFY2(Panel0().startsWith(QStringLiteral("Saved ")), qPrintable(Panel0()));
        Open(PathOf("Missing.ply"));
        QCOMPARE(modals->Boxes.size(), 1);
        QVERIFY2(Panel0().startsWith(QStringLiteral("Saved ")), qPrintable(Panel0()));
        OpenWritten(PathOf("Rival.ply"), Profile(8, "CD"));
        QCOMPARE(window->PlrData.FileName, PathOf("Rival.ply"));
        QCOMPARE(Panel0(), QString());
    }

    void typedNameLeavesNoCompletionListBehind() {
        WriteFile(PathOf("Racer One.ply"), Profile(5, "AB"));
        WriteFile(PathOf("Racer Two.ply"), Profile(6, "CD"));
        // Typing key by key brings up the dialog's completion list for the two Racer names; after
        // Enter neither that list nor any other top-level window may remain visible besides the
        // main window.
        modals->TypeKeyByKey = true;
        Open(PathOf("Racer One.ply"));
        QCOMPARE(window->PlrData.FileName, PathOf("Racer One.ply"));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            QVERIFY2(!widget->isVisible() || widget == window.get(),
                     qPrintable(widget->metaObject()->className()));
        }
    }

    // A custom suit that cannot be decoded, met by a style step and by an Open. Then the next
    // commands a user gives: each save writes the fields the window shows into the file it
    // names.
    void customSuitThatCannotBeLoaded() {
        const QString suit = SuitsDir() + QStringLiteral("/27.jpg");
        // The first 600 bytes of an embedded JPEG make a file that decoding stops short on, which
        // the expected reason text names.
        WriteFile(suit, EmbeddedBytes("DRIVER05").first(600));
        const QString reason =
            QStringLiteral("Premature end of JPEG file\n") + QDir::toNativeSeparators(suit);
        const QByteArray a = Profile(1, "AAA");
        const QByteArray b = Profile(27, "BBBBB");
        WriteFile(PathOf("A.ply"), a);
        WriteFile(PathOf("B.ply"), b);
        Open(PathOf("A.ply"));

        // Opening B: the whole profile opens, with the logo in place of its picture, and the
        // box says why.
        Open(PathOf("B.ply"));
        QCOMPARE(modals->Boxes.size(), 1);
        QCOMPARE(modals->Boxes[0].Title, QStringLiteral("Quellory"));
        // Only the form of the box's text is fixed: JPEG error and a number.
        QVERIFY2(QRegularExpression(QStringLiteral("^JPEG error #\\d+$"))
                     .match(modals->Boxes[0].Text)
                     .hasMatch(),
                 qPrintable(modals->Boxes[0].Text));
        QCOMPARE(modals->Boxes[0].Informative, reason);
        QCOMPARE(window->PlrData.FileName, PathOf("B.ply"));
        QCOMPARE(window->PlrData.DriverStyle, 27);
        QCOMPARE(Style()->value(), 27);
        QCOMPARE(PlayerName(), QStringLiteral("B"));
        QCOMPARE(Plate()->text(), QStringLiteral("BBBBB"));
        QCOMPARE(Panel1(), PathOf("B.ply"));
        QVERIFY(SaveEnabled());
        // Everything but the picture loads: path, style 27, name, plate and panel, with the logo
        // previewed.
        QCOMPARE(Preview(), Embedded(QStringLiteral("QLRLOGO")));

        // Save proposes B and writes B's own fields: no byte changes.
        Save(PathOf("B.ply"));
        QCOMPARE(QDir::toNativeSeparators(modals->FileDialogs.last().Text), PathOf("B.ply"));
        QCOMPARE(ReadFile(PathOf("B.ply")), b);

        // Stepping away and back onto the broken suit: the style is stored, the box comes
        // again, and the preview keeps the picture it had.
        QTest::keyClick(Style(), Qt::Key_Down);
        // Down from 27 gives 26, shown as DRIVER1A.
        QCOMPARE(Preview(), Embedded(QStringLiteral("DRIVER1A")));
        QTest::keyClick(Style(), Qt::Key_Up);
        QCOMPARE(modals->Boxes.size(), 2);
        QCOMPARE(modals->Boxes[1].Informative, reason);
        // Stepping back up stores 27 despite the failed picture, which leaves the 26 picture on
        // show.
        QCOMPARE(window->PlrData.DriverStyle, 27);
        QCOMPARE(Preview(), Embedded(QStringLiteral("DRIVER1A")));
        QVERIFY(window->isVisible());

        // Opening A again and saving it leaves A as it was, too.
        Open(PathOf("A.ply"));
        Save(PathOf("A.ply"));
        // No further box: A's style 1 has no custom suit, and both files keep their bytes.
        QCOMPARE(modals->Boxes.size(), 2);
        QCOMPARE(ReadFile(PathOf("A.ply")), a);
        QCOMPARE(ReadFile(PathOf("B.ply")), b);
    }

    // Each row starts one step from the broken style, so the first step of the held button lands
    // on it: Down from 33 to 32, Up from 24 to 25.
    void heldStepButtonStopsAtAnErrorBox_data() {
        QTest::addColumn<quint8>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("broken"); // the style whose custom suit is an empty file
        QTest::newRow("down onto 32") << quint8(33) << "DownButton" << 32;
        QTest::newRow("up onto 25") << quint8(24) << "UpButton" << 25;
    }

    // Holding a step button until it steps onto a custom suit that cannot be loaded: the box
    // comes up in the middle of the gesture and takes the release. The style stays where the
    // failed step left it, and nothing steps on behind the box or after it.
    void heldStepButtonStopsAtAnErrorBox() {
        QFETCH(quint8, start);
        QFETCH(QString, button);
        QFETCH(int, broken);
        // An empty file in the suits folder stands for the custom suit that cannot be loaded.
        WriteFile(SuitsDir() + QStringLiteral("/%1.jpg").arg(broken), QByteArray());
        OpenWritten(PathOf("Racer.ply"), Profile(start, "AB"));
        FIND(step, QAbstractButton, Style(), qPrintable(button));

        // The button stays held: no release is sent until the checks below, as with a user keeping
        // the mouse down.
        QTest::mousePress(step, Qt::LeftButton);
        QTRY_COMPARE(modals->Boxes.size(), 1);
        QVERIFY(modals->Boxes[0].ErrorBoxWithOk);
        // The box has taken the mouse, so the step button is no longer down although no release
        // was sent.
        QVERIFY(!step->isDown());
        QCOMPARE(Style()->value(), broken);
        QCOMPARE(window->PlrData.DriverStyle, broken);
        // Waits half a second and expects the value never to leave the broken style, so nothing
        // stepped on behind the box.
        QVERIFY(!QTest::qWaitFor([this, broken] { return Style()->value() != broken; }, 500));
        QTest::mouseRelease(step, Qt::LeftButton);
        QCOMPARE(Style()->value(), broken);
        QCOMPARE(modals->Boxes.size(), 1);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    OpenSaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "open_save_test.moc"
