// SPDX-License-Identifier: MIT
// The program in other languages: with a pseudo translation every text the user sees changes
// (none bypasses translation) and still fits; with each shipped translation every text fits,
// access keys stay unique in each menu and dialog, and Qt's own buttons speak the language too.
#include "find_child.h"
#include "layout_checks.h"
#include "modal_watcher.h"
#include "pseudo_translator.h"
#include "ui/About.h"
#include "ui/Styles.h"
#include "ui/Translations.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Texts that come from the program's data, not from its words: names, addresses, numbers and
// the computer's facts, the same in every language.
const QStringList kDataTexts{QStringLiteral("LblAppName"),    QStringLiteral("LblCopyright"),
                             QStringLiteral("URLLblWeb"),     QStringLiteral("URLLblMailto"),
                             QStringLiteral("LblPlatform"),   QStringLiteral("LblProcType"),
                             QStringLiteral("LblCPU"),        QStringLiteral("FrmMain"),
                             QStringLiteral("LblDescription")};
// Single texts of that kind beside words of the program's: the custom suits folder's path.
const QStringList kDataTips{QStringLiteral("LblCustomSuits.toolTip")};

// Every text of `window` a user can see or hear, by where it is shown.
QMap<QString, QString> TextsOf(const QWidget* window) {
    QMap<QString, QString> texts;
    const auto add = [&texts](const QObject* object, const char* what, const QString& text) {
        const QString where = object->objectName() + QLatin1Char('.') + QLatin1String(what);
        if (!text.isEmpty() && !kDataTexts.contains(object->objectName()) &&
            !kDataTips.contains(where)) {
            texts.insert(where, text);
        }
    };
    add(window, "windowTitle", window->windowTitle());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "accessibleDescription", widget->accessibleDescription());
        add(widget, "toolTip", widget->toolTip());
        add(widget, "statusTip", widget->statusTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(widget, "text", label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(widget, "text", button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            add(widget, "title", group->title());
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            add(widget, "title", menu->title());
        } else if (qobject_cast<const QToolBar*>(widget) != nullptr) {
            add(widget, "windowTitle", widget->windowTitle());
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            // What a screen reader says of each item, such as a gallery tile.
            const QAbstractItemModel* model = view->model();
            for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
                texts.insert(widget->objectName() + QStringLiteral(".item%1").arg(row),
                             model->index(row, 0).data(Qt::AccessibleTextRole).toString());
            }
        }
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        add(action, "text", action->text());
        add(action, "toolTip", action->toolTip());
        add(action, "statusTip", action->statusTip());
    }
    return texts;
}

// Whether a text holds a word, rather than only a number or a sign.
bool HasWords(const QString& text) {
    static const QRegularExpression kLetters(QStringLiteral("[A-Za-z]{2}"));
    return text.contains(kLetters);
}

// What does not fit in `window`: every label and button shows its whole text, no two overlap,
// and every group box has room for its caption.
QStringList FitFaults(const QWidget* window) {
    QList<const QWidget*> widgets;
    QStringList faults;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || qobject_cast<const QMenu*>(widget) != nullptr) {
            continue;
        }
        // The toolbar's buttons show only their icons.
        const auto* tool = qobject_cast<const QToolButton*>(widget);
        if (qobject_cast<const QLabel*>(widget) != nullptr ||
            (qobject_cast<const QAbstractButton*>(widget) != nullptr &&
             (tool == nullptr || tool->toolButtonStyle() != Qt::ToolButtonIconOnly))) {
            widgets.append(widget);
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            const int room = group->width() - 16;
            if (group->fontMetrics().horizontalAdvance(group->title()) > room) {
                faults << group->objectName() + QStringLiteral(" has no room for its caption \"") +
                              group->title() + QLatin1Char('"');
            }
        }
    }
    return faults + LayoutFaults(widgets);
}

// The access keys that are used twice among `texts`.
QStringList RepeatedAccessKeys(const QString& where, const QStringList& texts) {
    static const QRegularExpression kAccessKey(QStringLiteral("&([^&])"));
    QMap<QString, QString> keys;
    QStringList repeated;
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = kAccessKey.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        const QString key = match.captured(1).toLower();
        if (keys.contains(key)) {
            repeated << QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                            .arg(where, keys.value(key), text, key);
        }
        keys.insert(key, text);
    }
    return repeated;
}

QStringList TextsOfButtons(const QWidget* window) {
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    return texts;
}

QStringList AccessKeyFaultsOfMenus(const QMainWindow* window) {
    QStringList faults;
    QStringList titles;
    // The menus of the menu bar and the context menus alike.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        if (menu->parent() == window->menuBar()) {
            titles << menu->title();
        }
        QStringList items;
        for (const QAction* action : menu->actions()) {
            items << action->text();
        }
        faults += RepeatedAccessKeys(menu->objectName(), items);
    }
    return faults + RepeatedAccessKeys(QStringLiteral("the menu bar"), titles);
}

} // namespace

class TranslationTest : public QObject, WindowFixture {
    Q_OBJECT

private:
    // The language of a row: "pseudo" or one the program ships.
    void Install(const QString& language) {
        if (language == QLatin1String("pseudo")) {
            m_pseudo = std::make_unique<PseudoTranslator>();
            QVERIFY(QCoreApplication::installTranslator(m_pseudo.get()));
        } else {
            QCOMPARE(InstallTranslations(*qApp, QLocale(language)), language);
        }
    }

    // Shows the About box, or the style gallery, and hands it to `look` from inside its loop.
    template <typename Dialog>
    void Look(const std::function<void()>& show, const std::function<void(Dialog*)>& look) {
        bool seen = false;
        const ModalWatcher watcher(Only<Dialog>([&](Dialog* dialog) {
            if (!seen) {
                seen = true;
                look(dialog);
                dialog->reject();
            }
        }));
        Activate();
        show();
        QVERIFY(seen);
    }

    // The texts of the main window, the About box, the gallery and the boxes the commands
    // show, with `check` run on each window while it is up.
    QMap<QString, QString> Walk(const std::function<void(const QWidget*)>& check) {
        QMap<QString, QString> texts;
        SetUp();
        check(window.get());
        texts.insert(TextsOf(window.get()));
        Look<TFrmAbout>([this] { QTest::keyClick(window.get(), Qt::Key_F11); },
                        [&](TFrmAbout* about) {
                            check(about);
                            texts.insert(TextsOf(about));
                        });
        // A profile that cannot be opened, then one that can, changed, and the question
        // whether to save it before the next Open.
        Press(Qt::Key_O, {PathOf(QStringLiteral("Missing.ply"))});
        OpenWritten(PathOf(QStringLiteral("Racer.ply")), Profile(5, "QLR"));
        Look<TFrmStyles>([this] { QTest::keyClick(window.get(), Qt::Key_F4); },
                         [&](TFrmStyles* gallery) {
                             check(gallery);
                             texts.insert(TextsOf(gallery));
                         });
        QTest::keyClick(Style(), Qt::Key_Up);
        modals->BoxAnswers << QMessageBox::Cancel;
        Press(Qt::Key_O, {});
        // A custom suits folder that cannot be made: a file stands where its parent should be.
        WriteFile(PathOf(QStringLiteral("data")), {});
        window->AppData.SuitsDir =
            std::filesystem::path(PathOf(QStringLiteral("data")).toStdU16String()) /
            "custom_suits" / "";
        Find<QAction>(window.get(), "ActFileCustomSuits")->trigger();
        texts.insert(QStringLiteral("hint of the custom suits folder"), Panel0());
        texts.insert(QStringLiteral("how to add custom suits"), modals->Boxes.last().Informative);
        for (qsizetype i = 0; i < modals->Boxes.size(); ++i) {
            const ModalAnswers::Shown& box = modals->Boxes[i];
            texts.insert(QStringLiteral("box %1 ").arg(i) + box.Title, box.Text);
        }
        TearDown();
        return texts;
    }

    std::unique_ptr<PseudoTranslator> m_pseudo;

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory")); }

    void cleanup() {
        m_pseudo.reset();
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }

    void everyTextGoesThroughTranslation() {
        const QMap<QString, QString> english = Walk([](const QWidget*) {});
        Install(QStringLiteral("pseudo"));
        QStringList faults;
        const QMap<QString, QString> pseudo =
            Walk([&faults](const QWidget* shown) { faults += FitFaults(shown); });
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            if (HasWords(it.value()) && pseudo.value(it.key()) == it.value()) {
                faults << it.key() + QStringLiteral(" is not translated: \"") + it.value() +
                              QLatin1Char('"');
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void everyLanguageFits_data() {
        QTest::addColumn<QString>("language");
        const QStringList files = QDir(QStringLiteral(":/i18n"))
                                      .entryList({QStringLiteral("quellory_*.qm")}, QDir::Files);
        QVERIFY(files.size() >= 8);
        for (QString file : files) {
            file.remove(QStringLiteral("quellory_")).remove(QStringLiteral(".qm"));
            QTest::newRow(qPrintable(file)) << file;
        }
    }

    void everyLanguageFits() {
        QFETCH(QString, language);
        Install(language);
        QStringList faults;
        Walk([&faults](const QWidget* shown) {
            faults += FitFaults(shown);
            if (const auto* main = qobject_cast<const QMainWindow*>(shown)) {
                faults += AccessKeyFaultsOfMenus(main);
            } else {
                faults += RepeatedAccessKeys(shown->objectName(), TextsOfButtons(shown));
            }
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Qt's own words: the guard's buttons and the file dialog's Cancel.
    void qtSpeaksTheLanguageToo_data() { everyLanguageFits_data(); }

    void qtSpeaksTheLanguageToo() {
        QFETCH(QString, language);
        Install(language);
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QStringList faults;
        for (const auto& [button, english] :
             {std::pair{QMessageBox::Save, "&Save"}, std::pair{QMessageBox::Discard, "&Discard"},
              std::pair{QMessageBox::Cancel, "&Cancel"}}) {
            QString text = box.button(button)->text();
            if (text.remove(QLatin1Char('&')) ==
                QString::fromLatin1(english).remove(QLatin1Char('&'))) {
                faults << QStringLiteral("the box's %1 is English").arg(text);
            }
        }
        faults += RepeatedAccessKeys(QStringLiteral("the guard"), TextsOfButtons(&box));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons != nullptr);
        if (QString(buttons->button(QDialogButtonBox::Cancel)->text()).remove(QLatin1Char('&')) ==
            QLatin1String("Cancel")) {
            faults << QStringLiteral("the file dialog's Cancel is English");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
