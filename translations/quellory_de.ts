<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>Der Name des Spielers: der Dateiname des geladenen Profils ohne Endung. Schreibgeschützt.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Fahreroutfit</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>Das Fahreroutfit, 0 bis 33. Pfeil nach oben und Pfeil nach unten ändern es um eins, Bild auf und Bild ab um zehn; die Abbildung zeigt den Fahrer in diesem Outfit.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>Das Kennzeichen, höchstens 8 Zeichen.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Vorderes Kennzeichen</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Zeigt das Kennzeichen weiß, wie vorn an einem Auto.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Hinteres Kennzeichen</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Zeigt das Kennzeichen gelb, wie hinten an einem Auto.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Fahrerbild</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>Der Fahrer im gewählten Outfit oder das Quellory-Logo, solange kein Profil geladen ist.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>Die Menüs Datei, Bearbeiten und Hilfe.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Schaltflächen für die Befehle der Menüs.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>Der Hinweis zum Element unter dem Mauszeiger und der Pfad des geladenen Profils.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>Der Hinweis zum Element unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Profilpfad</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>Der vollständige Pfad des geladenen Profils.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Quellory-Symbol</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>Das Symbol des Programms.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Öffnet die Website des Herstellers im Browser.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Schreibt eine E-Mail an den Entwickler.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Schließt das Info-Fenster.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Fahreroutfits</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Alle Fahreroutfits mit ihrem Bild. Die Pfeiltasten bewegen die Auswahl, die Eingabetaste übernimmt das Outfit und Escape behält das bisherige.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Übernimmt das ausgewählte Outfit.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Schließt die Galerie und behält das bisherige Outfit.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Ordner für eigene Anzüge</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Öffnet den Ordner mit den Bildern der eigenen Anzüge.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Kopieren Sie die Bilder mit Administratorrechten dorthin, oder installieren Sie Quellory nur für sich selbst (die erste Wahl des Installationsprogramms); dann gehört der Ordner Ihnen.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Kopieren Sie die Bilder mit Administratorrechten (sudo) dorthin, oder installieren Sie Quellory in Ihrem Benutzerordner (make install-user); dann gehört der Ordner Ihnen.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>Sie können dem Ordner der eigenen Anzüge keine Bilder hinzufügen:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Eine Verknüpfung auf eine Datei, die es nicht gibt</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Der Speicher reicht nicht aus, um das Bild anzuzeigen</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler #%1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>Das Bild ist zu groß: %1 x %2 Pixel, höchstens %3 x %3 werden angezeigt</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>Das Bild hat mehr als %1 Scans, mehr als irgendein Bild braucht</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Die Bilddatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>Die Bilddatei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>Das Zeichen U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 kann in einem Kennzeichen nicht gespeichert werden</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Ein Kennzeichen hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Vorschau als vorderes Kennzeichen (weiß)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Vorschau als hinteres Kennzeichen (gelb)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Website der Quellory-Entwickler besuchen</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>E-Mail an den Entwickler senden</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Plattform:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Verfügbarer Speicher:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Prozessortyp:</translation>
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
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Version: %1.%2.%3     Build: %4</translation>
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
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Öffnet eine vorhandene Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Spielerprofil speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Macht die letzte Aktion rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Löscht die Auswahl</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Wählt den ganzen Text im aktuellen Feld aus</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>&amp;Outfit wählen...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Outfit wählen</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Zeigt alle Fahreroutfits zur Auswahl</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>Über Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Fahreroutfit </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Spielerdaten </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Fahreroutfit</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>LFS-Spielerprofile (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Spielerprofil öffnen</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Das Spielerprofil konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Spielerprofil speichern</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>Das geöffnete Profil %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Das Spielerprofil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Gespeichert: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Möchten Sie die Änderungen am Spielerprofil von „%1“ speichern?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Klicken, um ein Outfit zu wählen; Rechtsklick für den Ordner der eigenen Anzüge</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>Ordner für eigene &amp;Anzüge...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Ordner für eigene Anzüge</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Öffnet den Ordner mit den Bildern der eigenen Anzüge</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Eigene Anzüge: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Fahreroutfit wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Outfit %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Eigene Anzüge: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Erhöht den Wert um eins.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Verringert den Wert um eins.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Wert nicht verfügbar</translation>
    </message>
</context>
</TS>
