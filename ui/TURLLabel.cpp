// SPDX-License-Identifier: MIT
// The link label.
#include "ui/TURLLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <mutex>

namespace {

// Set once as the text colour; nothing here changes it after a visit.
const QColor kLinkColor(0x00, 0x00, 0x80); // navy, before and after a visit

// A plain label would be announced as static text; this one is a link that can be pressed.
class TURLLabelAccessible : public QAccessibleWidget {
public:
    explicit TURLLabelAccessible(TURLLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    // The shown text stands in as the name only while no accessible name is set; the value is the
    // link target.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && Label()->accessibleName().isEmpty()) {
            return Label()->text();
        }
        if (kind == QAccessible::Value) {
            return Label()->Link().toString();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Reports Visited(), which OpenLink sets and nothing here clears.
        state.traversed = Label()->Visited();
        return state;
    }

    // Press comes before the actions of the base widget.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            Label()->OpenLink();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The factory creates this interface only for objects of class TURLLabel, so widget() is
    // always one.
    TURLLabel* Label() const { return static_cast<TURLLabel*>(widget()); }
};

// Returning null lets Qt use another factory or its default interface for every other class.
QAccessibleInterface* LinkAccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("TURLLabel") && object->isWidgetType()) {
        return new TURLLabelAccessible(static_cast<TURLLabel*>(object));
    }
    return nullptr;
}

} // namespace

TURLLabel::TURLLabel(QWidget* parent) : QLabel(parent) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kLinkColor);
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    // Plain text keeps rich-text markup from being interpreted, and it lets the focus frame
    // measure the text with fontMetrics.
    setTextFormat(Qt::PlainText);
    // Reached with Tab; a click opens the link without taking the focus from where it was.
    setFocusPolicy(Qt::TabFocus);
    static std::once_flag factoryInstalled;
    // call_once installs the factory once per process, however many labels are created.
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(LinkAccessibleFor); });
}

void TURLLabel::OpenLink() {
    m_visited = true;
    QDesktopServices::openUrl(m_link);
}

void TURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The link opens only when the left button is released inside the label, so dragging off it
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLink();
    QLabel::mouseReleaseEvent(event);
}

void TURLLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        OpenLink();
        // Accepting keeps the parent widget from handling the same key as well.
        event->accept();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TURLLabel::paintEvent(QPaintEvent* event) {
    // The base class paints the text first, and the focus frame is drawn over it.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus frame hugs the text, which may be much narrower than the label.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // For left-aligned 80-pixel text in a label with no margins, the aligned rectangle is 0 to 79;
    // widening it by one pixel on each side gives -1 to 80, and clipping to the label gives 0 to
    // 80.
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text());
    frame.rect = QStyle::alignedRect(layoutDirection(), alignment(), textSize, contentsRect())
                     .adjusted(-1, 0, 1, 0)
                     .intersected(rect());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
