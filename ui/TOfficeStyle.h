// SPDX-License-Identifier: MIT
// The program's look and feel: the blue bars, hot items and framed groups of Office 2003,
// painted over the platform's default style.
#pragma once

#include <QColor>
#include <QProxyStyle>

class QStyleOptionGroupBox;
class QStyleOptionMenuItem;

// The colours of the look, in one place.
namespace OfficeColours {
// Menu bar: a horizontal gradient; a hot item, and the item whose menu is open.
inline constexpr QRgb MenuBarLeft = 0xff9ebef5;
inline constexpr QRgb MenuBarRight = 0xffc4dafa;
inline constexpr QRgb MenuBarOpenTop = 0xffe3effe;
inline constexpr QRgb MenuBarOpenBottom = 0xff93b5eb;
inline constexpr QRgb MenuBarOpenBorder = 0xff002d96;
// Toolbar: a vertical gradient of three stops over a dark bottom line.
inline constexpr QRgb ToolBarTop = 0xffe3effe;
inline constexpr QRgb ToolBarMiddle = 0xffcbe0fc;
inline constexpr QRgb ToolBarBottom = 0xff8db2e8;
inline constexpr QRgb ToolBarLine = 0xff3b619c;
// The dark half of every etched line: toolbar separators, the status bar's top edge and the
// line between its panels.
inline constexpr QRgb Etch = 0xff6a8ccb;
inline constexpr QRgb EtchLight = 0xfff4f8fe;
// A hot item of a bar or menu, and a pressed toolbar button.
inline constexpr QRgb Hot = 0xffffeec2;
inline constexpr QRgb HotBorder = 0xff000080;
inline constexpr QRgb Pressed = 0xfffe8e4b;
// Status bar: a vertical gradient.
inline constexpr QRgb StatusBarTop = 0xffc4dafa;
inline constexpr QRgb StatusBarBottom = 0xff9ebef5;
// Menus.
inline constexpr QRgb Menu = 0xfffcfcf9;
inline constexpr QRgb MenuBorder = 0xff002d96;
inline constexpr QRgb MenuText = 0xff000000;
inline constexpr QRgb MenuDisabledText = 0xff8d8d8d;
inline constexpr QRgb MenuSeparator = 0xffc5c5c5;
// Group boxes.
inline constexpr QRgb GroupBorder = 0xff7f9db9;
inline constexpr QRgb GroupTitle = 0xff15428b;
} // namespace OfficeColours

class TOfficeStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Over the application's default style, which draws everything this look leaves alone.
    TOfficeStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    void DrawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                      const QWidget* widget) const;
    void DrawGroupBox(const QStyleOptionGroupBox& box, QPainter* painter,
                      const QWidget* widget) const;
};
