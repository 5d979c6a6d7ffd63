// SPDX-License-Identifier: MIT
// The guard for unsaved changes, through the real main window: which commands ask before they
// set a changed style or plate aside, what each answer does, and when there is nothing to ask.
#include "drag_and_drop.h"
#include "profile_files.h"
#include "ui/TApplication.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Each test function gets a fresh window, folder and modal answers from init() and has them torn
// down in cleanup(). The modals queue holds the button answers and the file names typed into
// dialogs, and it records every box and dialog shown.
class UnsavedChangesTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // Makes the change a row names to the profile opened with style 5 and plate "AB".
    void Change(const QString& change) {
        // A change ending in "and back" undoes itself, so the editors end equal to the saved
        // fields. For example, style 5 goes Up to 6 and then Down to 5, and no question is due.
        const bool back = change.contains(QStringLiteral("and back"));
        if (change.contains(QStringLiteral("style"))) {
            QTest::keyClick(Style(), Qt::Key_Up);
            if (back) {
                QTest::keyClick(Style(), Qt::Key_Down);
            }
        }
        // TypePlate selects the whole field first, so "NEW" replaces "AB" and typing "AB" again
        // restores the saved text.
        if (change.contains(QStringLiteral("plate"))) {
            TypePlate(QStringLiteral("NEW"));
            if (back) {
                TypePlate(QStringLiteral("AB"));
            }
        }
        // Saving over the loaded file with Ctrl+S makes the changes made above the saved state.
        // This check therefore has to come after the style and plate steps.
        if (change.contains(QStringLiteral("saved"))) {
            Press(Qt::Key_S, {PathOf("Racer.ply")});
        }
    }

    // Runs a command that sets the loaded profile aside, typing `fileNames` into the dialogs
    // that come up; a drop brings Other.ply.
    void Run(const QString& command, const QStringList& fileNames) {
        // Open goes through Ctrl+O. The question comes inside the open command, before its dialog,
        // so a save name in `fileNames` is taken before the open name.
        if (command == QLatin1String("open")) {
            Press(Qt::Key_O, fileNames);
            return;
        }
        // Names are queued before the command runs, because the dialogs are modal and take them
        // while the command is still running.
        modals->FileNames << fileNames;
        if (command == QLatin1String("exit")) {
            FIND(exit, QAction, window.get(), "ActFileExit");
            exit->trigger();
        } else if (command == QLatin1String("drop")) {
            QMimeData data;
            SetFiles(data, {PathOf("Other.ply")});
            // The drop must be taken as a profile; the window then sets the loaded profile aside
            // for Other.ply or asks first.
            QVERIFY(DragAndDrop(window.get(), data).Dropped);
        } else {
            // close() runs the window's close event, which asks about unsaved changes like the
            // other commands.
            window->close();
        }
        // An empty queue means every dialog this row expects came up and took its name.
        QVERIFY(modals->FileNames.isEmpty());
    }

private slots:
    // The boxes and the window title are compared against this display name.
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    void init() { SetUp(); }

    void cleanup() { TearDown(); }

    // Each of the four commands gets the same nine rows, 36 in all. NoButton in `answer` means no
    // question is expected.
    void commandsAskBeforeSettingChangesAside_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // typed into the save dialog; empty cancels it
        QTest::addColumn<bool>("goesOn");

        constexpr int none = QMessageBox::NoButton;
        for (const char* command : {"exit", "close", "open", "drop"}) {
            // Names a row "command, case" and fills its first column with the command.
            const auto row = [command](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", command, name) << QString::fromLatin1(command);
            };
            row("nothing changed") << "" << none << "" << true;
            row("style stepped away and back") << "style and back" << none << "" << true;
            row("plate typed and typed back") << "plate and back" << none << "" << true;
            row("changes saved before") << "plate, saved" << none << "" << true;
            // Cancel stops the command without a save dialog.
            row("style changed, Cancel") << "style" << int(QMessageBox::Cancel) << "" << false;
            row("plate changed, Discard") << "plate" << int(QMessageBox::Discard) << "" << true;
            // Saving over Racer.ply lets the command go on and writes both changes into that file.
            row("both changed, Save")
                << "style, plate" << int(QMessageBox::Save) << "Racer.ply" << true;
            // The empty name cancels the save dialog, and that also stops the command.
            row("Save, the dialog cancelled") << "plate" << int(QMessageBox::Save) << "" << false;
            // The folder "nowhere" is never made in the test's folder, so the write fails, an
            // error box follows the question, and the command stops.
            row("Save that fails")
                << "style" << int(QMessageBox::Save) << "nowhere/Racer.ply" << false;
        }
    }

    void commandsAskBeforeSettingChangesAside() {
        QFETCH(QString, command);
        QFETCH(QString, change);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        const QString loaded = PathOf("Racer.ply");
        const QByteArray bytes = Profile(5, "AB");
        // Other.ply differs from Racer.ply in both style (9) and plate ("CD"), so a completed open
        // or drop shows up in the editors.
        WriteFile(PathOf("Other.ply"), Profile(9, "CD"));
        OpenWritten(loaded, bytes);
        Change(change);
        // Snapshots taken after the change, against which the outcome is checked.
        const int styleBefore = Style()->value();
        const QString plateBefore = Plate()->text();
        const QByteArray fileBefore = ReadFile(loaded);
        // A change shows nowhere in the title.
        QCOMPARE(window->windowTitle(), QStringLiteral("Quellory"));

        const bool asks = answer != QMessageBox::NoButton;
        const bool save = answer == QMessageBox::Save;
        QStringList fileNames;
        if (save) {
            // An empty entry is what cancels the save dialog.
            fileNames << (saveAs.isEmpty() ? QString() : PathOf(saveAs));
        }
        // The open dialog only appears when the question let the command go on.
        if (command == QLatin1String("open") && goesOn) {
            fileNames << PathOf("Other.ply");
        }
        // Counts are taken here because opening, and any save in Change, have already shown
        // dialogs.
        const qsizetype boxesBefore = modals->Boxes.size();
        const qsizetype dialogsBefore = modals->FileDialogs.size();
        if (asks) {
            modals->BoxAnswers << QMessageBox::StandardButton(answer);
        }
        Run(command, fileNames);

        const QList<ModalAnswers::Shown> boxes = modals->Boxes.mid(boxesBefore);
        // A failing save is the only case with a name typed and the command still stopped. For
        // example, "both changed, Save" has a name and goes on, so only its one question box is
        // expected.
        const bool saveFails = save && !saveAs.isEmpty() && !goesOn;
        QCOMPARE(boxes.size(), int(asks) + int(saveFails));
        if (asks) {
            QCOMPARE(boxes[0].Icon, QMessageBox::Question);
            QCOMPARE(boxes[0].Title, QStringLiteral("Quellory"));
            QCOMPARE(boxes[0].Text, QStringLiteral("Do you want to save the changes to the player "
                                                   "profile of \u201CRacer\u201D?"));
            QCOMPARE(boxes[0].Buttons,
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            QCOMPARE(boxes[0].DefaultButton, QMessageBox::Save);
        }
        QStringList dialogs;
        for (const ModalAnswers::Shown& dialog : modals->FileDialogs.mid(dialogsBefore)) {
            dialogs << dialog.Title;
        }
        QStringList expectedDialogs;
        if (save) {
            expectedDialogs << QStringLiteral("Save Player Profile");
            // The save dialog proposes the loaded profile.
            QCOMPARE(QDir::toNativeSeparators(modals->FileDialogs[dialogsBefore].Text), loaded);
        }
        if (command == QLatin1String("open") && goesOn) {
            expectedDialogs << QStringLiteral("Open Player Profile");
        }
        QCOMPARE(dialogs, expectedDialogs);
        if (saveFails) {
            QCOMPARE(boxes[1].Text, QStringLiteral("Could not save player profile."));
        }
        // The loaded file only changes on a save that succeeds, and then it holds the editors'
        // style and plate.
        QCOMPARE(ReadFile(loaded),
                 save && goesOn ? Patched(bytes, styleBefore, plateBefore.toLatin1()) : fileBefore);

        // Open and drop show whether the profile was replaced; exit and close show whether the
        // window went away.
        if (command == QLatin1String("open") || command == QLatin1String("drop")) {
            QCOMPARE(window->PlrData.FileName, goesOn ? PathOf("Other.ply") : loaded);
            QCOMPARE(Plate()->text(), goesOn ? QStringLiteral("CD") : plateBefore);
        } else {
            QCOMPARE(window->isVisible(), !goesOn);
        }
        if (!goesOn) {
            // A stopped command keeps the changes in the editors, still unsaved: the next
            // command asks again.
            QCOMPARE(Style()->value(), styleBefore);
            QCOMPARE(Plate()->text(), plateBefore);
            // Discard lets this close go through, so the question counted here is the one extra
            // box.
            modals->BoxAnswers << QMessageBox::Discard;
            QVERIFY(window->close());
            QCOMPARE(modals->Boxes.size(), boxesBefore + boxes.size() + 1);
        }
    }

    // HasUnsavedChanges reports nothing while no file name is loaded, so closing asks no question.
    void nothingToAskBeforeTheFirstOpen() {
        // The plate field takes text before any profile is loaded, but there is nowhere to
        // save it.
        TypePlate(QStringLiteral("XY"));
        QVERIFY(window->close());
        QCOMPARE(modals->Boxes.size(), 0);
    }
};

int main(int argc, char** argv) {
    // The program's own application class is used, so the window runs as it does in the program.
    TApplication app(argc, argv);
    UnsavedChangesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "unsaved_changes_test.moc"
