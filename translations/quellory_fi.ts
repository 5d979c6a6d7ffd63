<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Pelaajan nimi</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>Pelaajan nimi: ladatun profiilin tiedostonimi ilman tiedostopäätettä. Vain luku.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Kuljettajan tyyli</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>Kuljettajan tyyli väliltä 0–33. Ylä- ja alanuoli muuttavat sitä yhdellä, Page Up ja Page Down kymmenellä; kuvassa kuljettaja on puettu tähän tyyliin.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Rekisterikilpi</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>Rekisterikilpi, enintään 8 merkkiä.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Etukilpi</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Näyttää kilven valkoisena, kuten auton edessä.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Takakilpi</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Näyttää kilven keltaisena, kuten auton takana.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Kuljettajan kuva</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>Kuljettaja valitussa tyylissä tai Quelloryn logo, kun profiilia ei ole ladattu.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Päävalikko</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>Tiedosto-, Muokkaa- ja Ohje-valikot.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Painikkeet valikoiden komennoille.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Tilarivi</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>Hiiren alla olevan kohteen vihje ja ladatun profiilin polku.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>Hiiren alla olevan kohteen vihje.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Profiilin polku</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>Ladatun profiilin koko polku.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Quelloryn kuvake</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>Ohjelman kuvake.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Avaa tekijän verkkosivuston selaimessa.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Kirjoittaa sähköpostia kehittäjälle.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Sulkee Tietoja-ikkunan.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Kuljettajan tyylit</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Kaikki kuljettajan tyylit kuvineen. Nuolinäppäimet siirtävät valintaa, Enter valitsee tyylin ja Esc säilyttää aiemman.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Valitsee korostetun tyylin.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Sulkee gallerian ja säilyttää aiemman tyylin.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Omien ajopukujen kansio</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Avaa omien ajopukujen kuvien kansion.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Kopioi kuvat sinne järjestelmänvalvojan oikeuksin tai asenna Quellory vain itsellesi (asennusohjelman ensimmäinen vaihtoehto), jolloin saat oman kansion.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Kopioi kuvat sinne järjestelmänvalvojan oikeuksin (sudo) tai asenna Quellory kotikansioosi (make install-user), jolloin saat oman kansion.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>Et voi lisätä kuvia omien ajopukujen kansioon:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Linkki tiedostoon, jota ei ole</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Muisti ei riitä kuvan näyttämiseen</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-virhe #%1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>Kuva on liian suuri: %1 x %2 kuvapistettä, näytetään enintään %3 x %3</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>Kuvassa on yli %1 skannausta, enemmän kuin mikään kuva tarvitsee</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Kuvatiedostoa ei voi lukea</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>Kuvatiedosto on suurempi kuin %1 Mt</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Tiedostoa ”%1” ei voi avata.</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Resurssia %1 ei löydy</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>”%1”</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>Merkki U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 ei kelpaa rekisterikilpeen</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Rekisterikilvessä voi olla enintään %1 merkkiä</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Etukilven esikatselu (valkoinen)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Takakilven esikatselu (keltainen)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Käy Quelloryn kehittäjien verkkosivustolla</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Lähetä sähköpostia kehittäjälle</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Alusta:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Muistia käytettävissä:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Suoritintyyppi:</translation>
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
        <translation>Tietoja ohjelmasta %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Vapaa ohjelmisto MIT-lisenssillä</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Versio: %1.%2.%3     Koontiversio: %4</translation>
    </message>
    <message>
        <source>%1 Mb</source>
        <translation>%1 Mt</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Avaa...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Avaa olemassa olevan tiedoston</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Tallentaa pelaajaprofiilin</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Sulkee ohjelman</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Kumoaa viimeisimmän toiminnon</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Leikkaa valinnan leikepöydälle</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Kopioi valinnan leikepöydälle</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Liittää leikepöydän sisällön</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Poistaa valinnan</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Valitse k&amp;aikki</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Valitsee kaiken tekstin nykyisestä kentästä</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>Valitse &amp;tyyli...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Valitse tyyli</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Näyttää kaikki kuljettajan tyylit valittaviksi</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>Tietoja Quellorysta</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Kuljettajan tyyli </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Pelaajan tiedot </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Pelaajan nimi</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Kuljettajan tyyli</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Rekisterikilpi</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Päävalikko</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Päätyökalurivi</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>LFS-pelaajaprofiilit (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Avaa pelaajaprofiili</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Pelaajaprofiilia ei voitu avata.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Tallenna pelaajaprofiili</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>Avattua profiilia %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Pelaajaprofiilia ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Tallennettu: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Tallennetaanko muutokset pelaajan ”%1” profiiliin?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Muutokset menetetään, jos niitä ei tallenneta.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Valitse tyyli napsauttamalla; oikea napsautus avaa omien ajopukujen kansion</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>Omien ajopukujen &amp;kansio...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Omien ajopukujen kansio</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Avaa omien ajopukujen kuvien kansion</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Omat ajopuvut: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Valitse kuljettajan tyyli</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Tyyli %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Omat ajopuvut: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Kasvata</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Vähennä</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Kasvattaa arvoa yhdellä.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Vähentää arvoa yhdellä.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Arvoa ei ole saatavilla</translation>
    </message>
</context>
</TS>
