// SPDX-License-Identifier: MIT
// The main window: the loaded player profile's name, driver style and number plate beside the
// picture of the driver wearing that style, with the program's menus, toolbar and status bar.
#pragma once

#include "ui/TSysInfo.h"
#include "ui/TVersionInfo.h"

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <string>

class QFileDialog;
class QLabel;
class QMenu;
class TEditActions;

namespace Ui {
class TFrmMain;
}

namespace quellory {
struct PictureSource;
}

class TFrmMain : public QMainWindow {
    Q_OBJECT

public:
    // Fixed facts of the installation, settled when the window is built.
    struct _AppData {
        std::filesystem::path SuitsDir; // data/custom_suits/ beside the executable
    };

    // The loaded profile.
    struct _PlrData {
        QString FileName;        // full path as shown; empty until the first open
        QString PlayerName;      // the file name without folder and extension
        int DriverStyle = 0;     // 0..33, or -1 for a style the program does not know
        std::string NumberPlate; // the plate bytes as read, at most 8
        // FileName as the system spells it. Where file names are bytes, a name that is not UTF-8
        // shows with replacement characters in FileName, and is reached by this path.
        std::filesystem::path FilePath;
    };

    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    // Status-bar panel 1: the full path of the loaded profile, shortened in the middle when
    // the panel is too narrow for it so that the start of the path and the file name stay.
    void ShowProfilePath(const QString& path);

    _AppData AppData;
    _PlrData PlrData;
    // The program's own version information and the computer's facts, for the About box.
    TVersionInfo VerInfo;
    TSysInfo SysInfo;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window, by File > Exit, Alt+F4 or the title bar, first offers to save changes.
    void closeEvent(QCloseEvent* event) override;
    // A single local file dropped anywhere on the window is opened like File > Open opens it;
    // any other drop is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private slots:
    // The Open and Save commands. Each Accept handler runs once its dialog was confirmed; a
    // cancelled dialog runs none. The Save command reports whether the profile was saved.
    void ActFileOpenExecute();
    void ActFileOpenAccept(const QString& path);
    bool ActFileSaveExecute();
    void ActFileSaveBeforeExecute();
    bool ActFileSaveAccept();

    // The player info editors: every change of the style's value, and the plate's F and R
    // buttons (index 0 and 1).
    void SpinDriverStylePropertiesChange();
    void EditNumberPlatePropertiesButtonClick(int buttonIndex);

    // Choose Style (F4, a click on the picture, its context menu): a new style gallery, shown
    // modally; the style picked goes into the style editor, whose change handler takes it from
    // there.
    void ActEditChooseStyleExecute();

    // Custom Suits Folder (the picture's context menu): the custom suits folder in the file
    // manager, made when missing; the hint panel shows where it is.
    void ActFileCustomSuitsExecute();

    // Help, About: a new About box, shown modally and destroyed when it closes.
    void ActHelpAboutExecute();

private:
    // The tests drive the picture operations directly.
    friend class MainWindowTest;

    // The only ways a picture reaches the preview. Each decodes the picture anew, for the size
    // the preview shows it at; a picture that cannot be loaded throws quellory::PictureError
    // and the preview keeps what it shows.
    void ShowStylePicture(const std::string& resourceName);
    void ShowCustomSuit(const std::string& name);
    void ShowLogo();
    // The picture the style rule names for `style`: its custom suit, its own embedded picture,
    // or the logo.
    void ShowPictureOf(int style);
    void ShowPicture(const quellory::PictureSource& source);

    // Opens the profile at `path`, which the window shows as `shownPath`: the file chosen in the
    // open dialog, or one dropped on the window.
    void OpenProfile(const std::filesystem::path& path, const QString& shownPath);
    // The file a save dialog's name stands for. The dialog spells names as Qt decodes them, which
    // may not reach a file whose name is not UTF-8; the loaded profile is reached by its own path.
    std::filesystem::path FileSystemPathOf(const QString& name) const;

    void SetUpStatusBar();
    // Status-bar panel 0: a message about what just happened, such as a save or a refused plate
    // character. It stays until the next hint replaces it or another profile opens; the end of a
    // hint does not clear it. Text after `text` is shortened in the middle when the panel is too
    // narrow for it, and the panel's tooltip then holds the whole message.
    void ShowHintMessage(const QString& text, const QString& shortened = {});
    void SetUpActions();
    void SetUpEditorContextMenus();
    void SetUpFileCommands();
    void SetUpStyleGallery();
    // The picture's context menu: the two commands about the pictures.
    void SetUpPictureMenu();
    void SetUpDrops();
    // Handles a drag over the window or one of its fields; false leaves a drag that carries no
    // profile to the field, which takes dropped text.
    bool TakeDrag(QDragMoveEvent* event);
    bool TakeDrop(QDropEvent* event);

    // The style and the plate as the last open or save left them in the file; a difference from
    // them is a change that a save would write.
    void RememberSavedFields();
    bool HasUnsavedChanges() const;
    // Asks whether to save the changes, if there are any, before a command sets them aside.
    // True when the command may go on: nothing changed, the changes were saved, or the user
    // discards them.
    bool ConfirmUnsavedChanges();
    bool AskToSaveChanges();

    std::unique_ptr<Ui::TFrmMain> ui;
    QLabel* SBarPanel0;
    QLabel* SBarPanel1;
    bool m_hintHoldsMessage = false;
    QMenu* PMenuEdit;
    QMenu* PMenuDriver;
    std::unique_ptr<TEditActions> EditActions;
    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    int m_savedDriverStyle = 0;
    QString m_savedNumberPlate;
};
