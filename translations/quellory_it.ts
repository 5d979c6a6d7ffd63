<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Nome giocatore</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>Il nome del giocatore: il nome del file del profilo caricato, senza estensione. Sola lettura.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Aspetto pilota</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>L&apos;aspetto del pilota, da 0 a 33. Su e Giù lo cambiano di uno, Pag Su e Pag Giù di dieci; l&apos;immagine mostra il pilota con questo aspetto.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>La targa, al massimo 8 caratteri.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Targa anteriore</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Mostra la targa bianca, come sul davanti di un&apos;auto.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Targa posteriore</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Mostra la targa gialla, come sul retro di un&apos;auto.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Immagine del pilota</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>Il pilota con l&apos;aspetto scelto, oppure il logo di Quellory finché non è caricato alcun profilo.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>I menu File, Modifica e Aiuto.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Pulsanti per i comandi dei menu.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>Il suggerimento dell&apos;elemento sotto il mouse e il percorso del profilo caricato.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>Il suggerimento dell&apos;elemento sotto il mouse.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Percorso del profilo</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>Il percorso completo del profilo caricato.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Icona di Quellory</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>L&apos;icona del programma.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Apre il sito web del produttore nel browser.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Scrive un&apos;e-mail allo sviluppatore.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Chiude la finestra Informazioni.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Aspetti del pilota</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Tutti gli aspetti del pilota con la loro immagine. I tasti freccia spostano la selezione, Invio sceglie l&apos;aspetto ed Esc mantiene quello precedente.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Sceglie l&apos;aspetto selezionato.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Chiude la galleria e mantiene l&apos;aspetto precedente.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Cartella delle tute personalizzate</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Apre la cartella delle immagini delle tute personalizzate.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Copiare lì le immagini con i diritti di amministratore, oppure installare Quellory solo per sé (la prima scelta del programma di installazione), che dà una cartella propria.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Copiare lì le immagini con i diritti di amministratore (sudo), oppure installare Quellory nella propria cartella home (make install-user), che dà una cartella propria.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>Impossibile aggiungere immagini alla cartella delle tute personalizzate:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Un collegamento a un file che non esiste</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Memoria insufficiente per mostrare l&apos;immagine</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>L&apos;immagine è troppo grande: %1 x %2 pixel, se ne mostrano al massimo %3 x %3</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>L&apos;immagine ha più di %1 scansioni, più di quante ne servano a qualsiasi immagine</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Impossibile leggere il file dell&apos;immagine</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>Il file dell&apos;immagine supera %1 MB</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossibile aprire il file «%1».</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Risorsa %1 non trovata</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>Il carattere U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 non può comparire su una targa</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Una targa contiene al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Anteprima della targa anteriore (bianca)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Anteprima della targa posteriore (gialla)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Visita il sito web degli sviluppatori di Quellory</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Invia un&apos;e-mail allo sviluppatore</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Piattaforma:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Memoria disponibile:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Tipo di processore:</translation>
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
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Software libero con licenza MIT</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Versione: %1.%2.%3     Build: %4</translation>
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
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Apre un file esistente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Salva il profilo del giocatore</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Taglia la selezione e la mette negli appunti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Copia la selezione negli appunti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Inserisce il contenuto degli appunti</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Cancella la selezione</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Seleziona tutto il testo del campo attivo</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>&amp;Scegli aspetto...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Scegli aspetto</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Mostra tutti gli aspetti del pilota per sceglierne uno</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>Informazioni su Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Aspetto del pilota </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Dati del giocatore </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nome giocatore</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Aspetto pilota</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Targa</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Menu principale</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>Profili giocatore di LFS (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Apri profilo giocatore</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Impossibile aprire il profilo del giocatore.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Salva profilo giocatore</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>Impossibile leggere il profilo aperto %1: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Impossibile salvare il profilo del giocatore.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Salvato: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Salvare le modifiche al profilo del giocatore «%1»?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Se non vengono salvate, le modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Clic per scegliere un aspetto; clic destro per la cartella delle tute personalizzate</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>&amp;Cartella delle tute...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Cartella delle tute personalizzate</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Apre la cartella delle immagini delle tute personalizzate</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Tute personalizzate: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Scegli l&apos;aspetto del pilota</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Aspetto %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Tute personalizzate: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Aumenta il valore di uno.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Diminuisce il valore di uno.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Valore non disponibile</translation>
    </message>
</context>
</TS>
