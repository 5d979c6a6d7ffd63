// SPDX-License-Identifier: MIT
// The yardstick for Quellory's start-up and memory: about the least a Qt Widgets program with
// the same parts does. A main window of Quellory's size with a menu bar, a toolbar, a status
// bar, three line edits and one label showing a picture (the logo, decoded into the display
// format as Quellory does), plain Qt style, no style sheet, no icons. startup_bench runs it the
// same way as Quellory, with the same first-paint probe.
#include "bench/first_paint.h"
#include "core/style_pictures.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open..."));
    QAction* save = file->addAction(QStringLiteral("&Save..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Copy"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar* tools = window.addToolBar(QStringLiteral("Main"));
    tools->addAction(open);
    tools->addAction(save);
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    auto* picture = new QLabel;
    quellory::PicturePixels pixels =
        quellory::LoadPicturePixels({}, {quellory::PictureKind::Embedded, "QLRLOGO"});
    std::uint8_t* data = pixels.Data.release();
    picture->setPixmap(QPixmap::fromImage(QImage(
        data, pixels.Width, pixels.Height, static_cast<qsizetype>(pixels.Stride),
        QImage::Format_RGB32, [](void* buffer) { delete[] static_cast<std::uint8_t*>(buffer); },
        data)));
    columns->addWidget(picture);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name"), new QLineEdit);
    fields->addRow(QStringLiteral("Style"), new QLineEdit);
    fields->addRow(QStringLiteral("Plate"), new QLineEdit);
    columns->addLayout(fields);
    window.setCentralWidget(central);
    window.setFixedSize(664, 575);

    new FirstPaintProbe(picture);
    window.show();
    return QApplication::exec();
}
