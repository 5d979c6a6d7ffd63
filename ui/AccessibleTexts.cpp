// SPDX-License-Identifier: MIT
// The accessible names and descriptions of the windows' controls.
#include "ui/AccessibleTexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QWidget>
#include <array>

namespace {

// The texts are translated in a context of their own, which the tables name for lupdate.
constexpr const char* kContext = "AccessibleTexts";

// QT_TRANSLATE_NOOP only marks a text for lupdate and leaves the English literal in place.
// SetAccessibleTexts translates it when the texts are set.
constexpr std::array kMainWindow{
    AccessibleText{
        "EditPlayerName", QT_TRANSLATE_NOOP("AccessibleTexts", "Player Name"),
        QT_TRANSLATE_NOOP("AccessibleTexts",
                          "The player's name: the file name of the loaded profile without its "
                          "extension. Read only.")},
    AccessibleText{
        "SpinDriverStyle", QT_TRANSLATE_NOOP("AccessibleTexts", "Driver Style"),
        QT_TRANSLATE_NOOP("AccessibleTexts",
                          "The driver style, 0 to 33. Up and Down step it by one, Page Up and Page "
                          "Down by ten; the picture shows the driver wearing it.")},
    AccessibleText{"EditNumberPlate", QT_TRANSLATE_NOOP("AccessibleTexts", "Number Plate"),
                   QT_TRANSLATE_NOOP("AccessibleTexts", "The number plate, at most 8 characters.")},
    // The plate field's two buttons.
    AccessibleText{
        "Button0", QT_TRANSLATE_NOOP("AccessibleTexts", "Front plate"),
        QT_TRANSLATE_NOOP("AccessibleTexts", "Shows the plate white, as on the front of a car.")},
    AccessibleText{
        "Button1", QT_TRANSLATE_NOOP("AccessibleTexts", "Rear plate"),
        QT_TRANSLATE_NOOP("AccessibleTexts", "Shows the plate yellow, as on the rear of a car.")},
    AccessibleText{
        "ImgDriver", QT_TRANSLATE_NOOP("AccessibleTexts", "Driver picture"),
        QT_TRANSLATE_NOOP("AccessibleTexts",
                          "The driver wearing the selected style, or the Quellory logo while no "
                          "profile is loaded.")},
    AccessibleText{"TBMainMenu", QT_TRANSLATE_NOOP("AccessibleTexts", "Main Menu"),
                   QT_TRANSLATE_NOOP("AccessibleTexts", "The File, Edit and Help menus.")},
    // A toolbar is named by its caption, "QLR - Main ToolBar", whatever name it is given.
    AccessibleText{"TBMain", "",
                   QT_TRANSLATE_NOOP("AccessibleTexts", "Buttons for the commands of the menus.")},
    AccessibleText{"SBar", QT_TRANSLATE_NOOP("AccessibleTexts", "Status bar"),
                   QT_TRANSLATE_NOOP(
                       "AccessibleTexts",
                       "The hint of the item under the mouse and the path of the loaded profile.")},
    AccessibleText{"SBarPanel0", QT_TRANSLATE_NOOP("AccessibleTexts", "Hint"),
                   QT_TRANSLATE_NOOP("AccessibleTexts", "The hint of the item under the mouse.")},
    AccessibleText{"SBarPanel1", QT_TRANSLATE_NOOP("AccessibleTexts", "Profile path"),
                   QT_TRANSLATE_NOOP("AccessibleTexts", "The full path of the loaded profile.")},
};

// The link labels and the OK button keep the names their own texts give them, so only descriptions
// are set.
constexpr std::array kAboutBox{
    AccessibleText{"ImgIcon", QT_TRANSLATE_NOOP("AccessibleTexts", "Quellory icon"),
                   QT_TRANSLATE_NOOP("AccessibleTexts", "The program's icon.")},
    AccessibleText{
        "URLLblWeb", "",
        QT_TRANSLATE_NOOP("AccessibleTexts", "Opens the maker's web site in the browser.")},
    AccessibleText{"URLLblMailto", "",
                   QT_TRANSLATE_NOOP("AccessibleTexts", "Writes an e-mail to the developer.")},
    AccessibleText{"BtnOK", "", QT_TRANSLATE_NOOP("AccessibleTexts", "Closes the About box.")},
};

// "BtnOK" also appears in the About table; the texts are looked up in the one window passed in, so
// the two do not clash.
constexpr std::array kStylesWindow{
    AccessibleText{"LstStyles", QT_TRANSLATE_NOOP("AccessibleTexts", "Driver styles"),
                   QT_TRANSLATE_NOOP(
                       "AccessibleTexts",
                       "Every driver style with the picture it shows. The arrow keys move, Enter "
                       "picks the style and Escape keeps the one you had.")},
    AccessibleText{
        "LblCustomSuits", QT_TRANSLATE_NOOP("AccessibleTexts", "Custom suits folder"),
        QT_TRANSLATE_NOOP("AccessibleTexts", "Opens the folder of the custom suit pictures.")},
    AccessibleText{"BtnOK", "", QT_TRANSLATE_NOOP("AccessibleTexts", "Picks the selected style.")},
    AccessibleText{
        "BtnCancel", "",
        QT_TRANSLATE_NOOP("AccessibleTexts", "Closes the gallery and keeps the style you had.")},
};

} // namespace

// The span views a table that lives for the whole program, so callers may keep it.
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
        // findChild searches all descendants for the first widget with that object name. When none
        // is found, the control is null and the loop below sets nothing.
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(text.ObjectName));
        // Follows the focus proxy chain, so a composite editor's inner text field gets the same
        // texts. For example, the style editor and the line edit that takes its focus are both
        // named "Driver Style".
        for (QWidget* part = control; part != nullptr; part = part->focusProxy()) {
            // An empty name keeps whatever name the control already has.
            if (*text.Name != '\0') {
                part->setAccessibleName(QCoreApplication::translate(kContext, text.Name));
            }
            // The description is set on each part, whether or not a name was set.
            part->setAccessibleDescription(QCoreApplication::translate(kContext, text.Description));
        }
    }
    // Every toolbar's buttons are covered here, whether or not the table names them.
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (QWidget* button = bar->widgetForAction(action)) {
                // A button gets its action's status text, so the description matches the status
                // bar hint for that action.
                button->setAccessibleDescription(action->statusTip());
            }
        }
    }
}
