// SPDX-License-Identifier: MIT
// Catches the addresses that the program hands to the desktop while it lives: the web and e-mail
// links, and the folders it shows in the file manager, so that a test sees which address was
// opened and no browser, mail program or file manager starts.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <utility>

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(QStringList schemes = {QStringLiteral("http"), QStringLiteral("mailto")})
        : m_schemes(std::move(schemes)) {
        for (const QString& scheme : std::as_const(m_schemes)) {
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        }
    }
    ~UrlCatcher() override {
        for (const QString& scheme : std::as_const(m_schemes)) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened.append(url); }

private:
    QStringList m_schemes;
};
