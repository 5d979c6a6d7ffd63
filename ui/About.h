// SPDX-License-Identifier: MIT
// The About box, TFrmAbout: the program's name, version, description, licence, copyright, the
// maker's web and e-mail links, and four facts about the computer.
//
// The main window shows it from ActHelpAboutExecute with its VerInfo and SysInfo:
//     TFrmAbout::Execute(VerInfo, SysInfo, this);
// which builds a new box owned by the main window, shows it modally and destroys it. Both
// readers must outlive the box; they are read in FormShow, each time the box is shown.
#pragma once

#include "ui/TSysInfo.h"
#include "ui/TVersionInfo.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TFrmAbout;
}

class TFrmAbout : public QDialog {
    Q_OBJECT

public:
    TFrmAbout(const TVersionInfo& verInfo, const TSysInfo& sysInfo, QWidget* parent = nullptr);
    ~TFrmAbout() override;

    // Builds a box owned by `owner`, shows it modally and destroys it when it closes.
    static void Execute(const TVersionInfo& verInfo, const TSysInfo& sysInfo, QWidget* owner);

public slots:
    // Fills the labels from the application title, the version information and the system
    // information; runs on every show event.
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The program icon in ImgIcon, sharp also on screens with more than one pixel per point.
    void ShowProgramIcon();
    // Centres the box on its parent's window, kept on the parent's screen.
    void CentreOnParent();

    std::unique_ptr<Ui::TFrmAbout> m_ui;
    const TVersionInfo& m_verInfo;
    const TSysInfo& m_sysInfo;
};

// The version line: "Version: 2.0.1     Build: 2" for the file version "2.0.1.2"; missing parts
// of a shorter version read as empty.
QString VersionLineText(const QString& fileVersion);
