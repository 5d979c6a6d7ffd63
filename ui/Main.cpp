// SPDX-License-Identifier: MIT
// The main window: its construction, status bar, command wiring and context menu.
#include "ui/Main.h"

#include "core/style_pictures.h"
#include "ui/AccessibleTexts.h"
#include "ui/TEditActions.h"
#include "ui_Main.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

// The window's look lives in a style sheet inside the program.
QString LoadStyleSheet() {
    QFile sheet(QStringLiteral(":/ui/Main.qss"));
    if (!sheet.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Resource Main.qss not found");
    }
    return QString::fromUtf8(sheet.readAll());
}

// The icons of the actions by image index, each drawn for 16 and 32 pixels so that the bars
// stay crisp on high-density screens.
QIcon ActionIcon(int index) {
    static constexpr std::array<const char*, 9> names{"save", "about", "exit", "open",  "copy",
                                                      "cut",  "paste", "undo", "delete"};
    QIcon icon;
    for (const int size : {16, 32}) {
        icon.addFile(QStringLiteral(":/icons/actions/%1-%2.png")
                         .arg(QLatin1String(names.at(static_cast<std::size_t>(index))))
                         .arg(size));
    }
    return icon;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/quellory-%1.png").arg(size));
    }
    return icon;
}

} // namespace

TFrmMain::TFrmMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TFrmMain>()) {
    ui->setupUi(this);

    // A fixed single border with the system menu and minimize only: the layout is made for
    // exactly this size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(664, 575);
    QFont font({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 8);
    font.setStyleHint(QFont::SansSerif);
    setFont(font);
    // The bars keep the system font.
    ui->TBMainMenu->setFont(QApplication::font());
    setStyleSheet(LoadStyleSheet());
    // Menu bar and toolbar share the top 50 pixels, the status bar takes the bottom 20.
    ui->TBMainMenu->ensurePolished();
    ui->TBMain->ensurePolished();
    ui->TBMain->setFixedHeight(
        std::max(ui->TBMain->sizeHint().height(), 50 - ui->TBMainMenu->sizeHint().height()));
    ui->SBar->setFixedHeight(20);

    SetUpStatusBar();
    SetUpActions();
    SetUpEditorContextMenus();

    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowIcon(ProgramIcon());
    SetAccessibleTexts(*this, MainWindowAccessibleTexts());
    AppData.SuitsDir =
        quellory::SuitsDirFor(QCoreApplication::applicationFilePath().toStdU16String());
    ShowLogo();
    // The form describes a maximum of 25; the program knows 34 styles.
    ui->SpinDriverStyle->setMaximum(33);
    // The style is stepped, never typed.
    if (auto* text = ui->SpinDriverStyle->findChild<QLineEdit*>()) {
        text->setReadOnly(true);
    }

    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TFrmMain::~TFrmMain() = default;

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
    quellory::PicturePixels pixels =
        quellory::LoadPicturePixels(AppData.SuitsDir, source, quellory::PixelLayout::Rgb32);
    // The decoder's words are already in the layout of Format_RGB32: the image takes over the
    // buffer as it is, and the pixmap shares it instead of converting or copying it.
    std::uint8_t* data = pixels.Data.release();
    QImage image(
        data, pixels.Width, pixels.Height, static_cast<qsizetype>(pixels.Stride),
        QImage::Format_RGB32, [](void* buffer) { delete[] static_cast<std::uint8_t*>(buffer); },
        data);
    ui->ImgDriver->setPixmap(QPixmap::fromImage(std::move(image)));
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

void TFrmMain::ShowProfilePath(const QString& path) {
    // The style sheet's panel border narrows the room for the text once the panel is polished.
    SBarPanel1->ensurePolished();
    SBarPanel1->setText(SBarPanel1->fontMetrics().elidedText(path, Qt::ElideMiddle,
                                                             SBarPanel1->contentsRect().width()));
    SBarPanel1->setToolTip(path);
}

void TFrmMain::SetUpActions() {
    const std::array actions{ui->ActFileOpen,  ui->ActFileSave,   ui->ActFileExit,
                             ui->ActEditUndo,  ui->ActEditCut,    ui->ActEditCopy,
                             ui->ActEditPaste, ui->ActEditDelete, ui->ActEditSelectAll,
                             ui->ActHelpAbout};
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

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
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
        SBarPanel0->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}
