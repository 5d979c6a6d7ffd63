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
        FindPart(style_, "SpinDriverStyle");
        FindPart(plate_, "EditNumberPlate");
        FindPart(name_, "EditPlayerName");
        FindPart(panel0_, "SBarPanel0");
        FindPart(panel1_, "SBarPanel1");
        FindPart(preview_, "ImgDriver");
        FindPart(save_, "ActFileSave");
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

    TSpinEdit* Style() const { return style_; }
    TButtonEdit* Plate() const { return plate_; }
    QString PlayerName() const { return name_->text(); }
    QString Panel0() const { return panel0_->text(); }
    QString Panel1() const { return panel1_->text(); }
    bool SaveEnabled() const { return save_->isEnabled(); }
    QImage Preview() const { return preview_->pixmap().toImage(); }

    QString PathOf(const QString& name) const {
        return QDir::toNativeSeparators(dir->filePath(name));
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

    TSpinEdit* style_ = nullptr;
    TButtonEdit* plate_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* panel0_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* preview_ = nullptr;
    QAction* save_ = nullptr;
};
