<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Player Name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>The player&apos;s name: the file name of the loaded profile without its extension. Read only.</source>
        <translation>O nome do jogador: o nome do arquivo do perfil carregado, sem a extensão. Somente leitura.</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Estilo do piloto</translation>
    </message>
    <message>
        <source>The driver style, 0 to 33. Up and Down step it by one, Page Up and Page Down by ten; the picture shows the driver wearing it.</source>
        <translation>O estilo do piloto, de 0 a 33. As setas para cima e para baixo mudam o estilo de um em um, Page Up e Page Down de dez em dez; a imagem mostra o piloto com esse estilo.</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>The number plate, at most 8 characters.</source>
        <translation>A placa, com no máximo 8 caracteres.</translation>
    </message>
    <message>
        <source>Front plate</source>
        <translation>Placa dianteira</translation>
    </message>
    <message>
        <source>Shows the plate white, as on the front of a car.</source>
        <translation>Mostra a placa branca, como na frente de um carro.</translation>
    </message>
    <message>
        <source>Rear plate</source>
        <translation>Placa traseira</translation>
    </message>
    <message>
        <source>Shows the plate yellow, as on the rear of a car.</source>
        <translation>Mostra a placa amarela, como na traseira de um carro.</translation>
    </message>
    <message>
        <source>Driver picture</source>
        <translation>Imagem do piloto</translation>
    </message>
    <message>
        <source>The driver wearing the selected style, or the Quellory logo while no profile is loaded.</source>
        <translation>O piloto com o estilo selecionado, ou o logotipo do Quellory enquanto nenhum perfil estiver carregado.</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>The File, Edit and Help menus.</source>
        <translation>Os menus Arquivo, Editar e Ajuda.</translation>
    </message>
    <message>
        <source>Buttons for the commands of the menus.</source>
        <translation>Botões para os comandos dos menus.</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse and the path of the loaded profile.</source>
        <translation>A dica do item sob o mouse e o caminho do perfil carregado.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>The hint of the item under the mouse.</source>
        <translation>A dica do item sob o mouse.</translation>
    </message>
    <message>
        <source>Profile path</source>
        <translation>Caminho do perfil</translation>
    </message>
    <message>
        <source>The full path of the loaded profile.</source>
        <translation>O caminho completo do perfil carregado.</translation>
    </message>
    <message>
        <source>Quellory icon</source>
        <translation>Ícone do Quellory</translation>
    </message>
    <message>
        <source>The program&apos;s icon.</source>
        <translation>O ícone do programa.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser.</source>
        <translation>Abre o site do criador no navegador.</translation>
    </message>
    <message>
        <source>Writes an e-mail to the developer.</source>
        <translation>Escreve um e-mail para o desenvolvedor.</translation>
    </message>
    <message>
        <source>Closes the About box.</source>
        <translation>Fecha a janela Sobre.</translation>
    </message>
    <message>
        <source>Driver styles</source>
        <translation>Estilos de piloto</translation>
    </message>
    <message>
        <source>Every driver style with the picture it shows. The arrow keys move, Enter picks the style and Escape keeps the one you had.</source>
        <translation>Todos os estilos de piloto, cada um com sua imagem. As setas movem a seleção, Enter escolhe o estilo e Esc mantém o que você tinha.</translation>
    </message>
    <message>
        <source>Picks the selected style.</source>
        <translation>Escolhe o estilo selecionado.</translation>
    </message>
    <message>
        <source>Closes the gallery and keeps the style you had.</source>
        <translation>Fecha a galeria e mantém o estilo que você tinha.</translation>
    </message>
    <message>
        <source>Custom suits folder</source>
        <translation>Pasta de macacões personalizados</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures.</source>
        <translation>Abre a pasta das imagens de macacões personalizados.</translation>
    </message>
</context>
<context>
    <name>CustomSuitsFolder</name>
    <message>
        <source>Copy the pictures there with administrator rights, or install Quellory for yourself alone (the installer&apos;s first choice), which gives you a folder of your own.</source>
        <translation>Copie as imagens para lá com direitos de administrador, ou instale o Quellory só para você (a primeira opção do instalador), o que lhe dá uma pasta sua.</translation>
    </message>
    <message>
        <source>Copy the pictures there with administrator rights (sudo), or install Quellory under your home folder (make install-user), which gives you a folder of your own.</source>
        <translation>Copie as imagens para lá com direitos de administrador (sudo), ou instale o Quellory na sua pasta pessoal (make install-user), o que lhe dá uma pasta sua.</translation>
    </message>
    <message>
        <source>You cannot add pictures to the custom suits folder:
%1</source>
        <translation>Você não pode adicionar imagens à pasta de macacões personalizados:
%1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>A link to a file that does not exist</source>
        <translation>Um link para um arquivo que não existe</translation>
    </message>
</context>
<context>
    <name>PictureError</name>
    <message>
        <source>There is not enough memory to show the picture</source>
        <translation>Não há memória suficiente para mostrar a imagem</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro de JPEG nº %1</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels, at most %3 x %3 are shown</source>
        <translation>A imagem é grande demais: %1 x %2 pixels; são mostrados no máximo %3 x %3</translation>
    </message>
    <message>
        <source>The picture has more than %1 scans, more than any picture needs</source>
        <translation>A imagem tem mais de %1 varreduras, mais do que qualquer imagem precisa</translation>
    </message>
    <message>
        <source>The picture file cannot be read</source>
        <translation>Não é possível ler o arquivo de imagem</translation>
    </message>
    <message>
        <source>The picture file is larger than %1 MB</source>
        <translation>O arquivo de imagem tem mais de %1 MB</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Não é possível abrir o arquivo “%1”.</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>Recurso %1 não encontrado</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TButtonEdit</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>The character U+%1</source>
        <translation>O caractere U+%1</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a number plate</source>
        <translation>%1 não pode ser usado em uma placa</translation>
    </message>
    <message>
        <source>A number plate holds at most %1 characters</source>
        <translation>Uma placa tem no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Preview a front plate (white)</source>
        <translation>Visualizar placa dianteira (branca)</translation>
    </message>
    <message>
        <source>Preview a rear plate (yellow)</source>
        <translation>Visualizar placa traseira (amarela)</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>Visit the Quellory developers&apos; web site</source>
        <translation>Visite o site dos desenvolvedores do Quellory</translation>
    </message>
    <message>
        <source>Send e-mail to the developer</source>
        <translation>Envie um e-mail ao desenvolvedor</translation>
    </message>
    <message>
        <source>Platform:</source>
        <translation>Plataforma:</translation>
    </message>
    <message>
        <source>Available Memory:</source>
        <translation>Memória disponível:</translation>
    </message>
    <message>
        <source>Processor Type:</source>
        <translation>Tipo de processador:</translation>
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
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Dravenmoor.</source>
        <translation>Dravenmoor.</translation>
    </message>
    <message>
        <source>Free software under the MIT License</source>
        <translation>Software livre sob a Licença MIT</translation>
    </message>
    <message>
        <source>Version: %1.%2.%3     Build: %4</source>
        <translation>Versão: %1.%2.%3     Compilação: %4</translation>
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
        <translation>Abre um arquivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the player profile</source>
        <translation>Salva o perfil do jogador</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close the application</source>
        <translation>Fecha o programa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Reverts the last action</source>
        <translation>Desfaz a última ação</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Cuts the selection and puts it on the Clipboard</source>
        <translation>Recorta a seleção e a coloca na área de transferência</translation>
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
        <translation>Copia a seleção para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Inserts Clipboard contents</source>
        <translation>Insere o conteúdo da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Erases the selection</source>
        <translation>Apaga a seleção</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar t&amp;udo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Selects all text in the current field</source>
        <translation>Seleciona todo o texto do campo atual</translation>
    </message>
    <message>
        <source>Choose &amp;Style...</source>
        <translation>Escolher &amp;estilo...</translation>
    </message>
    <message>
        <source>Choose Style</source>
        <translation>Escolher estilo</translation>
    </message>
    <message>
        <source>Shows all driver styles to choose one</source>
        <translation>Mostra todos os estilos de piloto para escolher um</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Quellory</source>
        <translation>Sobre o Quellory</translation>
    </message>
    <message>
        <source> Driver Style </source>
        <translation> Estilo do piloto </translation>
    </message>
    <message>
        <source> Player Info </source>
        <translation> Dados do jogador </translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Driver Style</source>
        <translation>Estilo do piloto</translation>
    </message>
    <message>
        <source>Number Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>QLR - Main Menu</source>
        <translation>QLR - Menu principal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>QLR - Main ToolBar</source>
        <translation>QLR - Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>LFS Player Profiles (*.ply)</source>
        <translation>Perfis de jogador do LFS (*.ply)</translation>
    </message>
    <message>
        <source>Open Player Profile</source>
        <translation>Abrir perfil de jogador</translation>
    </message>
    <message>
        <source>Could not open player profile.</source>
        <translation>Não foi possível abrir o perfil de jogador.</translation>
    </message>
    <message>
        <source>Save Player Profile</source>
        <translation>Salvar perfil de jogador</translation>
    </message>
    <message>
        <source>The opened profile %1 cannot be read: %2</source>
        <translation>O perfil aberto %1 não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Could not save player profile.</source>
        <translation>Não foi possível salvar o perfil de jogador.</translation>
    </message>
    <message>
        <source>Saved </source>
        <translation>Salvo em </translation>
    </message>
    <message>
        <source>Do you want to save the changes to the player profile of “%1”?</source>
        <translation>Deseja salvar as alterações no perfil do jogador “%1”?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Suas alterações serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>Click to choose a style; right-click for the custom suits folder</source>
        <translation>Clique para escolher um estilo; clique com o botão direito para a pasta de macacões personalizados</translation>
    </message>
    <message>
        <source>Custom Suits &amp;Folder...</source>
        <translation>&amp;Pasta de macacões...</translation>
    </message>
    <message>
        <source>Custom Suits Folder</source>
        <translation>Pasta de macacões personalizados</translation>
    </message>
    <message>
        <source>Opens the folder of the custom suit pictures</source>
        <translation>Abre a pasta das imagens de macacões personalizados</translation>
    </message>
    <message>
        <source>Custom suits: </source>
        <translation>Macacões personalizados: </translation>
    </message>
</context>
<context>
    <name>TFrmStyles</name>
    <message>
        <source>Choose Driver Style</source>
        <translation>Escolher estilo do piloto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Style %1</source>
        <translation>Estilo %1</translation>
    </message>
    <message>
        <source>Custom suits: %1</source>
        <translation>Macacões personalizados: %1</translation>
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
        <translation>Diminuir</translation>
    </message>
    <message>
        <source>Raises the value by one.</source>
        <translation>Aumenta o valor em um.</translation>
    </message>
    <message>
        <source>Lowers the value by one.</source>
        <translation>Diminui o valor em um.</translation>
    </message>
</context>
<context>
    <name>TVersionInfo</name>
    <message>
        <source>Value Not Available</source>
        <translation>Valor não disponível</translation>
    </message>
</context>
</TS>
