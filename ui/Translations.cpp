// SPDX-License-Identifier: MIT
// Finding and installing the program's and Qt's translations.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The program's translations are built into it; so are Qt's own where the system does not
// hold them (Windows), else they come from the system's Qt.
const QString kOwnTranslations = QStringLiteral(":/i18n");
const QString kBuiltInQtTranslations = QStringLiteral(":/i18n/qt");

QString QtTranslationsDir() {
    return QDir(kBuiltInQtTranslations).exists()
               ? kBuiltInQtTranslations
               : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Loads `name`_`language` from `dir` into a new translator owned by `application`, and
// installs it; false when there is no such translation.
bool Install(QCoreApplication& application, const QString& name, const QString& language,
             const QString& dir) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(name + QLatin1Char('_') + language, dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString InstallTranslations(QCoreApplication& application, const QLocale& locale) {
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "pt_BR" before "pt", "de_Latn_AT" before "de_Latn" before "de".
        for (;;) {
            // English is what the program is written in: a user who prefers it over the
            // languages after it gets no translation.
            if (language == QLatin1String("en")) {
                return {};
            }
            if (Install(application, QStringLiteral("quellory"), language, kOwnTranslations)) {
                // Qt's own texts follow in the language found; a Qt without them stays English.
                Install(application, QStringLiteral("qtbase"), language, QtTranslationsDir());
                return language;
            }
            const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
            if (cut < 0) {
                break;
            }
            language.truncate(cut);
        }
    }
    return {};
}
