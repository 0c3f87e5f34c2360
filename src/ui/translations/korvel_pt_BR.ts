<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Korvel</name>
    <message>
        <source>Connect</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>No port or in use.</source>
        <translation>Nenhuma porta ou porta em uso.</translation>
    </message>
    <message>
        <source>overtime,please try again.</source>
        <translation>Tempo esgotado, tente novamente.</translation>
    </message>
    <message>
        <source>interrupt.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>overtime，try again.</source>
        <translation>Tempo esgotado, tente novamente.</translation>
    </message>
    <message>
        <source>Korvel PC Controller</source>
        <translation>Korvel PC Controller</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Do you want to save this group?</source>
        <translation>Deseja salvar este grupo?</translation>
    </message>
    <message>
        <source>Do you want to copy it?</source>
        <translation>Deseja copiar?</translation>
    </message>
    <message>
        <source>Successfully save.</source>
        <translation>Salvo com sucesso.</translation>
    </message>
    <message>
        <source>File damaged.</source>
        <translation>Arquivo danificado.</translation>
    </message>
    <message>
        <source>The processor is still busy with the last preset exchange. Press again when it has ended.</source>
        <translation>O processador ainda está ocupado com a última troca de presets. Pressione de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>show all</source>
        <translation>mostrar tudo</translation>
    </message>
    <message>
        <source>show all </source>
        <translation>mostrar tudo </translation>
    </message>
    <message>
        <source>Current Data</source>
        <translation>Dados atuais</translation>
    </message>
    <message>
        <source>Cur_data</source>
        <translation>Dados_atuais</translation>
    </message>
    <message>
        <source>All Group Data</source>
        <translation>Dados do grupo todo</translation>
    </message>
    <message>
        <source>The file was not saved: %1. A file already there is unchanged.</source>
        <translation>O arquivo não foi salvo: %1. Um arquivo já existente não foi alterado.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>Filter files</source>
        <translation>Arquivos de filtros</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>Arquivos de medição</translation>
    </message>
    <message>
        <source>a filter file</source>
        <translation>não é um arquivo de filtros</translation>
    </message>
    <message>
        <source>a measurement</source>
        <translation>não é uma medição</translation>
    </message>
    <message>
        <source>a channel&apos;s file</source>
        <translation>não é um arquivo de canal</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>LPF</translation>
    </message>
    <message>
        <source> NO.</source>
        <translation> Nº</translation>
    </message>
    <message>
        <source>     Frequency</source>
        <translation>    Frequência</translation>
    </message>
    <message>
        <source>        Gain</source>
        <translation>       Ganho</translation>
    </message>
    <message>
        <source>      Q value</source>
        <translation>      Valor Q</translation>
    </message>
    <message>
        <source>     Type</source>
        <translation>     Tipo</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Read a filter file into this channel&apos;s bands, crossover and gain (Ctrl+I)</source>
        <translation>Ler um arquivo de filtros nas bandas, no crossover e no ganho deste canal (Ctrl+I)</translation>
    </message>
    <message>
        <source>import filters</source>
        <translation>importar filtros</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>Medição…</translation>
    </message>
    <message>
        <source>Draw a measurement of this channel under its curve (Ctrl+M)</source>
        <translation>Desenhar uma medição deste canal sob a sua curva (Ctrl+M)</translation>
    </message>
    <message>
        <source>load measurement</source>
        <translation>carregar medição</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Remove the measurement from the graph</source>
        <translation>Remover a medição do gráfico</translation>
    </message>
    <message>
        <source>clear measurement</source>
        <translation>remover medição</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequência</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>ganho</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>high-pass frequency</source>
        <translation>frequência do passa-altas</translation>
    </message>
    <message>
        <source>low-pass frequency</source>
        <translation>frequência do passa-baixas</translation>
    </message>
    <message>
        <source>XOver</source>
        <translation>X-Over</translation>
    </message>
    <message>
        <source>high-pass type</source>
        <translation>tipo do passa-altas</translation>
    </message>
    <message>
        <source>low-pass type</source>
        <translation>tipo do passa-baixas</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>type</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>reset filters</source>
        <translation>zerar filtros</translation>
    </message>
    <message>
        <source>measurement file</source>
        <translation>arquivo de medição</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>atraso</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source> Delay </source>
        <translation> Atraso </translation>
    </message>
    <message>
        <source>Limiters</source>
        <translation>Limitadores</translation>
    </message>
    <message>
        <source>Do you want to reset all filters?</source>
        <translation>Deseja zerar todos os filtros?</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.           </source>
        <translation>Aguarde, enviando e recebendo dados.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limiar</translation>
    </message>
    <message>
        <source>limiter threshold</source>
        <translation>limiar do limitador</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>limiter attack</source>
        <translation>ataque do limitador</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Soltura</translation>
    </message>
    <message>
        <source>limiter release</source>
        <translation>soltura do limitador</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>limiter ratio</source>
        <translation>taxa do limitador</translation>
    </message>
    <message>
        <source>In 1</source>
        <translation>In 1</translation>
    </message>
    <message>
        <source>In 2</source>
        <translation>In 2</translation>
    </message>
    <message>
        <source>In 1+ In 2</source>
        <translation>In 1+ In 2</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A+B</source>
        <translation>A+B</translation>
    </message>
    <message>
        <source>routing</source>
        <translation>roteamento</translation>
    </message>
    <message>
        <source>Graph caption</source>
        <translation>Título do gráfico</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>Gráfico de resposta</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ</source>
        <translation>Legenda: pontilhada, medida; tracejada, medida + EQ</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>medida</translation>
    </message>
    <message>
        <source>measured + EQ</source>
        <translation>medida + EQ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>not muted</source>
        <translation>sem mudo</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>mudo</translation>
    </message>
    <message>
        <source>PEQ gain</source>
        <translation>ganho PEQ</translation>
    </message>
    <message>
        <source>shelf gain</source>
        <translation>ganho shelf</translation>
    </message>
    <message>
        <source>band</source>
        <translation>banda</translation>
    </message>
    <message>
        <source>limiter</source>
        <translation>limitador</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>limiar</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>ataque</translation>
    </message>
    <message>
        <source>release</source>
        <translation>soltura</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>taxa</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>partes</translation>
    </message>
    <message>
        <source>Out 1</source>
        <translation>Out 1</translation>
    </message>
    <message>
        <source>Out 2</source>
        <translation>Out 2</translation>
    </message>
    <message>
        <source>Out 3</source>
        <translation>Out 3</translation>
    </message>
    <message>
        <source>Out 4</source>
        <translation>Out 4</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Please wait,connecting  device..............                        </source>
        <translation>Aguarde, conectando o aparelho..............</translation>
    </message>
    <message>
        <source>Connecting progress</source>
        <translation>Progresso da conexão</translation>
    </message>
    <message>
        <source>Sending and receiving</source>
        <translation>Enviando e recebendo</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.                         </source>
        <translation>Aguarde, enviando e recebendo dados.</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progresso da transferência</translation>
    </message>
    <message>
        <source>Pol+</source>
        <translation>Pol+</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>------In 1------</source>
        <translation>------In 1------</translation>
    </message>
    <message>
        <source>------In 2------</source>
        <translation>------In 2------</translation>
    </message>
    <message>
        <source>----Out 1------</source>
        <translation>----Out 1------</translation>
    </message>
    <message>
        <source>----Out 2------</source>
        <translation>----Out 2------</translation>
    </message>
    <message>
        <source>----Out 3------</source>
        <translation>----Out 3------</translation>
    </message>
    <message>
        <source>----Out 4------</source>
        <translation>----Out 4------</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polaridade</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Crossover</translation>
    </message>
    <message>
        <source>open the Mixer page</source>
        <translation>abrir a página Mixer</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>silenciar</translation>
    </message>
    <message>
        <source>invert the polarity</source>
        <translation>inverter a polaridade</translation>
    </message>
    <message>
        <source>open the Gain page</source>
        <translation>abrir a página Ganho</translation>
    </message>
    <message>
        <source>open the Delay page</source>
        <translation>abrir a página Atraso</translation>
    </message>
    <message>
        <source>open the EQ page</source>
        <translation>abrir a página EQ</translation>
    </message>
    <message>
        <source>open the crossover</source>
        <translation>abrir o crossover</translation>
    </message>
    <message>
        <source>open the Limiters page</source>
        <translation>abrir a página Limitadores</translation>
    </message>
    <message>
        <source>Pol-</source>
        <translation>Pol-</translation>
    </message>
    <message>
        <source>Link lamp</source>
        <translation>Indicador de conexão</translation>
    </message>
    <message>
        <source> In 1</source>
        <translation> In 1</translation>
    </message>
    <message>
        <source> In 2</source>
        <translation> In 2</translation>
    </message>
    <message>
        <source> Out 1</source>
        <translation> Out 1</translation>
    </message>
    <message>
        <source> Out 2</source>
        <translation> Out 2</translation>
    </message>
    <message>
        <source> Out 3</source>
        <translation> Out 3</translation>
    </message>
    <message>
        <source> Out 4</source>
        <translation> Out 4</translation>
    </message>
    <message>
        <source>Show Out 4</source>
        <translation>Mostrar Out 4</translation>
    </message>
    <message>
        <source>Show Out 4 in both windows: its strip row, legend entry, curve, routing line, editor page and columns</source>
        <translation>Mostrar Out 4 nas duas janelas: sua linha, sua legenda, sua curva, sua linha de roteamento, sua página e suas colunas de edição</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Keep the settings as they are now, to compare or restore</source>
        <translation>Guardar os ajustes como estão agora, para comparar ou restaurar</translation>
    </message>
    <message>
        <source>Make the chosen snapshot the settings (Undo takes it back)</source>
        <translation>Tornar o snapshot escolhido os ajustes (Desfazer volta atrás)</translation>
    </message>
    <message>
        <source>Draw a snapshot&apos;s curves beneath the live ones</source>
        <translation>Desenhar as curvas de um snapshot sob as atuais</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aparelho</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Channel Copy</source>
        <translation>Cópia de canal</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Active preset</source>
        <translation>Preset ativo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Carregar preset</translation>
    </message>
    <message>
        <source>Preset slot to store</source>
        <translation>Posição onde gravar</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nome do preset</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Store preset</source>
        <translation>Gravar preset</translation>
    </message>
    <message>
        <source>Load preset file</source>
        <translation>Carregar arquivo de preset</translation>
    </message>
    <message>
        <source>Save preset file</source>
        <translation>Salvar arquivo de preset</translation>
    </message>
    <message>
        <source>load 20-group</source>
        <translation>carregar 20</translation>
    </message>
    <message>
        <source>Load 20-preset group file</source>
        <translation>Carregar arquivo de grupo de 20 presets</translation>
    </message>
    <message>
        <source>save 20-group</source>
        <translation>salvar 20</translation>
    </message>
    <message>
        <source>Save 20-preset group file</source>
        <translation>Salvar arquivo de grupo de 20 presets</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cópia</translation>
    </message>
    <message>
        <source>Copy input from</source>
        <translation>Copiar entrada de</translation>
    </message>
    <message>
        <source>To</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Copy input to</source>
        <translation>Copiar entrada para</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy input</source>
        <translation>Copiar entrada</translation>
    </message>
    <message>
        <source>Copy output from</source>
        <translation>Copiar saída de</translation>
    </message>
    <message>
        <source>Copy output to</source>
        <translation>Copiar saída para</translation>
    </message>
    <message>
        <source>Copy output</source>
        <translation>Copiar saída</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; not %3.</source>
        <translation>%1 tem mais de %2 MiB; %3.</translation>
    </message>
    <message>
        <source>%1: %2
Nothing was changed.</source>
        <translation>%1: %2
Nada foi alterado.</translation>
    </message>
    <message>
        <source>The filters of %1 in %2:
</source>
        <translation>Os filtros de %1 em %2:
</translation>
    </message>
    <message>
        <source>%1: %2
The measurement was not loaded.</source>
        <translation>%1: %2
A medição não foi carregada.</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 banda %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No measurement is drawn</source>
        <translation>Nenhuma medição desenhada</translation>
    </message>
    <message>
        <source>The measurement drawn: %1</source>
        <translation>Medição desenhada: %1</translation>
    </message>
    <message>
        <source>Remove the measurement %1 from the graph</source>
        <translation>Remover a medição %1 do gráfico</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Snapshot %1</translation>
    </message>
    <message>
        <source>Before connect</source>
        <translation>Antes de conectar</translation>
    </message>
    <message>
        <source>Before recall %1</source>
        <translation>Antes de chamar %1</translation>
    </message>
    <message>
        <source>Before load %1</source>
        <translation>Antes de carregar %1</translation>
    </message>
    <message>
        <source>Reset %1 filters</source>
        <translation>Zerar filtros de %1</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copiar %1 para %2</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importar em %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurar %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Nothing to undo (Ctrl+Z)</source>
        <translation>Nada para desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <translation>Desfazer %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo (Ctrl+Shift+Z)</source>
        <translation>Nada para refazer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Refazer %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Pre%1:</source>
        <translation>Pre%1:</translation>
    </message>
    <message>
        <source>the channel copy</source>
        <translation>a cópia de canal</translation>
    </message>
    <message>
        <source>channel settings</source>
        <translation>ajustes do canal</translation>
    </message>
    <message>
        <source>crossover</source>
        <translation>crossover</translation>
    </message>
    <message>
        <source>Korvel PC Controller V4.3.1_D</source>
        <translation>Korvel PC Controller V4.3.1_D</translation>
    </message>
    <message>
        <source>Routing diagram</source>
        <translation>Diagrama de roteamento</translation>
    </message>
    <message>
        <source>tried %1: %2</source>
        <translation>tentou %1: %2</translation>
    </message>
    <message>
        <source>These edits did not reach the processor: %1.
Quit anyway?</source>
        <translation>Estas alterações não chegaram ao processador: %1.
Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Fit…</source>
        <translation>Ajustar…</translation>
    </message>
    <message>
        <source>Fit this channel&apos;s bands to its measurement (Ctrl+F)</source>
        <translation>Ajustar as bandas deste canal à sua medição (Ctrl+F)</translation>
    </message>
    <message>
        <source>fit bands</source>
        <translation>ajustar bandas</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Range from, Hz</source>
        <translation>Faixa de, Hz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Range to, Hz</source>
        <translation>Faixa até, Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Max boost</source>
        <translation>Reforço máx.</translation>
    </message>
    <message>
        <source>Max boost, dB</source>
        <translation>Reforço máx., dB</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posições</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Ajustar %1</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustando…</translation>
    </message>
    <message>
        <source>Fit band %1</source>
        <translation>Ajustar a banda %1</translation>
    </message>
    <message>
        <source>Shelves allowed</source>
        <translation>Shelf permitidos</translation>
    </message>
    <message>
        <source>Add position…</source>
        <translation>Adicionar posição…</translation>
    </message>
    <message>
        <source>Average a further measurement of this channel in</source>
        <translation>Incluir na média outra medição deste canal</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Make the fitted bands the channel&apos;s, as one step</source>
        <translation>Dar ao canal as bandas ajustadas, em um passo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Arquivo…</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a measurement.</source>
        <translation>%1 é grande demais para uma medição.</translation>
    </message>
    <message>
        <source>The range&apos;s low end is not a number.</source>
        <translation>O início da faixa não é um número.</translation>
    </message>
    <message>
        <source>The range&apos;s high end is not a number.</source>
        <translation>O fim da faixa não é um número.</translation>
    </message>
    <message>
        <source>The maximum boost is not a number.</source>
        <translation>O reforço máximo não é um número.</translation>
    </message>
    <message>
        <source>Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.</source>
        <translation>Erro %1 dB antes, %2 dB após o ajuste, de %3 a %4 Hz.</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ; green dashed, measured + fit</source>
        <translation>Legenda: pontilhado, medido; tracejado, medido + EQ; tracejado verde, medido + ajuste</translation>
    </message>
    <message>
        <source>measured + fit</source>
        <translation>medido + ajuste</translation>
    </message>
    <message>
        <source>Fit the channel&apos;s own measurement alone again</source>
        <translation>Voltar a ajustar só com a medição do próprio canal</translation>
    </message>
    <message>
        <source>Out 4</source>
        <comment>channel copy list</comment>
        <translation>Out 4</translation>
    </message>
    <message>
        <source>In A</source>
        <comment>channel copy list</comment>
        <translation>In A</translation>
    </message>
    <message>
        <source>In B</source>
        <comment>channel copy list</comment>
        <translation>In B</translation>
    </message>
    <message>
        <source>Out 1</source>
        <comment>channel copy list</comment>
        <translation>Out 1</translation>
    </message>
    <message>
        <source>Out 2</source>
        <comment>channel copy list</comment>
        <translation>Out 2</translation>
    </message>
    <message>
        <source>Out 3</source>
        <comment>channel copy list</comment>
        <translation>Out 3</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Chegada</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Mudança</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>Align the outputs</source>
        <translation>Alinhar as saídas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Sweep each output checked alone, in turn</source>
        <translation>Varrer cada saída marcada sozinha, uma após a outra</translation>
    </message>
    <message>
        <source>Make the proposed delays the outputs&apos;, as one step</source>
        <translation>Aplicar os atrasos propostos às saídas, em um passo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Check two outputs or more to align.</source>
        <translation>Marque duas saídas ou mais para alinhar.</translation>
    </message>
    <message>
        <source>Measuring each output alone, in turn…</source>
        <translation>Medindo cada saída sozinha, uma após a outra…</translation>
    </message>
    <message>
        <source>Each output arrives with the latest once these delays are applied.</source>
        <translation>Com esses atrasos, cada saída chega junto com a mais tardia.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>The delays were applied as one step: Undo takes them back.</source>
        <translation>Os atrasos foram aplicados em um passo: Desfazer os reverte.</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>Medir…</translation>
    </message>
    <message>
        <source>Sweep this output through the processor and draw what the microphone hears (Ctrl+Shift+M)</source>
        <translation>Varrer esta saída pelo processador e desenhar o que o microfone ouve (Ctrl+Shift+M)</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>medir</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>Alinhar…</translation>
    </message>
    <message>
        <source>Measure when each output&apos;s sound arrives and propose the delays that make them arrive together</source>
        <translation>Medir quando o som de cada saída chega e propor os atrasos que as fazem chegar juntas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 de oitava</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 de oitava</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 de oitava</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Médias</translation>
    </message>
    <message>
        <source>Averages, sweeps</source>
        <translation>Médias, varreduras</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Medir %1</translation>
    </message>
    <message>
        <source>Sweeps averaged: each more lowers the noise</source>
        <translation>Varreduras em média: cada uma a mais reduz o ruído</translation>
    </message>
    <message>
        <source>A microphone&apos;s calibration file: frequency, dB</source>
        <translation>Arquivo de calibração de um microfone: frequência, dB</translation>
    </message>
    <message>
        <source>Measure without a calibration file</source>
        <translation>Medir sem arquivo de calibração</translation>
    </message>
    <message>
        <source>This output alone</source>
        <translation>Só esta saída</translation>
    </message>
    <message>
        <source>Mute the other outputs for the sweep and restore them after</source>
        <translation>Silenciar as outras saídas durante a varredura e restaurá-las depois</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Sweep this output and draw what the microphone hears</source>
        <translation>Varrer esta saída e desenhar o que o microfone ouve</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>%1 is too large for a calibration file.</source>
        <translation>%1 é grande demais para um arquivo de calibração.</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Medindo %1…</translation>
    </message>
    <message>
        <source>The measurement was not saved: %1. Nothing was drawn.</source>
        <translation>A medição não foi salva: %1. Nada foi desenhado.</translation>
    </message>
    <message>
        <source>Drawn and saved as %1.</source>
        <translation>Desenhada e salva como %1.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation>Dispositivo de reprodução</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Capture device</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Level, dBFS</source>
        <translation>Nível, dBFS</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Length, seconds</source>
        <translation>Duração, segundos</translation>
    </message>
    <message>
        <source>The sweep&apos;s peak, in dB below full scale</source>
        <translation>Pico da varredura, em dB abaixo da escala total</translation>
    </message>
    <message>
        <source>The sweep&apos;s length in seconds: longer is quieter</source>
        <translation>Duração da varredura em segundos: mais longa, menos ruído</translation>
    </message>
    <message>
        <source>No sound card: %1</source>
        <translation>Sem placa de som: %1</translation>
    </message>
    <message>
        <source>No sound card to play the sweep on was found.</source>
        <translation>Nenhuma placa de som para tocar a varredura foi encontrada.</translation>
    </message>
    <message>
        <source>No sound card to record from was found.</source>
        <translation>Nenhuma placa de som para gravar foi encontrada.</translation>
    </message>
    <message>
        <source>The level is not a number.</source>
        <translation>O nível não é um número.</translation>
    </message>
    <message>
        <source>Loud sweep</source>
        <translation>Varredura alta</translation>
    </message>
    <message>
        <source>The sweep will play at %1 dBFS, louder than %2 dBFS: loud enough to harm a tweeter or an ear. Play it?</source>
        <translation>A varredura tocará a %1 dBFS, mais alto que %2 dBFS: alto o bastante para danificar um tweeter ou um ouvido. Tocar?</translation>
    </message>
    <message>
        <source>Please wait, measuring %1.</source>
        <translation>Aguarde, medindo %1.</translation>
    </message>
    <message>
        <source>Please wait, measuring each output in turn.</source>
        <translation>Aguarde, medindo as saídas uma após a outra.</translation>
    </message>
    <message>
        <source>%1 would need more delay than the processor has: it gets its longest.</source>
        <translation>%1 precisaria de mais atraso do que o processador tem: recebe o máximo.</translation>
    </message>
    <message>
        <source>Measuring progress</source>
        <translation>Progresso da medição</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Input 2 is a loopback reference</source>
        <translation>A entrada 2 é referência de loopback</translation>
    </message>
    <message>
        <source>The capture device&apos;s second input wired from the output: arrival times without the sound card&apos;s own delay</source>
        <translation>A segunda entrada do dispositivo de captura ligada à saída: tempos de chegada sem o atraso próprio da placa de som</translation>
    </message>
    <message>
        <source>Another measurement is running: wait for it, or cancel it in its box.</source>
        <translation>Outra medição está em andamento: aguarde-a ou cancele-a na sua janela.</translation>
    </message>
</context>
</TS>
