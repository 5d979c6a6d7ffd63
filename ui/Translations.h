// SPDX-License-Identifier: MIT
// The language of the program's texts: the first of the user's languages that Quellory has a
// translation for, with Qt's own texts (dialog buttons, context menus) in the same language.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs, on `application`, the translation of the program and of Qt for the first of
// `locale`'s user-interface languages that the program has (its translations are built in as
// :/i18n/quellory_<language>.qm), trying each language from the most
// specific form to its bare language ("de_AT", then "de"). English, or no translated language
// before it, installs nothing. Returns the language installed ("de", "pt_BR"), or empty.
QString InstallTranslations(QCoreApplication& application, const QLocale& locale);
