// SPDX-License-Identifier: MIT
// The About box.
#include "ui/About.h"

#include "ui/AccessibleTexts.h"
#include "ui/MakerInfo.h"
#include "ui_About.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace {

// Tahoma 8 pt where it is installed; elsewhere a sans serif of similar width.
QFont FormFont() {
    // The family list is tried in order, and the style hint chooses a sans serif when none of the
    // three is installed.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

} // namespace

TFrmAbout::TFrmAbout(const TVersionInfo& verInfo, const TSysInfo& sysInfo, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFrmAbout>()), m_verInfo(verInfo),
      m_sysInfo(sysInfo) {
    m_ui->setupUi(this);
    ShowProgramIcon();
    // Title bar with system menu and close button only; the last hint asks Windows for a dialog
    // frame of fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Locks the box at the size the form was laid out with.
    setFixedSize(size());
    setFont(FormFont());
    SetAccessibleTexts(*this, AboutBoxAccessibleTexts());
    // The box opens on OK, so that Enter closes it; the links come first in the tab order.
    m_ui->BtnOK->setFocus();

    // Accept ends exec() in Execute, which then destroys the box.
    connect(m_ui->BtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here, where Ui::TFrmAbout is complete, as the unique_ptr's destructor needs.
TFrmAbout::~TFrmAbout() = default;

void TFrmAbout::ShowProgramIcon() {
    QIcon icon;
    // Two sizes let the pixmap call choose the file closest to the label's size times the device
    // pixel ratio. For example, 64 points at ratio 2 asks for 128 pixels.
    icon.addFile(QStringLiteral(":/icons/quellory-64.png"));
    icon.addFile(QStringLiteral(":/icons/quellory-128.png"));
    m_ui->ImgIcon->setPixmap(icon.pixmap(m_ui->ImgIcon->size(), devicePixelRatioF()));
}

void TFrmAbout::Execute(const TVersionInfo& verInfo, const TSysInfo& sysInfo, QWidget* owner) {
    // Held by a guard: should the owner go while the box is open, it takes the box with it.
    const QPointer<TFrmAbout> box = new TFrmAbout(verInfo, sysInfo, owner);
    box->exec();
    // If the owner destroyed the box during exec(), the pointer is null and the delete does
    // nothing.
    delete box.data();
}

void TFrmAbout::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, as on restoring a minimized window. Only a
    // show the program asks for centres the box and fills its labels.
    if (!event->spontaneous()) {
        CentreOnParent();
        FormShow();
    }
    QDialog::showEvent(event);
}

void TFrmAbout::CentreOnParent() {
    // Without a parent window, the box keeps the position the system gives it.
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    if (host == nullptr)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(host->frameGeometry().center());
    if (const QScreen* screen = host->screen()) {
        const QRect available = screen->availableGeometry();
        // Clamps the frame inside the screen's available area. For example, with area x from 0 to
        // 1919, a width of 400 and a left edge of 1700, the left edge becomes min(1700, 1520) =
        // 1520.
        frame.moveLeft(std::max(available.left(),
                                std::min(frame.left(), available.right() - frame.width() + 1)));
        frame.moveTop(std::max(available.top(),
                               std::min(frame.top(), available.bottom() - frame.height() + 1)));
    }
    move(frame.topLeft());
}

void TFrmAbout::FormShow() {
    const QString title = QGuiApplication::applicationDisplayName();
    setWindowTitle(tr("About %1").arg(title));
    m_ui->LblAppName->setText(title);
    m_ui->LblFileVersion->setText(VersionLineText(m_verInfo.FileVersion()));
    m_ui->LblDescription->setText(tr("Dravenmoor."));
    m_ui->LblLicense->setText(tr("Free software under the MIT License"));
    m_ui->LblCopyright->setText(m_verInfo.LegalCopyright());

    const QString webHost = QString::fromUtf8(kMakerWebHost);
    m_ui->URLLblWeb->setText(webHost);
    m_ui->URLLblWeb->SetLink(QUrl(QStringLiteral("http://") + webHost + QStringLiteral("/")));
    const QString email = QString::fromUtf8(kMakerEmail);
    m_ui->URLLblMailto->setText(email);
    m_ui->URLLblMailto->SetLink(QUrl(QStringLiteral("mailto:") + email));

    // The facts are read on each show, through the reader the box refers to.
    const TSysInfo::Facts facts = m_sysInfo.Read();
    m_ui->LblAvailMem->setText(MemoryText(facts.TotalMemoryKB));
    m_ui->LblPlatform->setText(PlatformText(facts));
    m_ui->LblProcType->setText(facts.ProcessorType);
    m_ui->LblCPU->setText(facts.VendorId);
}

QString VersionLineText(const QString& fileVersion) {
    // A shorter version leaves the missing parts empty. For example, "2.0" gives "Version: 2.0.
    // Build: ".
    const QStringList parts = fileVersion.split(QLatin1Char('.'));
    const auto part = [&](qsizetype i) {
        return i < parts.size() ? parts[i] : QString();
    };
    return QCoreApplication::translate("TFrmAbout", "Version: %1.%2.%3     Build: %4")
        .arg(part(0), part(1), part(2), part(3));
}
