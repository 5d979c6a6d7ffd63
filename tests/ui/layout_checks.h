// SPDX-License-Identifier: MIT
// Checks of a window's layout by the relations a user sees, for the places the window tests do
// not pin to the pixel: inside its parent, clear of its siblings, wide enough for its text.
#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

// Where `widget` lies in `ancestor`'s coordinates.
QRect GeometryIn(const QWidget* widget, const QWidget* ancestor);

// What is wrong with the layout of `widgets`, one line a fault, none when each lies inside its
// parent, no two with the same parent overlap, and each label or button shows its whole text on
// one line.
QStringList LayoutFaults(const QList<const QWidget*>& widgets);
