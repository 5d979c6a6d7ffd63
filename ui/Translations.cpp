// SPDX-License-Identifier: MIT
// Finding and installing the program's and Qt's translations.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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
// installs it; null when there is no such translation. QTranslator falls back from "de_AT" to
// "de" by itself.
QTranslator* Install(QCoreApplication& application, const QString& name, const QString& language,
                     const QString& dir) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(name + QLatin1Char('_') + language, dir)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

QString InstallTranslations(QCoreApplication& application, const QLocale& locale) {
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is what the program is written in: a user who prefers it over the languages
        // after it gets no translation.
        if (language.section(QLatin1Char('_'), 0, 0) == QLatin1String("en")) {
            return {};
        }
        if (const QTranslator* own =
                Install(application, QStringLiteral("quellory"), language, kOwnTranslations)) {
            // The language of the file found: "de" for "de_Latn_AT".
            const QString found =
                QFileInfo(own->filePath()).completeBaseName().section(QLatin1Char('_'), 1);
            // Qt's own texts follow in that language; a Qt without them stays English.
            Install(application, QStringLiteral("qtbase"), found, QtTranslationsDir());
            return found;
        }
    }
    return {};
}
