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
inline constexpr QRgb kMenuBarLeft = 0xff9ebef5;
inline constexpr QRgb kMenuBarRight = 0xffc4dafa;
inline constexpr QRgb kMenuBarOpenTop = 0xffe3effe;
inline constexpr QRgb kMenuBarOpenBottom = 0xff93b5eb;
inline constexpr QRgb kMenuBarOpenBorder = 0xff002d96;
// Toolbar: a vertical gradient of three stops over a dark bottom line.
inline constexpr QRgb kToolBarTop = 0xffe3effe;
inline constexpr QRgb kToolBarMiddle = 0xffcbe0fc;
inline constexpr QRgb kToolBarBottom = 0xff8db2e8;
inline constexpr QRgb kToolBarLine = 0xff3b619c;
// The dark half of every etched line: toolbar separators, the status bar's top edge and the
// line between its panels.
inline constexpr QRgb kEtch = 0xff6a8ccb;
inline constexpr QRgb kEtchLight = 0xfff4f8fe;
// A hot item of a bar or menu, and a pressed toolbar button.
inline constexpr QRgb kHot = 0xffffeec2;
inline constexpr QRgb kHotBorder = 0xff000080;
inline constexpr QRgb kPressed = 0xfffe8e4b;
// Status bar: a vertical gradient.
inline constexpr QRgb kStatusBarTop = 0xffc4dafa;
inline constexpr QRgb kStatusBarBottom = 0xff9ebef5;
// Menus.
inline constexpr QRgb kMenu = 0xfffcfcf9;
inline constexpr QRgb kMenuBorder = 0xff002d96;
inline constexpr QRgb kMenuText = 0xff000000;
inline constexpr QRgb kMenuDisabledText = 0xff8d8d8d;
inline constexpr QRgb kMenuSeparator = 0xffc5c5c5;
// Group boxes.
inline constexpr QRgb kGroupBorder = 0xff7f9db9;
inline constexpr QRgb kGroupTitle = 0xff15428b;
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
