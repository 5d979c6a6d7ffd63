// SPDX-License-Identifier: MIT
// The About box: the texts of its show handler, the version information it reads from the
// program's own executable, its place on the screen, and how it opens and closes.
#include "expected_version.h"
#include "find_child.h"
#include "layout_checks.h"
#include "modal_watcher.h"
#include "ui/About.h"
#include "ui/MakerInfo.h"
#include "ui/TApplication.h"
#include "ui/TURLLabel.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Fixed facts in field order: platform name, major, minor and build numbers, memory in KB (512 MB,
// that is 524288 KB), processor type and vendor. With these the label texts can be compared
// exactly.
const TSysInfo::Facts kLinuxFacts{
    QStringLiteral("Linux"),       6, 1, 0, 512 * 1024, QStringLiteral("x86_64"),
    QStringLiteral("GenuineIntel")};

// A missing label gives a marker text naming it instead of a null dereference, so QCOMPARE reports
// the missing name as a mismatch.
QString LabelText(const QWidget* box, const char* name) {
    const auto* label = box->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

// Runs TFrmAbout::Execute and, from inside its modal loop, hands the box to `answer`, which
// must close it. Returns whether a box was seen at all.
bool ExecuteAndAnswer(const TVersionInfo& verInfo, const TSysInfo& sysInfo, QWidget* owner,
                      const std::function<void(TFrmAbout*)>& answer) {
    bool seen = false;
    // Only the first TFrmAbout reported triggers answer; the seen flag ignores any later call of
    // the callback. The watcher lives for the whole Execute call.
    const ModalWatcher watcher(Only<TFrmAbout>([&](TFrmAbout* box) {
        if (!seen) {
            seen = true;
            answer(box);
        }
    }));
    // Blocks in the box's modal loop until answer closes it; if answer never closes the box, this
    // call does not return.
    TFrmAbout::Execute(verInfo, sysInfo, owner);
    return seen;
}

} // namespace

class AboutTest : public QObject {
    Q_OBJECT

private:
    // The version information of the running test executable, shared by every slot.
    TVersionInfo m_ownVersion{QCoreApplication::applicationFilePath()};

private slots:
    // init runs before each test function, so a title changed by captionFollowsTheApplicationTitle
    // does not reach the next test.
    void init() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    // cleanup runs after each test function. Every box and owner made in a test must be destroyed
    // by then, so a window left open fails the test that made it.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // The strings expected in the running executable's own version resource. PrivateBuild is one
    // it does not carry, and it must read as empty.
    void versionInfoOfTheProgram_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("CompanyName") << "CompanyName" << kExpectedCompanyName;
        QTest::newRow("FileDescription") << "FileDescription"
                                         << "Quellory";
        QTest::newRow("FileVersion") << "FileVersion" << kExpectedFileVersion;
        QTest::newRow("InternalName") << "InternalName"
                                      << "QLR";
        QTest::newRow("LegalCopyright") << "LegalCopyright" << kExpectedCopyright;
        QTest::newRow("LegalTrademarks") << "LegalTrademarks"
                                         << "";
        QTest::newRow("OriginalFilename") << "OriginalFilename"
                                          << "QLR.exe";
        QTest::newRow("ProductName") << "ProductName"
                                     << "Quellory";
        QTest::newRow("ProductVersion") << "ProductVersion"
                                        << "1.0.0.0";
        QTest::newRow("Comments") << "Comments"
                                  << "";
        QTest::newRow("a string it does not carry") << "PrivateBuild"
                                                    << "";
    }

    void versionInfoOfTheProgram() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QVERIFY(m_ownVersion.HasVersionInfo());
        QCOMPARE(m_ownVersion.StringValue(name), value);
    }

    void filesWithoutVersionInfo() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // 100000 bytes of 'x' hold no version block.
        plain.write(QByteArray(100000, 'x'));
        plain.close();

        // A plain file, a missing path and a default-constructed reader must all behave alike.
        const TVersionInfo readers[] = {TVersionInfo(plain.fileName()),
                                        TVersionInfo(dir.filePath(QStringLiteral("missing"))),
                                        TVersionInfo()};
        for (const TVersionInfo& reader : readers) {
            QVERIFY(!reader.HasVersionInfo());
            // Where version info is missing, the named getters give the fixed "Value Not
            // Available" text rather than an empty string.
            for (const QString& value :
                 {reader.CompanyName(), reader.FileDescription(), reader.FileVersion(),
                  reader.InternalName(), reader.LegalCopyright(), reader.LegalTrademarks(),
                  reader.OriginalFilename(), reader.ProductName(), reader.ProductVersion(),
                  reader.Comments()})
                QCOMPARE(value, QStringLiteral("Value Not Available"));
        }
    }

    void showHandlerFillsEveryLabel_data() {
        QTest::addColumn<quint64>("memoryKB");
        QTest::addColumn<QString>("memoryText");
        // The megabyte count is rounded down: 524287 KB / 1024 = 511.999..., shown as 511 Mb.
        QTest::newRow("512 MB exactly") << quint64{512 * 1024} << "512 Mb";
        QTest::newRow("one kilobyte less") << quint64{512 * 1024 - 1} << "511 Mb";
    }

    void showHandlerFillsEveryLabel() {
        QFETCH(quint64, memoryKB);
        QFETCH(QString, memoryText);
        TSysInfo::Facts facts = kLinuxFacts;
        facts.TotalMemoryKB = memoryKB;
        // The lambda captures facts by reference, so the memory size set just above is what the
        // box shows.
        const TSysInfo sysInfo([&] { return facts; });
        TFrmAbout box(m_ownVersion, sysInfo);
        // Showing the box runs its show handler, which fills the labels read below.
        box.show();

        QCOMPARE(box.windowTitle(), QStringLiteral("About Quellory"));
        QCOMPARE(LabelText(&box, "LblAppName"), QStringLiteral("Quellory"));
        QCOMPARE(LabelText(&box, "LblFileVersion"), QString::fromUtf8(kExpectedVersionLine));
        QCOMPARE(LabelText(&box, "LblDescription"), QStringLiteral("Dravenmoor."));
        QCOMPARE(LabelText(&box, "LblLicense"),
                 QStringLiteral("Free software under the MIT License"));
        QCOMPARE(LabelText(&box, "LblCopyright"), QString::fromUtf8(kExpectedCopyright));
        QCOMPARE(LabelText(&box, "URLLblWeb"), QString::fromUtf8(kMakerWebHost));
        QCOMPARE(LabelText(&box, "URLLblMailto"), QString::fromUtf8(kMakerEmail));
        QCOMPARE(LabelText(&box, "LblAvailMem"), memoryText);
        QCOMPARE(LabelText(&box, "LblPlatform"), QStringLiteral("Linux 6.1.0"));
        QCOMPARE(LabelText(&box, "LblProcType"), QStringLiteral("x86_64"));
        QCOMPARE(LabelText(&box, "LblCPU"), QStringLiteral("GenuineIntel"));

        QCOMPARE(LabelText(&box, "LblPlatformDesc"), QStringLiteral("Platform:"));
        QCOMPARE(LabelText(&box, "LblAvailMemDesc"), QStringLiteral("Available Memory:"));
        QCOMPARE(LabelText(&box, "LblProcTypeDesc"), QStringLiteral("Processor Type:"));
        QCOMPARE(LabelText(&box, "LblCPUDesc"), QStringLiteral("CPU:"));

        FIND(web, TURLLabel, &box, "URLLblWeb");
        FIND(mail, TURLLabel, &box, "URLLblMailto");
        // The web link is built from the host as http with a trailing slash; the mail link is
        // built with mailto.
        QCOMPARE(web->Link(), QUrl(QStringLiteral("http://%1/").arg(kMakerWebHost)));
        QCOMPARE(mail->Link(), QUrl(QStringLiteral("mailto:%1").arg(kMakerEmail)));
        QVERIFY(web->toolTip().contains(QStringLiteral("web site")));
        QCOMPARE(mail->toolTip(), QStringLiteral("Send e-mail to the developer"));
    }

    // Uses the real facts of this machine, so only the shape of each text is checked.
    void thisComputerFillsTheSystemLabels() {
        const TSysInfo sysInfo;
        TFrmAbout box(m_ownVersion, sysInfo);
        box.show();
        // A non-blank name, a space and three dotted numbers, e.g. "Linux 6.1.0".
        QVERIFY(
            LabelText(&box, "LblPlatform").contains(QRegularExpression(R"(^\S.* \d+\.\d+\.\d+$)")));
        // A positive whole number of megabytes with no leading zero.
        QVERIFY(LabelText(&box, "LblAvailMem").contains(QRegularExpression(R"(^[1-9]\d* Mb$)")));
        QVERIFY(!LabelText(&box, "LblProcType").isEmpty());
    }

    void captionFollowsTheApplicationTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("the program's title") << "Quellory";
        QTest::newRow("another title") << "Profile Editor";
    }

    void captionFollowsTheApplicationTitle() {
        QFETCH(QString, title);
        // init restores the title before the next test.
        QGuiApplication::setApplicationDisplayName(title);
        const TSysInfo sysInfo([] { return kLinuxFacts; });
        TFrmAbout box(m_ownVersion, sysInfo);
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("About ") + title);
        QCOMPARE(LabelText(&box, "LblAppName"), title);
    }

    void showsNotAvailableWithoutVersionInfo() {
        const TVersionInfo none;
        const TSysInfo sysInfo([] { return kLinuxFacts; });
        TFrmAbout box(none, sysInfo);
        box.show();
        // The placeholder has no dots, so it fills the first slot while the other three stay
        // empty. This matches the version line that versionLine's two-part row gives.
        QCOMPARE(LabelText(&box, "LblFileVersion"),
                 QStringLiteral("Version: Value Not Available..     Build: "));
        QCOMPARE(LabelText(&box, "LblCopyright"), QStringLiteral("Value Not Available"));
    }

    // The version line splits the file version at dots. The first three parts, joined by dots,
    // come before "Build:" and the fourth comes after; missing parts are empty but keep their
    // dots. For example, "10.20.300.4000" gives "Version: 10.20.300     Build: 4000".
    void versionLine_data() {
        QTest::addColumn<QString>("fileVersion");
        QTest::addColumn<QString>("line");
        QTest::newRow("the program's") << kExpectedFileVersion << kExpectedVersionLine;
        QTest::newRow("long parts") << "10.20.300.4000"
                                    << "Version: 10.20.300     Build: 4000";
        QTest::newRow("two parts") << "1.2"
                                   << "Version: 1.2.     Build: ";
        QTest::newRow("empty") << ""
                               << "Version: ..     Build: ";
    }

    void versionLine() {
        QFETCH(QString, fileVersion);
        QFETCH(QString, line);
        QCOMPARE(VersionLineText(fileVersion), line);
    }

    void memoryLine_data() {
        QTest::addColumn<quint64>("kilobytes");
        QTest::addColumn<QString>("text");
        // The conversion divides the kilobytes by 1024 and drops the remainder: 1023 gives 0 and
        // 1024 gives 1.
        QTest::newRow("none") << quint64{0} << "0 Mb";
        QTest::newRow("under one megabyte") << quint64{1023} << "0 Mb";
        QTest::newRow("one megabyte") << quint64{1024} << "1 Mb";
        QTest::newRow("512 MB") << quint64{512 * 1024} << "512 Mb";
        QTest::newRow("512 MB less 1 KB") << quint64{512 * 1024 - 1} << "511 Mb";
        // 6 x 1024³ KB = 6442450944 KB, which does not fit in 32 bits; divided by 1024 it gives
        // 6291456 Mb.
        QTest::newRow("beyond 32 bits") << quint64{6} * 1024 * 1024 * 1024 << "6291456 Mb";
    }

    void memoryLine() {
        QFETCH(quint64, kilobytes);
        QFETCH(QString, text);
        QCOMPARE(MemoryText(kilobytes), text);
    }

    void platformLine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows XP") << "Windows NT" << 5 << 1 << 2600 << "Windows NT 5.1.2600";
        QTest::newRow("Linux") << "Linux" << 6 << 1 << 0 << "Linux 6.1.0";
        // An unknown platform with zero numbers still prints all three of them.
        QTest::newRow("unknown") << "(Unknown)" << 0 << 0 << 0 << "(Unknown) 0.0.0";
    }

    void platformLine() {
        QFETCH(QString, name);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(QString, text);
        // Only the four fields compared here are set; the others keep their defaults.
        TSysInfo::Facts facts;
        facts.PlatformName = name;
        facts.MajorVersion = major;
        facts.MinorVersion = minor;
        facts.BuildNumber = build;
        QCOMPARE(PlatformText(facts), text);
    }

    void isAFixedDialogWithTheFormLayout() {
        const TSysInfo sysInfo([] { return kLinuxFacts; });
        TFrmAbout box(m_ownVersion, sysInfo);
        box.show();
        // 469 x 378 pixels. Equal minimum and maximum sizes keep the box from being resized.
        QCOMPARE(box.size(), QSize(469, 378));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        // The three panels stack with a separator between each two, across the whole width.
        const char* const stack[] = {"RzPanel2", "Sep1", "RzPanel3", "Sep2", "RzPanel4"};
        // top holds the row where the next part must start. geometry().bottom() is a part's last
        // pixel row, so adding 1 gives the row after it.
        int top = 0;
        for (const char* name : stack) {
            FIND(part, QWidget, &box, name);
            QCOMPARE(part->parentWidget(), &box);
            QCOMPARE(part->x(), 0);
            QCOMPARE(part->width(), box.width());
            QVERIFY2(part->y() == top, name);
            QVERIFY2(part->height() > 0, name);
            top = part->geometry().bottom() + 1;
        }
        // The stack must reach the box's bottom edge with no gap.
        QCOMPARE(top, box.height());
        // 237 + 94 + 43 = 374, which leaves 4 of the box's 378 rows for the two separators
        // together.
        const std::pair<const char*, int> heights[] = {
            {"RzPanel2", 237}, {"RzPanel3", 94}, {"RzPanel4", 43}};
        for (const auto& [name, height] : heights) {
            FIND(panel, QWidget, &box, name);
            QVERIFY2(panel->height() == height, name);
        }
        FIND(ok, QPushButton, &box, "BtnOK");
        QCOMPARE(ok->geometry(), QRect(375, 10, 75, 23));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        FIND(iconLabel, QLabel, &box, "ImgIcon");
        QCOMPARE(iconLabel->geometry(), QRect(8, 18, 64, 64));

        // Positions are relative to each label's parent widget. The system labels sit at y 11 to
        // 68 with descriptions at x 90 and values at x 280; their small y values do not clash with
        // the upper labels.
        const std::pair<const char*, QPoint> labels[] = {
            {"LblAppName", {90, 18}},     {"LblFileVersion", {90, 59}},
            {"LblDescription", {90, 78}}, {"LblLicense", {90, 128}},
            {"LblCopyright", {90, 158}},  {"URLLblWeb", {90, 182}},
            {"URLLblMailto", {90, 201}},  {"LblPlatformDesc", {90, 11}},
            {"LblPlatform", {280, 11}},   {"LblAvailMemDesc", {90, 30}},
            {"LblAvailMem", {280, 30}},   {"LblProcTypeDesc", {90, 49}},
            {"LblProcType", {280, 49}},   {"LblCPUDesc", {90, 68}},
            {"LblCPU", {280, 68}},
        };
        // The icon and the OK button join the labels in the overlap check.
        QList<const QWidget*> laidOut{iconLabel, ok};
        for (const auto& [name, place] : labels) {
            FIND(label, QLabel, &box, name);
            QVERIFY2(label->pos() == place, name);
            laidOut << label;
        }
        // Each label shows its whole text, within its panel and clear of the others.
        const QStringList faults = LayoutFaults(laidOut);
        // Joins every fault into one failure message.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

        FIND(appName, QLabel, &box, "LblAppName");
        QCOMPARE(appName->font().pointSize(), 14);
        QVERIFY(appName->font().bold());
        for (const char* name : {"LblFileVersion", "LblLicense"}) {
            FIND(label, QLabel, &box, name);
            QVERIFY2(label->font().bold(), name);
        }
        FIND(copyright, QLabel, &box, "LblCopyright");
        QVERIFY(!copyright->font().bold());
        QCOMPARE(box.font().pointSize(), 8);
        const QPixmap icon = iconLabel->pixmap();
        QVERIFY(!icon.isNull());
        // deviceIndependentSize divides by the pixmap's device pixel ratio, so the 64 x 64 check
        // also holds on high-DPI screens.
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(64, 64));
        // Being the default button lets the Enter key press OK, which the Enter row of
        // closesWithEscAndOK relies on.
        QVERIFY(ok->isDefault());
    }

    void opensCentredOnAMovedOwner_data() {
        QTest::addColumn<QPoint>("ownerPlace");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("moved") << QPoint(173, 91);
    }

    void opensCentredOnAMovedOwner() {
        QFETCH(QPoint, ownerPlace);
        QWidget owner;
        owner.resize(600, 480);
        owner.show();
        // The move comes after show, and QTRY_COMPARE waits until the window system reports the
        // frame at its new place.
        owner.move(ownerPlace);
        QTRY_COMPARE(owner.frameGeometry().topLeft(), ownerPlace);
        const TSysInfo sysInfo([] { return kLinuxFacts; });
        QPoint centre;
        QVERIFY(ExecuteAndAnswer(m_ownVersion, sysInfo, &owner, [&](TFrmAbout* box) {
            // The geometry is read inside the modal loop, while the box is still on screen.
            centre = box->frameGeometry().center();
            box->accept();
        }));
        // The centres of the two frames must match exactly, wherever the owner has been moved.
        QCOMPARE(centre, owner.frameGeometry().center());
    }

    void closesWithEscAndOK_data() {
        QTest::addColumn<int>("way");
        // way chooses how the box is closed: 0 presses Esc, 1 clicks OK with the mouse, 2 presses
        // Return.
        QTest::newRow("Esc") << 0;
        QTest::newRow("OK clicked") << 1;
        QTest::newRow("Enter") << 2;
    }

    void closesWithEscAndOK() {
        QFETCH(int, way);
        QWidget owner;
        owner.show();
        const TSysInfo sysInfo([] { return kLinuxFacts; });
        // A QPointer becomes null when its object is deleted, so a null pointer after Execute
        // proves the box was destroyed and not merely hidden.
        QPointer<TFrmAbout> seen;
        QVERIFY(ExecuteAndAnswer(m_ownVersion, sysInfo, &owner, [&](TFrmAbout* box) {
            seen = box;
            if (way == 0) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (way == 1) {
                FIND(ok, QPushButton, box, "BtnOK");
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
        }));
        // Execute returned, so the box closed; and it is gone, not merely hidden.
        QVERIFY(seen.isNull());
        QVERIFY(owner.findChildren<TFrmAbout*>().isEmpty());
    }

    void eachShowingIsAFreshWindow() {
        QWidget owner;
        owner.show();
        TSysInfo::Facts facts = kLinuxFacts;
        // The lambda reads facts by reference at each showing, so changes made between the two
        // showings reach the second box.
        const TSysInfo sysInfo([&] { return facts; });
        QPointer<TFrmAbout> first;
        QString firstMemory;
        QVERIFY(ExecuteAndAnswer(m_ownVersion, sysInfo, &owner, [&](TFrmAbout* box) {
            first = box;
            // A failing QCOMPARE here returns only from the lambda; the recorded failure still
            // fails the test.
            QCOMPARE(box->parentWidget(), &owner);
            firstMemory = LabelText(box, "LblAvailMem");
            box->accept();
        }));
        // The first box is deleted before the second one is made.
        QVERIFY(first.isNull());

        // 2048 MB written in KB.
        facts.TotalMemoryKB = 2048 * 1024;
        facts.ProcessorType = QStringLiteral("aarch64");
        QString secondMemory;
        QString secondProcessor;
        QVERIFY(ExecuteAndAnswer(m_ownVersion, sysInfo, &owner, [&](TFrmAbout* box) {
            secondMemory = LabelText(box, "LblAvailMem");
            secondProcessor = LabelText(box, "LblProcType");
            box->accept();
        }));
        // Compared after both runs, outside the callbacks that recorded the texts.
        QCOMPARE(firstMemory, QStringLiteral("512 Mb"));
        QCOMPARE(secondMemory, QStringLiteral("2048 Mb"));
        QCOMPARE(secondProcessor, QStringLiteral("aarch64"));
    }
};

int main(int argc, char** argv) {
    // Must exist before AboutTest, because m_ownVersion asks the application for its file path
    // when the test object is constructed.
    TApplication app(argc, argv);
    AboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "about_test.moc"
