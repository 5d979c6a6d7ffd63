// SPDX-License-Identifier: MIT
// The real main window with a folder of its own and the modal windows answered, for the tests
// that drive its commands as a user would: opening, editing, saving and closing.
#pragma once

#include "find_child.h"
#include "modal_answers.h"
#include "profile_files.h"
#include "ui/Main.h"
#include "ui/TButtonEdit.h"
#include "ui/TSpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

class WindowFixture {
protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TFrmMain> window;
    std::unique_ptr<ModalAnswers> modals;

    // For init(): a fresh folder and a shown, active window whose parts are all there; a
    // missing part fails init, and with it the test function.
    void SetUp() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        window = std::make_unique<TFrmMain>();
        modals = std::make_unique<ModalAnswers>();
        FindPart(m_style, "SpinDriverStyle");
        FindPart(m_plate, "EditNumberPlate");
        FindPart(m_name, "EditPlayerName");
        FindPart(m_panel0, "SBarPanel0");
        FindPart(m_panel1, "SBarPanel1");
        FindPart(m_preview, "ImgDriver");
        FindPart(m_save, "ActFileSave");
        window->show();
        Activate();
    }

    // For cleanup(): nothing may be left open.
    void TearDown() {
        modals.reset();
        window.reset();
        dir.reset();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    TSpinEdit* Style() const { return m_style; }
    TButtonEdit* Plate() const { return m_plate; }
    QString PlayerName() const { return m_name->text(); }
    QString Panel0() const { return m_panel0->text(); }
    QString Panel1() const { return m_panel1->text(); }
    bool SaveEnabled() const { return m_save->isEnabled(); }
    QImage Preview() const { return m_preview->pixmap().toImage(); }

    QString PathOf(const QString& name) const {
        return QDir::toNativeSeparators(dir->filePath(name));
    }

    // The window's custom suit folder: one of the test's own, empty until a test fills it, in
    // the system's separators as the program makes it.
    QString SuitsDir() const { return dir->filePath(QStringLiteral("suits")); }
    void UseOwnSuitsFolder() {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("suits")));
        window->AppData.SuitsDir =
            std::filesystem::path(QDir::toNativeSeparators(SuitsDir()).toStdU16String()) / "";
    }

    // The offscreen platform hands no activation back after a modal window: take it again, so
    // that the window's shortcuts reach their actions.
    void Activate() {
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Ctrl+O or Ctrl+S with the names to type into the dialogs that come up; an empty name
    // cancels its dialog.
    void Press(Qt::Key key, const QStringList& fileNames) {
        Activate();
        modals->FileNames << fileNames;
        QTest::keyClick(window.get(), key, Qt::ControlModifier);
        QVERIFY(modals->FileNames.isEmpty());
    }

    // Writes `bytes` to `path` and opens it as the user does, by Ctrl+O and its name.
    void OpenWritten(const QString& path, const QByteArray& bytes) {
        WriteFile(path, bytes);
        Press(Qt::Key_O, {path});
    }

    void TypePlate(const QString& text) {
        Plate()->selectAll();
        QTest::keyClicks(Plate(), text);
    }

private:
    template <typename T> void FindPart(T*& part, const char* name) {
        part = Find<T>(window.get(), name);
        QVERIFY2(part != nullptr, MissingChild<T>(name).constData());
    }

    TSpinEdit* m_style = nullptr;
    TButtonEdit* m_plate = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    QLabel* m_preview = nullptr;
    QAction* m_save = nullptr;
};
