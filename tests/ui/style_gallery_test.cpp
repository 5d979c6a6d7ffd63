// SPDX-License-Identifier: MIT
// The style gallery through the real main window: when it can be opened, its tiles, the style
// it comes up on, picking a style with the keyboard and the mouse, cancelling, custom suits
// that cannot be loaded, and the pictures arriving from the worker threads: a gallery that is
// up before them, closes without waiting for them, and shows a failure of theirs.
#include "core/style_pictures.h"
#include "embedded_pictures.h"
#include "find_child.h"
#include "modal_watcher.h"
#include "ui/Styles.h"
#include "url_catcher.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageWriter>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <set>

namespace {

constexpr QSize kTile(130, 250);

QImage FromPixels(const quellory::PicturePixels& pixels) {
    return QImage(pixels.Data.get(), pixels.Width, pixels.Height,
                  static_cast<qsizetype>(pixels.Stride), QImage::Format_RGB32)
        .copy();
}

// An embedded picture decoded as the gallery's tile shows it.
QImage HalfSize(const char* name) {
    return FromPixels(quellory::LoadPicturePixels({}, {quellory::PictureKind::Embedded, name},
                                                  {kTile.width(), kTile.height()}));
}

QString DriverName(int style) {
    return QStringLiteral("DRIVER%1").arg(style, 2, 16, QLatin1Char('0')).toUpper();
}

QImage TileOf(const QAbstractItemModel& model, int row) {
    const auto icon = model.data(model.index(row, 0), Qt::DecorationRole).value<QIcon>();
    return icon.pixmap(kTile).toImage().convertToFormat(QImage::Format_RGB32);
}

// The tile of a picture still to come is one plain colour.
bool IsPending(const QImage& tile) {
    return tile.pixel(0, 0) == tile.pixel(65, 125) &&
           tile.pixel(0, 0) == tile.pixel(tile.width() - 1, tile.height() - 1);
}

// Holds the loading of the styles it was told to hold until the test lets them go, and loads
// the others as the program does. The work that runs it shares it, since the gallery does not
// wait for its work. Every hold ends by itself at one deadline, so that a gallery that waits
// for its pictures all the same fails its test instead of hanging the run.
class Gate {
public:
    explicit Gate(std::set<int> held) : m_held(std::move(held)) {}

    void Release(const std::set<int>& styles) {
        {
            const std::lock_guard lock(m_lock);
            for (const int style : styles) {
                m_held.erase(style);
            }
        }
        m_changed.notify_all();
    }

    void ReleaseAll() {
        {
            const std::lock_guard lock(m_lock);
            m_held.clear();
        }
        m_changed.notify_all();
    }

    static StyleTileLoader LoaderThrough(std::shared_ptr<Gate> gate) {
        return [gate](const std::filesystem::path& suitsDir, int style, QSize size) {
            gate->WaitFor(style);
            return LoadStyleTile(suitsDir, style, size);
        };
    }

private:
    void WaitFor(int style) {
        std::unique_lock lock(m_lock);
        m_changed.wait_until(lock, m_deadline, [&] { return !m_held.contains(style); });
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::set<int> m_held;
    const std::chrono::steady_clock::time_point m_deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(20);
};

std::set<int> Range(int first, int last) {
    std::set<int> styles;
    for (int style = first; style <= last; ++style) {
        styles.insert(style);
    }
    return styles;
}

int ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

} // namespace

class StyleGalleryTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    QAction* ChooseStyle() const { return Find<QAction>(window.get(), "ActEditChooseStyle"); }
    QLabel* PreviewLabel() const { return Find<QLabel>(window.get(), "ImgDriver"); }
    QString SuitPath(int style) const {
        return dir->filePath(QStringLiteral("suits/%1.jpg").arg(style));
    }

    // File, Open with a profile of that style byte, typed into the dialog.
    void Open(int styleByte) {
        OpenWritten(PathOf(QStringLiteral("Racer.ply")),
                    Profile(static_cast<quint8>(styleByte), "QLR"));
        QVERIFY(ChooseStyle()->isEnabled());
    }

    // Opens the gallery by `command` and hands it to `use` once it is up; `use` closes it. The
    // boxes that come up after it are confirmed and recorded in modals->Boxes.
    void WithGallery(const std::function<void()>& command,
                     const std::function<void(TFrmStyles&, QListView&)>& use) {
        Activate();
        int galleries = 0;
        QPointer<TFrmStyles> answered;
        {
            const ModalWatcher watcher(Only<TFrmStyles>([&](TFrmStyles* gallery) {
                if (gallery == answered) {
                    return;
                }
                answered = gallery;
                ++galleries;
                QApplication::setActiveWindow(gallery);
                use(*gallery, *gallery->findChild<QListView*>(QStringLiteral("LstStyles")));
            }));
            command();
        }
        QCOMPARE(galleries, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Built for the command and gone with it, pictures and all.
        QVERIFY(window->findChildren<TFrmStyles*>().isEmpty());
    }

    void WithGallery(const std::function<void(TFrmStyles&, QListView&)>& use) {
        WithGallery([this] { QTest::keyClick(window.get(), Qt::Key_F4); }, use);
    }

    // The galleries built from now on load through a gate that holds `held`.
    Gate& LoadThroughGate(std::set<int> held) {
        gate = std::make_shared<Gate>(std::move(held));
        TFrmStyles::SetTileLoader(Gate::LoaderThrough(gate));
        return *gate;
    }

    // Eight custom suits of 4096 x 4096 pixels at quality 100, whose decoding takes a while.
    void WriteLargeSuits() {
        // Gradients with a fine texture: dense data, as a photograph has.
        QImage picture(4096, 4096, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int grain = (x * 7 + y * 13) % 29;
                row[x] = qRgb((x / 16 + grain) & 0xFF, (y / 16 + 2 * grain) & 0xFF,
                              ((x + y) / 32 + 3 * grain) & 0xFF);
            }
        }
        QVERIFY(picture.save(SuitPath(25), "JPEG", 100));
        for (int style = 26; style <= 32; ++style) {
            QVERIFY(QFile::copy(SuitPath(25), SuitPath(style)));
        }
    }

    // The current gallery's tiles, once all have their pictures.
    static void WaitForPictures(const TFrmStyles& gallery) {
        QTRY_COMPARE(gallery.PendingTiles(), 0);
    }

    std::shared_ptr<Gate> gate;

    // Right-clicks the picture and clicks Choose Style in its menu; the menu, which stays open
    // where the item is disabled, is closed.
    void ChooseFromPictureMenu() {
        auto* menu = Find<QMenu>(window.get(), "PMenuDriver");
        QVERIFY(menu != nullptr);
        const QPoint pos = PreviewLabel()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, PreviewLabel()->mapToGlobal(pos));
        QApplication::sendEvent(PreviewLabel(), &event);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ChooseStyle()).center());
        if (menu->isVisible()) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        // The offscreen platform hands the activation back after a menu no more than after a
        // modal window; since the window stayed the application's active one, ask its own.
        window->activateWindow();
    }

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    void init() {
        SetUp();
        UseOwnSuitsFolder();
    }

    void cleanup() {
        TearDown();
        TFrmStyles::SetTileLoader({});
        if (gate) {
            gate->ReleaseAll();
            gate.reset();
        }
    }

    void opensOnlyWithAProfile_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("F4") << "F4";
        QTest::newRow("the command") << "command";
        QTest::newRow("click on the picture") << "click";
        QTest::newRow("the picture's context menu") << "context menu";
        QTest::newRow("Enter on the picture") << "Enter";
    }

    // Before the first open, as long as the style editor is disabled, no way leads to the
    // gallery; from then on every way does, and it follows the editor's state.
    void opensOnlyWithAProfile() {
        QFETCH(QString, command);
        const std::function<void()> give = [&] {
            if (command == QLatin1String("F4")) {
                QTest::keyClick(window.get(), Qt::Key_F4);
            } else if (command == QLatin1String("command")) {
                ChooseStyle()->trigger();
            } else if (command == QLatin1String("click")) {
                QTest::mouseClick(PreviewLabel(), Qt::LeftButton, {},
                                  PreviewLabel()->rect().center());
            } else if (command == QLatin1String("context menu")) {
                ChooseFromPictureMenu();
            } else {
                PreviewLabel()->setFocus();
                QTest::keyClick(PreviewLabel(), Qt::Key_Return);
            }
        };
        const auto opened = [&] {
            Activate();
            int galleries = 0;
            const ModalWatcher watcher(Only<TFrmStyles>([&](TFrmStyles* gallery) {
                ++galleries;
                gallery->reject();
            }));
            give();
            return galleries;
        };

        QVERIFY(!ChooseStyle()->isEnabled());
        QCOMPARE(opened(), 0);
        Open(5);
        QVERIFY(ChooseStyle()->isEnabled());
        QCOMPARE(opened(), 1);
        QCOMPARE(Style()->value(), 5);
        Style()->setEnabled(false);
        QVERIFY(!ChooseStyle()->isEnabled());
        QCOMPARE(opened(), 0);
        Style()->setEnabled(true);
        QVERIFY(ChooseStyle()->isEnabled());
    }

    // Every style in order, each with its number and the picture it shows right now at half
    // size: a custom suit only for 25 to 32, and one of another size stretched to the tile as
    // the preview stretches it.
    void tilesShowEveryStyleAsItShowsNow() {
        WriteFile(SuitPath(27), EmbeddedBytes("DRIVER05"));
        WriteFile(SuitPath(10), EmbeddedBytes("DRIVER05"));
        // The Windows build's Qt has no JPEG plugin, since the program decodes JPEG itself.
        if (!QImageWriter::supportedImageFormats().contains("jpeg"))
            QSKIP("this Qt has no JPEG writer to make the square custom suit");
        QImage square(400, 400, QImage::Format_RGB32);
        square.fill(QColor(200, 40, 40));
        QVERIFY(square.save(SuitPath(29), "JPEG", 100));
        Open(3);
        WithGallery([](TFrmStyles& gallery, QListView& list) {
            WaitForPictures(gallery);
            QCOMPARE(gallery.objectName(), QStringLiteral("FrmStyles"));
            QCOMPARE(gallery.windowTitle(), QStringLiteral("Choose Driver Style"));
            QCOMPARE(list.viewMode(), QListView::IconMode);
            QCOMPARE(list.iconSize(), kTile);
            const QAbstractItemModel& model = *list.model();
            QCOMPARE(model.rowCount(), 34);
            for (int style = 0; style < 34; ++style) {
                const QString tag = QStringLiteral("style %1").arg(style);
                QCOMPARE(model.data(model.index(style, 0)).toString(), QString::number(style));
                const auto icon =
                    model.data(model.index(style, 0), Qt::DecorationRole).value<QIcon>();
                QCOMPARE(icon.availableSizes(), QList<QSize>{kTile});
                if (style == 29) {
                    const QImage tile = TileOf(model, style);
                    for (const QPoint at : {QPoint(0, 0), QPoint(65, 125), QPoint(129, 249)}) {
                        const QColor colour = tile.pixelColor(at);
                        QVERIFY2(qAbs(colour.red() - 200) <= 4 && qAbs(colour.green() - 40) <= 4 &&
                                     qAbs(colour.blue() - 40) <= 4,
                                 qPrintable(tag));
                    }
                    continue;
                }
                const QByteArray name =
                    style == 27 ? QByteArray("DRIVER05") : DriverName(style).toLatin1();
                QVERIFY2(TileOf(model, style) == HalfSize(name.constData()), qPrintable(tag));
                QVERIFY2(model.data(model.index(style, 0), Qt::ToolTipRole).isNull(),
                         qPrintable(tag));
            }
            gallery.reject();
        });
    }

    void comesUpOnTheCurrentStyle_data() {
        QTest::addColumn<int>("styleByte");
        QTest::addColumn<int>("selected"); // -1: none
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("custom suit") << 27 << 27;
        QTest::newRow("last, a scroll away") << 33 << 33;
        QTest::newRow("unknown style") << 200 << -1;
    }

    void comesUpOnTheCurrentStyle() {
        QFETCH(int, styleByte);
        QFETCH(int, selected);
        Open(styleByte);
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            const QModelIndexList rows = list.selectionModel()->selectedIndexes();
            if (selected < 0) {
                QVERIFY(rows.isEmpty());
                QVERIFY(!gallery.findChild<QPushButton*>(QStringLiteral("BtnOK"))->isEnabled());
            } else {
                QCOMPARE(rows.size(), 1);
                QCOMPARE(rows.first().row(), selected);
                QCOMPARE(list.currentIndex().row(), selected);
                QVERIFY(list.viewport()->rect().contains(list.visualRect(rows.first())));
            }
            QVERIFY(list.hasFocus());
            gallery.reject();
        });
    }

    void picks_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("picked");
        QTest::newRow("Right, Enter") << 5 << "Right" << 6;
        QTest::newRow("Down a row, Enter") << 5 << "Down" << 11;
        QTest::newRow("Left from a custom suit, Enter") << 26 << "Left" << 25;
        QTest::newRow("double click") << 5 << "double click 30" << 30;
        QTest::newRow("OK button") << 5 << "OK" << 5;
        QTest::newRow("the style it has, Enter") << 12 << "Enter" << 12;
    }

    // The style picked goes into the style editor, whose handler stores it and shows its
    // picture; the style the profile has already changes nothing.
    void picks() {
        QFETCH(int, from);
        QFETCH(QString, how);
        QFETCH(int, picked);
        Open(from);
        QSignalSpy changes(Style(), &TSpinEdit::valueChanged);
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            if (how.startsWith(QLatin1String("double click"))) {
                const QModelIndex index = list.model()->index(how.section(' ', 2).toInt(), 0);
                list.scrollTo(index);
                // A double click as the window system delivers it: the first click, then the
                // second press as a double click.
                const QPoint centre = list.visualRect(index).center();
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
                QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
            } else if (how == QLatin1String("OK")) {
                gallery.findChild<QPushButton*>(QStringLiteral("BtnOK"))->click();
            } else {
                if (how == QLatin1String("Right")) {
                    QTest::keyClick(&list, Qt::Key_Right);
                } else if (how == QLatin1String("Left")) {
                    QTest::keyClick(&list, Qt::Key_Left);
                } else if (how == QLatin1String("Down")) {
                    QTest::keyClick(&list, Qt::Key_Down);
                }
                QTest::keyClick(&list, Qt::Key_Return);
            }
        });
        QCOMPARE(Style()->value(), picked);
        QCOMPARE(window->PlrData.DriverStyle, picked);
        QCOMPARE(changes.count(), picked == from ? 0 : 1);
        QCOMPARE(Preview(), Embedded(DriverName(picked)));
    }

    void cancelChangesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Cancel button") << "Cancel";
    }

    void cancelChangesNothing() {
        QFETCH(QString, how);
        Open(5);
        const qint64 shown = PreviewLabel()->pixmap().cacheKey();
        QSignalSpy changes(Style(), &TSpinEdit::valueChanged);
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            QTest::keyClick(&list, Qt::Key_Right);
            QCOMPARE(list.selectionModel()->selectedIndexes().value(0).row(), 6);
            if (how == QLatin1String("Escape")) {
                QTest::keyClick(&list, Qt::Key_Escape);
            } else {
                gallery.findChild<QPushButton*>(QStringLiteral("BtnCancel"))->click();
            }
        });
        QCOMPARE(Style()->value(), 5);
        QCOMPARE(window->PlrData.DriverStyle, 5);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(PreviewLabel()->pixmap().cacheKey(), shown);
    }

    // The line below the tiles names the custom suits folder, and its link shows the folder in
    // the file manager, made first when it is missing, as the main window's command does.
    void linkShowsTheCustomSuitsFolder() {
        Open(5);
        const UrlCatcher fileManager({QStringLiteral("file")});
        const QString folder = QDir::fromNativeSeparators(SuitsDir());
        QVERIFY(QDir(folder).removeRecursively());
        WithGallery([&](TFrmStyles& gallery, QListView&) {
            auto* line = gallery.findChild<QLabel*>(QStringLiteral("LblCustomSuits"));
            QVERIFY(line != nullptr);
            QVERIFY2(line->text().contains(QStringLiteral("Custom suits: ")),
                     qPrintable(line->text()));
            QCOMPARE(QDir::fromNativeSeparators(line->toolTip()), folder + QLatin1Char('/'));
            emit line->linkActivated(QStringLiteral("folder"));
            gallery.reject();
        });
        QVERIFY(QDir(folder).exists());
        QCOMPARE(fileManager.opened.size(), 1);
        QCOMPARE(QDir(fileManager.opened.value(0).toLocalFile()), QDir(folder));
    }

    void brokenSuit_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a JPEG") << QByteArray("not a picture at all");
        QTest::newRow("truncated")
            << EmbeddedBytes("DRIVER1A").first(EmbeddedBytes("DRIVER1A").size() / 2);
    }

    // A suit that cannot be loaded is an empty tile whose tooltip says why, and the gallery
    // opens all the same. Picking it stores the style, and the usual box says why the preview
    // keeps its picture.
    void brokenSuit() {
        QFETCH(QByteArray, bytes);
        WriteFile(SuitPath(26), bytes);
        QString expected;
        try {
            quellory::LoadPicture(window->AppData.SuitsDir,
                                  {quellory::PictureKind::CustomSuit, "26"});
            QFAIL("the broken suit was loaded");
        } catch (const quellory::PictureError& error) {
            expected = QString::fromUtf8(error.what()) + QLatin1Char('\n') +
                       QString::fromUtf8(error.Reason);
        }
        Open(25);
        const qint64 shown = PreviewLabel()->pixmap().cacheKey();
        const qsizetype boxesBefore = modals->Boxes.size();
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            WaitForPictures(gallery);
            const QAbstractItemModel& model = *list.model();
            QCOMPARE(model.rowCount(), 34);
            QCOMPARE(model.data(model.index(26, 0)).toString(), QStringLiteral("26"));
            QCOMPARE(model.data(model.index(26, 0), Qt::ToolTipRole).toString(), expected);
            QVERIFY(ColoursOf(TileOf(model, 26)) <= 2);
            QVERIFY(TileOf(model, 27) == HalfSize("DRIVER1B"));
            QTest::keyClick(&list, Qt::Key_Right);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        const QList<ModalAnswers::Shown> boxes = modals->Boxes.mid(boxesBefore);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().ErrorBoxWithOk);
        QCOMPARE(boxes.first().Text + QLatin1Char('\n') + boxes.first().Informative, expected);
        QCOMPARE(Style()->value(), 26);
        QCOMPARE(window->PlrData.DriverStyle, 26);
        QCOMPARE(PreviewLabel()->pixmap().cacheKey(), shown);
    }

    void closesAtOnceWhilePicturesLoad_data() {
        QTest::addColumn<QString>("suits");
        QTest::newRow("eight suits held") << "held";
        QTest::newRow("every picture held") << "all held";
        QTest::newRow("eight large suits") << "large";
    }

    // Eight slow suits, and Escape as soon as the gallery is up: it is up before their
    // pictures, goes at once without waiting for them, and leaves the style as it was. What
    // they bring later goes nowhere.
    void closesAtOnceWhilePicturesLoad() {
        QFETCH(QString, suits);
        int held = 0;
        if (suits == QLatin1String("large")) {
            // The Windows build's Qt has no JPEG plugin, since the program decodes JPEG itself.
            if (!QImageWriter::supportedImageFormats().contains("jpeg"))
                QSKIP("this Qt has no JPEG writer to make the large custom suits");
            WriteLargeSuits();
            if (QTest::currentTestFailed())
                return;
        } else {
            const std::set<int> styles =
                suits == QLatin1String("held") ? Range(25, 32) : Range(0, kStyleCount - 1);
            held = static_cast<int>(styles.size());
            LoadThroughGate(styles);
        }
        Open(5);
        const qint64 shown = PreviewLabel()->pixmap().cacheKey();
        QSignalSpy changes(Style(), &TSpinEdit::valueChanged);
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            QVERIFY(gallery.isVisible());
            QVERIFY(gallery.PendingTiles() >= held);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        QCOMPARE(Style()->value(), 5);
        QCOMPARE(window->PlrData.DriverStyle, 5);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(PreviewLabel()->pixmap().cacheKey(), shown);
    }

    // Each tile takes its picture when its own has been loaded, while the others wait for
    // theirs; a tile can be picked before its picture is there.
    void tilesFillInAsTheirPicturesArrive() {
        Gate& held = LoadThroughGate(Range(0, kStyleCount - 1));
        Open(5);
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            const QAbstractItemModel& model = *list.model();
            QCOMPARE(gallery.PendingTiles(), 34);
            QCOMPARE(model.rowCount(), 34);
            QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("0"));
            QVERIFY(IsPending(TileOf(model, 0)));
            // The first two are the first to be loaded, whatever the number of threads; the
            // second one done first takes its picture first.
            held.Release({1});
            QTRY_COMPARE(gallery.PendingTiles(), 33);
            QVERIFY(TileOf(model, 1) == HalfSize("DRIVER01"));
            QVERIFY(IsPending(TileOf(model, 0)));
            held.Release({0});
            QTRY_COMPARE(gallery.PendingTiles(), 32);
            QVERIFY(TileOf(model, 0) == HalfSize("DRIVER00"));
            QVERIFY(IsPending(TileOf(model, 2)));
            QVERIFY(IsPending(TileOf(model, 6)));
            QTest::keyClick(&list, Qt::Key_Right);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        QCOMPARE(Style()->value(), 6);
        QCOMPARE(window->PlrData.DriverStyle, 6);
        QCOMPARE(Preview(), Embedded(DriverName(6)));
    }

    void picksNothingWithNothingSelected_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Enter after a click on empty space") << "click, Enter";
        QTest::newRow("double click on empty space") << "double click";
        QTest::newRow("OK") << "OK";
    }

    // A profile of a style the program does not know comes up with no tile selected and OK
    // greyed: nothing the user does without selecting a tile picks one, and the gallery stays.
    void picksNothingWithNothingSelected() {
        QFETCH(QString, how);
        Open(200);
        QCOMPARE(Style()->value(), -1);
        QSignalSpy changes(Style(), &TSpinEdit::valueChanged);
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            // Beside the last tile, in the last row's empty cells.
            const QModelIndex last = list.model()->index(list.model()->rowCount() - 1, 0);
            list.scrollTo(last);
            const QPoint empty =
                list.visualRect(last).center() + QPoint(list.gridSize().width(), 0);
            QVERIFY(!list.indexAt(empty).isValid());
            if (how == QLatin1String("double click")) {
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, empty);
                QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, empty);
            } else if (how == QLatin1String("OK")) {
                QTest::mouseClick(gallery.findChild<QPushButton*>(QStringLiteral("BtnOK")),
                                  Qt::LeftButton);
            } else {
                if (how.startsWith(QLatin1String("click"))) {
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, empty);
                }
                QTest::keyClick(&list, Qt::Key_Return);
            }
            QVERIFY(gallery.isVisible());
            QVERIFY(gallery.SelectedStyle() == std::nullopt);
            gallery.reject();
        });
        QCOMPARE(Style()->value(), -1);
        QCOMPARE(window->PlrData.DriverStyle, -1);
        QCOMPARE(changes.count(), 0);
    }

    void failureOnAWorkerThread_data() {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("message");
        QTest::newRow("out of memory") << true << QString::fromUtf8(std::bad_alloc().what());
        QTest::newRow("not a standard exception") << false << QString();
    }

    // Anything but a picture that cannot be loaded, thrown on a worker thread, reaches the
    // window's thread: the tile shows as failed and says why, the first such failure comes up
    // in the application's error box over the gallery, and the gallery goes on with the other
    // tiles.
    void failureOnAWorkerThread() {
        QFETCH(bool, standard);
        QFETCH(QString, message);
        TFrmStyles::SetTileLoader(
            [standard](const std::filesystem::path& suitsDir, int style, QSize size) {
                if (style == 7 || style == 20) {
                    if (standard)
                        throw std::bad_alloc();
                    throw 42;
                }
                return LoadStyleTile(suitsDir, style, size);
            });
        Open(5);
        const qsizetype boxesBefore = modals->Boxes.size();
        WithGallery([&](TFrmStyles& gallery, QListView& list) {
            WaitForPictures(gallery);
            QTRY_COMPARE(modals->Boxes.size(), boxesBefore + 1);
            QVERIFY(gallery.isVisible());
            const QAbstractItemModel& model = *list.model();
            for (const int style : {7, 20}) {
                QVERIFY(ColoursOf(TileOf(model, style)) <= 2);
                QCOMPARE(model.data(model.index(style, 0), Qt::ToolTipRole).toString(), message);
            }
            QVERIFY(TileOf(model, 8) == HalfSize("DRIVER08"));
            QTest::keyClick(&list, Qt::Key_Right);
            QTest::keyClick(&list, Qt::Key_Right);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        // A box for the second failure, had one been sent, would come up now.
        QCoreApplication::processEvents();
        const QList<ModalAnswers::Shown> boxes = modals->Boxes.mid(boxesBefore);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().ErrorBoxWithOk);
        QCOMPARE(boxes.first().Title, QStringLiteral("Quellory"));
        QCOMPARE(boxes.first().Text, message);
        QCOMPARE(Style()->value(), 7);
        QCOMPARE(Preview(), Embedded(DriverName(7)));
    }
};

QTEST_MAIN(StyleGalleryTest)
#include "style_gallery_test.moc"
