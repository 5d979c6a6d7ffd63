<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Nazwa gracza</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>Nazwa gracza: nazwa pliku wczytanego profilu bez rozszerzenia. Tylko do odczytu.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Styl kierowcy</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>Styl kierowcy, od 0 do 33. Strzałki w górę i w dół zmieniają go o jeden, Page Up i Page Down o dziesięć; obraz pokazuje kierowcę w tym stylu.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Tablica rejestracyjna</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>Tablica rejestracyjna, najwyżej 8 znaków.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Przednia tablica</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Pokazuje tablicę białą, jak z przodu samochodu.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Tylna tablica</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Pokazuje tablicę żółtą, jak z tyłu samochodu.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Obraz kierowcy</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>Kierowca w wybranym stylu lub logo Quellory, gdy nie wczytano żadnego profilu.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>Menu Plik, Edycja i Pomoc.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Przyciski poleceń z menu.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>Podpowiedź do elementu pod kursorem myszy i ścieżka wczytanego profilu.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>Podpowiedź do elementu pod kursorem myszy.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Ścieżka profilu</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>Pełna ścieżka wczytanego profilu.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Ikona Quellory</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>Ikona programu.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Otwiera stronę internetową twórcy w przeglądarce.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Tworzy wiadomość e-mail do autora programu.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Zamyka okno informacji o programie.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Style kierowcy</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Wszystkie style kierowcy wraz z obrazami. Strzałki przesuwają zaznaczenie, Enter wybiera styl, a Escape zachowuje dotychczasowy.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Wybiera zaznaczony styl.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Zamyka galerię i zachowuje dotychczasowy styl.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Folder kombinezonów niestandardowych</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Otwiera folder z obrazami kombinezonów niestandardowych.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Skopiuj tam obrazy z uprawnieniami administratora albo zainstaluj Quellory tylko dla siebie (pierwszy wybór instalatora) – wtedy folder będzie Twój.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Skopiuj tam obrazy z uprawnieniami administratora (sudo) albo zainstaluj Quellory w folderze domowym (make install-user) – wtedy folder będzie Twój.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>Nie możesz dodawać obrazów do folderu kombinezonów niestandardowych:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Dowiązanie do pliku, który nie istnieje</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Za mało pamięci, aby wyświetlić obraz</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>Obraz jest za duży: %1 x %2 pikseli, można wyświetlić najwyżej %3 x %3</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>Liczba skanów obrazu przekracza %1, a tylu nie potrzebuje żaden obraz</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Nie można odczytać pliku obrazu</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>Plik obrazu jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Nie można otworzyć pliku „%1”.</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Nie znaleziono zasobu %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>Znak U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 nie może się znaleźć na tablicy rejestracyjnej</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Tablica rejestracyjna mieści najwyżej %1 znaków</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Podgląd przedniej tablicy (białej)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Podgląd tylnej tablicy (żółtej)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Odwiedź stronę internetową twórców Quellory</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Wyślij e-mail do autora programu</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Platforma:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Dostępna pamięć:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Typ procesora:</translation>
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
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Wolne oprogramowanie na licencji MIT</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Wersja: %1.%2.%3     Kompilacja: %4</translation>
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
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Otwiera istniejący plik</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Zapisuje profil gracza</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Cofa ostatnią czynność</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Wycina zaznaczenie i umieszcza je w schowku</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Kopiuje zaznaczenie do schowka</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Wstawia zawartość schowka</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Usuwa zaznaczenie</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Zaznacza cały tekst w bieżącym polu</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>Wybierz &amp;styl...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Wybierz styl</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Pokazuje wszystkie style kierowcy do wyboru</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>O programie Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Styl kierowcy </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Dane gracza </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nazwa gracza</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Styl kierowcy</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Nr rejestracyjny</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Menu główne</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Główny pasek narzędzi</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>Profile graczy LFS (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Otwórz profil gracza</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Nie można otworzyć profilu gracza.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Zapisz profil gracza</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>Nie można odczytać otwartego profilu %1: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Nie można zapisać profilu gracza.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Zapisano: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Czy zapisać zmiany w profilu gracza „%1”?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Jeśli nie zapiszesz zmian, zostaną one utracone.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Kliknij, aby wybrać styl; prawy przycisk – folder kombinezonów niestandardowych</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>&amp;Folder kombinezonów...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Folder kombinezonów niestandardowych</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Otwiera folder z obrazami kombinezonów niestandardowych</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Kombinezony niestandardowe: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Wybierz styl kierowcy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Styl %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Kombinezony niestandardowe: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Zwiększa wartość o jeden.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Zmniejsza wartość o jeden.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Wartość niedostępna</translation>
    </message>
</context>
</TS>
