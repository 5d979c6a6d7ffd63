<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>Le nom du joueur&#xa0;: le nom de fichier du profil chargé, sans son extension. Lecture seule.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Tenue du pilote</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>La tenue du pilote, de 0 à 33. Haut et Bas la changent d&apos;un cran, Page précédente et Page suivante de dix&#xa0;; l&apos;image montre le pilote qui la porte.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>La plaque d&apos;immatriculation, 8 caractères au plus.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Plaque avant</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Affiche la plaque en blanc, comme à l&apos;avant d&apos;une voiture.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Plaque arrière</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Affiche la plaque en jaune, comme à l&apos;arrière d&apos;une voiture.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Image du pilote</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>Le pilote dans la tenue choisie, ou le logo de Quellory tant qu&apos;aucun profil n&apos;est chargé.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>Les menus Fichier, Édition et Aide.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Les boutons des commandes des menus.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>L&apos;indication de l&apos;élément sous la souris et le chemin du profil chargé.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indication</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>L&apos;indication de l&apos;élément sous la souris.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Chemin du profil</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>Le chemin complet du profil chargé.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Icône de Quellory</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>L&apos;icône du programme.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Ouvre le site web de l&apos;éditeur dans le navigateur.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Écrit un courriel au développeur.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Ferme la fenêtre À propos.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Tenues du pilote</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Toutes les tenues du pilote avec leur image. Les flèches déplacent la sélection, Entrée choisit la tenue et Échap garde celle d&apos;avant.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Choisit la tenue sélectionnée.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Ferme la galerie et garde la tenue d&apos;avant.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Dossier des combinaisons personnalisées</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Ouvre le dossier des images de combinaisons personnalisées.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Copiez-y les images avec les droits d’administrateur, ou installez Quellory pour vous seul (le premier choix du programme d’installation), ce qui vous donne un dossier à vous.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Copiez-y les images avec les droits d’administrateur (sudo), ou installez Quellory dans votre dossier personnel (make install-user), ce qui vous donne un dossier à vous.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>Vous ne pouvez pas ajouter d’images au dossier des combinaisons personnalisées&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Un lien vers un fichier qui n’existe pas</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Mémoire insuffisante pour afficher l&apos;image</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n°&#xa0;%1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>L&apos;image est trop grande&#xa0;: %1 x %2 pixels, %3 x %3 au plus sont affichés</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>L&apos;image comporte plus de %1 passes, plus qu&apos;aucune image n&apos;en a besoin</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Impossible de lire le fichier image</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>Le fichier image dépasse %1 Mo</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Ressource %1 introuvable</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>Le caractère U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 ne peut pas figurer sur une plaque d&apos;immatriculation</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Une plaque d&apos;immatriculation compte au plus %1 caractères</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Aperçu d&apos;une plaque avant (blanche)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Aperçu d&apos;une plaque arrière (jaune)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Visiter le site web des développeurs de Quellory</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Envoyer un courriel au développeur</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Plateforme&#xa0;:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Mémoire disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Type de processeur&#xa0;:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Version&#xa0;: %1.%2.%3     Build&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 Mb</source>
        <translation>%1 Mo</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Ouvre un fichier existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Enregistrer le profil du joueur</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Annule la dernière action</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Coupe la sélection et la place dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Copie la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Insère le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Efface la sélection</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout sé&amp;lectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Sélectionne tout le texte du champ actif</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>Choisir la &amp;tenue...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Choisir la tenue</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Affiche toutes les tenues du pilote pour en choisir une</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>À propos de Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Tenue du pilote </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Informations du joueur </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Tenue du pilote</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Immatriculation</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Menu principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>Profils de joueur LFS (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Ouvrir un profil de joueur</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Impossible d&apos;ouvrir le profil du joueur.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Enregistrer le profil du joueur</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>Le profil ouvert %1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Impossible d&apos;enregistrer le profil du joueur.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Enregistré&#xa0;: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Voulez-vous enregistrer les modifications du profil du joueur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Cliquez pour choisir une tenue&#xa0;; clic droit pour le dossier des combinaisons personnalisées</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>&amp;Dossier des combinaisons...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Dossier des combinaisons personnalisées</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Ouvre le dossier des images de combinaisons personnalisées</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Combinaisons personnalisées&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Choisir la tenue du pilote</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Tenue %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Combinaisons personnalisées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Augmente la valeur d&apos;une unité.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Diminue la valeur d&apos;une unité.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Valeur non disponible</translation>
    </message>
</context>
</TS>
