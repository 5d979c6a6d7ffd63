// SPDX-License-Identifier: MIT
// The Office 2003 look of the program's bars, menus and group boxes.
#include "ui/TOfficeStyle.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyleOption>
#include <QToolBar>
#include <algorithm>

namespace {

using namespace OfficeColours;

// Sizes of the look, in pixels. Every border is one pixel wide.
constexpr int kBorder = 1;
// Menu bar: room around the items, and around the text of an item inside its border.
constexpr int kMenuBarHMargin = 2;
constexpr int kMenuBarVMargin = 1;
constexpr int kMenuBarItemHPadding = 7;
constexpr int kMenuBarItemVPadding = 2;
// Toolbar: room around and between its items; a separator is a line with room on each side.
constexpr int kToolBarFrame = 3;
constexpr int kToolBarSpacing = 1;
constexpr int kToolBarSeparatorMargin = 4;
// A toolbar button's room around its icon; the buttons are a little wider than high.
constexpr int kToolButtonPadding = 2;
constexpr int kToolButtonExtraWidth = 3;
// Menus: room inside the border, around an item's text, and the column of the icons.
constexpr int kMenuHMargin = 1;
constexpr int kMenuVMargin = 2;
constexpr int kMenuItemLeftPadding = 6;
constexpr int kMenuItemRightPadding = 20;
constexpr int kMenuItemVPadding = 3;
constexpr int kMenuIconGap = 4;
constexpr int kMenuShortcutGap = 12;
constexpr int kMenuSeparatorHeight = 1;
constexpr int kMenuSeparatorVMargin = 2;
constexpr int kMenuSeparatorLeft = 28;
constexpr int kMenuSeparatorRight = 4;
// Group boxes: the title sits in the room above the frame, moved in from the left corner,
// with a small gap on each side where the frame's line stops.
constexpr int kGroupTitleRoom = 6;
constexpr int kGroupTitleLeft = 8;
constexpr int kGroupTitleGap = 2;
constexpr qreal kGroupRadius = 3;

// Fills a box with a one-pixel border. The border is filled rather than stroked so that it
// stays sharp and exactly one pixel wide at every scale factor.
void FillBox(QPainter* painter, const QRect& rect, const QBrush& fill, const QColor& border) {
    painter->fillRect(rect.adjusted(kBorder, kBorder, -kBorder, -kBorder), fill);
    painter->fillRect(rect.left(), rect.top(), rect.width(), kBorder, border);
    painter->fillRect(rect.left(), rect.bottom(), rect.width(), kBorder, border);
    painter->fillRect(rect.left(), rect.top() + kBorder, kBorder, rect.height() - 2 * kBorder,
                      border);
    painter->fillRect(rect.right(), rect.top() + kBorder, kBorder, rect.height() - 2 * kBorder,
                      border);
}

// A gradient across the whole of `area`, from its left edge to its right edge.
QLinearGradient Across(const QRect& area, QRgb left, QRgb right) {
    QLinearGradient gradient(area.left(), 0, area.left() + area.width(), 0);
    gradient.setColorAt(0, left);
    gradient.setColorAt(1, right);
    return gradient;
}

// A gradient down the whole of `area`, from its top edge to its bottom edge.
QLinearGradient Down(const QRect& area, QRgb top, QRgb bottom) {
    QLinearGradient gradient(0, area.top(), 0, area.top() + area.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QLinearGradient MenuBarGradient(const QStyleOption* option, const QWidget* widget) {
    return Across(widget != nullptr ? widget->rect() : option->rect, kMenuBarLeft, kMenuBarRight);
}

// Only the buttons of toolbars take the look; tool buttons elsewhere, and the editors' own
// buttons that are painted as tool buttons, keep the default style's.
bool IsToolBarButton(const QWidget* widget) {
    return widget != nullptr && qobject_cast<const QToolBar*>(widget->parentWidget()) != nullptr;
}

bool IsMenu(const QWidget* widget) {
    return qobject_cast<const QMenu*>(widget) != nullptr;
}

// Whether another shown item of the status bar lies wholly on the given side of `item`.
bool HasStatusNeighbour(const QWidget* item, bool toTheRight) {
    const auto* bar =
        item != nullptr ? qobject_cast<const QStatusBar*>(item->parentWidget()) : nullptr;
    if (bar == nullptr) {
        return false;
    }
    const QRect own = item->geometry();
    const QList<QWidget*> others = bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(others.begin(), others.end(), [&](const QWidget* other) {
        if (other == item || !other->isVisible()) {
            return false;
        }
        return toTheRight ? other->geometry().left() > own.right()
                          : other->geometry().right() < own.left();
    });
}

int TextFlags(const QStyle* style, const QStyleOption* option, const QWidget* widget) {
    int flags = Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, option, widget)) {
        flags |= Qt::TextHideMnemonic;
    }
    return flags;
}

} // namespace

TOfficeStyle::TOfficeStyle() = default;

void TOfficeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_IndicatorToolBarSeparator:
        painter->fillRect(option->rect.adjusted(kToolBarSeparatorMargin, kToolBarSeparatorMargin,
                                                -kToolBarSeparatorMargin, -kToolBarSeparatorMargin),
                          QColor(kEtch));
        return;
    case PE_PanelStatusBar: {
        painter->fillRect(option->rect, Down(option->rect, kStatusBarTop, kStatusBarBottom));
        painter->fillRect(option->rect.left(), option->rect.top(), option->rect.width(), kBorder,
                          QColor(kEtch));
        return;
    }
    case PE_FrameStatusBarItem: {
        // No frame around the items; between two neighbours an etched line, its dark half on
        // the first item's last column and its light half on the second item's first.
        if (widget == nullptr) {
            return;
        }
        const QRect item = widget->geometry();
        if (HasStatusNeighbour(widget, true)) {
            painter->fillRect(item.right(), item.top(), kBorder, item.height(), QColor(kEtch));
        }
        if (HasStatusNeighbour(widget, false)) {
            painter->fillRect(item.left(), item.top(), kBorder, item.height(), QColor(kEtchLight));
        }
        return;
    }
    case PE_PanelMenu:
        if (IsMenu(widget)) {
            painter->fillRect(option->rect, QColor(kMenu));
            return;
        }
        break;
    case PE_FrameMenu:
        if (IsMenu(widget)) {
            FillBox(painter, option->rect, Qt::NoBrush, QColor(kMenuBorder));
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TOfficeStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case CE_MenuBarEmptyArea:
        painter->fillRect(option->rect, MenuBarGradient(option, widget));
        return;
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            painter->fillRect(item->rect, MenuBarGradient(option, widget));
            if (item->state & State_Sunken) {
                FillBox(painter, item->rect, Down(item->rect, kMenuBarOpenTop, kMenuBarOpenBottom),
                        QColor(kMenuBarOpenBorder));
            } else if (item->state & State_Selected) {
                FillBox(painter, item->rect, QColor(kHot), QColor(kHotBorder));
            }
            proxy()->drawItemText(
                painter, item->rect, Qt::AlignCenter | TextFlags(proxy(), option, widget),
                item->palette, item->state & State_Enabled, item->text, QPalette::ButtonText);
            return;
        }
        break;
    case CE_ToolBar: {
        QLinearGradient gradient = Down(option->rect, kToolBarTop, kToolBarBottom);
        gradient.setColorAt(0.4, kToolBarMiddle);
        painter->fillRect(option->rect, gradient);
        painter->fillRect(option->rect.left(), option->rect.bottom(), option->rect.width(), kBorder,
                          QColor(kToolBarLine));
        return;
    }
    case CE_MenuEmptyArea:
        if (IsMenu(widget)) {
            painter->fillRect(option->rect, QColor(kMenu));
            return;
        }
        break;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item != nullptr && IsMenu(widget)) {
            DrawMenuItem(*item, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TOfficeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    switch (control) {
    case CC_ToolButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
            button != nullptr && IsToolBarButton(widget)) {
            // Transparent until the mouse is over an enabled button.
            if (button->state & (State_Sunken | State_On)) {
                FillBox(painter, button->rect, QColor(kPressed), QColor(kHotBorder));
            } else if ((button->state & State_Enabled) && (button->state & State_MouseOver)) {
                FillBox(painter, button->rect, QColor(kHot), QColor(kHotBorder));
            }
            QStyleOptionToolButton label = *button;
            const int inset = kBorder + kToolButtonPadding;
            label.rect = button->rect.adjusted(inset, inset, -inset, -inset);
            proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
            return;
        }
        break;
    case CC_GroupBox:
        // A checkable group box keeps the default style's look, check box and all.
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            box != nullptr && !(box->subControls & SC_GroupBoxCheckBox)) {
            DrawGroupBox(*box, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect TOfficeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    if (control == CC_GroupBox) {
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            box != nullptr && !(box->subControls & SC_GroupBoxCheckBox)) {
            const QRect& rect = box->rect;
            switch (subControl) {
            case SC_GroupBoxFrame:
                return rect.adjusted(0, kGroupTitleRoom, 0, 0);
            case SC_GroupBoxContents:
                return rect.adjusted(kBorder, kGroupTitleRoom + kBorder, -kBorder, -kBorder);
            case SC_GroupBoxLabel:
                // Measured in the box's own font: the title is not bold.
                return {rect.left() + kGroupTitleLeft, rect.top(),
                        box->fontMetrics.horizontalAdvance(box->text) + 2 * kGroupTitleGap,
                        box->fontMetrics.height()};
            default:
                break;
            }
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

int TOfficeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
    case PM_MenuBarPanelWidth:
        return 0;
    case PM_MenuBarHMargin:
        return kMenuBarHMargin;
    case PM_MenuBarVMargin:
        return kMenuBarVMargin;
    case PM_ToolBarFrameWidth:
        return kToolBarFrame;
    case PM_ToolBarItemMargin:
        return 0;
    case PM_ToolBarItemSpacing:
        return kToolBarSpacing;
    case PM_ToolBarSeparatorExtent:
        return kBorder + 2 * kToolBarSeparatorMargin;
    case PM_MenuPanelWidth:
        if (IsMenu(widget)) {
            return kBorder;
        }
        break;
    case PM_MenuHMargin:
        if (IsMenu(widget)) {
            return kMenuHMargin;
        }
        break;
    case PM_MenuVMargin:
        if (IsMenu(widget)) {
            return kMenuVMargin;
        }
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize TOfficeStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    switch (type) {
    case CT_MenuBarItem:
        return size +
               QSize(2 * (kBorder + kMenuBarItemHPadding), 2 * (kBorder + kMenuBarItemVPadding));
    case CT_ToolButton:
        if (IsToolBarButton(widget)) {
            const int room = 2 * (kBorder + kToolButtonPadding);
            return size + QSize(room + kToolButtonExtraWidth, room);
        }
        break;
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item != nullptr && IsMenu(widget)) {
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                return {size.width(), kMenuSeparatorHeight + 2 * kMenuSeparatorVMargin};
            }
            QSize itemSize = size;
            if (item->text.contains(QLatin1Char('\t'))) {
                itemSize.rwidth() += kMenuShortcutGap;
            }
            // Every item keeps the menu's column of icons before its text; an item's own icon
            // or check mark takes a little more.
            const int iconExtent = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
            if (!item->icon.isNull()) {
                itemSize.rwidth() += std::max(item->maxIconWidth, iconExtent) + kMenuIconGap;
            } else if (item->checkType != QStyleOptionMenuItem::NotCheckable) {
                itemSize.rwidth() += std::max(item->maxIconWidth, iconExtent + kMenuIconGap);
            } else {
                itemSize.rwidth() += item->maxIconWidth;
            }
            return itemSize + QSize(2 * kBorder + kMenuItemLeftPadding + kMenuItemRightPadding,
                                    2 * (kBorder + kMenuItemVPadding));
        }
        break;
    case CT_GroupBox:
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            box != nullptr && !(box->subControls & SC_GroupBoxCheckBox)) {
            return size + QSize(2 * kBorder, kGroupTitleRoom + 2 * kBorder);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TOfficeStyle::DrawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                const QWidget* widget) const {
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(item.rect.adjusted(kMenuSeparatorLeft, kMenuSeparatorVMargin,
                                             -kMenuSeparatorRight, -kMenuSeparatorVMargin),
                          QColor(kMenuSeparator));
        return;
    }
    const bool enabled = item.state & State_Enabled;
    const bool selected = enabled && (item.state & State_Selected);
    if (selected) {
        FillBox(painter, item.rect, QColor(kHot), QColor(kHotBorder));
    }
    const QRect contents =
        item.rect.adjusted(kBorder + kMenuItemLeftPadding, kBorder + kMenuItemVPadding,
                           -(kBorder + kMenuItemRightPadding), -(kBorder + kMenuItemVPadding));

    // The icon, or a check mark in its place, sits in a column just inside the item's border,
    // before the text.
    const int iconExtent = proxy()->pixelMetric(PM_SmallIconSize, &item, widget);
    const QRect iconColumn(item.rect.left() + kBorder, contents.top(), iconExtent + kMenuIconGap,
                           contents.height());
    int textOffset = item.maxIconWidth;
    if (!item.icon.isNull()) {
        const QIcon::Mode mode = !enabled   ? QIcon::Disabled
                                 : selected ? QIcon::Active
                                            : QIcon::Normal;
        const QPixmap pixmap =
            item.icon.pixmap(QSize(iconExtent, iconExtent), painter->device()->devicePixelRatio(),
                             mode, item.checked ? QIcon::On : QIcon::Off);
        QRect pixmapRect(QPoint(), pixmap.deviceIndependentSize().toSize());
        pixmapRect.moveCenter(iconColumn.center());
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);
    } else if (item.checkType != QStyleOptionMenuItem::NotCheckable) {
        if (item.checked) {
            QStyleOptionMenuItem mark = item;
            mark.rect = iconColumn;
            mark.state |= State_On;
            proxy()->drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
        }
        textOffset = std::max(textOffset, iconColumn.width());
    }

    painter->save();
    painter->setFont(item.font);
    painter->setPen(!enabled   ? QColor(kMenuDisabledText)
                    : selected ? QColor(kMenuText)
                               : item.palette.buttonText().color());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | TextFlags(proxy(), &item, widget);
    QRect textRect = contents.adjusted(textOffset, 0, 0, 0);
    textRect.setWidth(textRect.width() - item.reservedShortcutWidth);
    QString text = item.text;
    // The shortcut follows a tab and takes the room the menu keeps for shortcuts.
    if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0) {
        painter->drawText(QRect(textRect.topRight(), QPoint(contents.right(), textRect.bottom())),
                          flags, text.mid(tab + 1));
        text.truncate(tab);
    }
    painter->drawText(textRect, flags, text);
    painter->restore();

    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOptionMenuItem arrow = item;
        arrow.rect =
            QRect(contents.right() + 1, item.rect.top(), kMenuItemRightPadding, item.rect.height());
        proxy()->drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }
}

void TOfficeStyle::DrawGroupBox(const QStyleOptionGroupBox& box, QPainter* painter,
                                const QWidget* widget) const {
    const QRect label = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
    const bool hasLabel = (box.subControls & SC_GroupBoxLabel) && !box.text.isEmpty();
    if (box.subControls & SC_GroupBoxFrame) {
        painter->save();
        // The frame's top line stops at the title and goes on after it.
        if (hasLabel) {
            painter->setClipRegion(QRegion(box.rect) - label);
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(kGroupBorder), kBorder));
        painter->setBrush(Qt::NoBrush);
        const QRectF frame = proxy()->subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget);
        const qreal half = kBorder / 2.0;
        painter->drawRoundedRect(frame.adjusted(half, half, -half, -half), kGroupRadius,
                                 kGroupRadius);
        painter->restore();
    }
    if (hasLabel) {
        // In the painter's font, which is the box's own: the default style would draw it bold.
        QPalette palette = box.palette;
        palette.setColor(QPalette::WindowText, QColor(kGroupTitle));
        proxy()->drawItemText(painter, label, Qt::AlignCenter | TextFlags(proxy(), &box, widget),
                              palette, box.state & State_Enabled, box.text, QPalette::WindowText);
    }
}
