// SPDX-License-Identifier: MIT
// The style gallery.
#include "ui/Styles.h"

#include "ui/AccessibleTexts.h"
#include "ui/CustomSuitsFolder.h"
#include "ui/TApplication.h"
#include "ui_Styles.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardItemModel>
#include <cstddef>
#include <utility>

namespace {

// A tile shows a picture of the program's own 260 x 500 at half its size.
constexpr QSize kTile(130, 250);
// The gallery shows this many tiles side by side and this many rows of them at once; the rest
// are a scroll away.
constexpr int kColumns = 6;
constexpr int kRows = 2;
// The room around each tile: the gap between tiles, and the number's line below.
constexpr int kGap = 12;

// The tile of a picture that cannot be loaded: an empty frame where the picture would be.
QIcon FailedTile(const QColor& frame, qreal ratio) {
    QPixmap tile(kTile * ratio);
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setPen(frame);
    painter.drawRect(QRectF(0.5, 0.5, kTile.width() - 1, kTile.height() - 1));
    return QIcon(tile);
}

// The tile of a picture still to come: a plain block where the picture will be.
QIcon PendingTile(const QColor& fill, qreal ratio) {
    QPixmap tile(kTile * ratio);
    tile.setDevicePixelRatio(ratio);
    tile.fill(fill);
    return QIcon(tile);
}

void ShowFailureBox(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        TApplication::ShowException(error);
    } catch (...) {
        TApplication::ShowError(QString());
    }
}

StyleTileLoader& TileLoader() {
    static StyleTileLoader loader = LoadStyleTile;
    return loader;
}

} // namespace

TFrmStyles::TFrmStyles(const std::filesystem::path& suitsDir, int current, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFrmStyles>()),
      m_styles(new QStandardItemModel(this)) {
    // The owner's font and look, as the main window's own controls have them.
    setAttribute(Qt::WA_WindowPropagation);
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The tiles have the device pixels of the owner's screen, where the gallery comes up.
    const QWidget* host = parentWidget() != nullptr ? parentWidget() : this;
    m_ratio = host->devicePixelRatioF();
    m_failedTile = FailedTile(palette().color(QPalette::Mid), m_ratio);
    m_ui->LstStyles->setModel(m_styles);
    FillStyles();
    LayOut();
    ShowCustomSuitsFolder(suitsDir);
    SetAccessibleTexts(*this, StylesWindowAccessibleTexts());
    SelectStyle(current);
    UpdateButtons();
    m_ui->LstStyles->setFocus();

    connect(m_ui->LstStyles, &QListView::activated, this, &TFrmStyles::LstStylesActivated);
    connect(m_ui->LstStyles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFrmStyles::UpdateButtons);
    connect(m_ui->BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_tiles, &QFutureWatcher<StyleTile>::resultReadyAt, this, &TFrmStyles::ShowTile);
    m_tiles.setFuture(StartLoadingStyleTiles(suitsDir, kTile * m_ratio, TileLoader()));
}

void TFrmStyles::ShowCustomSuitsFolder(const std::filesystem::path& suitsDir) {
    // The folder's link runs the main window's command of the same name. A long path is
    // shortened in the middle, to the room beside the buttons; its tooltip holds it whole.
    const QString folder =
        QDir::toNativeSeparators(QString::fromStdU16String(suitsDir.u16string()));
    QLabel* label = m_ui->LblCustomSuits;
    const int room = m_ui->LstStyles->width() * 2 / 3;
    const QString shown = label->fontMetrics().elidedText(folder, Qt::ElideMiddle, room);
    label->setText(
        tr("Custom suits: %1")
            .arg(QStringLiteral("<a href=\"folder\">%1</a>").arg(shown.toHtmlEscaped())));
    label->setToolTip(folder);
    connect(label, &QLabel::linkActivated, this,
            [this, suitsDir] { OpenCustomSuitsFolder(suitsDir, this); });
}

TFrmStyles::~TFrmStyles() {
    // Work that is still loading finishes on its own thread, and the cancelled future drops
    // what it brings: the gallery waits for none of it.
    m_tiles.cancel();
}

void TFrmStyles::SetTileLoader(StyleTileLoader loader) {
    TileLoader() = loader ? std::move(loader) : LoadStyleTile;
}

void TFrmStyles::done(int result) {
    m_tiles.cancel();
    QDialog::done(result);
}

std::optional<int> TFrmStyles::Execute(const std::filesystem::path& suitsDir, int current,
                                       QWidget* owner) {
    // Held by a guard: should the owner go while the gallery is open, it takes the gallery along.
    const QPointer<TFrmStyles> gallery = new TFrmStyles(suitsDir, current, owner);
    std::optional<int> picked;
    if (gallery->exec() == QDialog::Accepted && gallery) {
        picked = gallery->SelectedStyle();
    }
    delete gallery.data();
    return picked;
}

void TFrmStyles::FillStyles() {
    const QIcon pending = PendingTile(palette().color(QPalette::Window), m_ratio);
    for (int style = 0; style < kStyleCount; ++style) {
        const QString number = QString::number(style);
        auto* item = new QStandardItem(pending, number);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setData(tr("Style %1").arg(number), Qt::AccessibleTextRole);
        m_styles->appendRow(item);
    }
    m_pending.set();
}

void TFrmStyles::ShowTile(int arrived) {
    // A result that was on its way when the gallery closed is not wanted any more.
    if (m_tiles.isCanceled()) {
        return;
    }
    const StyleTile tile = m_tiles.resultAt(arrived);
    const auto style = static_cast<std::size_t>(tile.Style);
    if (style >= m_pending.size() || !m_pending.test(style)) {
        return;
    }
    m_pending.reset(style);
    QStandardItem& item = *m_styles->item(tile.Style);
    if (!tile.Picture.isNull()) {
        // The future keeps its own copy of the image: the pixmap is made from it as it is,
        // and only then told its device pixels, which copies nothing more.
        QPixmap picture = QPixmap::fromImage(tile.Picture);
        picture.setDevicePixelRatio(m_ratio);
        item.setIcon(QIcon(picture));
        return;
    }
    item.setIcon(m_failedTile);
    if (tile.Failure) {
        ShowFailure(item, tile.Failure);
    } else {
        item.setToolTip(tile.Reason.isEmpty() ? tile.Error
                                              : tile.Error + QLatin1Char('\n') + tile.Reason);
    }
}

void TFrmStyles::ShowFailure(QStandardItem& item, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        item.setToolTip(QString::fromUtf8(error.what()));
    } catch (...) {
        // Nothing to say about it but that it failed, which the box says.
    }
    // The first such failure of the gallery also comes up in the application's error box, in
    // an event of its own: the box waits for the user, and the pictures still to come must not
    // wait with it. It comes up even when the gallery has closed meanwhile.
    if (!std::exchange(m_failureShown, true)) {
        QMetaObject::invokeMethod(
            qApp, [failure] { ShowFailureBox(failure); }, Qt::QueuedConnection);
    }
}

void TFrmStyles::LayOut() {
    QListView* list = m_ui->LstStyles;
    list->setIconSize(kTile);
    const QSize cell(kTile.width() + kGap, kTile.height() + list->fontMetrics().height() + kGap);
    list->setGridSize(cell);
    // Exactly kColumns by kRows cells, beside the scroll bar and inside the frame. The list
    // starts a new row once a cell would reach its last pixel column, hence the one more.
    const int frame = 2 * list->frameWidth();
    list->setFixedSize(kColumns * cell.width() + 1 + list->verticalScrollBar()->sizeHint().width() +
                           frame,
                       kRows * cell.height() + frame);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFrmStyles::SelectStyle(int style) {
    const QModelIndex index = m_styles->index(style, 0);
    if (index.isValid()) {
        m_ui->LstStyles->selectionModel()->setCurrentIndex(index,
                                                           QItemSelectionModel::ClearAndSelect);
    }
}

int TFrmStyles::PendingTiles() const {
    return static_cast<int>(m_pending.count());
}

std::optional<int> TFrmStyles::SelectedStyle() const {
    const QModelIndexList selected = m_ui->LstStyles->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return selected.first().row();
}

void TFrmStyles::UpdateButtons() {
    m_ui->BtnOK->setEnabled(m_ui->LstStyles->selectionModel()->hasSelection());
}

void TFrmStyles::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QModelIndex current = m_ui->LstStyles->currentIndex();
    if (!event->spontaneous() && current.isValid()) {
        // The row of the current style comes first, whole, with the next row below it where
        // there is one; scrolling the tile itself into view would show rows cut in half.
        QListView* list = m_ui->LstStyles;
        list->scrollTo(current);
        list->verticalScrollBar()->setValue(current.row() / kColumns * list->gridSize().height());
    }
}

void TFrmStyles::LstStylesActivated(const QModelIndex& index) {
    // The list activates its current tile, which need not be selected: with no style selected
    // (the profile's is not one the program knows) Enter picks nothing, as the greyed OK says.
    if (m_ui->LstStyles->selectionModel()->isSelected(index)) {
        accept();
    }
}
