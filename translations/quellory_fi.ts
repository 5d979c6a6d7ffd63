<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mb</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
