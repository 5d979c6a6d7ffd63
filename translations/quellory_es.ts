<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Nombre de jugador</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>El nombre del jugador: el nombre de archivo del perfil cargado, sin su extensión. Solo lectura.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Aspecto del piloto</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>El aspecto del piloto, de 0 a 33. Arriba y Abajo lo cambian de uno en uno, Re Pág y Av Pág de diez en diez; la imagen muestra al piloto con ese aspecto.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>La matrícula, de 8 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Matrícula delantera</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Muestra la matrícula en blanco, como en la parte delantera de un coche.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Matrícula trasera</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Muestra la matrícula en amarillo, como en la parte trasera de un coche.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Imagen del piloto</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>El piloto con el aspecto elegido, o el logotipo de Quellory mientras no haya ningún perfil cargado.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>Los menús Archivo, Editar y Ayuda.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Botones para las órdenes de los menús.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>La sugerencia del elemento bajo el ratón y la ruta del perfil cargado.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>La sugerencia del elemento bajo el ratón.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Ruta del perfil</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>La ruta completa del perfil cargado.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Icono de Quellory</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>El icono del programa.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Abre el sitio web del fabricante en el navegador.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Escribe un correo electrónico al desarrollador.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Cierra la ventana Acerca de.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Aspectos del piloto</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Todos los aspectos del piloto con su imagen. Las flechas mueven la selección, Intro elige el aspecto y Escape conserva el que tenía.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Elige el aspecto seleccionado.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Cierra la galería y conserva el aspecto que tenía.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Carpeta de trajes personalizados</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Abre la carpeta de las imágenes de trajes personalizados.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Copie allí las imágenes con derechos de administrador, o instale Quellory solo para usted (la primera opción del instalador), lo que le da una carpeta propia.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Copie allí las imágenes con derechos de administrador (sudo), o instale Quellory en su carpeta personal (make install-user), lo que le da una carpeta propia.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>No puede añadir imágenes a la carpeta de trajes personalizados:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Un enlace a un archivo que no existe</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>No hay memoria suficiente para mostrar la imagen</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>La imagen es demasiado grande: %1 x %2 píxeles, se muestran como máximo %3 x %3</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>La imagen tiene más de %1 barridos, más de los que necesita cualquier imagen</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>No se puede leer el archivo de imagen</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>El archivo de imagen ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo «%1».</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>No se encuentra el recurso %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>El carácter U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 no se puede guardar en una matrícula</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Una matrícula admite como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Vista previa de una matrícula delantera (blanca)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Vista previa de una matrícula trasera (amarilla)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Visitar el sitio web de los desarrolladores de Quellory</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Enviar un correo electrónico al desarrollador</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Plataforma:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Memoria disponible:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Tipo de procesador:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>CPU:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Software libre bajo la licencia MIT</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Versión: %1.%2.%3     Compilación: %4</translation>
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
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Opens an existing file</source>
        <translation>Abre un archivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Guardar el perfil del jugador</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Deshace la última acción</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Corta la selección y la pone en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the selection and puts it on the Clipboard</source>
        <translation>Copia la selección en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Inserta el contenido del portapapeles</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Borra la selección</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Selecciona todo el texto del campo actual</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>&amp;Elegir aspecto...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Elegir aspecto</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Muestra todos los aspectos del piloto para elegir uno</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>Acerca de Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Aspecto del piloto </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Datos del jugador </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nombre de jugador</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Aspecto del piloto</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Menú principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Barra de herramientas principal</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>Perfiles de jugador de LFS (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Abrir perfil de jugador</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>No se ha podido abrir el perfil del jugador.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Guardar perfil de jugador</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>No se puede leer el perfil abierto %1: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>No se ha podido guardar el perfil del jugador.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Guardado: </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>¿Desea guardar los cambios en el perfil del jugador «%1»?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Si no los guarda, los cambios se perderán.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Haga clic para elegir un aspecto; clic derecho para la carpeta de trajes personalizados</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>&amp;Carpeta de trajes...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Carpeta de trajes personalizados</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Abre la carpeta de las imágenes de trajes personalizados</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Trajes personalizados: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Elegir aspecto del piloto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Aspecto %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Trajes personalizados: %1</translation>
    </message>
</context>
<context>
    <name>TSpinEdit</name>
    <message>
        <source>Step up</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Step down</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Aumenta el valor en uno.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Disminuye el valor en uno.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Valor no disponible</translation>
    </message>
</context>
</TS>
