// SPDX-License-Identifier: MIT
// A link label: navy, underlined text that opens its link target with the desktop's default
// program (browser, mail program) when clicked, and stays navy once visited. The Tab key reaches
// it, Enter or Space opens it, and assistive tools meet it as a link.
#pragma once

#include <QLabel>
#include <QUrl>

class TURLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QUrl Link READ Link WRITE SetLink)

public:
    explicit TURLLabel(QWidget* parent = nullptr);

    QUrl Link() const { return m_link; }
    void SetLink(const QUrl& link) { m_link = link; }

    bool Visited() const { return m_visited; }

    // Opens the link target, as a click does; a target the desktop cannot open does nothing.
    void OpenLink();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_link;
    bool m_visited = false;
};
