// SPDX-License-Identifier: MIT
// The accessible names and descriptions of the windows' controls.
#include "ui/AccessibleTexts.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>
#include <array>

namespace {

constexpr std::array kMainWindow{
    AccessibleText{"EditPlayerName", "Player Name",
                   "The player's name: the file name of the loaded profile without its "
                   "extension. Read only."},
    AccessibleText{"SpinDriverStyle", "Driver Style",
                   "The driver style, 0 to 33. Up and Down step it by one, Page Up and Page "
                   "Down by ten; the picture shows the driver wearing it."},
    AccessibleText{"EditNumberPlate", "Number Plate", "The number plate, at most 8 characters."},
    // The plate field's two buttons.
    AccessibleText{"Button0", "Front plate", "Shows the plate white, as on the front of a car."},
    AccessibleText{"Button1", "Rear plate", "Shows the plate yellow, as on the rear of a car."},
    AccessibleText{"ImgDriver", "Driver picture",
                   "The driver wearing the selected style, or the Quellory logo while no "
                   "profile is loaded."},
    AccessibleText{"TBMainMenu", "Main Menu", "The File, Edit and Help menus."},
    // A toolbar is named by its caption, "QLR - Main ToolBar", whatever name it is given.
    AccessibleText{"TBMain", "", "Buttons for the commands of the menus."},
    AccessibleText{"SBar", "Status bar",
                   "The hint of the item under the mouse and the path of the loaded profile."},
    AccessibleText{"SBarPanel0", "Hint", "The hint of the item under the mouse."},
    AccessibleText{"SBarPanel1", "Profile path", "The full path of the loaded profile."},
};

constexpr std::array kAboutBox{
    AccessibleText{"ImgIcon", "Quellory icon", "The program's icon."},
    AccessibleText{"URLLblWeb", "", "Opens the maker's web site in the browser."},
    AccessibleText{"URLLblMailto", "", "Writes an e-mail to the developer."},
    AccessibleText{"BtnOK", "", "Closes the About box."},
};

constexpr std::array kStylesWindow{
    AccessibleText{"LstStyles", "Driver styles",
                   "Every driver style with the picture it shows. The arrow keys move, Enter "
                   "picks the style and Escape keeps the one you had."},
    AccessibleText{"BtnOK", "", "Picks the selected style."},
    AccessibleText{"BtnCancel", "", "Closes the gallery and keeps the style you had."},
};

} // namespace

std::span<const AccessibleText> MainWindowAccessibleTexts() {
    return kMainWindow;
}

std::span<const AccessibleText> AboutBoxAccessibleTexts() {
    return kAboutBox;
}

std::span<const AccessibleText> StylesWindowAccessibleTexts() {
    return kStylesWindow;
}

void SetAccessibleTexts(QWidget& window, std::span<const AccessibleText> texts) {
    for (const AccessibleText& text : texts) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(text.ObjectName));
        for (QWidget* part = control; part != nullptr; part = part->focusProxy()) {
            if (*text.Name != '\0') {
                part->setAccessibleName(QString::fromUtf8(text.Name));
            }
            part->setAccessibleDescription(QString::fromUtf8(text.Description));
        }
    }
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (QWidget* button = bar->widgetForAction(action)) {
                button->setAccessibleDescription(action->statusTip());
            }
        }
    }
}
