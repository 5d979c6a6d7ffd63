// SPDX-License-Identifier: MIT
// The main window: its construction, status bar, command wiring and context menu.
#include "ui/Main.h"

#include "core/plate_text.h"
#include "core/profile_file.h"
#include "core/style_pictures.h"
#include "ui/About.h"
#include "ui/AccessibleTexts.h"
#include "ui/CustomSuitsFolder.h"
#include "ui/PictureImage.h"
#include "ui/Styles.h"
#include "ui/TApplication.h"
#include "ui/TEditActions.h"
#include "ui/TFileIconEngine.h"
#include "ui_Main.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace {

// The icons of the actions by image index, each drawn for 16 and 32 pixels so that the bars
// stay crisp on high-density screens. Like the program icon, each size is read when first drawn.
QIcon ActionIcon(int index) {
    static constexpr std::array<const char*, 9> kNames{"save", "about", "exit", "open",  "copy",
                                                       "cut",  "paste", "undo", "delete"};
    TFileIconEngine::Files files;
    for (const int size : {16, 32}) {
        files.append({size, QStringLiteral(":/icons/actions/%1-%2.png")
                                .arg(QLatin1String(kNames.at(static_cast<std::size_t>(index))))
                                .arg(size)});
    }
    return TFileIconEngine::Icon(files);
}

// The window's icon, for title bars, taskbars and window switchers, up to 64 pixels: twice a
// large taskbar icon. Under X11 every size goes to the window manager as raw pixels when the
// window appears, and a 128 and a 256 would be three quarters of that start-up work; docks and
// launchers take their large icons from the desktop entry's icon theme instead.
QIcon ProgramIcon() {
    TFileIconEngine::Files files;
    for (const int size : {16, 24, 32, 48, 64}) {
        files.append({size, QStringLiteral(":/icons/quellory-%1.png").arg(size)});
    }
    return TFileIconEngine::Icon(files);
}

std::filesystem::path FileSystemPath(const QString& name) {
    return {name.toStdU16String()};
}

// The file name a dialog was confirmed with, in the platform's own notation. A profile's name
// ends in ".ply", in any case: a name typed without it gets it, also one with a dot of its own
// such as "J.Smith", whose "Smith" the dialogs would take for an extension.
QString ChosenFile(const QFileDialog* dialog) {
    const QString extension = QStringLiteral(".ply");
    QString name = QDir::toNativeSeparators(dialog->selectedFiles().value(0));
    if (!name.endsWith(extension, Qt::CaseInsensitive)) {
        name += extension;
    }
    return name;
}

QString PlayerNameOf(const QString& path) {
    return QString::fromStdString(quellory::PlayerNameOf(path.toStdString()));
}

// A profile keeps one windows-1252 byte per plate character.
QString PlateText(const std::string& bytes) {
    const std::u32string text = quellory::PlateTextFromBytes(bytes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// The plate field lets in no character without a byte; should one come from elsewhere, it is
// written as "?", the way Windows writes such a character in its single-byte code page.
std::string PlateBytes(const QString& text) {
    std::string bytes;
    for (const uint character : text.toUcs4()) {
        const std::optional<unsigned char> byte =
            quellory::PlateByteFromChar(static_cast<char32_t>(character));
        bytes.push_back(static_cast<char>(byte.value_or('?')));
    }
    return bytes;
}

// The file a local file's address names. On Windows names are UTF-16 and the address's text
// spells them. Elsewhere a name is bytes that need not be UTF-8: the address carries them
// percent-encoded, while its text would replace those that are not UTF-8.
std::filesystem::path LocalFilePath(const QUrl& url) {
#ifdef Q_OS_WIN
    return FileSystemPath(QDir::toNativeSeparators(url.toLocalFile()));
#else
    QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // A host goes in front as QUrl::toLocalFile() puts it, in the form of a network share.
    if (!url.host().isEmpty()) {
        bytes.prepend("//" + url.host(QUrl::FullyEncoded).toLatin1());
    }
    return {bytes.toStdString()};
#endif
}

// A profile that a drag carries: its path as the system spells it, and as the window shows it.
struct DraggedFile {
    std::filesystem::path Path;
    QString ShownPath;
};

// The profile a drag carries: its one local file, or none when it carries several files, a
// folder, something other than a file, or no file at all.
std::optional<DraggedFile> DraggedProfile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return std::nullopt;
    }
    const QString shownPath = urls.front().toLocalFile();
    std::filesystem::path path = LocalFilePath(urls.front());
    std::error_code error;
    if (shownPath.isEmpty() || std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    return DraggedFile{std::move(path), QDir::toNativeSeparators(shownPath)};
}

// Takes a drag or drop of a profile as a copy, or as a link where the source offers no copy,
// and says whether it was taken. By Qt's drag contract a source that is told "move" deletes
// its file, and a dropped profile is only read; a source that offers neither gets no drop.
bool AcceptAsCopy(QDropEvent* event) {
    const Qt::DropActions offered = event->possibleActions();
    if (!offered.testFlag(Qt::CopyAction) && !offered.testFlag(Qt::LinkAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(offered.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::LinkAction);
    event->accept();
    return true;
}

// The dialogs accept a typed name that does not exist when opening, and replace a file without
// asking when saving. Windows' own dialogs can be told both. On Linux the desktop's open
// dialogs, GTK's and the portal's, refuse a name that does not exist: Qt's own dialogs are
// shown there, for opening and saving alike.
QFileDialog* MakeProfileDialog(QWidget* parent, const QString& title,
                               QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent, title);
#ifndef Q_OS_WIN
    dialog->setOption(QFileDialog::DontUseNativeDialog);
#endif
    dialog->setAcceptMode(mode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("TFrmMain", "LFS Player Profiles (*.ply)"));
    dialog->setDefaultSuffix(QStringLiteral("ply"));
    if (mode == QFileDialog::AcceptSave) {
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return dialog;
}

// Shows a file dialog modally. When Enter both takes a name from the dialog's completion list
// and confirms the dialog, Qt can leave that list on screen after the dialog has gone, where
// it would swallow the user's next click: close it.
int ExecFileDialog(QFileDialog* dialog) {
    const int result = dialog->exec();
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
        if (completer->popup()->isVisible()) {
            completer->popup()->hide();
        }
    }
    return result;
}

} // namespace

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFrmMain>()) {
    // The form's font and look come before its widgets, so that each widget is made with them
    // instead of being made, measured, and then restyled and measured again.
    QFont font(QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                  : QStringLiteral("DejaVu Sans"),
               8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    ui->setupUi(this);

    // A fixed single border with the system menu and minimize only: the layout is made for
    // exactly this size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(664, 575);
    // The bars keep the system font. Its style hint is pinned so that the menu bar does not
    // inherit the form's: with the same hint, the font shares the engine Qt has already loaded
    // for the system font instead of loading the same face a second time.
    QFont barFont = QApplication::font();
    barFont.setStyleHint(barFont.styleHint());
    ui->TBMainMenu->setFont(barFont);
    // Menu bar and toolbar share the top 50 pixels, the status bar takes the bottom 20.
    ui->TBMain->setFixedHeight(
        std::max(ui->TBMain->sizeHint().height(), 50 - ui->TBMainMenu->sizeHint().height()));
    ui->SBar->setFixedHeight(20);

    SetUpStatusBar();
    SetUpActions();
    SetUpEditorContextMenus();
    SetUpFileCommands();
    SetUpDrops();
    SetUpStyleGallery();
    SetUpPictureMenu();

    VerInfo = TVersionInfo(QCoreApplication::applicationFilePath());
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowIcon(ProgramIcon());
    SetAccessibleTexts(*this, MainWindowAccessibleTexts());
    AppData.SuitsDir =
        quellory::SuitsDirFor(QCoreApplication::applicationFilePath().toStdU16String());
    ShowLogo();
    // The form describes a maximum of 25; the program knows more styles.
    ui->SpinDriverStyle->setMaximum(quellory::kLastStyle);
    // The picture, built first, leads the focus chain, so that Tab goes round from the plate to
    // the picture and on to the player name; the window opens on the player name.
    ui->EditPlayerName->setFocus();

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TFrmMain::~TFrmMain() = default;

void TFrmMain::ActEditChooseStyleExecute() {
    try {
        if (const std::optional<int> style =
                TFrmStyles::Execute(AppData.SuitsDir, PlrData.DriverStyle, this)) {
            ui->SpinDriverStyle->setValue(*style);
        }
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
    }
}

void TFrmMain::ActFileCustomSuitsExecute() {
    try {
        ShowHintMessage(tr("Custom suits: "),
                        QString::fromStdU16String(AppData.SuitsDir.u16string()));
        OpenCustomSuitsFolder(AppData.SuitsDir, this);
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
    }
}

void TFrmMain::ActHelpAboutExecute() {
    try {
        TFrmAbout::Execute(VerInfo, SysInfo, this);
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
    }
}

void TFrmMain::ShowStylePicture(const std::string& resourceName) {
    ShowPicture({quellory::PictureKind::Embedded, resourceName});
}

void TFrmMain::ShowCustomSuit(const std::string& name) {
    ShowPicture({quellory::PictureKind::CustomSuit, name});
}

void TFrmMain::ShowLogo() {
    ShowStylePicture("QLRLOGO");
}

void TFrmMain::ShowPictureOf(int style) {
    const quellory::PictureSource source = quellory::PictureFor(AppData.SuitsDir, style);
    if (source.Kind == quellory::PictureKind::CustomSuit) {
        ShowCustomSuit(source.Name);
    } else {
        ShowStylePicture(source.Name);
    }
}

void TFrmMain::ShowPicture(const quellory::PictureSource& source) {
    const QSize shown = ui->ImgDriver->contentsRect().size() * ui->ImgDriver->devicePixelRatio();
    // The pixmap shares the image's buffer instead of converting or copying it.
    ui->ImgDriver->setPixmap(QPixmap::fromImage(ImageOf(
        quellory::LoadPicturePixels(AppData.SuitsDir, source, {shown.width(), shown.height()}))));
}

void TFrmMain::SetUpStatusBar() {
    SBarPanel0 = new QLabel(ui->SBar);
    SBarPanel0->setObjectName(QStringLiteral("SBarPanel0"));
    SBarPanel1 = new QLabel(ui->SBar);
    SBarPanel1->setObjectName(QStringLiteral("SBarPanel1"));
    SBarPanel1->setFixedWidth(400);
    for (QLabel* panel : {SBarPanel0, SBarPanel1}) {
        panel->setContentsMargins(4, 0, 4, 0);
        panel->setIndent(0);
    }
    ui->SBar->addWidget(SBarPanel0, 1);
    ui->SBar->addPermanentWidget(SBarPanel1);
}

void TFrmMain::ShowHintMessage(const QString& text, const QString& shortened) {
    const QFontMetrics metrics = SBarPanel0->fontMetrics();
    const int room = SBarPanel0->contentsRect().width() - metrics.horizontalAdvance(text);
    const QString shown = text + metrics.elidedText(shortened, Qt::ElideMiddle, room);
    SBarPanel0->setText(shown);
    SBarPanel0->setToolTip(shown.size() == text.size() + shortened.size() ? QString()
                                                                          : text + shortened);
    m_hintHoldsMessage = true;
}

void TFrmMain::ShowProfilePath(const QString& path) {
    SBarPanel1->setText(SBarPanel1->fontMetrics().elidedText(path, Qt::ElideMiddle,
                                                             SBarPanel1->contentsRect().width()));
    SBarPanel1->setToolTip(path);
}

void TFrmMain::SetUpActions() {
    const std::array actions{ui->ActFileOpen,        ui->ActFileSave,        ui->ActFileExit,
                             ui->ActEditUndo,        ui->ActEditCut,         ui->ActEditCopy,
                             ui->ActEditPaste,       ui->ActEditDelete,      ui->ActEditSelectAll,
                             ui->ActEditChooseStyle, ui->ActFileCustomSuits, ui->ActHelpAbout};
    for (QAction* action : actions) {
        if (const int index = action->property("imageIndex").toInt(); index >= 0) {
            action->setIcon(ActionIcon(index));
        }
        if (!action->shortcut().isEmpty()) {
            action->setToolTip(QStringLiteral("%1 (%2)").arg(
                action->toolTip(), action->shortcut().toString(QKeySequence::NativeText)));
        }
    }

    // Toolbar buttons show their hint even while disabled; the filter below silences them.
    for (QAction* action : ui->TBMain->actions()) {
        if (QWidget* button = ui->TBMain->widgetForAction(action)) {
            button->installEventFilter(this);
        }
    }

    connect(ui->ActFileExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->ActHelpAbout, &QAction::triggered, this, &TFrmMain::ActHelpAboutExecute);
    EditActions = std::make_unique<TEditActions>(
        TEditActions::Actions{ui->ActEditUndo, ui->ActEditCut, ui->ActEditCopy, ui->ActEditPaste,
                              ui->ActEditDelete, ui->ActEditSelectAll},
        this);
}

void TFrmMain::SetUpEditorContextMenus() {
    PMenuEdit = new QMenu(this);
    PMenuEdit->setObjectName(QStringLiteral("PMenuEdit"));
    PMenuEdit->addAction(ui->ActEditUndo);
    PMenuEdit->addSeparator();
    PMenuEdit->addActions({ui->ActEditCut, ui->ActEditCopy, ui->ActEditPaste, ui->ActEditDelete});
    PMenuEdit->addSeparator();
    PMenuEdit->addAction(ui->ActEditSelectAll);

    // A composite editor gets the menu on its inner text field as well, which is where the
    // right click lands.
    const std::array<QWidget*, 3> editors{ui->EditPlayerName, ui->SpinDriverStyle,
                                          ui->EditNumberPlate};
    for (QWidget* editor : editors) {
        QList<QWidget*> parts{editor};
        for (QLineEdit* text : editor->findChildren<QLineEdit*>()) {
            parts.append(text);
        }
        for (QWidget* part : parts) {
            part->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(part, &QWidget::customContextMenuRequested, this,
                    [this, part](const QPoint& pos) { PMenuEdit->popup(part->mapToGlobal(pos)); });
        }
    }
}

void TFrmMain::SetUpStyleGallery() {
    // The gallery picks what the style editor edits, so it can be had exactly when the editor
    // can be used; the filter below follows the editor's enabled state.
    ui->SpinDriverStyle->installEventFilter(this);
    ui->ImgDriver->installEventFilter(this);
    // Choose Style is in none of the menus; its shortcut F4 lives on the window itself.
    addAction(ui->ActEditChooseStyle);
    connect(ui->ActEditChooseStyle, &QAction::triggered, this,
            &TFrmMain::ActEditChooseStyleExecute);
    connect(ui->ActEditChooseStyle, &QAction::enabledChanged, this, [this](bool enabled) {
        if (enabled) {
            ui->ImgDriver->setCursor(Qt::PointingHandCursor);
        } else {
            ui->ImgDriver->unsetCursor();
        }
    });
}

void TFrmMain::SetUpPictureMenu() {
    PMenuDriver = new QMenu(this);
    PMenuDriver->setObjectName(QStringLiteral("PMenuDriver"));
    PMenuDriver->addActions({ui->ActEditChooseStyle, ui->ActFileCustomSuits});
    connect(ui->ActFileCustomSuits, &QAction::triggered, this,
            &TFrmMain::ActFileCustomSuitsExecute);
    // A right click, or the Menu key and Shift+F10 while the picture has the focus.
    ui->ImgDriver->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->ImgDriver, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PMenuDriver->popup(ui->ImgDriver->mapToGlobal(pos)); });
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A profile dragged over a text field is the window's drop, not text for the field.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (TakeDrag(static_cast<QDragMoveEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::Drop:
        if (TakeDrop(static_cast<QDropEvent*>(event))) {
            return true;
        }
        break;
    default:
        break;
    }
    if (watched == ui->SpinDriverStyle && event->type() == QEvent::EnabledChange) {
        ui->ActEditChooseStyle->setEnabled(ui->SpinDriverStyle->isEnabled());
    } else if (watched == ui->ImgDriver && event->type() == QEvent::MouseButtonRelease) {
        // A click on the picture opens the gallery, once there is a profile whose style to pick.
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton &&
            ui->ImgDriver->rect().contains(click->position().toPoint())) {
            ui->ActEditChooseStyle->trigger();
            return true;
        }
    } else if (watched == ui->ImgDriver && event->type() == QEvent::KeyPress) {
        // The picture in focus answers the keys of a button: Enter and Space act as a click.
        // Windows and X11 turn the Menu key into a context menu event, and Windows Shift+F10
        // too; X11 leaves Shift+F10 to the program.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space)) {
            ui->ActEditChooseStyle->trigger();
            return true;
        }
        if (key->modifiers() == Qt::ShiftModifier && key->key() == Qt::Key_F10) {
            PMenuDriver->popup(ui->ImgDriver->mapToGlobal(ui->ImgDriver->rect().center()));
            return true;
        }
    }
    // A disabled item gives no hint, neither at the mouse nor in the status bar.
    if (const auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isEnabled()) {
        if (event->type() == QEvent::ToolTip) {
            return true;
        }
        if (event->type() == QEvent::StatusTip &&
            !static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFrmMain::event(QEvent* event) {
    // Status texts go to panel 0 and leave the path in panel 1 alone.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (!tip.isEmpty() || !m_hintHoldsMessage) {
            SBarPanel0->setText(tip);
            SBarPanel0->setToolTip({});
            m_hintHoldsMessage = false;
        }
        return true;
    }
    return QMainWindow::event(event);
}

void TFrmMain::SetUpFileCommands() {
    connect(ui->ActFileOpen, &QAction::triggered, this, &TFrmMain::ActFileOpenExecute);
    connect(ui->ActFileSave, &QAction::triggered, this, &TFrmMain::ActFileSaveExecute);
    connect(ui->SpinDriverStyle, &TSpinEdit::valueChanged, this,
            &TFrmMain::SpinDriverStylePropertiesChange);
    connect(ui->EditNumberPlate, &TButtonEdit::buttonClicked, this,
            &TFrmMain::EditNumberPlatePropertiesButtonClick);
    connect(ui->EditNumberPlate, &TButtonEdit::inputRefused, this,
            [this](const QString& reason) { ShowHintMessage(reason); });
}

void TFrmMain::ActFileOpenExecute() {
    try {
        if (!ConfirmUnsavedChanges()) {
            return;
        }
        // The dialog is built on first use: it is not needed to show the window.
        if (OpenDialog == nullptr) {
            OpenDialog =
                MakeProfileDialog(this, tr("Open Player Profile"), QFileDialog::AcceptOpen);
            OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
        }
        // It starts where the player was: in the folder of the profile last opened or saved,
        // and before any in the working folder.
        OpenDialog->setDirectory(PlrData.FileName.isEmpty()
                                     ? QDir::currentPath()
                                     : QFileInfo(PlrData.FileName).absolutePath());
        if (ExecFileDialog(OpenDialog) == QDialog::Accepted) {
            ActFileOpenAccept(ChosenFile(OpenDialog));
        }
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
    }
}

void TFrmMain::ActFileOpenAccept(const QString& path) {
    OpenProfile(FileSystemPath(path), path);
}

void TFrmMain::OpenProfile(const std::filesystem::path& path, const QString& shownPath) {
    try {
        std::error_code error;
        const std::optional<quellory::ProfileFields> fields = quellory::ReadProfile(path, error);
        if (!fields) {
            TApplication::ShowProfileError(tr("Could not open player profile."),
                                           TApplication::SystemReason(error), this);
            return;
        }

        // The picture comes first, since it is what can fail. One that cannot be loaded does not
        // stop the Open: the logo stands in for it and the box says why once the window holds
        // the new profile, so that the record, the editors, Save and the status bar never speak
        // of two different profiles.
        std::optional<quellory::PictureError> pictureError;
        try {
            ShowPictureOf(fields->DriverStyle);
        } catch (const quellory::PictureError& failure) {
            pictureError = failure;
            ShowLogo();
        }

        PlrData.FileName = shownPath;
        PlrData.FilePath = path;
        PlrData.PlayerName = PlayerNameOf(shownPath);
        PlrData.DriverStyle = fields->DriverStyle;
        PlrData.NumberPlate = fields->NumberPlate;
        {
            // The style's picture is on show already: the change handler would only decode it
            // a second time, and report a broken one twice.
            const QSignalBlocker quiet(ui->SpinDriverStyle);
            ui->SpinDriverStyle->setValue(PlrData.DriverStyle);
        }
        ui->EditPlayerName->setText(PlrData.PlayerName);
        // The plate's colour is a preview the user chose; opening another profile keeps it.
        ui->EditNumberPlate->setText(PlateText(PlrData.NumberPlate));
        ui->ActFileSave->setEnabled(true);
        ui->SpinDriverStyle->setEnabled(true);
        ShowProfilePath(shownPath);
        RememberSavedFields();
        // A message such as "Saved ..." spoke of the profile the window held before.
        if (m_hintHoldsMessage) {
            SBarPanel0->clear();
            SBarPanel0->setToolTip({});
            m_hintHoldsMessage = false;
        }

        if (pictureError) {
            TApplication::ShowException(*pictureError, this);
        }
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
    }
}

bool TFrmMain::ActFileSaveExecute() {
    try {
        // The dialog is built on first use: it is not needed to show the window.
        if (SaveDialog == nullptr) {
            SaveDialog =
                MakeProfileDialog(this, tr("Save Player Profile"), QFileDialog::AcceptSave);
            SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
        }
        ActFileSaveBeforeExecute();
        return ExecFileDialog(SaveDialog) == QDialog::Accepted && ActFileSaveAccept();
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
        return false;
    }
}

void TFrmMain::ActFileSaveBeforeExecute() {
    // Windows' dialog takes only the name from a selected file's path: the folder is set apart.
    SaveDialog->setDirectory(QFileInfo(PlrData.FileName).absolutePath());
    SaveDialog->selectFile(PlrData.FileName);
}

bool TFrmMain::ActFileSaveAccept() {
    const QString target = ChosenFile(SaveDialog);
    const std::filesystem::path targetPath = FileSystemPathOf(target);
    const quellory::ProfileFields fields{PlrData.DriverStyle,
                                         PlateBytes(ui->EditNumberPlate->text())};
    std::error_code error;
    quellory::ProfileRole failedFile = quellory::ProfileRole::Target;
    if (!quellory::WriteProfile(targetPath, PlrData.FilePath, fields, error, failedFile)) {
        QString reason = TApplication::SystemReason(error);
        if (failedFile == quellory::ProfileRole::LoadedProfile) {
            // The reason is about the opened profile, the source of the new copy, not the file
            // the user chose: the box names it.
            reason = tr("The opened profile %1 cannot be read: %2")
                         .arg(QFileInfo(PlrData.FileName).fileName(), reason);
        }
        TApplication::ShowProfileError(tr("Could not save player profile."), reason, this);
        return false;
    }
    // The file is not read back: the editors keep showing what was saved.
    PlrData.FileName = target;
    PlrData.FilePath = targetPath;
    PlrData.PlayerName = PlayerNameOf(target);
    ui->EditPlayerName->setText(PlrData.PlayerName);
    ShowProfilePath(target);
    RememberSavedFields();
    ShowHintMessage(tr("Saved "), target);
    return true;
}

std::filesystem::path TFrmMain::FileSystemPathOf(const QString& name) const {
    return name == PlrData.FileName ? PlrData.FilePath : FileSystemPath(name);
}

void TFrmMain::SpinDriverStylePropertiesChange() {
    // The style is stored even when its picture cannot be loaded: the preview then keeps the
    // picture it shows, and the box says why.
    PlrData.DriverStyle = ui->SpinDriverStyle->value();
    try {
        ShowPictureOf(PlrData.DriverStyle);
    } catch (const std::exception& error) {
        TApplication::ShowException(error, this);
    }
}

void TFrmMain::EditNumberPlatePropertiesButtonClick(int buttonIndex) {
    // The colours preview a front (white) and a rear (yellow) plate; neither changes the text.
    QColor colour;
    switch (buttonIndex) {
    case 0:
        colour = QColor(255, 255, 255);
        break;
    case 1:
        colour = QColor(255, 218, 89);
        break;
    default:
        return;
    }
    QPalette palette = ui->EditNumberPlate->palette();
    palette.setColor(QPalette::Base, colour);
    ui->EditNumberPlate->setPalette(palette);
}

void TFrmMain::RememberSavedFields() {
    m_savedDriverStyle = PlrData.DriverStyle;
    m_savedNumberPlate = ui->EditNumberPlate->text();
}

bool TFrmMain::HasUnsavedChanges() const {
    // Before the first open there is nothing to save the plate into.
    return !PlrData.FileName.isEmpty() && (PlrData.DriverStyle != m_savedDriverStyle ||
                                           ui->EditNumberPlate->text() != m_savedNumberPlate);
}

bool TFrmMain::ConfirmUnsavedChanges() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    try {
        return AskToSaveChanges();
    } catch (const std::exception& error) {
        // The command does not go on: the changes stay where they are.
        TApplication::ShowException(error, this);
        return false;
    }
}

bool TFrmMain::AskToSaveChanges() {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                    tr("Do you want to save the changes to the player profile of “%1”?")
                        .arg(PlrData.PlayerName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Save:
        // Cancelling the save dialog or a failed save cancels the command as well.
        return ActFileSaveExecute();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    if (ConfirmUnsavedChanges()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TFrmMain::SetUpDrops() {
    setAcceptDrops(true);
    // The text fields take drops of their own; a dragged profile must still reach the window.
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
}

bool TFrmMain::TakeDrag(QDragMoveEvent* event) {
    if (!DraggedProfile(event->mimeData())) {
        return false;
    }
    // A profile is the window's alone, even when the drag offers no way to take it.
    AcceptAsCopy(event);
    return true;
}

bool TFrmMain::TakeDrop(QDropEvent* event) {
    std::optional<DraggedFile> file = DraggedProfile(event->mimeData());
    if (!file) {
        return false;
    }
    if (!AcceptAsCopy(event)) {
        return true;
    }
    // The question about unsaved changes and the error boxes are modal: show them once the
    // drag has ended, not while the program the file came from still waits for its answer.
    // Both catch their own failures.
    QMetaObject::invokeMethod(
        this,
        [this, file = std::move(*file)] {
            if (ConfirmUnsavedChanges()) {
                OpenProfile(file.Path, file.ShownPath);
            }
        },
        Qt::QueuedConnection);
    return true;
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* event) {
    // Not accepting the proposed action is what shows the no-drop cursor.
    if (!TakeDrag(event)) {
        event->ignore();
    }
}

void TFrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!TakeDrag(event)) {
        event->ignore();
    }
}

void TFrmMain::dropEvent(QDropEvent* event) {
    if (!TakeDrop(event)) {
        event->ignore();
    }
}
