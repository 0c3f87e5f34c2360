<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Korvel</name>
    <message>
        <source>Connect</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>No port or in use.</source>
        <translation>Aucun port, ou port occupé.</translation>
    </message>
    <message>
        <source>overtime,please try again.</source>
        <translation>Délai dépassé, veuillez réessayer.</translation>
    </message>
    <message>
        <source>interrupt.</source>
        <translation>Interrompu.</translation>
    </message>
    <message>
        <source>overtime，try again.</source>
        <translation>Délai dépassé, réessayez.</translation>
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
        <translation>Voulez-vous enregistrer ce groupe ?</translation>
    </message>
    <message>
        <source>Do you want to copy it?</source>
        <translation>Voulez-vous le copier ?</translation>
    </message>
    <message>
        <source>Successfully save.</source>
        <translation>Enregistrement réussi.</translation>
    </message>
    <message>
        <source>File damaged.</source>
        <translation>Fichier endommagé.</translation>
    </message>
    <message>
        <source>The processor is still busy with the last preset exchange. Press again when it has ended.</source>
        <translation>Le processeur est encore occupé par le dernier échange de presets. Appuyez de nouveau quand il sera terminé.</translation>
    </message>
    <message>
        <source>show all</source>
        <translation>tout afficher</translation>
    </message>
    <message>
        <source>show all </source>
        <translation>tout afficher </translation>
    </message>
    <message>
        <source>Current Data</source>
        <translation>Données actuelles</translation>
    </message>
    <message>
        <source>Cur_data</source>
        <translation>Donnees_act</translation>
    </message>
    <message>
        <source>All Group Data</source>
        <translation>Données de tout le groupe</translation>
    </message>
    <message>
        <source>The file was not saved: %1. A file already there is unchanged.</source>
        <translation>Le fichier n&apos;a pas été enregistré : %1. Un fichier déjà présent reste inchangé.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>Filter files</source>
        <translation>Fichiers de filtres</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>Fichiers de mesure</translation>
    </message>
    <message>
        <source>a filter file</source>
        <translation>ce n&apos;est pas un fichier de filtres</translation>
    </message>
    <message>
        <source>a measurement</source>
        <translation>ce n&apos;est pas une mesure</translation>
    </message>
    <message>
        <source>a channel&apos;s file</source>
        <translation>ce n&apos;est pas un fichier de canal</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>PH</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>PB</translation>
    </message>
    <message>
        <source> NO.</source>
        <translation> N°</translation>
    </message>
    <message>
        <source>     Frequency</source>
        <translation>     Fréquence</translation>
    </message>
    <message>
        <source>        Gain</source>
        <translation>        Gain</translation>
    </message>
    <message>
        <source>      Q value</source>
        <translation>      Valeur Q</translation>
    </message>
    <message>
        <source>     Type</source>
        <translation>     Type</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Read a filter file into this channel&apos;s bands, crossover and gain (Ctrl+I)</source>
        <translation>Lire un fichier de filtres dans les bandes, le filtre actif et le gain de ce canal (Ctrl+I)</translation>
    </message>
    <message>
        <source>import filters</source>
        <translation>importer des filtres</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>Draw a measurement of this channel under its curve (Ctrl+M)</source>
        <translation>Tracer une mesure de ce canal sous sa courbe (Ctrl+M)</translation>
    </message>
    <message>
        <source>load measurement</source>
        <translation>charger une mesure</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove the measurement from the graph</source>
        <translation>Retirer la mesure du graphique</translation>
    </message>
    <message>
        <source>clear measurement</source>
        <translation>effacer la mesure</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>high-pass frequency</source>
        <translation>fréquence passe-haut</translation>
    </message>
    <message>
        <source>low-pass frequency</source>
        <translation>fréquence passe-bas</translation>
    </message>
    <message>
        <source>XOver</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>high-pass type</source>
        <translation>type passe-haut</translation>
    </message>
    <message>
        <source>low-pass type</source>
        <translation>type passe-bas</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>reset filters</source>
        <translation>réinitialiser les filtres</translation>
    </message>
    <message>
        <source>measurement file</source>
        <translation>fichier de mesure</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>délai</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source> Delay </source>
        <translation> Délai </translation>
    </message>
    <message>
        <source>Limiters</source>
        <translation>Limiteurs</translation>
    </message>
    <message>
        <source>Do you want to reset all filters?</source>
        <translation>Voulez-vous réinitialiser tous les filtres ?</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.           </source>
        <translation>Patientez, envoi et réception des données.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>limiter threshold</source>
        <translation>seuil du limiteur</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>limiter attack</source>
        <translation>attaque du limiteur</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Relâche</translation>
    </message>
    <message>
        <source>limiter release</source>
        <translation>relâche du limiteur</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>limiter ratio</source>
        <translation>taux du limiteur</translation>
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
        <translation>ARRÊT</translation>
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
        <translation>routage</translation>
    </message>
    <message>
        <source>Graph caption</source>
        <translation>Titre du graphique</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>Graphique de réponse</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ</source>
        <translation>Légende : pointillés, mesuré ; tirets, mesuré + EQ</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>mesuré</translation>
    </message>
    <message>
        <source>measured + EQ</source>
        <translation>mesuré + EQ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>not muted</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>coupé</translation>
    </message>
    <message>
        <source>PEQ gain</source>
        <translation>gain PEQ</translation>
    </message>
    <message>
        <source>shelf gain</source>
        <translation>gain shelf</translation>
    </message>
    <message>
        <source>band</source>
        <translation>bande</translation>
    </message>
    <message>
        <source>limiter</source>
        <translation>limiteur</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>seuil</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>attaque</translation>
    </message>
    <message>
        <source>release</source>
        <translation>relâche</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>taux</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>parties</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Please wait,connecting  device..............                        </source>
        <translation>Patientez, connexion à l&apos;appareil..............</translation>
    </message>
    <message>
        <source>Connecting progress</source>
        <translation>Progression de la connexion</translation>
    </message>
    <message>
        <source>Sending and receiving</source>
        <translation>Envoi et réception</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.                         </source>
        <translation>Patientez, envoi et réception des données.</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Pol+</source>
        <translation>Pol+</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Limiteur</translation>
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
        <translation>Polarité</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>Filtre actif</translation>
    </message>
    <message>
        <source>open the Mixer page</source>
        <translation>ouvrir la page Mixage</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>couper le son</translation>
    </message>
    <message>
        <source>invert the polarity</source>
        <translation>inverser la polarité</translation>
    </message>
    <message>
        <source>open the Gain page</source>
        <translation>ouvrir la page Gain</translation>
    </message>
    <message>
        <source>open the Delay page</source>
        <translation>ouvrir la page Délai</translation>
    </message>
    <message>
        <source>open the EQ page</source>
        <translation>ouvrir la page EQ</translation>
    </message>
    <message>
        <source>open the crossover</source>
        <translation>ouvrir le filtre actif</translation>
    </message>
    <message>
        <source>open the Limiters page</source>
        <translation>ouvrir la page Limiteurs</translation>
    </message>
    <message>
        <source>Pol-</source>
        <translation>Pol-</translation>
    </message>
    <message>
        <source>Link lamp</source>
        <translation>Témoin de liaison</translation>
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
        <translation>Afficher Out 4</translation>
    </message>
    <message>
        <source>Show Out 4 in both windows: its strip row, legend entry, curve, routing line, editor page and columns</source>
        <translation>Afficher Out 4 dans les deux fenêtres : sa rangée, sa légende, sa courbe, sa ligne de routage, sa page et ses colonnes d&apos;édition</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Keep the settings as they are now, to compare or restore</source>
        <translation>Garder les réglages tels qu&apos;ils sont, pour comparer ou restaurer</translation>
    </message>
    <message>
        <source>Make the chosen snapshot the settings (Undo takes it back)</source>
        <translation>Faire de l&apos;instantané choisi les réglages (Annuler revient en arrière)</translation>
    </message>
    <message>
        <source>Draw a snapshot&apos;s curves beneath the live ones</source>
        <translation>Tracer les courbes d&apos;un instantané sous les courbes actuelles</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Channel Copy</source>
        <translation>Copie de canal</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Active preset</source>
        <translation>Preset actif</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>Charger le preset</translation>
    </message>
    <message>
        <source>Preset slot to store</source>
        <translation>Emplacement où enregistrer</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Nom du preset</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Store preset</source>
        <translation>Enregistrer le preset</translation>
    </message>
    <message>
        <source>Load preset file</source>
        <translation>Charger un fichier de preset</translation>
    </message>
    <message>
        <source>Save preset file</source>
        <translation>Enregistrer un fichier de preset</translation>
    </message>
    <message>
        <source>load 20-group</source>
        <translation>charger 20</translation>
    </message>
    <message>
        <source>Load 20-preset group file</source>
        <translation>Charger un fichier de groupe de 20 presets</translation>
    </message>
    <message>
        <source>save 20-group</source>
        <translation>enregistrer 20</translation>
    </message>
    <message>
        <source>Save 20-preset group file</source>
        <translation>Enregistrer un fichier de groupe de 20 presets</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Copy input from</source>
        <translation>Copier l&apos;entrée depuis</translation>
    </message>
    <message>
        <source>To</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Copy input to</source>
        <translation>Copier l&apos;entrée vers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy input</source>
        <translation>Copier l&apos;entrée</translation>
    </message>
    <message>
        <source>Copy output from</source>
        <translation>Copier la sortie depuis</translation>
    </message>
    <message>
        <source>Copy output to</source>
        <translation>Copier la sortie vers</translation>
    </message>
    <message>
        <source>Copy output</source>
        <translation>Copier la sortie</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; not %3.</source>
        <translation>%1 dépasse %2 Mio ; %3.</translation>
    </message>
    <message>
        <source>%1: %2
Nothing was changed.</source>
        <translation>%1 : %2
Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The filters of %1 in %2:
</source>
        <translation>Les filtres de %1 dans %2 :
</translation>
    </message>
    <message>
        <source>%1: %2
The measurement was not loaded.</source>
        <translation>%1 : %2
La mesure n&apos;a pas été chargée.</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 bande %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No measurement is drawn</source>
        <translation>Aucune mesure tracée</translation>
    </message>
    <message>
        <source>The measurement drawn: %1</source>
        <translation>Mesure tracée : %1</translation>
    </message>
    <message>
        <source>Remove the measurement %1 from the graph</source>
        <translation>Retirer la mesure %1 du graphique</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>Instantané %1</translation>
    </message>
    <message>
        <source>Before connect</source>
        <translation>Avant connexion</translation>
    </message>
    <message>
        <source>Before recall %1</source>
        <translation>Avant rappel %1</translation>
    </message>
    <message>
        <source>Before load %1</source>
        <translation>Avant chargement %1</translation>
    </message>
    <message>
        <source>Reset %1 filters</source>
        <translation>Réinitialiser les filtres de %1</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copier %1 vers %2</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>Importer dans %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Restaurer %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>Relié</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Non relié</translation>
    </message>
    <message>
        <source>Nothing to undo (Ctrl+Z)</source>
        <translation>Rien à annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <translation>Annuler %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo (Ctrl+Shift+Z)</source>
        <translation>Rien à rétablir (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Rétablir %1 (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>Pre%1:</source>
        <translation>Pré%1:</translation>
    </message>
    <message>
        <source>the channel copy</source>
        <translation>la copie de canal</translation>
    </message>
    <message>
        <source>channel settings</source>
        <translation>réglages du canal</translation>
    </message>
    <message>
        <source>crossover</source>
        <translation>filtre actif</translation>
    </message>
    <message>
        <source>Korvel PC Controller V4.3.1_D</source>
        <translation>Korvel PC Controller V4.3.1_D</translation>
    </message>
    <message>
        <source>Routing diagram</source>
        <translation>Schéma de routage</translation>
    </message>
    <message>
        <source>tried %1: %2</source>
        <translation>essayé %1 : %2</translation>
    </message>
    <message>
        <source>These edits did not reach the processor: %1.
Quit anyway?</source>
        <translation>Ces modifications ne sont pas parvenues au processeur : %1.
Quitter quand même ?</translation>
    </message>
    <message>
        <source>Fit…</source>
        <translation>Ajuster…</translation>
    </message>
    <message>
        <source>Fit this channel&apos;s bands to its measurement (Ctrl+F)</source>
        <translation>Ajuster les bandes de ce canal à sa mesure (Ctrl+F)</translation>
    </message>
    <message>
        <source>fit bands</source>
        <translation>ajuster les bandes</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Range from, Hz</source>
        <translation>Plage de, Hz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Range to, Hz</source>
        <translation>Plage à, Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Max boost</source>
        <translation>Gain max.</translation>
    </message>
    <message>
        <source>Max boost, dB</source>
        <translation>Gain max., dB</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>Ajuster %1</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>Ajustement…</translation>
    </message>
    <message>
        <source>Fit band %1</source>
        <translation>Ajuster la bande %1</translation>
    </message>
    <message>
        <source>Shelves allowed</source>
        <translation>Plateaux autorisés</translation>
    </message>
    <message>
        <source>Add position…</source>
        <translation>Ajouter une position…</translation>
    </message>
    <message>
        <source>Average a further measurement of this channel in</source>
        <translation>Moyenner une autre mesure de ce canal</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Make the fitted bands the channel&apos;s, as one step</source>
        <translation>Donner au canal les bandes ajustées, en une étape</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>Fichier…</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 is too large for a measurement.</source>
        <translation>%1 est trop grand pour une mesure.</translation>
    </message>
    <message>
        <source>The range&apos;s low end is not a number.</source>
        <translation>Le début de la plage n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The range&apos;s high end is not a number.</source>
        <translation>La fin de la plage n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The maximum boost is not a number.</source>
        <translation>Le gain maximal n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.</source>
        <translation>Erreur %1 dB avant, %2 dB après l&apos;ajustement, de %3 à %4 Hz.</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ; green dashed, measured + fit</source>
        <translation>Légende : pointillé, mesuré ; tirets, mesuré + EQ ; tirets verts, mesuré + ajustement</translation>
    </message>
    <message>
        <source>measured + fit</source>
        <translation>mesuré + ajustement</translation>
    </message>
    <message>
        <source>Fit the channel&apos;s own measurement alone again</source>
        <translation>Ajuster de nouveau sur la seule mesure du canal</translation>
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
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Align the outputs</source>
        <translation>Aligner les sorties</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Sweep each output checked alone, in turn</source>
        <translation>Balayer chaque sortie cochée seule, tour à tour</translation>
    </message>
    <message>
        <source>Make the proposed delays the outputs&apos;, as one step</source>
        <translation>Appliquer les retards proposés aux sorties, en une étape</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Check two outputs or more to align.</source>
        <translation>Cochez au moins deux sorties à aligner.</translation>
    </message>
    <message>
        <source>Measuring each output alone, in turn…</source>
        <translation>Mesure de chaque sortie seule, tour à tour…</translation>
    </message>
    <message>
        <source>Each output arrives with the latest once these delays are applied.</source>
        <translation>Avec ces retards, chaque sortie arrive avec la plus tardive.</translation>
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
        <translation>Les retards ont été appliqués en une étape : Annuler les retire.</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>Mesurer…</translation>
    </message>
    <message>
        <source>Sweep this output through the processor and draw what the microphone hears (Ctrl+Shift+M)</source>
        <translation>Balayer cette sortie via le processeur et tracer ce qu&apos;entend le micro (Ctrl+Maj+M)</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mesurer</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>Aligner…</translation>
    </message>
    <message>
        <source>Measure when each output&apos;s sound arrives and propose the delays that make them arrive together</source>
        <translation>Mesurer quand le son de chaque sortie arrive et proposer les retards qui les font arriver ensemble</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 d&apos;octave</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 d&apos;octave</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 d&apos;octave</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Moyennes</translation>
    </message>
    <message>
        <source>Averages, sweeps</source>
        <translation>Moyennes, balayages</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>Mesurer %1</translation>
    </message>
    <message>
        <source>Sweeps averaged: each more lowers the noise</source>
        <translation>Balayages moyennés : chacun de plus réduit le bruit</translation>
    </message>
    <message>
        <source>A microphone&apos;s calibration file: frequency, dB</source>
        <translation>Fichier d&apos;étalonnage d&apos;un micro : fréquence, dB</translation>
    </message>
    <message>
        <source>Measure without a calibration file</source>
        <translation>Mesurer sans fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>This output alone</source>
        <translation>Cette sortie seule</translation>
    </message>
    <message>
        <source>Mute the other outputs for the sweep and restore them after</source>
        <translation>Couper les autres sorties pendant le balayage et les rétablir ensuite</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Sweep this output and draw what the microphone hears</source>
        <translation>Balayer cette sortie et tracer ce qu&apos;entend le micro</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 is too large for a calibration file.</source>
        <translation>%1 est trop gros pour un fichier d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>Mesure de %1…</translation>
    </message>
    <message>
        <source>The measurement was not saved: %1. Nothing was drawn.</source>
        <translation>La mesure n&apos;a pas été enregistrée : %1. Rien n&apos;a été tracé.</translation>
    </message>
    <message>
        <source>Drawn and saved as %1.</source>
        <translation>Tracée et enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation>Périphérique de lecture</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Capture device</source>
        <translation>Périphérique de capture</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level, dBFS</source>
        <translation>Niveau, dBFS</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Length, seconds</source>
        <translation>Durée, secondes</translation>
    </message>
    <message>
        <source>The sweep&apos;s peak, in dB below full scale</source>
        <translation>Crête du balayage, en dB sous la pleine échelle</translation>
    </message>
    <message>
        <source>The sweep&apos;s length in seconds: longer is quieter</source>
        <translation>Durée du balayage en secondes : plus long, moins de bruit</translation>
    </message>
    <message>
        <source>No sound card: %1</source>
        <translation>Aucune carte son : %1</translation>
    </message>
    <message>
        <source>No sound card to play the sweep on was found.</source>
        <translation>Aucune carte son pour jouer le balayage n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>No sound card to record from was found.</source>
        <translation>Aucune carte son pour enregistrer n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>The level is not a number.</source>
        <translation>Le niveau n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Loud sweep</source>
        <translation>Balayage fort</translation>
    </message>
    <message>
        <source>The sweep will play at %1 dBFS, louder than %2 dBFS: loud enough to harm a tweeter or an ear. Play it?</source>
        <translation>Le balayage jouera à %1 dBFS, plus fort que %2 dBFS : assez fort pour abîmer un tweeter ou une oreille. Le jouer ?</translation>
    </message>
    <message>
        <source>Please wait, measuring %1.</source>
        <translation>Patientez, mesure de %1 en cours.</translation>
    </message>
    <message>
        <source>Please wait, measuring each output in turn.</source>
        <translation>Patientez, mesure des sorties tour à tour.</translation>
    </message>
    <message>
        <source>%1 would need more delay than the processor has: it gets its longest.</source>
        <translation>%1 demanderait plus de retard que le processeur n&apos;en a : elle reçoit le plus long.</translation>
    </message>
    <message>
        <source>Measuring progress</source>
        <translation>Progression de la mesure</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Input 2 is a loopback reference</source>
        <translation>Entrée 2 : référence de bouclage</translation>
    </message>
    <message>
        <source>The capture device&apos;s second input wired from the output: arrival times without the sound card&apos;s own delay</source>
        <translation>La deuxième entrée du périphérique de capture reliée à la sortie : des temps d&apos;arrivée sans le retard propre de la carte son</translation>
    </message>
    <message>
        <source>Another measurement is running: wait for it, or cancel it in its box.</source>
        <translation>Une autre mesure est en cours : attendez-la ou annulez-la dans sa fenêtre.</translation>
    </message>
</context>
</TS>
