<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Korvel</name>
    <message>
        <source>Connect</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>No port or in use.</source>
        <translation>Kein Anschluss oder belegt.</translation>
    </message>
    <message>
        <source>overtime,please try again.</source>
        <translation>Zeitüberschreitung, bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>interrupt.</source>
        <translation>Unterbrochen.</translation>
    </message>
    <message>
        <source>overtime，try again.</source>
        <translation>Zeitüberschreitung, erneut versuchen.</translation>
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
        <translation>Möchten Sie diese Gruppe speichern?</translation>
    </message>
    <message>
        <source>Do you want to copy it?</source>
        <translation>Möchten Sie es kopieren?</translation>
    </message>
    <message>
        <source>Successfully save.</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>File damaged.</source>
        <translation>Datei beschädigt.</translation>
    </message>
    <message>
        <source>The processor is still busy with the last preset exchange. Press again when it has ended.</source>
        <translation>Der Prozessor ist noch mit der letzten Preset-Übertragung beschäftigt. Drücken Sie erneut, wenn sie beendet ist.</translation>
    </message>
    <message>
        <source>show all</source>
        <translation>alle zeigen</translation>
    </message>
    <message>
        <source>show all </source>
        <translation>alle zeigen </translation>
    </message>
    <message>
        <source>Current Data</source>
        <translation>Aktuelle Daten</translation>
    </message>
    <message>
        <source>Cur_data</source>
        <translation>Akt_Daten</translation>
    </message>
    <message>
        <source>All Group Data</source>
        <translation>Alle Gruppendaten</translation>
    </message>
    <message>
        <source>The file was not saved: %1. A file already there is unchanged.</source>
        <translation>Die Datei wurde nicht gespeichert: %1. Eine bereits vorhandene Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Filter files</source>
        <translation>Filterdateien</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>Messdateien</translation>
    </message>
    <message>
        <source>a filter file</source>
        <translation>keine Filterdatei</translation>
    </message>
    <message>
        <source>a measurement</source>
        <translation>keine Messung</translation>
    </message>
    <message>
        <source>a channel&apos;s file</source>
        <translation>keine Kanaldatei</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>HPF</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>TPF</translation>
    </message>
    <message>
        <source> NO.</source>
        <translation> NR.</translation>
    </message>
    <message>
        <source>     Frequency</source>
        <translation>     Frequenz</translation>
    </message>
    <message>
        <source>        Gain</source>
        <translation>        Gain</translation>
    </message>
    <message>
        <source>      Q value</source>
        <translation>      Q-Wert</translation>
    </message>
    <message>
        <source>     Type</source>
        <translation>     Typ</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Read a filter file into this channel&apos;s bands, crossover and gain (Ctrl+I)</source>
        <translation>Eine Filterdatei in die Bänder, die Weiche und das Gain dieses Kanals einlesen (Strg+I)</translation>
    </message>
    <message>
        <source>import filters</source>
        <translation>Filter importieren</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>Messung…</translation>
    </message>
    <message>
        <source>Draw a measurement of this channel under its curve (Ctrl+M)</source>
        <translation>Eine Messung dieses Kanals unter seiner Kurve zeichnen (Strg+M)</translation>
    </message>
    <message>
        <source>load measurement</source>
        <translation>Messung laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove the measurement from the graph</source>
        <translation>Die Messung aus dem Diagramm entfernen</translation>
    </message>
    <message>
        <source>clear measurement</source>
        <translation>Messung entfernen</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>high-pass frequency</source>
        <translation>Hochpass-Frequenz</translation>
    </message>
    <message>
        <source>low-pass frequency</source>
        <translation>Tiefpass-Frequenz</translation>
    </message>
    <message>
        <source>XOver</source>
        <translation>Weiche</translation>
    </message>
    <message>
        <source>high-pass type</source>
        <translation>Hochpass-Typ</translation>
    </message>
    <message>
        <source>low-pass type</source>
        <translation>Tiefpass-Typ</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>reset filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>measurement file</source>
        <translation>Messdatei</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>Laufzeit</translation>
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
        <translation> Laufzeit </translation>
    </message>
    <message>
        <source>Limiters</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>Do you want to reset all filters?</source>
        <translation>Möchten Sie alle Filter zurücksetzen?</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.           </source>
        <translation>Bitte warten, Daten werden übertragen.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>limiter threshold</source>
        <translation>Limiter-Schwelle</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>limiter attack</source>
        <translation>Limiter-Attack</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>limiter release</source>
        <translation>Limiter-Release</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>limiter ratio</source>
        <translation>Limiter-Ratio</translation>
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
        <translation>AUS</translation>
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
        <translation>Routing</translation>
    </message>
    <message>
        <source>Graph caption</source>
        <translation>Diagrammtitel</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>Frequenzgang-Diagramm</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ</source>
        <translation>Legende: gepunktet, gemessen; gestrichelt, gemessen + EQ</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>gemessen</translation>
    </message>
    <message>
        <source>measured + EQ</source>
        <translation>gemessen + EQ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>down</source>
        <translation>ab</translation>
    </message>
    <message>
        <source>not muted</source>
        <translation>nicht stumm</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>stumm</translation>
    </message>
    <message>
        <source>PEQ gain</source>
        <translation>PEQ-Gain</translation>
    </message>
    <message>
        <source>shelf gain</source>
        <translation>Shelf-Gain</translation>
    </message>
    <message>
        <source>band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>limiter</source>
        <translation>Limiter</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>Teile</translation>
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
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>Please wait,connecting  device..............                        </source>
        <translation>Bitte warten, Gerät wird verbunden..............</translation>
    </message>
    <message>
        <source>Connecting progress</source>
        <translation>Fortschritt der Verbindung</translation>
    </message>
    <message>
        <source>Sending and receiving</source>
        <translation>Senden und Empfangen</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.                         </source>
        <translation>Bitte warten, Daten werden gesendet und empfangen.</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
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
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiter</translation>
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
        <translation>Polarität</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Frequenzweiche</translation>
    </message>
    <message>
        <source>open the Mixer page</source>
        <translation>Seite Mixer öffnen</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>stummschalten</translation>
    </message>
    <message>
        <source>invert the polarity</source>
        <translation>Polarität umkehren</translation>
    </message>
    <message>
        <source>open the Gain page</source>
        <translation>Seite Gain öffnen</translation>
    </message>
    <message>
        <source>open the Delay page</source>
        <translation>Seite Laufzeit öffnen</translation>
    </message>
    <message>
        <source>open the EQ page</source>
        <translation>Seite EQ öffnen</translation>
    </message>
    <message>
        <source>open the crossover</source>
        <translation>Frequenzweiche öffnen</translation>
    </message>
    <message>
        <source>open the Limiters page</source>
        <translation>Seite Limiter öffnen</translation>
    </message>
    <message>
        <source>Pol-</source>
        <translation>Pol-</translation>
    </message>
    <message>
        <source>Link lamp</source>
        <translation>Verbindungsanzeige</translation>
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
        <translation>Out 4 zeigen</translation>
    </message>
    <message>
        <source>Show Out 4 in both windows: its strip row, legend entry, curve, routing line, editor page and columns</source>
        <translation>Out 4 in beiden Fenstern zeigen: seine Zeile, seinen Legendeneintrag, seine Kurve, seine Routing-Linie, seine Editorseite und Spalten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Keep the settings as they are now, to compare or restore</source>
        <translation>Die Einstellungen so festhalten, wie sie jetzt sind, zum Vergleichen oder Wiederherstellen</translation>
    </message>
    <message>
        <source>Make the chosen snapshot the settings (Undo takes it back)</source>
        <translation>Den gewählten Snapshot zu den Einstellungen machen (Zurück nimmt es zurück)</translation>
    </message>
    <message>
        <source>Draw a snapshot&apos;s curves beneath the live ones</source>
        <translation>Die Kurven eines Snapshots unter den aktuellen zeichnen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Channel Copy</source>
        <translation>Kanal kopieren</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active preset</source>
        <translation>Aktives Preset</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Preset laden</translation>
    </message>
    <message>
        <source>Preset slot to store</source>
        <translation>Preset-Platz zum Speichern</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Preset-Name</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Store preset</source>
        <translation>Preset speichern</translation>
    </message>
    <message>
        <source>Load preset file</source>
        <translation>Preset-Datei laden</translation>
    </message>
    <message>
        <source>Save preset file</source>
        <translation>Preset-Datei speichern</translation>
    </message>
    <message>
        <source>load 20-group</source>
        <translation>20er laden</translation>
    </message>
    <message>
        <source>Load 20-preset group file</source>
        <translation>Gruppendatei mit 20 Presets laden</translation>
    </message>
    <message>
        <source>save 20-group</source>
        <translation>20er speichern</translation>
    </message>
    <message>
        <source>Save 20-preset group file</source>
        <translation>Gruppendatei mit 20 Presets speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Copy input from</source>
        <translation>Eingang kopieren von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Copy input to</source>
        <translation>Eingang kopieren nach</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy input</source>
        <translation>Eingang kopieren</translation>
    </message>
    <message>
        <source>Copy output from</source>
        <translation>Ausgang kopieren von</translation>
    </message>
    <message>
        <source>Copy output to</source>
        <translation>Ausgang kopieren nach</translation>
    </message>
    <message>
        <source>Copy output</source>
        <translation>Ausgang kopieren</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; not %3.</source>
        <translation>%1 ist größer als %2 MiB; %3.</translation>
    </message>
    <message>
        <source>%1: %2
Nothing was changed.</source>
        <translation>%1: %2
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The filters of %1 in %2:
</source>
        <translation>Die Filter von %1 in %2:
</translation>
    </message>
    <message>
        <source>%1: %2
The measurement was not loaded.</source>
        <translation>%1: %2
Die Messung wurde nicht geladen.</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 Band %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No measurement is drawn</source>
        <translation>Keine Messung gezeichnet</translation>
    </message>
    <message>
        <source>The measurement drawn: %1</source>
        <translation>Gezeichnete Messung: %1</translation>
    </message>
    <message>
        <source>Remove the measurement %1 from the graph</source>
        <translation>Die Messung %1 aus dem Diagramm entfernen</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Snapshot %1</translation>
    </message>
    <message>
        <source>Before connect</source>
        <translation>Vor dem Verbinden</translation>
    </message>
    <message>
        <source>Before recall %1</source>
        <translation>Vor dem Abruf %1</translation>
    </message>
    <message>
        <source>Before load %1</source>
        <translation>Vor dem Laden %1</translation>
    </message>
    <message>
        <source>Reset %1 filters</source>
        <translation>Filter von %1 zurücksetzen</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>%1 nach %2 kopieren</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Import in %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 anwenden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Nothing to undo (Ctrl+Z)</source>
        <translation>Nichts rückgängig zu machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <translation>%1 rückgängig machen (Strg+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo (Ctrl+Shift+Z)</source>
        <translation>Nichts wiederherzustellen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>%1 wiederherstellen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Pre%1:</source>
        <translation>Pre%1:</translation>
    </message>
    <message>
        <source>the channel copy</source>
        <translation>die Kanalkopie</translation>
    </message>
    <message>
        <source>channel settings</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>crossover</source>
        <translation>Frequenzweiche</translation>
    </message>
    <message>
        <source>Korvel PC Controller V4.3.1_D</source>
        <translation>Korvel PC Controller V4.3.1_D</translation>
    </message>
    <message>
        <source>Routing diagram</source>
        <translation>Routing-Diagramm</translation>
    </message>
    <message>
        <source>tried %1: %2</source>
        <translation>%1 versucht: %2</translation>
    </message>
    <message>
        <source>These edits did not reach the processor: %1.
Quit anyway?</source>
        <translation>Diese Änderungen haben den Prozessor nicht erreicht: %1.
Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Fit…</source>
        <translation>Anpassen…</translation>
    </message>
    <message>
        <source>Fit this channel&apos;s bands to its measurement (Ctrl+F)</source>
        <translation>Die Bänder dieses Kanals an seine Messung anpassen (Strg+F)</translation>
    </message>
    <message>
        <source>fit bands</source>
        <translation>Bänder anpassen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Range from, Hz</source>
        <translation>Bereich von, Hz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Range to, Hz</source>
        <translation>Bereich bis, Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Max boost</source>
        <translation>Max. Anhebung</translation>
    </message>
    <message>
        <source>Max boost, dB</source>
        <translation>Max. Anhebung, dB</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>%1 anpassen</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Wird angepasst…</translation>
    </message>
    <message>
        <source>Fit band %1</source>
        <translation>Band %1 anpassen</translation>
    </message>
    <message>
        <source>Shelves allowed</source>
        <translation>Shelf-Filter erlaubt</translation>
    </message>
    <message>
        <source>Add position…</source>
        <translation>Position hinzufügen…</translation>
    </message>
    <message>
        <source>Average a further measurement of this channel in</source>
        <translation>Eine weitere Messung dieses Kanals einmitteln</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Make the fitted bands the channel&apos;s, as one step</source>
        <translation>Die angepassten Bänder in einem Schritt für den Kanal übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Datei…</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a measurement.</source>
        <translation>%1 ist für eine Messung zu groß.</translation>
    </message>
    <message>
        <source>The range&apos;s low end is not a number.</source>
        <translation>Der Anfang des Bereichs ist keine Zahl.</translation>
    </message>
    <message>
        <source>The range&apos;s high end is not a number.</source>
        <translation>Das Ende des Bereichs ist keine Zahl.</translation>
    </message>
    <message>
        <source>The maximum boost is not a number.</source>
        <translation>Die maximale Anhebung ist keine Zahl.</translation>
    </message>
    <message>
        <source>Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.</source>
        <translation>Fehler %1 dB vorher, %2 dB nach der Anpassung, von %3 bis %4 Hz.</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ; green dashed, measured + fit</source>
        <translation>Legende: gepunktet, gemessen; gestrichelt, gemessen + EQ; grün gestrichelt, gemessen + Anpassung</translation>
    </message>
    <message>
        <source>measured + fit</source>
        <translation>gemessen + Anpassung</translation>
    </message>
    <message>
        <source>Fit the channel&apos;s own measurement alone again</source>
        <translation>Wieder nur die eigene Messung des Kanals anpassen</translation>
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
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Ankunft</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>Align the outputs</source>
        <translation>Ausgänge zeitlich abgleichen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Sweep each output checked alone, in turn</source>
        <translation>Jeden angehakten Ausgang nacheinander allein messen</translation>
    </message>
    <message>
        <source>Make the proposed delays the outputs&apos;, as one step</source>
        <translation>Die vorgeschlagenen Verzögerungen als ein Schritt übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Check two outputs or more to align.</source>
        <translation>Zum Abgleichen zwei oder mehr Ausgänge anhaken.</translation>
    </message>
    <message>
        <source>Measuring each output alone, in turn…</source>
        <translation>Jeder Ausgang wird nacheinander allein gemessen…</translation>
    </message>
    <message>
        <source>Each output arrives with the latest once these delays are applied.</source>
        <translation>Mit diesen Verzögerungen kommt jeder Ausgang mit dem spätesten an.</translation>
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
        <translation>Die Verzögerungen wurden als ein Schritt übernommen: Rückgängig nimmt sie zurück.</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>Messen…</translation>
    </message>
    <message>
        <source>Sweep this output through the processor and draw what the microphone hears (Ctrl+Shift+M)</source>
        <translation>Diesen Ausgang über den Prozessor durchstimmen und zeichnen, was das Mikrofon hört (Strg+Umschalt+M)</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>messen</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>Abgleich…</translation>
    </message>
    <message>
        <source>Measure when each output&apos;s sound arrives and propose the delays that make them arrive together</source>
        <translation>Messen, wann der Schall jedes Ausgangs ankommt, und Verzögerungen vorschlagen, mit denen alle zugleich ankommen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 Oktave</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 Oktave</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 Oktave</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Averages, sweeps</source>
        <translation>Mittelung, Durchläufe</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>%1 messen</translation>
    </message>
    <message>
        <source>Sweeps averaged: each more lowers the noise</source>
        <translation>Gemittelte Durchläufe: jeder weitere senkt das Rauschen</translation>
    </message>
    <message>
        <source>A microphone&apos;s calibration file: frequency, dB</source>
        <translation>Kalibrierdatei eines Mikrofons: Frequenz, dB</translation>
    </message>
    <message>
        <source>Measure without a calibration file</source>
        <translation>Ohne Kalibrierdatei messen</translation>
    </message>
    <message>
        <source>This output alone</source>
        <translation>Nur dieser Ausgang</translation>
    </message>
    <message>
        <source>Mute the other outputs for the sweep and restore them after</source>
        <translation>Die anderen Ausgänge für den Durchlauf stummschalten und danach wiederherstellen</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Sweep this output and draw what the microphone hears</source>
        <translation>Diesen Ausgang durchstimmen und zeichnen, was das Mikrofon hört</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 is too large for a calibration file.</source>
        <translation>%1 ist zu groß für eine Kalibrierdatei.</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>%1 wird gemessen…</translation>
    </message>
    <message>
        <source>The measurement was not saved: %1. Nothing was drawn.</source>
        <translation>Die Messung wurde nicht gespeichert: %1. Es wurde nichts gezeichnet.</translation>
    </message>
    <message>
        <source>Drawn and saved as %1.</source>
        <translation>Gezeichnet und gespeichert als %1.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation>Wiedergabegerät</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Capture device</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Level, dBFS</source>
        <translation>Pegel, dBFS</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Length, seconds</source>
        <translation>Länge, Sekunden</translation>
    </message>
    <message>
        <source>The sweep&apos;s peak, in dB below full scale</source>
        <translation>Spitzenpegel des Durchlaufs in dB unter Vollaussteuerung</translation>
    </message>
    <message>
        <source>The sweep&apos;s length in seconds: longer is quieter</source>
        <translation>Länge des Durchlaufs in Sekunden: länger ist rauschärmer</translation>
    </message>
    <message>
        <source>No sound card: %1</source>
        <translation>Keine Soundkarte: %1</translation>
    </message>
    <message>
        <source>No sound card to play the sweep on was found.</source>
        <translation>Es wurde keine Soundkarte zum Abspielen gefunden.</translation>
    </message>
    <message>
        <source>No sound card to record from was found.</source>
        <translation>Es wurde keine Soundkarte zum Aufnehmen gefunden.</translation>
    </message>
    <message>
        <source>The level is not a number.</source>
        <translation>Der Pegel ist keine Zahl.</translation>
    </message>
    <message>
        <source>Loud sweep</source>
        <translation>Lauter Durchlauf</translation>
    </message>
    <message>
        <source>The sweep will play at %1 dBFS, louder than %2 dBFS: loud enough to harm a tweeter or an ear. Play it?</source>
        <translation>Der Durchlauf spielt mit %1 dBFS, lauter als %2 dBFS: laut genug, um einen Hochtöner oder ein Ohr zu schädigen. Abspielen?</translation>
    </message>
    <message>
        <source>Please wait, measuring %1.</source>
        <translation>Bitte warten, %1 wird gemessen.</translation>
    </message>
    <message>
        <source>Please wait, measuring each output in turn.</source>
        <translation>Bitte warten, die Ausgänge werden nacheinander gemessen.</translation>
    </message>
    <message>
        <source>%1 would need more delay than the processor has: it gets its longest.</source>
        <translation>%1 bräuchte mehr Verzögerung, als der Prozessor hat: er bekommt die längste.</translation>
    </message>
    <message>
        <source>Measuring progress</source>
        <translation>Fortschritt der Messung</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Input 2 is a loopback reference</source>
        <translation>Eingang 2 ist Loopback-Referenz</translation>
    </message>
    <message>
        <source>The capture device&apos;s second input wired from the output: arrival times without the sound card&apos;s own delay</source>
        <translation>Der zweite Eingang des Aufnahmegeräts ist mit dem Ausgang verbunden: Ankunftszeiten ohne die Eigenverzögerung der Soundkarte</translation>
    </message>
    <message>
        <source>Another measurement is running: wait for it, or cancel it in its box.</source>
        <translation>Eine andere Messung läuft: warten Sie auf sie oder brechen Sie sie in ihrem Fenster ab.</translation>
    </message>
</context>
</TS>
