<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>De naam van de speler: de bestandsnaam van het geladen profiel zonder extensie. Alleen-lezen.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Coureursstijl</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>De coureursstijl, 0 tot en met 33. Pijl-omhoog en Pijl-omlaag wijzigen hem met één, Page Up en Page Down met tien; de afbeelding toont de coureur in deze stijl.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>Het kenteken, maximaal 8 tekens.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Voorste kentekenplaat</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Toont het kenteken wit, zoals op de voorkant van een auto.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Achterste kentekenplaat</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Toont het kenteken geel, zoals op de achterkant van een auto.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Afbeelding van de coureur</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>De coureur in de gekozen stijl, of het Quellory-logo zolang er geen profiel is geladen.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>De menu&apos;s Bestand, Bewerken en Help.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Knoppen voor de opdrachten uit de menu&apos;s.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusbalk</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>De tip bij het onderdeel onder de muisaanwijzer en het pad van het geladen profiel.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>De tip bij het onderdeel onder de muisaanwijzer.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Profielpad</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>Het volledige pad van het geladen profiel.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Quellory-pictogram</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>Het pictogram van het programma.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Opent de website van de maker in de browser.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Schrijft een e-mail aan de ontwikkelaar.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Sluit het infovenster.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Coureursstijlen</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Alle coureursstijlen met hun afbeelding. De pijltoetsen verplaatsen de selectie, Enter kiest de stijl en Escape behoudt de stijl die u had.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Kiest de geselecteerde stijl.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Sluit de galerij en behoudt de stijl die u had.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Map met eigen pakken</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Opent de map met de afbeeldingen van eigen pakken.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Kopieer de afbeeldingen daarheen met beheerdersrechten, of installeer Quellory alleen voor uzelf (de eerste keuze van het installatieprogramma); dan is de map van u.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Kopieer de afbeeldingen daarheen met beheerdersrechten (sudo), of installeer Quellory in uw persoonlijke map (make install-user); dan is de map van u.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>U kunt geen afbeeldingen toevoegen aan de map met eigen pakken:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Een koppeling naar een bestand dat niet bestaat</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Er is niet genoeg geheugen om de afbeelding te tonen</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-fout #%1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>De afbeelding is te groot: %1 x %2 pixels, hoogstens %3 x %3 worden getoond</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>De afbeelding heeft meer dan %1 scans, meer dan een afbeelding ooit nodig heeft</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Het afbeeldingsbestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>Het afbeeldingsbestand is groter dan %1 MB</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Kan bestand ‘%1’ niet openen.</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Bron %1 niet gevonden</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>Het teken U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 kan niet in een kenteken worden opgeslagen</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Een kenteken bevat hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Bekijk als voorste kentekenplaat (wit)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Bekijk als achterste kentekenplaat (geel)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Bezoek de website van de Quellory-ontwikkelaars</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Stuur een e-mail naar de ontwikkelaar</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Platform:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Beschikbaar geheugen:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Processortype:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Info over %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Vrije software onder de MIT-licentie</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Versie: %1.%2.%3     Build: %4</translation>
    </message>
    <message>
        <source>%1 Mb</source>
        <translation>%1 MB</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Opent een bestaand bestand</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Slaat het spelersprofiel op</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Sluit het programma af</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Maakt de laatste handeling ongedaan</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Knipt de selectie en zet deze op het klembord</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Kopieert de selectie naar het klembord</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Voegt de inhoud van het klembord in</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Wist de selectie</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Selecteert alle tekst in het huidige veld</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>&amp;Stijl kiezen...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Stijl kiezen</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Toont alle coureursstijlen om er een te kiezen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>Info over Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Coureursstijl </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Spelersgegevens </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Coureursstijl</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Kenteken</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Hoofdmenu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>LFS-spelersprofielen (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Spelersprofiel openen</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Kan het spelersprofiel niet openen.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Spelersprofiel opslaan</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>Het geopende profiel %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Kan het spelersprofiel niet opslaan.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Opgeslagen: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Wilt u de wijzigingen in het spelersprofiel van ‘%1’ opslaan?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Uw wijzigingen gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Klik om een stijl te kiezen; rechtsklik voor de map met eigen pakken</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>&amp;Map met eigen pakken...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Map met eigen pakken</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Opent de map met de afbeeldingen van eigen pakken</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Eigen pakken: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Coureursstijl kiezen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Stijl %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Eigen pakken: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Verhogen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Verlagen</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Verhoogt de waarde met één.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Verlaagt de waarde met één.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Waarde niet beschikbaar</translation>
    </message>
</context>
</TS>
