// SPDX-License-Identifier: MIT
// The custom suits folder, from the picture's context menu: made when it is missing and handed
// to the file manager; where this user cannot add pictures, a box that names the folder and
// says how to add them, and the folder shown all the same when it is there.
#include "ui/TApplication.h"
#include "url_catcher.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QUrl>
#include <filesystem>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

class CustomSuitsFolderTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // Makes `name` under the test's folder read-only for everyone until the test ends.
    void Lock(const QString& name) {
        const QString path = dir->filePath(name);
        QVERIFY(QDir(dir->path()).mkpath(name));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
        m_locked << path;
    }

    QStringList m_locked;

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    void init() { SetUp(); }

    void cleanup() {
        // The temporary folder is removed with all it holds, which a locked folder would stop.
        for (const QString& path : std::as_const(m_locked)) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        m_locked.clear();
        TearDown();
    }

    void opensTheFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("opened");
        QTest::newRow("missing, made") << "made/custom_suits"
                                       << "" << false << true;
        QTest::newRow("there with a picture") << "there/custom_suits"
                                              << "picture" << false << true;
        // Works as root too, whom permission bits do not stop.
        QTest::newRow("a file where its folder should be") << "file/custom_suits"
                                                           << "file" << true << false;
        QTest::newRow("read-only, shown all the same") << "locked/custom_suits"
                                                       << "lock folder" << true << true;
        QTest::newRow("missing under a read-only folder") << "locked/custom_suits"
                                                          << "lock parent" << true << false;
    }

    void opensTheFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, prepare);
        QFETCH(bool, box);
        QFETCH(bool, opened);
        if (prepare.startsWith(QLatin1String("lock"))) {
#ifdef Q_OS_WIN
            QSKIP("Windows keeps no one from adding files to a read-only folder");
#else
            if (::geteuid() == 0) {
                QSKIP("permission bits do not stop root");
            }
#endif
        }
        const QString path = QDir::toNativeSeparators(dir->filePath(folder) + QLatin1Char('/'));
        if (prepare == QLatin1String("picture")) {
            QVERIFY(QDir(dir->path()).mkpath(folder));
            WriteFile(path + QStringLiteral("25.jpg"), "JPEG");
        } else if (prepare == QLatin1String("file")) {
            WriteFile(dir->filePath(QStringLiteral("file")), {});
        } else if (prepare == QLatin1String("lock folder")) {
            Lock(folder);
        } else if (prepare == QLatin1String("lock parent")) {
            Lock(QStringLiteral("locked"));
        }
        window->AppData.SuitsDir = std::filesystem::path(path.toStdU16String());
        const QStringList before =
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const UrlCatcher fileManager({QStringLiteral("file")});

        FIND(command, QAction, window.get(), "ActFileCustomSuits");
        command->trigger();

        // Made where it can be, and holding what it held.
        QCOMPARE(QDir(path).exists(), opened);
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QCOMPARE(modals->Boxes.size(), box ? 1 : 0);
        if (box) {
            const ModalAnswers::Shown& shown = modals->Boxes[0];
            QCOMPARE(shown.Title, QStringLiteral("Quellory"));
            QCOMPARE(shown.Icon, QMessageBox::Information);
            QVERIFY2(shown.Text.contains(path), qPrintable(shown.Text));
            QVERIFY2(shown.Informative.contains(QStringLiteral("administrator rights")),
                     qPrintable(shown.Informative));
        }
        QCOMPARE(fileManager.opened.size(), opened ? 1 : 0);
        if (opened) {
            QCOMPARE(QDir::toNativeSeparators(fileManager.opened[0].toLocalFile()), path);
        }
        // The hint panel says where the folder is, shortened in the middle with the whole path
        // in its tooltip where the panel is too narrow.
        FIND(panel0, QLabel, window.get(), "SBarPanel0");
        const QString message = QStringLiteral("Custom suits: ") + path;
        QVERIFY2(panel0->text() == message || panel0->toolTip() == message,
                 qPrintable(panel0->text() + QStringLiteral(" | ") + panel0->toolTip()));
        QVERIFY2(panel0->text().startsWith(QStringLiteral("Custom suits: ")),
                 qPrintable(panel0->text()));
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    CustomSuitsFolderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "custom_suits_folder_test.moc"
