// SPDX-License-Identifier: MIT
// Catches the web and e-mail links that the program hands to the desktop while it lives, so
// that a test sees which link a click opened and no browser or mail program starts.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
    }
    ~UrlCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }
};
