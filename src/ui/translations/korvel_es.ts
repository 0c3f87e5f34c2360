<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>No hay puerto o está en uso.</translation>
    </message>
    <message>
        <source>overtime,please try again.</source>
        <translation>Tiempo agotado, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>interrupt.</source>
        <translation>Interrumpido.</translation>
    </message>
    <message>
        <source>overtime，try again.</source>
        <translation>Tiempo agotado, inténtelo de nuevo.</translation>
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
        <translation>¿Desea guardar este grupo?</translation>
    </message>
    <message>
        <source>Do you want to copy it?</source>
        <translation>¿Desea copiarlo?</translation>
    </message>
    <message>
        <source>Successfully save.</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <source>File damaged.</source>
        <translation>Archivo dañado.</translation>
    </message>
    <message>
        <source>The processor is still busy with the last preset exchange. Press again when it has ended.</source>
        <translation>El procesador sigue ocupado con el último intercambio de presets. Pulse de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>show all</source>
        <translation>mostrar todo</translation>
    </message>
    <message>
        <source>show all </source>
        <translation>mostrar todo </translation>
    </message>
    <message>
        <source>Current Data</source>
        <translation>Datos actuales</translation>
    </message>
    <message>
        <source>Cur_data</source>
        <translation>Datos_act</translation>
    </message>
    <message>
        <source>All Group Data</source>
        <translation>Datos de todo el grupo</translation>
    </message>
    <message>
        <source>The file was not saved: %1. A file already there is unchanged.</source>
        <translation>El archivo no se guardó: %1. Un archivo ya existente no se ha modificado.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>Filter files</source>
        <translation>Archivos de filtros</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>Archivos de medición</translation>
    </message>
    <message>
        <source>a filter file</source>
        <translation>no es un archivo de filtros</translation>
    </message>
    <message>
        <source>a measurement</source>
        <translation>no es una medición</translation>
    </message>
    <message>
        <source>a channel&apos;s file</source>
        <translation>no es un archivo de canal</translation>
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
        <translation> N.º</translation>
    </message>
    <message>
        <source>     Frequency</source>
        <translation>     Frecuencia</translation>
    </message>
    <message>
        <source>        Gain</source>
        <translation>       Ganancia</translation>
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
        <translation>Leer un archivo de filtros en las bandas, el crossover y la ganancia de este canal (Ctrl+I)</translation>
    </message>
    <message>
        <source>import filters</source>
        <translation>importar filtros</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>Medición…</translation>
    </message>
    <message>
        <source>Draw a measurement of this channel under its curve (Ctrl+M)</source>
        <translation>Dibujar una medición de este canal bajo su curva (Ctrl+M)</translation>
    </message>
    <message>
        <source>load measurement</source>
        <translation>cargar medición</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the measurement from the graph</source>
        <translation>Quitar la medición del gráfico</translation>
    </message>
    <message>
        <source>clear measurement</source>
        <translation>quitar medición</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>ganancia</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>high-pass frequency</source>
        <translation>frecuencia del paso alto</translation>
    </message>
    <message>
        <source>low-pass frequency</source>
        <translation>frecuencia del paso bajo</translation>
    </message>
    <message>
        <source>XOver</source>
        <translation>X-Over</translation>
    </message>
    <message>
        <source>high-pass type</source>
        <translation>tipo del paso alto</translation>
    </message>
    <message>
        <source>low-pass type</source>
        <translation>tipo del paso bajo</translation>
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
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>reset filters</source>
        <translation>reiniciar filtros</translation>
    </message>
    <message>
        <source>measurement file</source>
        <translation>archivo de medición</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>retardo</translation>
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
        <translation> Retardo </translation>
    </message>
    <message>
        <source>Limiters</source>
        <translation>Limitadores</translation>
    </message>
    <message>
        <source>Do you want to reset all filters?</source>
        <translation>¿Desea reiniciar todos los filtros?</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.           </source>
        <translation>Espere, enviando y recibiendo datos.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>limiter threshold</source>
        <translation>umbral del limitador</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Ataque</translation>
    </message>
    <message>
        <source>limiter attack</source>
        <translation>ataque del limitador</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Liberación</translation>
    </message>
    <message>
        <source>limiter release</source>
        <translation>liberación del limitador</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>limiter ratio</source>
        <translation>relación del limitador</translation>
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
        <translation>NO</translation>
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
        <translation>enrutamiento</translation>
    </message>
    <message>
        <source>Graph caption</source>
        <translation>Título del gráfico</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>Gráfico de respuesta</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ</source>
        <translation>Leyenda: punteada, medida; discontinua, medida + EQ</translation>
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
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>not muted</source>
        <translation>sin silenciar</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>silenciado</translation>
    </message>
    <message>
        <source>PEQ gain</source>
        <translation>ganancia PEQ</translation>
    </message>
    <message>
        <source>shelf gain</source>
        <translation>ganancia shelf</translation>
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
        <translation>umbral</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>ataque</translation>
    </message>
    <message>
        <source>release</source>
        <translation>liberación</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>relación</translation>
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
        <translation>Espere, conectando el equipo..............</translation>
    </message>
    <message>
        <source>Connecting progress</source>
        <translation>Progreso de la conexión</translation>
    </message>
    <message>
        <source>Sending and receiving</source>
        <translation>Enviando y recibiendo</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.                         </source>
        <translation>Espere, enviando y recibiendo datos.</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progreso de la transferencia</translation>
    </message>
    <message>
        <source>Pol+</source>
        <translation>Pol+</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Límite</translation>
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
        <translation>Polaridad</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Crossover</translation>
    </message>
    <message>
        <source>open the Mixer page</source>
        <translation>abrir la página Mezcla</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>silenciar</translation>
    </message>
    <message>
        <source>invert the polarity</source>
        <translation>invertir la polaridad</translation>
    </message>
    <message>
        <source>open the Gain page</source>
        <translation>abrir la página Ganancia</translation>
    </message>
    <message>
        <source>open the Delay page</source>
        <translation>abrir la página Retardo</translation>
    </message>
    <message>
        <source>open the EQ page</source>
        <translation>abrir la página EQ</translation>
    </message>
    <message>
        <source>open the crossover</source>
        <translation>abrir el crossover</translation>
    </message>
    <message>
        <source>open the Limiters page</source>
        <translation>abrir la página Limitadores</translation>
    </message>
    <message>
        <source>Pol-</source>
        <translation>Pol-</translation>
    </message>
    <message>
        <source>Link lamp</source>
        <translation>Indicador de enlace</translation>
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
        <translation>Mostrar Out 4 en ambas ventanas: su fila, su leyenda, su curva, su línea de enrutamiento, su página y sus columnas de edición</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Keep the settings as they are now, to compare or restore</source>
        <translation>Guardar los ajustes tal como están ahora, para comparar o restaurar</translation>
    </message>
    <message>
        <source>Make the chosen snapshot the settings (Undo takes it back)</source>
        <translation>Convertir la captura elegida en los ajustes (Deshacer lo revierte)</translation>
    </message>
    <message>
        <source>Draw a snapshot&apos;s curves beneath the live ones</source>
        <translation>Dibujar las curvas de una captura bajo las actuales</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Channel Copy</source>
        <translation>Copia de canal</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Active preset</source>
        <translation>Preset activo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Cargar preset</translation>
    </message>
    <message>
        <source>Preset slot to store</source>
        <translation>Posición donde guardar</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nombre del preset</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Store preset</source>
        <translation>Guardar preset</translation>
    </message>
    <message>
        <source>Load preset file</source>
        <translation>Cargar archivo de preset</translation>
    </message>
    <message>
        <source>Save preset file</source>
        <translation>Guardar archivo de preset</translation>
    </message>
    <message>
        <source>load 20-group</source>
        <translation>cargar 20</translation>
    </message>
    <message>
        <source>Load 20-preset group file</source>
        <translation>Cargar archivo de grupo de 20 presets</translation>
    </message>
    <message>
        <source>save 20-group</source>
        <translation>guardar 20</translation>
    </message>
    <message>
        <source>Save 20-preset group file</source>
        <translation>Guardar archivo de grupo de 20 presets</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy input from</source>
        <translation>Copiar entrada desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Copy input to</source>
        <translation>Copiar entrada a</translation>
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
        <translation>Copiar salida desde</translation>
    </message>
    <message>
        <source>Copy output to</source>
        <translation>Copiar salida a</translation>
    </message>
    <message>
        <source>Copy output</source>
        <translation>Copiar salida</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; not %3.</source>
        <translation>%1 supera los %2 MiB; %3.</translation>
    </message>
    <message>
        <source>%1: %2
Nothing was changed.</source>
        <translation>%1: %2
No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The filters of %1 in %2:
</source>
        <translation>Los filtros de %1 en %2:
</translation>
    </message>
    <message>
        <source>%1: %2
The measurement was not loaded.</source>
        <translation>%1: %2
La medición no se ha cargado.</translation>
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
        <translation>No se dibuja ninguna medición</translation>
    </message>
    <message>
        <source>The measurement drawn: %1</source>
        <translation>Medición dibujada: %1</translation>
    </message>
    <message>
        <source>Remove the measurement %1 from the graph</source>
        <translation>Quitar la medición %1 del gráfico</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Captura %1</translation>
    </message>
    <message>
        <source>Before connect</source>
        <translation>Antes de conectar</translation>
    </message>
    <message>
        <source>Before recall %1</source>
        <translation>Antes de recuperar %1</translation>
    </message>
    <message>
        <source>Before load %1</source>
        <translation>Antes de cargar %1</translation>
    </message>
    <message>
        <source>Reset %1 filters</source>
        <translation>Reiniciar filtros de %1</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copiar %1 a %2</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importar en %1</translation>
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
        <translation>Enlazado</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Sin enlace</translation>
    </message>
    <message>
        <source>Nothing to undo (Ctrl+Z)</source>
        <translation>Nada que deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <translation>Deshacer %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo (Ctrl+Shift+Z)</source>
        <translation>Nada que rehacer (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Rehacer %1 (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>Pre%1:</source>
        <translation>Pre%1:</translation>
    </message>
    <message>
        <source>the channel copy</source>
        <translation>la copia de canal</translation>
    </message>
    <message>
        <source>channel settings</source>
        <translation>ajustes del canal</translation>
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
        <translation>Diagrama de enrutamiento</translation>
    </message>
    <message>
        <source>tried %1: %2</source>
        <translation>probado %1: %2</translation>
    </message>
    <message>
        <source>These edits did not reach the processor: %1.
Quit anyway?</source>
        <translation>Estos cambios no llegaron al procesador: %1.
¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Fit…</source>
        <translation>Ajustar…</translation>
    </message>
    <message>
        <source>Fit this channel&apos;s bands to its measurement (Ctrl+F)</source>
        <translation>Ajustar las bandas de este canal a su medición (Ctrl+F)</translation>
    </message>
    <message>
        <source>fit bands</source>
        <translation>ajustar bandas</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Range from, Hz</source>
        <translation>Rango desde, Hz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Range to, Hz</source>
        <translation>Rango hasta, Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Max boost</source>
        <translation>Realce máx.</translation>
    </message>
    <message>
        <source>Max boost, dB</source>
        <translation>Realce máx., dB</translation>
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
        <translation>Posiciones</translation>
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
        <translation>Ajustar la banda %1</translation>
    </message>
    <message>
        <source>Shelves allowed</source>
        <translation>Shelf permitidos</translation>
    </message>
    <message>
        <source>Add position…</source>
        <translation>Añadir posición…</translation>
    </message>
    <message>
        <source>Average a further measurement of this channel in</source>
        <translation>Promediar otra medición de este canal</translation>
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
        <translation>Dar al canal las bandas ajustadas, en un paso</translation>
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
        <translation>Archivo…</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a measurement.</source>
        <translation>%1 es demasiado grande para una medición.</translation>
    </message>
    <message>
        <source>The range&apos;s low end is not a number.</source>
        <translation>El inicio del rango no es un número.</translation>
    </message>
    <message>
        <source>The range&apos;s high end is not a number.</source>
        <translation>El final del rango no es un número.</translation>
    </message>
    <message>
        <source>The maximum boost is not a number.</source>
        <translation>El realce máximo no es un número.</translation>
    </message>
    <message>
        <source>Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.</source>
        <translation>Error %1 dB antes, %2 dB tras el ajuste, de %3 a %4 Hz.</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ; green dashed, measured + fit</source>
        <translation>Leyenda: punteado, medido; discontinuo, medido + EQ; discontinuo verde, medido + ajuste</translation>
    </message>
    <message>
        <source>measured + fit</source>
        <translation>medido + ajuste</translation>
    </message>
    <message>
        <source>Fit the channel&apos;s own measurement alone again</source>
        <translation>Volver a ajustar solo con la medición propia del canal</translation>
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
        <translation>Salida</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Align the outputs</source>
        <translation>Alinear las salidas</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Sweep each output checked alone, in turn</source>
        <translation>Barrer cada salida marcada sola, una tras otra</translation>
    </message>
    <message>
        <source>Make the proposed delays the outputs&apos;, as one step</source>
        <translation>Aplicar los retardos propuestos a las salidas, en un paso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Check two outputs or more to align.</source>
        <translation>Marque dos salidas o más para alinear.</translation>
    </message>
    <message>
        <source>Measuring each output alone, in turn…</source>
        <translation>Midiendo cada salida sola, una tras otra…</translation>
    </message>
    <message>
        <source>Each output arrives with the latest once these delays are applied.</source>
        <translation>Con estos retardos, cada salida llega con la más tardía.</translation>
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
        <translation>Los retardos se aplicaron en un paso: Deshacer los revierte.</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>Medir…</translation>
    </message>
    <message>
        <source>Sweep this output through the processor and draw what the microphone hears (Ctrl+Shift+M)</source>
        <translation>Barrer esta salida a través del procesador y dibujar lo que oye el micrófono (Ctrl+Mayús+M)</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>medir</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>Alinear…</translation>
    </message>
    <message>
        <source>Measure when each output&apos;s sound arrives and propose the delays that make them arrive together</source>
        <translation>Medir cuándo llega el sonido de cada salida y proponer los retardos que las hacen llegar juntas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 de octava</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 de octava</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 de octava</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Promedios</translation>
    </message>
    <message>
        <source>Averages, sweeps</source>
        <translation>Promedios, barridos</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Medir %1</translation>
    </message>
    <message>
        <source>Sweeps averaged: each more lowers the noise</source>
        <translation>Barridos promediados: cada uno más reduce el ruido</translation>
    </message>
    <message>
        <source>A microphone&apos;s calibration file: frequency, dB</source>
        <translation>Archivo de calibración de un micrófono: frecuencia, dB</translation>
    </message>
    <message>
        <source>Measure without a calibration file</source>
        <translation>Medir sin archivo de calibración</translation>
    </message>
    <message>
        <source>This output alone</source>
        <translation>Solo esta salida</translation>
    </message>
    <message>
        <source>Mute the other outputs for the sweep and restore them after</source>
        <translation>Silenciar las otras salidas durante el barrido y restaurarlas después</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Sweep this output and draw what the microphone hears</source>
        <translation>Barrer esta salida y dibujar lo que oye el micrófono</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 is too large for a calibration file.</source>
        <translation>%1 es demasiado grande para un archivo de calibración.</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Midiendo %1…</translation>
    </message>
    <message>
        <source>The measurement was not saved: %1. Nothing was drawn.</source>
        <translation>La medición no se guardó: %1. No se dibujó nada.</translation>
    </message>
    <message>
        <source>Drawn and saved as %1.</source>
        <translation>Dibujada y guardada como %1.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation>Dispositivo de reproducción</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level, dBFS</source>
        <translation>Nivel, dBFS</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Length, seconds</source>
        <translation>Duración, segundos</translation>
    </message>
    <message>
        <source>The sweep&apos;s peak, in dB below full scale</source>
        <translation>Pico del barrido, en dB bajo la escala completa</translation>
    </message>
    <message>
        <source>The sweep&apos;s length in seconds: longer is quieter</source>
        <translation>Duración del barrido en segundos: más largo, menos ruido</translation>
    </message>
    <message>
        <source>No sound card: %1</source>
        <translation>Sin tarjeta de sonido: %1</translation>
    </message>
    <message>
        <source>No sound card to play the sweep on was found.</source>
        <translation>No se encontró ninguna tarjeta de sonido para reproducir el barrido.</translation>
    </message>
    <message>
        <source>No sound card to record from was found.</source>
        <translation>No se encontró ninguna tarjeta de sonido para grabar.</translation>
    </message>
    <message>
        <source>The level is not a number.</source>
        <translation>El nivel no es un número.</translation>
    </message>
    <message>
        <source>Loud sweep</source>
        <translation>Barrido fuerte</translation>
    </message>
    <message>
        <source>The sweep will play at %1 dBFS, louder than %2 dBFS: loud enough to harm a tweeter or an ear. Play it?</source>
        <translation>El barrido sonará a %1 dBFS, más fuerte que %2 dBFS: lo bastante para dañar un tweeter o un oído. ¿Reproducirlo?</translation>
    </message>
    <message>
        <source>Please wait, measuring %1.</source>
        <translation>Espere, midiendo %1.</translation>
    </message>
    <message>
        <source>Please wait, measuring each output in turn.</source>
        <translation>Espere, midiendo las salidas una tras otra.</translation>
    </message>
    <message>
        <source>%1 would need more delay than the processor has: it gets its longest.</source>
        <translation>%1 necesitaría más retardo del que tiene el procesador: recibe el máximo.</translation>
    </message>
    <message>
        <source>Measuring progress</source>
        <translation>Progreso de la medición</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Input 2 is a loopback reference</source>
        <translation>La entrada 2 es referencia de bucle</translation>
    </message>
    <message>
        <source>The capture device&apos;s second input wired from the output: arrival times without the sound card&apos;s own delay</source>
        <translation>La segunda entrada del dispositivo de captura conectada a la salida: tiempos de llegada sin el retardo propio de la tarjeta de sonido</translation>
    </message>
    <message>
        <source>Another measurement is running: wait for it, or cancel it in its box.</source>
        <translation>Hay otra medición en curso: espérela o cancélela en su ventana.</translation>
    </message>
</context>
</TS>
