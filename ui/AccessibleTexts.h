// SPDX-License-Identifier: MIT
// What screen readers and other assistive tools say about the controls of the main window, the
// About box and the style gallery: a name and a description for each control, kept here in one
// table per window and set on the controls by their object names, whatever class a control has.
#pragma once

#include <span>

class QWidget;

struct AccessibleText {
    const char* ObjectName;
    // Empty where the control's own text or caption names it, as with buttons and link labels.
    const char* Name;
    const char* Description;
};

std::span<const AccessibleText> MainWindowAccessibleTexts();
std::span<const AccessibleText> AboutBoxAccessibleTexts();
std::span<const AccessibleText> StylesWindowAccessibleTexts();

// Sets the texts on the controls of `window`. A control whose focus goes to an inner part gets
// them on that part too, since the part is what a screen reader announces. The buttons of the
// window's toolbars are described by their actions' status texts.
void SetAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts);
