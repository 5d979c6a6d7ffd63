// SPDX-License-Identifier: MIT
// An installed Quellory is started through a symbolic link in bin/ that leads to the program in
// its own folder. Started that way, and from another working directory, the main window must
// still find data/custom_suits/ beside the real executable, not beside the link. CTest starts
// this test through such a link.
#include "ui/Main.h"
#include "ui/TApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class SuitsDirTest : public QObject {
    Q_OBJECT

private slots:
    void customSuitsAreBesideTheRealProgramWhenStartedThroughALink() {
        const QFileInfo started(QString::fromLocal8Bit(startedAs));
        if (!started.isSymLink()) {
            QSKIP("start this test through a symbolic link in another folder, as CTest does");
        }
        const QFileInfo real(started.canonicalFilePath());
        QVERIFY(started.absolutePath() != real.absolutePath());
        QCOMPARE(QCoreApplication::applicationFilePath(), real.filePath());

        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const TFrmMain window;
        QVERIFY(QDir::setCurrent(previous));

        QCOMPARE(QString::fromStdU16String(window.AppData.SuitsDir.u16string()),
                 real.absolutePath() + QStringLiteral("/data/custom_suits/"));
    }

public:
    static inline const char* startedAs = "";
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    SuitsDirTest::startedAs = argv[0];
    SuitsDirTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "suits_dir_test.moc"
