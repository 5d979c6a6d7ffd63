// SPDX-License-Identifier: MIT
// The layout relations that the window tests check.
#include "layout_checks.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>

namespace {

// Formats a widget as "name at (x, y) w x h". The geometry is in its parent's coordinates, the
// same frame the fault checks below use.
QString Describe(const QWidget* widget) {
    const QRect place = widget->geometry();
    return QStringLiteral("%1 at (%2, %3) %4 x %5")
        .arg(widget->objectName())
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// The text a label or button shows, as the user reads it; empty for a picture or other widget.
QString ShownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // Plain text is measured as it stands. Only text that Qt takes for rich text is laid out
        // in a QTextDocument, so tags and entities do not count towards its width.
        if (!Qt::mightBeRichText(label->text())) {
            return label->text();
        }
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        // The ampersand marks the mnemonic and is not drawn as such, so every one is removed
        // before measuring: "&Open..." measures as "Open...".
        return QString(button->text()).remove(QLatin1Char('&'));
    }
    return {};
}

// The room a widget has for its text: a label's contents, or a button less its frame.
QSize TextRoom(const QWidget* widget) {
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr) {
        // A button's room is its whole size less a fixed 8 by 4 pixels for its frame: a 75 x 23
        // button leaves 67 x 19 for its text.
        return widget->size() - QSize(8, 4);
    }
    // Labels and other widgets use contentsRect, which already excludes the frame and margins.
    return widget->contentsRect().size();
}

} // namespace

QRect GeometryIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QStringList LayoutFaults(const QList<const QWidget*>& widgets) {
    QStringList faults;
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget* widget = widgets[i];
        const QWidget* parent = widget->parentWidget();
        // Geometry is in the parent's coordinates, so it is tested against the parent's own rect,
        // which starts at (0, 0). A widget with no parent is not checked.
        if (parent != nullptr && !parent->rect().contains(widget->geometry())) {
            faults << Describe(widget) + QStringLiteral(" reaches out of ") + parent->objectName();
        }
        // Starting j after i checks each pair once. Widgets with different parents are never
        // compared, because their geometries are in different coordinate frames.
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            const QWidget* other = widgets[j];
            if (other->parentWidget() == parent &&
                widget->geometry().intersects(other->geometry())) {
                faults << Describe(widget) + QStringLiteral(" overlaps ") + Describe(other);
            }
        }
        const QString text = ShownText(widget);
        // Pictures, editors and empty labels show no text, so they skip the size check.
        if (text.isEmpty()) {
            continue;
        }
        const QFontMetrics metrics = widget->fontMetrics();
        const QSize room = TextRoom(widget);
        // The text must fit on one line: its full advance must fit the room's width, and one line
        // height must fit its height.
        if (metrics.horizontalAdvance(text) > room.width() || metrics.height() > room.height()) {
            faults << Describe(widget) + QStringLiteral(" is too small for \"%1\"").arg(text);
        }
    }
    return faults;
}
