<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tarvex::BackupDialog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Ch 1 Rx</source>
        <translation>Kanal 1 Rx</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>Alle Schnittstellen</translation>
    </message>
    <message>
        <source>What the radio held before each write, newest first, in %1</source>
        <translation>Was das Funkgerät vor jedem Schreiben enthielt, neueste zuerst, in %1</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>Funkgeräte-ID</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchRowsModel</name>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>Funkgeräte-ID</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWindow</name>
    <message>
        <source>Nothing was written.</source>
        <translation>Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>Folder for the radios&apos; plans</source>
        <translation>Ordner für die Pläne der Funkgeräte</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used; no radio was read.</source>
        <translation>Der Ordner „%1“ ist nicht verwendbar; kein Funkgerät wurde gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID: type a number from 0 to 4294967295.</source>
        <translation>„%1“ ist keine Funkgeräte-ID: eine Zahl von 0 bis 4294967295 eingeben.</translation>
    </message>
    <message>
        <source>The series has reached the largest ID, 4294967295.</source>
        <translation>Die Reihe hat die größte ID erreicht, 4294967295.</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;</source>
        <translation>Gespeichert als „%1“</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>Nächste freie ID: %1</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Werkbank</translation>
    </message>
    <message>
        <source>Radios on the bench</source>
        <translation>Funkgeräte auf der Werkbank</translation>
    </message>
    <message>
        <source>One row per port: port, device, radio ID, progress, status and result</source>
        <translation>Eine Zeile je Anschluss: Anschluss, Gerät, Funkgeräte-ID, Fortschritt, Status und Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Anschluss:</translation>
    </message>
    <message>
        <source>Port to add</source>
        <translation>Hinzuzufügender Anschluss</translation>
    </message>
    <message>
        <source>&amp;Add Port</source>
        <translation>Anschluss &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move Port</source>
        <translation>Anschluss &amp;entfernen</translation>
    </message>
    <message>
        <source>Takes the chosen row off the bench</source>
        <translation>Nimmt die gewählte Zeile von der Werkbank</translation>
    </message>
    <message>
        <source>&amp;Find Cables</source>
        <translation>&amp;Kabel suchen</translation>
    </message>
    <message>
        <source>Adds every port a USB programming cable stands behind</source>
        <translation>Fügt jeden Anschluss hinzu, an dem ein USB-Programmierkabel hängt</translation>
    </message>
    <message>
        <source>First I&amp;D:</source>
        <translation>Erste I&amp;D:</translation>
    </message>
    <message>
        <source>First ID of the series</source>
        <translation>Erste ID der Reihe</translation>
    </message>
    <message>
        <source>&quot;Write IDs&quot; gives this ID to the first radio, the next to the next, and so on</source>
        <translation>„IDs schreiben“ gibt diese ID dem ersten Funkgerät, die nächste dem nächsten und so weiter</translation>
    </message>
    <message>
        <source>Radios counted</source>
        <translation>Gezählte Funkgeräte</translation>
    </message>
    <message>
        <source>Bench note</source>
        <translation>Hinweis der Werkbank</translation>
    </message>
    <message>
        <source>&amp;Write All</source>
        <translation>Alle &amp;schreiben</translation>
    </message>
    <message>
        <source>Writes the main window&apos;s plan into every radio at once, each backed up first</source>
        <translation>Schreibt den Plan des Hauptfensters in alle Funkgeräte zugleich, jedes zuvor gesichert</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>Alle &amp;lesen</translation>
    </message>
    <message>
        <source>Saves each radio&apos;s plan into a folder</source>
        <translation>Speichert den Plan jedes Funkgeräts in einen Ordner</translation>
    </message>
    <message>
        <source>Write &amp;IDs</source>
        <translation>&amp;IDs schreiben</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Anhal&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Next Round</source>
        <translation>&amp;Nächste Runde</translation>
    </message>
    <message>
        <source>Connect the next radios, then press Enter</source>
        <translation>Die nächsten Funkgeräte anschließen, dann Eingabe drücken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Radios written: %1, verified: %2, read: %3, IDs written: %4, failed: %5</source>
        <translation>Funkgeräte geschrieben: %1, geprüft: %2, gelesen: %3, IDs geschrieben: %4, fehlgeschlagen: %5</translation>
    </message>
    <message>
        <source>%1 is on the bench already.</source>
        <translation>%1 ist schon auf der Werkbank.</translation>
    </message>
    <message>
        <source>No USB programming cable was found: add the ports the radios are on.</source>
        <translation>Kein USB-Programmierkabel gefunden: die Anschlüsse der Funkgeräte hinzufügen.</translation>
    </message>
    <message>
        <source>The radios on the bench are still at work. Stop them and close the bench?</source>
        <translation>Die Funkgeräte auf der Werkbank arbeiten noch. Anhalten und die Werkbank schließen?</translation>
    </message>
    <message>
        <source>A radio stopped part-way through a write holds part of the new plan and must be written again.</source>
        <translation>Ein mitten im Schreiben angehaltenes Funkgerät hat nur einen Teil des neuen Plans und muss erneut geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWords</name>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Gelesen</translation>
    </message>
    <message>
        <source>ID written</source>
        <translation>ID geschrieben</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Nothing was sent: the radio holds what it held.</source>
        <translation>Nichts wurde gesendet: Das Funkgerät hat, was es hatte.</translation>
    </message>
    <message>
        <source>The radio is unchanged; no file was saved.</source>
        <translation>Das Funkgerät ist unverändert; keine Datei wurde gespeichert.</translation>
    </message>
    <message>
        <source>The radio holds its old ID or ID %1: read it to be sure.</source>
        <translation>Das Funkgerät hat seine alte ID oder ID %1: zur Sicherheit auslesen.</translation>
    </message>
    <message>
        <source>Nothing was written: the radio holds its own plan.</source>
        <translation>Nichts wurde geschrieben: Das Funkgerät behält seinen eigenen Plan.</translation>
    </message>
    <message>
        <source>The radio may hold part of the new plan: write it again.</source>
        <translation>Das Funkgerät hat womöglich nur einen Teil des neuen Plans: erneut schreiben.</translation>
    </message>
    <message>
        <source>The radio holds the new plan, not verified.</source>
        <translation>Das Funkgerät hat den neuen Plan, nicht geprüft.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelGrid</name>
    <message>
        <source>channel %1 %2</source>
        <translation>Kanal %1 %2</translation>
    </message>
    <message>
        <source>Pick a code</source>
        <translation>Code wählen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Not pasted: %1.</source>
        <translation>Nicht eingefügt: %1.</translation>
    </message>
    <message>
        <source>%1 values not pasted, the first %2.</source>
        <translation>%1 Werte nicht eingefügt, der erste %2.</translation>
    </message>
    <message>
        <source>1 row beyond channel %1 not pasted.</source>
        <translation>1 Zeile nach Kanal %1 nicht eingefügt.</translation>
    </message>
    <message>
        <source>%1 rows beyond channel %2 not pasted.</source>
        <translation>%1 Zeilen nach Kanal %2 nicht eingefügt.</translation>
    </message>
    <message>
        <source>1 value beyond the last column not pasted.</source>
        <translation>1 Wert nach der letzten Spalte nicht eingefügt.</translation>
    </message>
    <message>
        <source>%1 values beyond the last column not pasted.</source>
        <translation>%1 Werte nach der letzten Spalte nicht eingefügt.</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>Empfangsfrequenz</translation>
    </message>
    <message>
        <source>Rx Code</source>
        <translation>Empfangs-Subton</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>Tx Code</source>
        <translation>Sende-Subton</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelSheet</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>Gesamtzahl der Kanäle</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>Sperre bei belegtem Kanal</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Duplex %1 %2 MHz</source>
        <translation>Duplex %1 %2 MHz</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Rx MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>Rx-Subton</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Tx MHz</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>Tx-Subton</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>Fingerabdruck %1</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Radio on %1, read %2</source>
        <translation>Funkgerät an %1, gelesen am %2</translation>
    </message>
</context>
<context>
    <name>tarvex::EngineeringWindow</name>
    <message>
        <source>工程模式</source>
        <translation>Technikermodus</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>RSSI Narrow</source>
        <translation>RSSI schmal</translation>
    </message>
    <message>
        <source>RSSI Wide</source>
        <translation>RSSI breit</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>RSSI Narrow threshold</source>
        <translation>RSSI-Schwelle schmal</translation>
    </message>
    <message>
        <source>RSSI Wide threshold</source>
        <translation>RSSI-Schwelle breit</translation>
    </message>
    <message>
        <source>RSSI Narrow value</source>
        <translation>Wert RSSI schmal</translation>
    </message>
    <message>
        <source>RSSI Wide value</source>
        <translation>Wert RSSI breit</translation>
    </message>
    <message>
        <source>Writes both thresholds into the radio</source>
        <translation>Schreibt beide Schwellen ins Funkgerät</translation>
    </message>
    <message>
        <source>Reads both thresholds from the radio</source>
        <translation>Liest beide Schwellen aus dem Funkgerät</translation>
    </message>
</context>
<context>
    <name>tarvex::FileWords</name>
    <message>
        <source>The backups folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Sicherungsordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No backup can be saved in &quot;%1&quot;: %2.</source>
        <translation>In „%1“ kann keine Sicherung gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The backup could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Die Sicherung konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation>Die Kanaldatei „%1“ konnte nicht gespeichert werden: %2. Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die Kanaldatei „%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>it holds %1 where a channel file has %2, each ending in CR LF</source>
        <translation>sie enthält %1, wo eine Kanaldatei %2 hat, jede mit CR LF am Ende</translation>
    </message>
    <message>
        <source>it contains NUL bytes</source>
        <translation>sie enthält NUL-Bytes</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a complete channel file: %2.</source>
        <translation>Die Datei „%1“ ist keine vollständige Kanaldatei: %2.</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> The lines it lacks were not loaded.</source>
        <translation> Die fehlenden Zeilen wurden nicht geladen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 lines where a channel file has %3: </source>
        <translation>Die Datei „%1“ enthält %2 Zeilen, wo eine Kanaldatei %3 hat: </translation>
    </message>
    <message>
        <source>lines %1 to %2 were read as the region and settings again, and the last of them stand</source>
        <translation>die Zeilen %1 bis %2 wurden erneut als Region und Einstellungen gelesen, und die letzten davon gelten</translation>
    </message>
    <message>
        <source>; the blank lines after them were left out</source>
        <translation>; die Leerzeilen danach wurden ausgelassen</translation>
    </message>
    <message>
        <source>the blank lines after line %1 were left out</source>
        <translation>die Leerzeilen nach Zeile %1 wurden ausgelassen</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>es ist ein Gerät oder eine Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is far too large to be a channel file</source>
        <translation>sie ist viel zu groß für eine Kanaldatei</translation>
    </message>
    <message>
        <source>channel %1: the frequency &quot;%2&quot; is not a number</source>
        <translation>Kanal %1: die Frequenz „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>a frequency is not a number</source>
        <translation>eine Frequenz ist keine Zahl</translation>
    </message>
    <message>
        <source>channel %1: &quot;%2&quot; is no code</source>
        <translation>Kanal %1: „%2“ ist kein Code</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the radio&apos;s %3 to %4 MHz</source>
        <translation>%1 %2 MHz liegt außerhalb der %3 bis %4 MHz des Funkgeräts</translation>
    </message>
    <message>
        <source>%1 %2 MHz lies on neither the %3 kHz nor the %4 kHz raster</source>
        <translation>%1 %2 MHz liegt weder im %3-kHz- noch im %4-kHz-Raster</translation>
    </message>
    <message>
        <source>Tx frequency</source>
        <translation>Sendefrequenz</translation>
    </message>
    <message>
        <source>Duplex &quot;off&quot; (receive only): the radio cannot keep one channel from transmitting</source>
        <translation>Duplex „off“ (nur Empfang): das Funkgerät kann das Senden auf einem Kanal nicht sperren</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</source>
        <translation>Duplex „%1“ ist keiner der Werte &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</translation>
    </message>
    <message>
        <source>%1 %2 is in neither model&apos;s code list</source>
        <translation>%1 %2 steht in der Codeliste keines Modells</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation>%1 „%2“ ist kein DCS-Code</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>DCS-Code</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity „%1“ sind nicht zwei Buchstaben N oder R</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is unknown</source>
        <translation>CrossMode „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; (reverse squelch) is nothing the radio can do</source>
        <translation>Tone „%1“ (Reverse-Squelch) kann das Funkgerät nicht</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is no tone mode</source>
        <translation>Tone „%1“ ist keine Tonart</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot;: the radio works in FM and NFM only</source>
        <translation>Mode „%1“: das Funkgerät arbeitet nur in FM und NFM</translation>
    </message>
    <message>
        <source>the unnamed column %1</source>
        <translation>die unbenannte Spalte %1</translation>
    </message>
    <message>
        <source>The radio has no place for %1; it was left out.</source>
        <translation>Das Funkgerät hat keinen Platz für %1; es wurde ausgelassen.</translation>
    </message>
    <message>
        <source>The radio has no place for %1; they were left out.</source>
        <translation>Das Funkgerät hat keinen Platz für %1; sie wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The list has no header line naming a Frequency column.</source>
        <translation>Die Liste hat keine Kopfzeile mit einer Spalte Frequency.</translation>
    </message>
    <message>
        <source>The row with Location &quot;%1&quot;: it is not a whole number.</source>
        <translation>Die Zeile mit Location „%1“: das ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>The list holds no row with a frequency.</source>
        <translation>Die Liste enthält keine Zeile mit einer Frequenz.</translation>
    </message>
    <message>
        <source>the Location comes twice.</source>
        <translation>die Location kommt zweimal vor.</translation>
    </message>
    <message>
        <source>The radio holds 25 channels; Locations %1 were left out.</source>
        <translation>Das Funkgerät fasst 25 Kanäle; die Locations %1 wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Only the Professional code list holds %1; the plan is now &quot;2:Professional&quot;.</source>
        <translation>Nur die Professional-Codeliste enthält %1; der Plan ist jetzt „2:Professional“.</translation>
    </message>
    <message>
        <source>Location %1: %2</source>
        <translation>Location %1: %2</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>ein Ordner dieses Namens existiert</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>ihr Ordner existiert nicht</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>ihr Ordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWindow</name>
    <message>
        <source>Radio History</source>
        <translation>Funkgeräte-Verlauf</translation>
    </message>
    <message>
        <source>every radio</source>
        <translation>jedes Funkgerät</translation>
    </message>
    <message>
        <source>every port</source>
        <translation>jeder Anschluss</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Since date</source>
        <translation>Seit Datum</translation>
    </message>
    <message>
        <source>none: this bench&apos;s own register only</source>
        <translation>keines: nur das eigene Register dieses Arbeitsplatzes</translation>
    </message>
    <message>
        <source>postgresql://[USER@]HOST[:PORT]/DATABASE; keep the password in ~/.pgpass</source>
        <translation>postgresql://[BENUTZER@]HOST[:PORT]/DATENBANK; das Passwort gehört in ~/.pgpass</translation>
    </message>
    <message>
        <source>Use Server</source>
        <translation>Server verwenden</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>Funkgeräte-ID</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Shared register</source>
        <translation>Gemeinsames Register</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>Sicherung öffnen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>The password was not kept: put it in ~/.pgpass (or PGPASSWORD), where the PostgreSQL client finds it. </source>
        <translation>Das Passwort wurde nicht gespeichert: legen Sie es in ~/.pgpass (oder PGPASSWORD) ab, wo der PostgreSQL-Client es findet. </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID (a number from 0 to 4294967295).</source>
        <translation>„%1“ ist keine Funkgeräte-ID (eine Zahl von 0 bis 4294967295).</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>Keine Einträge im Register.</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>%1 dieser Einträge sind noch nicht im gemeinsamen Register; sie werden gesendet, sobald der Server antwortet.</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWords</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>Funkgeräte-ID</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Last words</source>
        <translation>Letzte Meldung</translation>
    </message>
</context>
<context>
    <name>tarvex::MainWindow</name>
    <message>
        <source>Program   </source>
        <translation>Programm   </translation>
    </message>
    <message>
        <source>Fill Rx</source>
        <translation>Rx füllen</translation>
    </message>
    <message>
        <source>Fill Tx</source>
        <translation>Tx füllen</translation>
    </message>
    <message>
        <source>确认要退出程序吗？</source>
        <translation>Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>Beenden bestätigen</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>CSV importieren...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>Sicherung öffnen...</translation>
    </message>
    <message>
        <source>Back up before Write</source>
        <translation>Vor dem Schreiben sichern</translation>
    </message>
    <message>
        <source>Verify after Write</source>
        <translation>Nach dem Schreiben prüfen</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>Mit Funkgerät vergleichen</translation>
    </message>
    <message>
        <source>A frequency in the grid is not a number; the plan cannot be compared with the radio.</source>
        <translation>Eine Frequenz in der Tabelle ist keine Zahl; der Plan kann nicht mit dem Funkgerät verglichen werden.</translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation>Das Funkgerät enthält den Plan des Fensters.</translation>
    </message>
    <message>
        <source>The radio differs from the window (window -&gt; radio):</source>
        <translation>Das Funkgerät weicht vom Fenster ab (Fenster -&gt; Funkgerät):</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source> The plan is unchanged.</source>
        <translation> Der Plan ist unverändert.</translation>
    </message>
    <message>
        <source>Save Link Log...</source>
        <translation>Verbindungsprotokoll speichern...</translation>
    </message>
    <message>
        <source>About Tarvex</source>
        <translation>Über Tarvex</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; could not be saved: %2.</source>
        <translation>Das Verbindungsprotokoll „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>System Default(&amp;D)</source>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>Sperre bei belegtem Kanal</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>Kanäle bearbeiten</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>Gesamtzahl der Kanäle</translation>
    </message>
    <message>
        <source>Frequency step(k)</source>
        <translation>Frequenzraster (k)</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>SaveAs(&amp;s)</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Setup(&amp;S)</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Port(&amp;C)</source>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>Rate(&amp;P)</source>
        <translation>&amp;Baudrate</translation>
    </message>
    <message>
        <source>Other(&amp;O)</source>
        <translation>&amp;Andere</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>Model(&amp;M)</source>
        <translation>&amp;Modell</translation>
    </message>
    <message>
        <source>Program(&amp;P)</source>
        <translation>&amp;Programmieren</translation>
    </message>
    <message>
        <source>Read(&amp;R)</source>
        <translation>&amp;Lesen</translation>
    </message>
    <message>
        <source>Write&amp;W)</source>
        <translation>&amp;Schreiben</translation>
    </message>
    <message>
        <source>Engineering model</source>
        <translation>Technikermodus</translation>
    </message>
    <message>
        <source>TEST model</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Write ID</source>
        <translation>ID schreiben</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Liste „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:
</source>
        <translation>Aus „%1“ wurde nichts importiert:
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>%1 channels imported from &quot;%2&quot;.</source>
        <translation>%1 Kanäle aus „%2“ importiert.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; could not be saved: %2.</source>
        <translation>Die Liste „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation>Kanal einfügen</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Kanäle löschen</translation>
    </message>
    <message>
        <source>Sort by Rx Frequency</source>
        <translation>Nach Empfangsfrequenz sortieren</translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>Für Auswahl setzen</translation>
    </message>
    <message>
        <source>%1 for %2 channels:</source>
        <translation>%1 für %2 Kanäle:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in %2; nothing was set.</source>
        <translation>„%1“ ist in %2 nicht zulässig; nichts wurde gesetzt.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Druckvorschau...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF exportieren...</translation>
    </message>
    <message>
        <source>New plan (not saved)</source>
        <translation>Neuer Plan (nicht gespeichert)</translation>
    </message>
    <message>
        <source>The sheet could not be printed on &quot;%1&quot;.</source>
        <translation>Das Blatt konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>the sheet could not be laid out</source>
        <translation>das Blatt konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be saved: %2.</source>
        <translation>Das Blatt „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Status of the radio link</source>
        <translation>Zustand der Verbindung zum Funkgerät</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>Kanalplan</translation>
    </message>
    <message>
        <source>The region&apos;s preset: its frequencies fill the channels</source>
        <translation>Voreinstellung der Region: ihre Frequenzen füllen die Kanäle</translation>
    </message>
    <message>
        <source>Tx enable</source>
        <translation>Senden erlaubt</translation>
    </message>
    <message>
        <source>No transmitting on a busy channel</source>
        <translation>Kein Senden auf belegtem Kanal</translation>
    </message>
    <message>
        <source>Frequency step in kHz</source>
        <translation>Frequenzraster in kHz</translation>
    </message>
    <message>
        <source>Fill Rx frequencies</source>
        <translation>Empfangsfrequenzen füllen</translation>
    </message>
    <message>
        <source>Fills the Rx frequencies from channel 1 up by the frequency step</source>
        <translation>Füllt die Empfangsfrequenzen ab Kanal 1 im Frequenzraster</translation>
    </message>
    <message>
        <source>Fill Tx frequencies</source>
        <translation>Sendefrequenzen füllen</translation>
    </message>
    <message>
        <source>Fills the Tx frequencies from channel 1 up by the frequency step</source>
        <translation>Füllt die Sendefrequenzen ab Kanal 1 im Frequenzraster</translation>
    </message>
    <message>
        <source>Open Stock List...</source>
        <translation>Standard-Kanalliste öffnen...</translation>
    </message>
    <message>
        <source>Check Plan</source>
        <translation>Kanalplan prüfen</translation>
    </message>
    <message>
        <source>Plan check findings</source>
        <translation>Ergebnisse der Kanalplan-Prüfung</translation>
    </message>
    <message>
        <source>Check Plan: %1</source>
        <translation>Kanalplan prüfen: %1</translation>
    </message>
    <message>
        <source>The plan checks (profile %1) found %2. Write the plan anyway?</source>
        <translation>Die Kanalplan-Prüfung (Profil %1) fand %2. Den Kanalplan trotzdem schreiben?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; lists them.</source>
        <translation>„%1“ / „%2“ listet sie auf.</translation>
    </message>
    <message>
        <source>Open Stock List</source>
        <translation>Standard-Kanalliste öffnen</translation>
    </message>
    <message>
        <source>Stock list:</source>
        <translation>Standardliste:</translation>
    </message>
    <message>
        <source>The stock lists are not installed: no folder &quot;lists&quot; beside the program, nor share/tarvex/lists. The plan is unchanged.</source>
        <translation>Die Standardlisten sind nicht installiert: kein Ordner „lists“ neben dem Programm und kein share/tarvex/lists. Der Kanalplan bleibt unverändert.</translation>
    </message>
    <message>
        <source>Radio History...</source>
        <translation>Funkgeräte-Verlauf...</translation>
    </message>
    <message>
        <source> (with changes not saved)</source>
        <translation> (mit ungespeicherten Änderungen)</translation>
    </message>
    <message>
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, save the link log of the operation that went wrong (Help / Save Link Log...) and send it, with the plan file you were writing or reading, to whoever gave you Tarvex.

Tarvex is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with NO WARRANTY.</source>
        <translation>Tarvex %1
Qt %2

Sicherungen der Funkgeräte vor jedem Schreiben: %3

Um ein Problem zu melden, speichern Sie das Verbindungsprotokoll des fehlgeschlagenen Vorgangs (Hilfe / Verbindungsprotokoll speichern...) und senden Sie es mit der Kanalplan-Datei, die Sie geschrieben oder gelesen haben, an die Stelle, von der Sie Tarvex erhalten haben.

Tarvex ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version, weitergeben und/oder verändern. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
    <message>
        <source>The bench is at work: stopping it leaves the radios being written with part of the new plan, to be written again.</source>
        <translation>Die Werkbank arbeitet: Anhalten lässt die Funkgeräte, die gerade geschrieben werden, mit einem Teil des neuen Plans zurück; sie müssen erneut geschrieben werden.</translation>
    </message>
    <message>
        <source>Bench...</source>
        <translation>Werkbank...</translation>
    </message>
    <message>
        <source>The main window&apos;s own operation is still running; the bench starts once it has finished.</source>
        <translation>Der eigene Vorgang des Hauptfensters läuft noch; die Werkbank beginnt, sobald er fertig ist.</translation>
    </message>
    <message>
        <source>Radio ID of the last radio read</source>
        <translation>Funkgeräte-ID des zuletzt gelesenen Funkgeräts</translation>
    </message>
    <message>
        <source>Radio ID: %1</source>
        <translation>Funkgeräte-ID: %1</translation>
    </message>
    <message>
        <source>Radio ID: none</source>
        <translation>Funkgeräte-ID: keine</translation>
    </message>
</context>
<context>
    <name>tarvex::Notice</name>
    <message>
        <source>NOTE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please check COM Port</source>
        <translation>Bitte COM-Schnittstelle prüfen</translation>
    </message>
    <message>
        <source>please check COM Port</source>
        <translation>bitte COM-Schnittstelle prüfen</translation>
    </message>
    <message>
        <source>Transmission Error</source>
        <translation>Übertragungsfehler</translation>
    </message>
    <message>
        <source>Transmission Error，Check Radio</source>
        <translation>Übertragungsfehler, Funkgerät prüfen</translation>
    </message>
    <message>
        <source>Transmission ERROR</source>
        <translation>Übertragungs-FEHLER</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Schreiben abgebrochen</translation>
    </message>
    <message>
        <source>Write cancelled. The radio may now hold a partial plan: write it again.</source>
        <translation>Schreiben abgebrochen. Das Funkgerät enthält jetzt womöglich einen unvollständigen Plan: bitte erneut schreiben.</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Lesen abgebrochen</translation>
    </message>
    <message>
        <source>Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.</source>
        <translation>Lesen abgebrochen. Die bis dahin gelesenen Kanäle stehen im Fenster: für den ganzen Plan erneut lesen.</translation>
    </message>
    <message>
        <source>Write data to Radio</source>
        <translation>Daten ins Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Writing......</source>
        <translation>Schreibe......</translation>
    </message>
    <message>
        <source>Write OK</source>
        <translation>Schreiben OK</translation>
    </message>
    <message>
        <source>Read data from Radio</source>
        <translation>Daten aus Funkgerät lesen</translation>
    </message>
    <message>
        <source>Reading......</source>
        <translation>Lese......</translation>
    </message>
    <message>
        <source>Read OK</source>
        <translation>Lesen OK</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Read Finished</source>
        <translation>Lesen beendet</translation>
    </message>
    <message>
        <source>Channel number error</source>
        <translation>Fehler in der Kanalzahl</translation>
    </message>
    <message>
        <source>Num%1Channl %2 Frequency out of range，Please edit again</source>
        <translation>%2-Frequenz von Kanal %1 außerhalb des Bereichs, bitte neu eingeben</translation>
    </message>
    <message>
        <source>Num%1Channl Frequency Input error，Please edit again</source>
        <translation>Eingabefehler in der Frequenz von Kanal %1, bitte neu eingeben</translation>
    </message>
    <message>
        <source>Please Check COM</source>
        <translation>Bitte COM prüfen</translation>
    </message>
    <message>
        <source>Please Open COM</source>
        <translation>Bitte COM öffnen</translation>
    </message>
    <message>
        <source>Read Timeout</source>
        <translation>Zeitüberschreitung beim Lesen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>ID error，Please Check again</source>
        <translation>ID-Fehler, bitte erneut prüfen</translation>
    </message>
    <message>
        <source>Write ID  ERROR</source>
        <translation>FEHLER beim Schreiben der ID</translation>
    </message>
    <message>
        <source>The radio link is busy with another operation. Try again when it has finished.</source>
        <translation>Die Verbindung zum Funkgerät ist mit einem anderen Vorgang beschäftigt. Bitte nach dessen Ende erneut versuchen.</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. Write without a backup?</source>
        <translation>Das Funkgerät konnte nicht gelesen werden, daher wurde keine Sicherung angelegt. Ohne Sicherung schreiben?</translation>
    </message>
    <message>
        <source>Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4</source>
        <translation>Das Funkgerät hat RSSI schmal %1, RSSI breit %2: außerhalb %3..%4</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The radio did not answer %1.</source>
        <translation>Das Funkgerät hat nicht geantwortet: %1.</translation>
    </message>
    <message>
        <source>The progress window was closed.</source>
        <translation>Das Fortschrittsfenster wurde geschlossen.</translation>
    </message>
    <message>
        <source>An unknown error ended the transmission.</source>
        <translation>Ein unbekannter Fehler hat die Übertragung beendet.</translation>
    </message>
    <message>
        <source>The serial port does not send</source>
        <translation>Die serielle Schnittstelle sendet nicht</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>es ist ein Gerät oder eine Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is far too large to be a frequency list</source>
        <translation>sie ist viel zu groß für eine Frequenzliste</translation>
    </message>
    <message>
        <source>Nothing was written: the radio did not take the settings, so no channel was sent.</source>
        <translation>Nichts wurde geschrieben: Das Funkgerät hat die Einstellungen nicht angenommen, daher wurde kein Kanal gesendet.</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings, but none of its channels.</source>
        <translation>Das Funkgerät enthält jetzt einen Teil des neuen Plans: seine Einstellungen, aber keinen seiner Kanäle.</translation>
    </message>
    <message>
        <source>The radio now holds the new settings and all %1 channels, but the write was not closed.</source>
        <translation>Das Funkgerät enthält jetzt die neuen Einstellungen und alle %1 Kanäle, aber das Schreiben wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channel 1.</source>
        <translation>Das Funkgerät enthält jetzt einen Teil des neuen Plans: seine Einstellungen und Kanal 1.</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channels 1 to %1.</source>
        <translation>Das Funkgerät enthält jetzt einen Teil des neuen Plans: seine Einstellungen und die Kanäle 1 bis %1.</translation>
    </message>
    <message>
        <source>No channel was sent, but the radio may have taken the new settings.</source>
        <translation>Es wurde kein Kanal gesendet, aber das Funkgerät hat die neuen Einstellungen möglicherweise übernommen.</translation>
    </message>
    <message>
        <source>No backup was made, so its previous plan is not kept: write a whole plan into it again.</source>
        <translation>Es wurde keine Sicherung angelegt, daher ist sein vorheriger Plan nicht erhalten: bitte erneut einen vollständigen Plan schreiben.</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, choose &quot;Open Backup...&quot;, that file, then &quot;Write&quot;.</source>
        <translation>Sein vorheriger Plan ist in der Sicherung %1: Zum Wiederherstellen „Sicherung öffnen...“ und diese Datei wählen, dann „Schreiben“.</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Prüfung OK</translation>
    </message>
    <message>
        <source>Verify failed (written -&gt; radio): %1</source>
        <translation>Prüfung gescheitert (geschrieben -&gt; Funkgerät): %1</translation>
    </message>
    <message>
        <source>written, but the radio could not be read back (%1): not verified</source>
        <translation>geschrieben, aber das Funkgerät ließ sich nicht zurücklesen (%1): nicht geprüft</translation>
    </message>
    <message>
        <source>ID %1 written and read back</source>
        <translation>ID %1 geschrieben und zurückgelesen</translation>
    </message>
    <message>
        <source>ID %1 was sent but not read back (%2)</source>
        <translation>ID %1 wurde gesendet, aber nicht zurückgelesen (%2)</translation>
    </message>
    <message>
        <source>ID %1 was sent, the radio gives %2</source>
        <translation>ID %1 wurde gesendet, das Funkgerät meldet %2</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. %1</source>
        <translation>Das Funkgerät konnte nicht gelesen werden, daher wurde keine Sicherung angelegt. %1</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, run %2</source>
        <translation>Sein vorheriger Plan ist in der Sicherung %1: Zum Wiederherstellen %2 ausführen</translation>
    </message>
    <message>
        <source>the settings (&quot;X&quot;)</source>
        <translation>die Einstellungen (&quot;X&quot;)</translation>
    </message>
    <message>
        <source>channel %1 (&quot;W&quot;)</source>
        <translation>Kanal %1 (&quot;W&quot;)</translation>
    </message>
    <message>
        <source>the request for its settings (&quot;S&quot;)</source>
        <translation>die Abfrage seiner Einstellungen (&quot;S&quot;)</translation>
    </message>
    <message>
        <source>the request for channel %1 (&quot;R&quot;)</source>
        <translation>die Abfrage von Kanal %1 (&quot;R&quot;)</translation>
    </message>
    <message>
        <source>the request &quot;%1&quot;</source>
        <translation>die Anfrage &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindings</name>
    <message>
        <source>the same as ch %1 in everything (Rx %2 MHz)</source>
        <translation>in allem gleich wie Kanal %1 (RX %2 MHz)</translation>
    </message>
    <message>
        <source>Tx %1 MHz against %2 MHz</source>
        <translation>TX %1 MHz statt %2 MHz</translation>
    </message>
    <message>
        <source>codes %1 against %2</source>
        <translation>Subtöne %1 statt %2</translation>
    </message>
    <message>
        <source>the same Rx %1 MHz as ch %2 with another %3</source>
        <translation>gleiche RX %1 MHz wie Kanal %2, aber abweichend: %3</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Rx %1 MHz meets the intermodulation 2 x %2 - %3 = %4 MHz of the Tx of ch %5 and ch %6</source>
        <translation>RX %1 MHz trifft das Intermodulationsprodukt 2 x %2 - %3 = %4 MHz der Sender von Kanal %5 und Kanal %6</translation>
    </message>
    <message>
        <source> (and %1 other %2)</source>
        <translation> (und %1 weitere %2)</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>wide on %1 MHz, %2</source>
        <translation>breit auf %1 MHz, %2</translation>
    </message>
    <message>
        <source>Tx %1 MHz is none of %2 (%3)</source>
        <translation>TX %1 MHz gehört zu keinem von %2 (%3)</translation>
    </message>
    <message>
        <source>Rx %1 MHz and Tx %2 MHz differ, but %3 has no repeaters</source>
        <translation>RX %1 MHz und TX %2 MHz weichen ab, aber %3 hat keine Relaisstationen</translation>
    </message>
    <message>
        <source>Tx %1 MHz is %2</source>
        <translation>TX %1 MHz ist %2</translation>
    </message>
    <message>
        <source>frequency is empty</source>
        <translation>Frequenz ist leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency</source>
        <translation>„%1“ ist keine Frequenz</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2 to %3 MHz</source>
        <translation>%1 MHz liegt außerhalb des Funkgerät-Bands %2 bis %3 MHz</translation>
    </message>
    <message>
        <source>%1 MHz is off both of the radio&apos;s rasters (%2 and %3 kHz steps from %4 MHz)</source>
        <translation>%1 MHz liegt auf keinem der beiden Kanalraster des Funkgeräts (%2- und %3-kHz-Schritte ab %4 MHz)</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>split by %1 MHz on Rx %2 MHz, which is no repeater output of %3</source>
        <translation>Ablage %1 MHz auf RX %2 MHz, das keine Relais-Ausgabe von %3 ist</translation>
    </message>
    <message>
        <source>split by %1 MHz, not the usual repeater offset of %2 MHz of %3 at Rx %4 MHz</source>
        <translation>Ablage %1 MHz, nicht die übliche Relaisablage von %2 MHz von %3 bei RX %4 MHz</translation>
    </message>
    <message>
        <source>Tx code %1 without the matching Rx code on a split channel</source>
        <translation>Sende-Subton %1 ohne passenden Empfangs-Subton auf einem Relaiskanal</translation>
    </message>
    <message>
        <source>Rx code %1 without the matching Tx code on a split channel</source>
        <translation>Empfangs-Subton %1 ohne passenden Sende-Subton auf einem Relaiskanal</translation>
    </message>
    <message>
        <source>Tx code %1 and Rx code %2 differ on a split channel</source>
        <translation>Sende-Subton %1 und Empfangs-Subton %2 weichen auf einem Relaiskanal ab</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>keine %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>ch %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>keine Befunde</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>450 to 470 MHz, where Part 90 allows 12.5 kHz channels only</source>
        <translation>450 bis 470 MHz, wo Part 90 nur 12,5-kHz-Kanäle erlaubt</translation>
    </message>
    <message>
        <source>one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only</source>
        <translation>einer der FRS/GMRS-Kanäle 8 bis 14, die nur 12,5 kHz haben</translation>
    </message>
    <message>
        <source>PMR446, whose channels are 12.5 kHz</source>
        <translation>PMR446, dessen Kanäle 12,5 kHz haben</translation>
    </message>
    <message>
        <source>the public walkie-talkie band, whose channels are 12.5 kHz</source>
        <translation>das öffentliche Handfunkband, dessen Kanäle 12,5 kHz haben</translation>
    </message>
    <message>
        <source>UHF CB, whose channels are 12.5 kHz</source>
        <translation>UHF CB, dessen Kanäle 12,5 kHz haben</translation>
    </message>
    <message>
        <source>UHF CB channel 22 or 23, for data only: no voice</source>
        <translation>UHF-CB-Kanal 22 oder 23, nur für Daten: kein Sprechfunk</translation>
    </message>
    <message>
        <source>UHF CB channel 61, 62 or 63, which are reserved</source>
        <translation>UHF-CB-Kanal 61, 62 oder 63, die reserviert sind</translation>
    </message>
    <message>
        <source>no region</source>
        <translation>keine Region</translation>
    </message>
    <message>
        <source>US Part 90</source>
        <translation>US Part 90</translation>
    </message>
    <message>
        <source>the 22 FRS/GMRS channels and the GMRS repeater inputs</source>
        <translation>den 22 FRS/GMRS-Kanälen und den GMRS-Relaiseingaben</translation>
    </message>
    <message>
        <source>the 16 PMR446 channels</source>
        <translation>den 16 PMR446-Kanälen</translation>
    </message>
    <message>
        <source>the 20 public walkie-talkie channels</source>
        <translation>den 20 öffentlichen Handfunkkanälen</translation>
    </message>
    <message>
        <source>the 80 UHF CB channels</source>
        <translation>den 80 UHF-CB-Kanälen</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindingsWindow</name>
    <message>
        <source>Check Plan</source>
        <translation>Kanalplan prüfen</translation>
    </message>
    <message>
        <source>Region profile</source>
        <translation>Regionalprofil</translation>
    </message>
    <message>
        <source>Region profile:</source>
        <translation>Regionalprofil:</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>As the region suggests (%1)</source>
        <translation>Wie die Region vorschlägt (%1)</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanWords</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>Rx MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>Tx MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>Rx-Code</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>Tx-Code</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation>Kanäle in Benutzung</translation>
    </message>
    <message>
        <source>Fill step</source>
        <translation>Füllschritt</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Busy-channel lock</source>
        <translation>Belegtkanalsperre</translation>
    </message>
    <message>
        <source>ch %1  %2</source>
        <translation>Kanal %1  %2</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency%3 %4.</source>
        <translation>Kanal %1, %2-Frequenz%3 %4.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot;%3 cannot be sent to the radio: it must be %4.</source>
        <translation>%1 „%2“%3 kann nicht an das Funkgerät gesendet werden: erlaubt ist %4.</translation>
    </message>
    <message>
        <source>region</source>
        <translation>Die Region</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>channel %1 %2 code</source>
        <translation>Der %2-Code von Kanal %1</translation>
    </message>
    <message>
        <source>a code of the %1 list</source>
        <translation>ein Code der Liste %1</translation>
    </message>
    <message>
        <source>channel %1 bandwidth</source>
        <translation>Die Bandbreite von Kanal %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>%1 setting</source>
        <translation>Die Einstellung %1</translation>
    </message>
    <message>
        <source> (channel file line %1)</source>
        <translation> (Zeile %1 der Kanaldatei)</translation>
    </message>
    <message>
        <source>total number of channels</source>
        <translation>Die Gesamtzahl der Kanäle</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>is outside %1 to %2 MHz</source>
        <translation>liegt außerhalb von %1 bis %2 MHz</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency &quot;%3&quot; is not a number.</source>
        <translation>Kanal %1, %2-Frequenz „%3“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>No channel in use is selected.</source>
        <translation>Kein benutzter Kanal ist ausgewählt.</translation>
    </message>
    <message>
        <source>Channel 1 is the first channel; nothing moved.</source>
        <translation>Kanal 1 ist der erste Kanal; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Channel %1 is the last channel in use; nothing moved.</source>
        <translation>Kanal %1 ist der letzte benutzte Kanal; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>All %1 channels are in use; a new channel would push channel %1 out.</source>
        <translation>Alle %1 Kanäle sind in Benutzung; ein neuer Kanal würde Kanal %1 hinausschieben.</translation>
    </message>
    <message>
        <source>At least one channel stays in use; nothing was deleted.</source>
        <translation>Mindestens ein Kanal bleibt in Benutzung; nichts wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>tarvex::PortMenu</name>
    <message>
        <source>COM Open</source>
        <translation>COM offen</translation>
    </message>
    <message>
        <source>COM Closed</source>
        <translation>COM geschlossen</translation>
    </message>
    <message>
        <source>COM1 error</source>
        <translation>COM1-Fehler</translation>
    </message>
    <message>
        <source>COM2 Error</source>
        <translation>COM2-Fehler</translation>
    </message>
    <message>
        <source>COM3 Error</source>
        <translation>COM3-Fehler</translation>
    </message>
    <message>
        <source>COM4 Error</source>
        <translation>COM4-Fehler</translation>
    </message>
    <message>
        <source>COM5 Error</source>
        <translation>COM5-Fehler</translation>
    </message>
    <message>
        <source>COM6 Error</source>
        <translation>COM6-Fehler</translation>
    </message>
    <message>
        <source>COM Error</source>
        <translation>COM-Fehler</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>HINWEIS</translation>
    </message>
    <message>
        <source>No device for COM%1</source>
        <translation>Kein Gerät für COM%1</translation>
    </message>
</context>
<context>
    <name>tarvex::SplashWindow</name>
    <message>
        <source>Radio Progrmming Software</source>
        <translation>Funkgeräte-Programmiersoftware</translation>
    </message>
    <message>
        <source>OK(&amp;Q)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ver：1.0.0.0</source>
        <translation>Version: 1.0.0.0</translation>
    </message>
    <message>
        <source>date：2015.11</source>
        <translation>Datum: 2015.11</translation>
    </message>
</context>
<context>
    <name>tarvex::TestWindow</name>
    <message>
        <source>测试模式</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>RSSI Monitor</source>
        <translation>RSSI-Anzeige</translation>
    </message>
    <message>
        <source>RSSI(Reg68)</source>
        <translation>RSSI (Reg68)</translation>
    </message>
    <message>
        <source>SNR(Reg102)</source>
        <translation>Rauschabstand (Reg102)</translation>
    </message>
    <message>
        <source>AFC(Reg70)</source>
        <translation>AFC (Reg70)</translation>
    </message>
    <message>
        <source>AudioLv(Reg74)</source>
        <translation>NF-Pegel (Reg74)</translation>
    </message>
    <message>
        <source>Battery AD</source>
        <translation>Akku-AD</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start RSSI Monitor</source>
        <translation>RSSI-Anzeige starten</translation>
    </message>
    <message>
        <source>Stop RSSI Monitor</source>
        <translation>RSSI-Anzeige stoppen</translation>
    </message>
    <message>
        <source>Start Battery AD</source>
        <translation>Akku-AD starten</translation>
    </message>
    <message>
        <source>Stop Battery AD</source>
        <translation>Akku-AD stoppen</translation>
    </message>
    <message>
        <source>Red while the battery is charging, green otherwise</source>
        <translation>Rot, solange der Akku lädt, sonst grün</translation>
    </message>
</context>
<context>
    <name>tarvex::WriteIdWindow</name>
    <message>
        <source>Write ID</source>
        <translation>ID schreiben</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Read ID</source>
        <translation>ID lesen</translation>
    </message>
    <message>
        <source>Green after a good write or read, red after a failed one</source>
        <translation>Grün nach erfolgreichem Schreiben oder Lesen, rot nach einem Fehlschlag</translation>
    </message>
    <message>
        <source>How many IDs were written</source>
        <translation>Wie viele IDs geschrieben wurden</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::CommandHelp</name>
    <message>
        <source>write without reading the radio into a backup first</source>
        <translation>schreiben, ohne das Funkgerät vorher in eine Sicherung zu lesen</translation>
    </message>
    <message>
        <source>the backups folder (default ~/.local/share/Tarvex/backups)</source>
        <translation>der Sicherungsordner (Vorgabe ~/.local/share/Tarvex/backups)</translation>
    </message>
    <message>
        <source>only the backups of this port (COM3, /dev/ttyUSB0)</source>
        <translation>nur die Sicherungen dieses Anschlusses (COM3, /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>only the backups of the radio with this ID</source>
        <translation>nur die Sicherungen des Funkgeräts mit dieser ID</translation>
    </message>
    <message>
        <source>list the backups made before each write, newest first</source>
        <translation>die Sicherungen vor jedem Schreiben auflisten, neueste zuerst</translation>
    </message>
    <message>
        <source>Lists the backups that every write makes of what the radio held before it,
newest first: the time, the port, the radio&apos;s ID (when it told one), the
number of channels, channel 1&apos;s Rx frequency and the file. Each file is an
ordinary channel file: &apos;write FILE&apos;
puts that plan back into a radio. A file that is no complete channel file
is listed as damaged, with the reason on standard error.

The backups folder is ~/.local/share/Tarvex/backups unless --backup-dir
names another; it keeps the newest 10 backups of every radio (by its ID, or
by its port for a radio without one) and every backup of the last 30 days.</source>
        <translation>Listet die Sicherungen, die jedes Schreiben von dem macht, was das Funkgerät
vorher enthielt, neueste zuerst: die Zeit, der Anschluss, die ID des Funkgeräts
(wenn es eine nannte), die Zahl der Kanäle, die Rx-Frequenz von Kanal 1 und die
Datei. Jede Datei ist eine gewöhnliche Kanaldatei: &apos;write FILE&apos;
bringt diesen Plan zurück in ein Funkgerät. Eine Datei, die keine vollständige
Kanaldatei ist, wird als damaged gelistet, mit dem Grund auf der Standardfehlerausgabe.

Der Sicherungsordner ist ~/.local/share/Tarvex/backups, sofern --backup-dir
keinen anderen nennt; er behält die neuesten 10 Sicherungen jedes Funkgeräts (nach
seiner ID, oder nach dem Anschluss bei einem Gerät ohne ID) und jede Sicherung der letzten 30 Tage.</translation>
    </message>
    <message>
        <source>list what the plan checks find in a channel file</source>
        <translation>auflisten, was die Planprüfungen in einer Kanaldatei finden</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
findings of the plan checks, one a line: the channel (or &quot;settings&quot;), the
level (error: the radio will not work as meant; warning: probably not what was
meant; note) and a sentence with the numbers, as in

  ch 3  error  Tx 512.00000 MHz is outside the radio&apos;s band 400 to 490 MHz

The checks: a Tx frequency outside the radio&apos;s band, a frequency off both
rasters (errors); duplicated channels, the same Rx frequency with another Tx
or codes (warnings); a split that is not the band&apos;s repeater offset, a split
channel sending a code it does not listen for or the other way round,
third-order intermodulation of two Tx frequencies on an Rx frequency (notes);
and the rules of the region profile, by default the one the plan&apos;s region
suggests (1:USA: us-part90, 2:CHINA: china-public, otherwise none). A line on
standard error counts them. The exit status is 0 without findings, 1 with any
and 2 when the file or the profile is wrong. Findings never stop a write;
&apos;write --check&apos; refuses a plan with errors.</source>
        <translation>Öffnet die Kanaldatei FILE wie der Befehl Öffnen des Fensters und gibt die
Befunde der Planprüfungen aus, einen je Zeile: den Kanal (oder &quot;settings&quot;), die
Stufe (error: das Funkgerät arbeitet nicht wie gemeint; warning: wohl nicht so
gemeint; note) und einen Satz mit den Zahlen, etwa

  ch 3  error  Tx 512.00000 MHz is outside the radio&apos;s band 400 to 490 MHz

Die Prüfungen: eine Tx-Frequenz außerhalb des Bands des Funkgeräts, eine Frequenz
neben beiden Rastern (Fehler); doppelte Kanäle, dieselbe Rx-Frequenz mit anderer Tx
oder anderen Codes (Warnungen); ein Split, der nicht der Relaisablage des Bands
entspricht, ein Split-Kanal, der einen Code sendet, auf den er nicht hört, oder umgekehrt,
Intermodulation dritter Ordnung zweier Tx-Frequenzen auf einer Rx-Frequenz (Hinweise);
und die Regeln des Regionsprofils, standardmäßig des Profils, das die Region des Plans
nahelegt (1:USA: us-part90, 2:CHINA: china-public, sonst none). Eine Zeile auf der
Standardfehlerausgabe zählt sie. Der Exit-Status ist 0 ohne Befunde, 1 mit welchen
und 2, wenn die Datei oder das Profil falsch ist. Befunde halten kein Schreiben auf;
&apos;write --check&apos; weist einen Plan mit Fehlern ab.</translation>
    </message>
    <message>
        <source>compare the radio with a channel file, or two files</source>
        <translation>das Funkgerät mit einer Kanaldatei vergleichen, oder zwei Dateien</translation>
    </message>
    <message>
        <source>With FILE alone: reads the radio and compares it with the plan in FILE, taken as
a write would send it (frequencies refreshed onto their raster). With OTHER:
compares the two files. Prints only what differs, one line per channel field or
setting, first plan -&gt; second (FILE -&gt; radio, FILE -&gt; OTHER), e.g.
  ch 7  Tx code  D023 -&gt; I023
The fill step is no part of the radio and counts only between two files.
A file with fewer than 132 lines or with NUL bytes, which is no complete
channel file and would compare lines of the default plan, is refused unless
--force is given.

Exit status: 0 the same, 1 different (or, with stderr saying so, the radio did
not answer), 2 bad input (arguments, an unreadable or incomplete file, a port
that cannot be opened).</source>
        <translation>Mit FILE allein: liest das Funkgerät und vergleicht es mit dem Plan in FILE, so wie
ein Schreiben ihn senden würde (Frequenzen auf ihr Raster gebracht). Mit OTHER:
vergleicht die beiden Dateien. Gibt nur aus, was sich unterscheidet, eine Zeile je
Kanalfeld oder Einstellung, erster Plan -&gt; zweiter (FILE -&gt; Funkgerät, FILE -&gt; OTHER), z. B.
  ch 7  Tx code  D023 -&gt; I023
Der Füllschritt gehört nicht zum Funkgerät und zählt nur zwischen zwei Dateien.
Eine Datei mit weniger als 132 Zeilen oder mit NUL-Bytes, die keine vollständige
Kanaldatei ist und Zeilen des Standardplans vergleichen würde, wird abgewiesen, außer
mit --force.

Exit-Status: 0 gleich, 1 verschieden (oder, wenn stderr es sagt, das Funkgerät hat
nicht geantwortet), 2 falsche Eingabe (Argumente, eine unlesbare oder unvollständige
Datei, ein Anschluss, der sich nicht öffnen lässt).</translation>
    </message>
    <message>
        <source>compare a file that is no complete channel file all the same</source>
        <translation>eine Datei vergleichen, die keine vollständige Kanaldatei ist</translation>
    </message>
    <message>
        <source>write a channel file as a CSV frequency list</source>
        <translation>eine Kanaldatei als CSV-Frequenzliste schreiben</translation>
    </message>
    <message>
        <source>Opens the channel file FILE and writes its channels in use (1 to the number of
channels) as Locations 1..n of a CSV frequency list in the column layout that
spreadsheets and other radio programmers share: Location, Name, Frequency,
Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
CrossMode, Mode, TStep, ... A different Tx frequency becomes Duplex &quot;+&quot; or &quot;-&quot;
with Offset, the pair of codes the simplest tone mode that holds it, narrow
&quot;NFM&quot; and wide &quot;FM&quot;. To OUT.csv, or standard output without -o.

The list has no place for the model, the region and the radio-wide settings:
standard error names what stays behind. A file with fewer than 132 lines or
with NUL bytes, which is no complete channel file and would export lines of
the default plan, is refused unless --force is given.</source>
        <translation>Öffnet die Kanaldatei FILE und schreibt ihre benutzten Kanäle (1 bis zur Zahl der
Kanäle) als Locations 1..n einer CSV-Frequenzliste im Spaltenaufbau, den
Tabellenkalkulationen und andere Funkgeräte-Programmierer teilen: Location, Name, Frequency,
Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
CrossMode, Mode, TStep, ... Eine andere Tx-Frequenz wird Duplex &quot;+&quot; oder &quot;-&quot;
mit Offset, das Codepaar die einfachste Tonart, die es hält, schmal
&quot;NFM&quot; und breit &quot;FM&quot;. Nach OUT.csv, oder ohne -o auf die Standardausgabe.

Die Liste hat keinen Platz für das Modell, die Region und die gerätweiten Einstellungen:
die Standardfehlerausgabe nennt, was zurückbleibt. Eine Datei mit weniger als 132 Zeilen oder
mit NUL-Bytes, die keine vollständige Kanaldatei ist und Zeilen des Standardplans
exportieren würde, wird abgewiesen, außer mit --force.</translation>
    </message>
    <message>
        <source>the list to write (&quot;-&quot;: standard output)</source>
        <translation>die zu schreibende Liste (&quot;-&quot;: Standardausgabe)</translation>
    </message>
    <message>
        <source>export a file that is no complete channel file all the same</source>
        <translation>eine Datei exportieren, die keine vollständige Kanaldatei ist</translation>
    </message>
    <message>
        <source>only the records of the radio with this ID</source>
        <translation>nur die Einträge des Funkgeräts mit dieser ID</translation>
    </message>
    <message>
        <source>only the records of this port (COM3, /dev/ttyUSB0)</source>
        <translation>nur die Einträge dieses Anschlusses (COM3, /dev/ttyUSB0)</translation>
    </message>
    <message>
        <source>only records from this local date or time on (2026-12-16, 2026-12-16 21:04)</source>
        <translation>nur Einträge ab diesem lokalen Datum oder dieser Zeit (2026-12-16, 2026-12-16 21:04)</translation>
    </message>
    <message>
        <source>comma-separated, every field, times in UTC</source>
        <translation>kommagetrennt, jedes Feld, Zeiten in UTC</translation>
    </message>
    <message>
        <source>list the register&apos;s records of every operation on a radio, newest first</source>
        <translation>die Einträge des Registers zu jedem Vorgang an einem Funkgerät auflisten, neueste zuerst</translation>
    </message>
    <message>
        <source>Lists the register&apos;s records, newest first: when, on which bench (host) and
by whom, the port, the radio&apos;s ID, the operation, its result, the plan file,
the backup read before a write, the milliseconds and the radio&apos;s last words.
A backup named here goes back into the radio with &apos;write FILE&apos;.

The register is ~/.local/share/Tarvex/register.sqlite. With a shared register
(--register, or the one the window&apos;s settings name) every bench&apos;s records are
listed, and those of this bench that have not reached the server yet are
marked &quot;waiting&quot;. Put the server&apos;s password in ~/.pgpass or PGPASSWORD, not
in the URL.</source>
        <translation>Listet die Einträge des Registers, neueste zuerst: wann, an welchem Arbeitsplatz (Host) und
von wem, der Anschluss, die ID des Funkgeräts, der Vorgang, sein Ergebnis, die Plandatei,
die vor einem Schreiben gelesene Sicherung, die Millisekunden und die letzte Meldung des Funkgeräts.
Eine hier genannte Sicherung kommt mit &apos;write FILE&apos; zurück ins Funkgerät.

Das Register ist ~/.local/share/Tarvex/register.sqlite. Mit einem gemeinsamen Register
(--register, oder dem, das die Einstellungen des Fensters nennen) werden die Einträge
jedes Arbeitsplatzes gelistet, und die dieses Arbeitsplatzes, die den Server noch nicht
erreicht haben, als &quot;waiting&quot; markiert. Das Passwort des Servers gehört in ~/.pgpass
oder PGPASSWORD, nicht in die URL.</translation>
    </message>
    <message>
        <source>read the radio ID, or write IDs into a series of radios</source>
        <translation>die ID des Funkgeräts lesen, oder IDs in eine Reihe von Funkgeräten schreiben</translation>
    </message>
    <message>
        <source>read: prints the radio&apos;s ID.
write ID: writes ID (0 to 4294967295) and prints
  written ID
  next ID+1
With --count K above 1 it writes K radios one after the other with the IDs
ID, ID+1, ...: after each success it waits for the next radio (Enter on a
terminal, a line on standard input otherwise; q or the end of the input
stops the series, exit status 0). It stops
at the first radio that fails, with exit status 1, and says which ID was not
written. A series that would run past 4294967295 is refused before any
radio is asked.

With --port given more than once, or --all, the IDs go to the ports in port
order, one radio after the other, ID, ID+1, ...: K IDs in all (default one per
port), round after round, waiting for the next radios between rounds (q or the
end of input stops). An ID counts as used only once the radio gives it back:
a radio that fails leaves its ID to the next one. The note under the ports
shows the next free ID; each ID written is printed as &apos;written ID PORT&apos;, and
&apos;next ID&apos; at the end. --log FILE adds one CSV line per radio to FILE.</source>
        <translation>read: gibt die ID des Funkgeräts aus.
write ID: schreibt ID (0 bis 4294967295) und gibt aus
  written ID
  next ID+1
Mit --count K über 1 schreibt es K Funkgeräte nacheinander mit den IDs
ID, ID+1, ...: nach jedem Erfolg wartet es auf das nächste Funkgerät (Enter an einem
Terminal, sonst eine Zeile auf der Standardeingabe; q oder das Ende der Eingabe
beendet die Reihe, Exit-Status 0). Es hält
beim ersten Funkgerät an, das scheitert, mit Exit-Status 1, und sagt, welche ID nicht
geschrieben wurde. Eine Reihe, die über 4294967295 hinausliefe, wird abgewiesen, bevor
ein Funkgerät gefragt wird.

Mit mehrfach angegebenem --port, oder --all, gehen die IDs in Anschlussreihenfolge an die
Anschlüsse, ein Funkgerät nach dem anderen, ID, ID+1, ...: K IDs insgesamt (Vorgabe eine je
Anschluss), Runde um Runde, mit Warten auf die nächsten Funkgeräte zwischen den Runden (q oder das
Ende der Eingabe beendet). Eine ID gilt erst als verbraucht, wenn das Funkgerät sie zurückgibt:
ein Funkgerät, das scheitert, überlässt seine ID dem nächsten. Der Hinweis unter den Anschlüssen
zeigt die nächste freie ID; jede geschriebene ID wird als &apos;written ID PORT&apos; ausgegeben, und
&apos;next ID&apos; am Ende. --log FILE fügt je Funkgerät eine CSV-Zeile an FILE an.</translation>
    </message>
    <message>
        <source>the number of radios to write (default 1; with several ports, one per port)</source>
        <translation>die Zahl der zu schreibenden Funkgeräte (Vorgabe 1; bei mehreren Anschlüssen eines je Anschluss)</translation>
    </message>
    <message>
        <source>turn a CSV frequency list into a channel file</source>
        <translation>eine CSV-Frequenzliste in eine Kanaldatei umwandeln</translation>
    </message>
    <message>
        <source>Reads a CSV frequency list (the column layout of &quot;export&quot;; columns found by
their header names in any order, missing ones taking their neutral values) and
writes a channel file: the rows with a frequency, in ascending Location order,
become channels 1, 2, ... and set the number of channels; the rest is the
default plan. A code that only the Professional list holds makes the plan
&quot;2:Professional&quot;.

Nothing is written, and the exit status is 2, when a row cannot be held exactly:
a frequency outside 400 to 490 MHz or off the 5 and 6.25 kHz rasters, a code in
neither code list, reverse squelch, Duplex &quot;off&quot;, a mode other than FM or NFM,
a number that does not read; every such row is listed by its Location. Rows
past the 25th, names, comments and other columns the radio has no place for are
left out with a warning on standard error.

With --list NAME the list is one of the stock lists that come with the program
(frs-gmrs, pmr446, china-public, uhf-cb-au-nz, in share/tarvex/lists), imported
the same way; --list alone lists them with the region profile each passes.</source>
        <translation>Liest eine CSV-Frequenzliste (der Spaltenaufbau von &quot;export&quot;; Spalten werden an
ihren Kopfnamen in beliebiger Reihenfolge erkannt, fehlende nehmen ihre neutralen Werte) und
schreibt eine Kanaldatei: die Zeilen mit einer Frequenz werden in aufsteigender Location-Reihenfolge
zu den Kanälen 1, 2, ... und setzen die Zahl der Kanäle; der Rest ist der
Standardplan. Ein Code, den nur die Professional-Liste enthält, macht den Plan zu
&quot;2:Professional&quot;.

Nichts wird geschrieben, und der Exit-Status ist 2, wenn eine Zeile nicht genau gehalten werden kann:
eine Frequenz außerhalb 400 bis 490 MHz oder neben den Rastern 5 und 6,25 kHz, ein Code in
keiner Codeliste, Reverse-Squelch, Duplex &quot;off&quot;, eine andere Betriebsart als FM oder NFM,
eine Zahl, die sich nicht lesen lässt; jede solche Zeile wird mit ihrer Location gelistet. Zeilen
nach der 25., Namen, Kommentare und andere Spalten, für die das Funkgerät keinen Platz hat, werden
mit einer Warnung auf der Standardfehlerausgabe ausgelassen.

Mit --list NAME ist die Liste eine der Standardlisten, die mit dem Programm kommen
(frs-gmrs, pmr446, china-public, uhf-cb-au-nz, in share/tarvex/lists), und wird ebenso
importiert; --list allein listet sie mit dem Regionsprofil, das jede besteht.</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output)</source>
        <translation>die zu schreibende Kanaldatei (&quot;-&quot;: Standardausgabe)</translation>
    </message>
    <message>
        <source>import the stock list NAME; alone: list the stock lists</source>
        <translation>die Standardliste NAME importieren; allein: die Standardlisten auflisten</translation>
    </message>
    <message>
        <source>show the radio&apos;s live register or battery reports</source>
        <translation>die laufenden Register- oder Akkuberichte des Funkgeräts anzeigen</translation>
    </message>
    <message>
        <source>Asks the radio to report and prints one line per report:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Two-byte values are shown unsigned (0 to 65535). The radio is told to stop
after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.
Exit status 1 when no report came at all.</source>
        <translation>Bittet das Funkgerät um Berichte und gibt je Bericht eine Zeile aus:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Zwei-Byte-Werte werden vorzeichenlos gezeigt (0 bis 65535). Das Funkgerät wird nach
S Sekunden oder bei Strg+C zum Aufhören gebracht; ohne --seconds berichtet es bis Strg+C.
Exit-Status 1, wenn gar kein Bericht kam.</translation>
    </message>
    <message>
        <source>stop after S seconds (&quot;.&quot; as decimal point)</source>
        <translation>nach S Sekunden aufhören (&quot;.&quot; als Dezimalzeichen)</translation>
    </message>
    <message>
        <source>list the ports COM1 to COM16 and their devices</source>
        <translation>die Anschlüsse COM1 bis COM16 und ihre Geräte auflisten</translation>
    </message>
    <message>
        <source>Lists the ports COM1 to COM16 with the device each one reaches on this computer
and, where one is attached, its description (&quot;USB cable&quot; for a device on USB,
the cable&apos;s name, serial number), then the devices that no port number reaches. A port this user may not open
is marked NO PERMISSION, with the fix below the list.

USB programming cables take the lowest numbers, the native ports the next ones.
The environment variable TARVEX_COMn puts any device behind port n, e.g.
TARVEX_COM1=/dev/pts/7 for the simulated radio.</source>
        <translation>Listet die Anschlüsse COM1 bis COM16 mit dem Gerät, das jeder auf diesem Computer erreicht,
und, wo eines angeschlossen ist, seine Beschreibung (&quot;USB cable&quot; für ein Gerät am USB,
der Name des Kabels, Seriennummer), dann die Geräte, die keine Anschlussnummer erreicht. Ein Anschluss, den dieser Benutzer nicht öffnen darf,
ist mit NO PERMISSION markiert, mit der Abhilfe unter der Liste.

USB-Programmierkabel bekommen die niedrigsten Nummern, die eingebauten Anschlüsse die nächsten.
Die Umgebungsvariable TARVEX_COMn legt ein beliebiges Gerät hinter Anschluss n, z. B.
TARVEX_COM1=/dev/pts/7 für das simulierte Funkgerät.</translation>
    </message>
    <message>
        <source>read the radio&apos;s plan into a channel file</source>
        <translation>den Plan des Funkgeräts in eine Kanaldatei lesen</translation>
    </message>
    <message>
        <source>Reads the settings and the 25 channels from the radio and writes them as a
channel file to FILE, or to standard output without -o. Nothing is written
when the read fails: an existing FILE is replaced only by a complete read
that reached the disk. FILE must be a regular file in a writable folder, which
is checked before the radio is asked; for a device or a pipe use standard
output and a redirection.

With --port given more than once, or --all, every radio is read at once and
each plan saved in the folder FOLDER (made when missing) as the port&apos;s name
with .txt: COM3.txt, ttyUSB0.txt, pts-4.txt for /dev/pts/4. --log FILE adds
one CSV line per radio to FILE.</source>
        <translation>Liest die Einstellungen und die 25 Kanäle aus dem Funkgerät und schreibt sie als
Kanaldatei nach FILE, oder ohne -o auf die Standardausgabe. Nichts wird geschrieben,
wenn das Lesen scheitert: eine vorhandene FILE wird nur durch ein vollständiges Lesen ersetzt,
das die Platte erreicht hat. FILE muss eine gewöhnliche Datei in einem beschreibbaren Ordner sein, was
geprüft wird, bevor das Funkgerät gefragt wird; für ein Gerät oder eine Pipe die Standardausgabe
und eine Umleitung verwenden.

Mit mehrfach angegebenem --port, oder --all, werden alle Funkgeräte zugleich gelesen und
jeder Plan im Ordner FOLDER (angelegt, wenn er fehlt) unter dem Namen des Anschlusses
mit .txt gespeichert: COM3.txt, ttyUSB0.txt, pts-4.txt für /dev/pts/4. --log FILE fügt
je Funkgerät eine CSV-Zeile an FILE an.</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output); the folder with several ports</source>
        <translation>die zu schreibende Kanaldatei (&quot;-&quot;: Standardausgabe); der Ordner bei mehreren Anschlüssen</translation>
    </message>
    <message>
        <source>read or write the two RSSI squelch thresholds</source>
        <translation>die beiden RSSI-Squelch-Schwellen lesen oder schreiben</translation>
    </message>
    <message>
        <source>read: asks the radio for its RSSI squelch thresholds and prints them as
  narrow N
  wide W
write NARROW WIDE: sets both thresholds. The engineering window offers 21 to
99; the radio takes any whole number from 0 to 255.</source>
        <translation>read: fragt das Funkgerät nach seinen RSSI-Squelch-Schwellen und gibt sie aus als
  narrow N
  wide W
write NARROW WIDE: setzt beide Schwellen. Das Technikfenster bietet 21 bis
99 an; das Funkgerät nimmt jede ganze Zahl von 0 bis 255.</translation>
    </message>
    <message>
        <source>print a channel sheet of a channel file or of the radio as a PDF</source>
        <translation>ein Kanalblatt einer Kanaldatei oder des Funkgeräts als PDF drucken</translation>
    </message>
    <message>
        <source>Makes the channel sheet the window prints: the plan&apos;s name and the date, the
radio-wide settings, the channels in use as a table (Rx and Tx frequency and
code, bandwidth, and the Duplex direction and offset of a channel that sends
elsewhere than it listens), and under each page the plan&apos;s fingerprint (the
first 12 digits of the SHA-256 of the channel file) and the page number. A4,
or Letter where the locale measures in the US system. Needs no display.

Without FILE the radio on --port (COM1 by default) is read first and the sheet
is named after the port and the time of the read; its fingerprint is that of
the channel file the read would save. A FILE that is no complete channel file
makes no sheet. The PDF goes to OUT.pdf, replaced only by a complete sheet,
or to standard output when it is no terminal.</source>
        <translation>Erstellt das Kanalblatt, das das Fenster druckt: den Namen des Plans und das Datum, die
gerätweiten Einstellungen, die benutzten Kanäle als Tabelle (Rx- und Tx-Frequenz und
Code, Bandbreite, und Duplex-Richtung und Ablage eines Kanals, der anderswo sendet,
als er hört), und unter jeder Seite den Fingerabdruck des Plans (die
ersten 12 Ziffern des SHA-256 der Kanaldatei) und die Seitenzahl. A4,
oder Letter, wo das Gebietsschema im US-System misst. Braucht keine Anzeige.

Ohne FILE wird zuerst das Funkgerät an --port (Vorgabe COM1) gelesen, und das Blatt
wird nach dem Anschluss und der Zeit des Lesens benannt; sein Fingerabdruck ist der
der Kanaldatei, die das Lesen speichern würde. Eine FILE, die keine vollständige Kanaldatei ist,
ergibt kein Blatt. Das PDF geht nach OUT.pdf, das nur durch ein vollständiges Blatt ersetzt wird,
oder auf die Standardausgabe, wenn sie kein Terminal ist.</translation>
    </message>
    <message>
        <source>the PDF to write (&quot;-&quot;: standard output)</source>
        <translation>das zu schreibende PDF (&quot;-&quot;: Standardausgabe)</translation>
    </message>
    <message>
        <source>print a channel file as a table</source>
        <translation>eine Kanaldatei als Tabelle ausgeben</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the
radio-wide settings. A file with fewer than 132 lines or with NUL bytes is
shown as loaded, with a warning on standard error; so is one with more lines,
and the warning says which settings stand (blank lines at the end of a file
are left out).</source>
        <translation>Öffnet die Kanaldatei FILE wie der Befehl Öffnen des Fensters und gibt die
Kanäle (Rx- und Tx-Frequenz, Codes, Bandbreite, benutzt oder nicht) und die
gerätweiten Einstellungen aus. Eine Datei mit weniger als 132 Zeilen oder mit NUL-Bytes wird
wie geladen gezeigt, mit einer Warnung auf der Standardfehlerausgabe; ebenso eine mit mehr Zeilen,
und die Warnung sagt, welche Einstellungen gelten (Leerzeilen am Ende einer Datei
werden ausgelassen).</translation>
    </message>
    <message>
        <source>write a channel file into the radio</source>
        <translation>eine Kanaldatei in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and writes the
plan into the radio: the settings, the 25 channels, then the end frame. A plan
that breaks a write-time rule (a frequency, a code or bandwidth the radio cannot
hold, the region, the number of channels) is refused before anything is sent.
So is a file with fewer than 132 lines or with NUL bytes, which is no complete
channel file and would bring lines of the default plan, unless --force is given.

Before the write the radio is read and what it held is saved as a channel
file in the backups folder (~/.local/share/Tarvex/backups, or --backup-dir),
named by the local time and the port: 2026-12-16_21-04-33_COM1.txt. A radio
that cannot be read is not written (exit status 1; --no-backup writes without
a backup), nor is one whose backup cannot be saved (exit status 2). The
folder keeps the newest 10 backups of every radio and all of the last 30
days; &apos;tarvex-cli backups&apos; lists them.

With --check the plan checks run first (see &apos;check&apos;; --profile picks the
region profile): their findings go to standard error, and a plan with an
error is not written (exit status 2).

With --verify the radio is read back after &quot;Write OK&quot; and compared with what
was written: &quot;Verify OK&quot;, or the differences on standard output as &quot;diff&quot;
prints them (written -&gt; radio) and exit status 1.

With --port given more than once, or --all, the plan goes into every radio at
once, one line per port showing how far each has got, then a table of the
results; a radio that fails (or a port that cannot be opened, or with --verify
a radio that holds something else) fails its own line only, and the exit
status is 1 when any radio failed. With --repeat the tool then waits for the
next radios (Enter; a line on standard input; q or the end of input stops)
and at the end says how many were written, verified and failed. --log FILE
adds one CSV line per radio to FILE: time, port, device, operation, plan
file, its SHA-256, ID, result, milliseconds, detail.</source>
        <translation>Öffnet die Kanaldatei FILE wie der Befehl Öffnen des Fensters und schreibt den
Plan in das Funkgerät: die Einstellungen, die 25 Kanäle, dann den Endrahmen. Ein Plan,
der eine Schreibregel verletzt (eine Frequenz, ein Code oder eine Bandbreite, die das Funkgerät nicht
halten kann, die Region, die Zahl der Kanäle), wird abgewiesen, bevor etwas gesendet wird.
Ebenso eine Datei mit weniger als 132 Zeilen oder mit NUL-Bytes, die keine vollständige
Kanaldatei ist und Zeilen des Standardplans brächte, außer mit --force.

Vor dem Schreiben wird das Funkgerät gelesen und sein Inhalt als Kanaldatei
im Sicherungsordner gespeichert (~/.local/share/Tarvex/backups, oder --backup-dir),
benannt nach der lokalen Zeit und dem Anschluss: 2026-12-16_21-04-33_COM1.txt. Ein Funkgerät,
das sich nicht lesen lässt, wird nicht geschrieben (Exit-Status 1; --no-backup schreibt ohne
Sicherung), ebenso keines, dessen Sicherung sich nicht speichern lässt (Exit-Status 2). Der
Ordner behält die neuesten 10 Sicherungen jedes Funkgeräts und alle der letzten
30 Tage; &apos;tarvex-cli backups&apos; listet sie.

Mit --check laufen zuerst die Planprüfungen (siehe &apos;check&apos;; --profile wählt das
Regionsprofil): ihre Befunde gehen auf die Standardfehlerausgabe, und ein Plan mit einem
Fehler wird nicht geschrieben (Exit-Status 2).

Mit --verify wird das Funkgerät nach &quot;Write OK&quot; zurückgelesen und mit dem
Geschriebenen verglichen: &quot;Verify OK&quot;, oder die Unterschiede auf der Standardausgabe, wie &quot;diff&quot;
sie ausgibt (geschrieben -&gt; Funkgerät), und Exit-Status 1.

Mit mehrfach angegebenem --port, oder --all, geht der Plan in alle Funkgeräte
zugleich, eine Zeile je Anschluss zeigt, wie weit jedes ist, dann eine Tabelle der
Ergebnisse; ein Funkgerät, das scheitert (oder ein Anschluss, der sich nicht öffnen lässt, oder mit --verify
ein Funkgerät, das etwas anderes enthält), scheitert nur in seiner eigenen Zeile, und der Exit-
Status ist 1, wenn irgendein Funkgerät scheiterte. Mit --repeat wartet das Programm dann auf die
nächsten Funkgeräte (Enter; eine Zeile auf der Standardeingabe; q oder das Ende der Eingabe beendet)
und sagt am Ende, wie viele geschrieben, geprüft und gescheitert sind. --log FILE
fügt je Funkgerät eine CSV-Zeile an FILE an: Zeit, Anschluss, Gerät, Vorgang, Plan-
datei, ihr SHA-256, ID, Ergebnis, Millisekunden, Detail.</translation>
    </message>
    <message>
        <source>write a file that is no complete channel file all the same</source>
        <translation>eine Datei trotzdem schreiben, auch wenn sie keine vollständige Kanaldatei ist</translation>
    </message>
    <message>
        <source>read the radio back after the write and compare</source>
        <translation>das Funkgerät nach dem Schreiben zurücklesen und vergleichen</translation>
    </message>
    <message>
        <source>every port with a USB programming cable, at once</source>
        <translation>jeder Anschluss mit einem USB-Programmierkabel, zugleich</translation>
    </message>
    <message>
        <source>after each round, wait for the next radios (Enter; q or end of input stops)</source>
        <translation>nach jeder Runde auf die nächsten Funkgeräte warten (Enter; q oder Ende der Eingabe beendet)</translation>
    </message>
    <message>
        <source>add one CSV line per radio to FILE</source>
        <translation>je Funkgerät eine CSV-Zeile an FILE anfügen</translation>
    </message>
    <message>
        <source>append what crossed the wire to FILE (- for standard error)</source>
        <translation>was über die Leitung ging, an FILE anfügen (- für die Standardfehlerausgabe)</translation>
    </message>
    <message>
        <source>the region profile to check against (%1); without it, the one the plan&apos;s region suggests</source>
        <translation>das Regionsprofil, gegen das geprüft wird (%1); ohne die Option das, das die Region des Plans nahelegt</translation>
    </message>
    <message>
        <source>refuse the plan when the plan checks find an error (see &apos;check&apos;)</source>
        <translation>den Plan abweisen, wenn die Planprüfungen einen Fehler finden (siehe &apos;check&apos;)</translation>
    </message>
    <message>
        <source>the shop&apos;s shared register, postgresql://[USER@]HOST[:PORT]/DATABASE</source>
        <translation>das gemeinsame Register der Werkstatt, postgresql://[BENUTZER@]HOST[:PORT]/DATENBANK</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::Tool</name>
    <message>
        <source> Nothing was written.</source>
        <translation> Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>. Nothing was written; --no-backup writes without a backup.</source>
        <translation>. Nichts wurde geschrieben; --no-backup schreibt ohne Sicherung.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Siehe &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; failed: %2</source>
        <translation>&apos;%1&apos; ist gescheitert: %2</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>Unbekannter Befehl &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not use a port.</source>
        <translation>&apos;%1&apos; verwendet keinen Anschluss.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>Die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source> of radio ID %1</source>
        <translation> des Funkgeräts mit ID %1</translation>
    </message>
    <message>
        <source>No backups%1 in &quot;%2&quot;.</source>
        <translation>Keine Sicherungen%1 in „%2“.</translation>
    </message>
    <message>
        <source>%1, profile %2: %3</source>
        <translation>%1, Profil %2: %3</translation>
    </message>
    <message>
        <source>the read was stopped; nothing was compared.</source>
        <translation>das Lesen wurde angehalten; nichts wurde verglichen.</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>Die Liste</translation>
    </message>
    <message>
        <source>The list cannot carry the model &quot;%1&quot;, the region &quot;%2&quot; or the radio-wide settings (Tx &quot;%3&quot;, BusyCh Lock &quot;%4&quot;, FSK &quot;%5&quot;): an import of it comes back with the defaults there, and as &quot;%6&quot; unless a code needs the Professional list.</source>
        <translation>Die Liste kann das Modell „%1“, die Region „%2“ und die gerätweiten Einstellungen (Tx „%3“, BusyCh Lock „%4“, FSK „%5“) nicht tragen: ein Import davon kommt dort mit den Vorgaben zurück, und als „%6“, sofern kein Code die Professional-Liste braucht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be exported: %2.</source>
        <translation>„%1“ kann nicht exportiert werden: %2.</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date; write it as 2026-12-16 or 2026-12-16 21:04.</source>
        <translation>--since: „%1“ ist kein Datum; schreiben Sie es als 2026-12-16 oder 2026-12-16 21:04.</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>Keine Einträge im Register.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>%1 dieser Einträge sind noch nicht im gemeinsamen Register; sie werden gesendet, sobald der Server antwortet.</translation>
    </message>
    <message>
        <source>the ID was not read.</source>
        <translation>die ID wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 of %2 radios written</source>
        <translation>%1 von %2 Funkgeräten geschrieben</translation>
    </message>
    <message>
        <source>ID %1 may not have been written (%2).</source>
        <translation>ID %1 wurde vielleicht nicht geschrieben (%2).</translation>
    </message>
    <message>
        <source>ID %1 was not written (%2).</source>
        <translation>ID %1 wurde nicht geschrieben (%2).</translation>
    </message>
    <message>
        <source>Connect the next radio and press Enter to write ID %1.</source>
        <translation>Schließen Sie das nächste Funkgerät an und drücken Sie Enter, um ID %1 zu schreiben.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped at the end of the input</source>
        <translation>Am Ende der Eingabe angehalten</translation>
    </message>
    <message>
        <source>%1; ID %2 was not written.</source>
        <translation>%1; ID %2 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1: %2; ID %3 was not written.</source>
        <translation>%1: %2; ID %3 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write ID&apos;</source>
        <translation>&apos;read&apos; oder &apos;write ID&apos;</translation>
    </message>
    <message>
        <source>--count goes with &apos;id write&apos; only.</source>
        <translation>--count gehört nur zu &apos;id write&apos;.</translation>
    </message>
    <message>
        <source>&apos;id read&apos; reads one radio: several ports, --all and --log go with &apos;id write&apos;.</source>
        <translation>&apos;id read&apos; liest ein Funkgerät: mehrere Anschlüsse, --all und --log gehören zu &apos;id write&apos;.</translation>
    </message>
    <message>
        <source>The channel file</source>
        <translation>Die Kanaldatei</translation>
    </message>
    <message>
        <source>The folder of the stock lists is missing.</source>
        <translation>Der Ordner der Standardlisten fehlt.</translation>
    </message>
    <message>
        <source>Stock lists: %1</source>
        <translation>Standardlisten: %1</translation>
    </message>
    <message>
        <source>There is no stock list &quot;%1&quot;; it must be one of %2.</source>
        <translation>Es gibt keine Standardliste „%1“; sie muss eine von %2 sein.</translation>
    </message>
    <message>
        <source>%1: check it with --profile %2.</source>
        <translation>%1: prüfen Sie sie mit --profile %2.</translation>
    </message>
    <message>
        <source>import needs a CSV list (IN.csv), or --list NAME.</source>
        <translation>import braucht eine CSV-Liste (IN.csv) oder --list NAME.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Liste „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:</source>
        <translation>Aus „%1“ wurde nichts importiert:</translation>
    </message>
    <message>
        <source>The port went away: %1</source>
        <translation>Der Anschluss ist verschwunden: %1</translation>
    </message>
    <message>
        <source>No report came from the radio.</source>
        <translation>Vom Funkgerät kam kein Bericht.</translation>
    </message>
    <message>
        <source>&apos;registers&apos; or &apos;battery&apos;</source>
        <translation>&apos;registers&apos; oder &apos;battery&apos;</translation>
    </message>
    <message>
        <source>--seconds must be a number above 0 and at most %1, not &apos;%2&apos;.</source>
        <translation>--seconds muss eine Zahl über 0 und höchstens %1 sein, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>
%1: you may not use these devices. To fix it, %2.</source>
        <translation>
%1: Sie dürfen diese Geräte nicht verwenden. Zur Abhilfe %2.</translation>
    </message>
    <message>
        <source>
No port number reaches these devices (set TARVEX_COMn to use one):</source>
        <translation>
Keine Anschlussnummer erreicht diese Geräte (setzen Sie TARVEX_COMn, um eines zu verwenden):</translation>
    </message>
    <message>
        <source>The plan could not be written to standard output.</source>
        <translation>Der Plan konnte nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>the read was stopped; no plan was printed.</source>
        <translation>das Lesen wurde angehalten; kein Plan wurde ausgegeben.</translation>
    </message>
    <message>
        <source>the read was stopped; &quot;%1&quot; was not written.</source>
        <translation>das Lesen wurde angehalten; „%1“ wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write NARROW WIDE&apos;</source>
        <translation>&apos;read&apos; oder &apos;write NARROW WIDE&apos;</translation>
    </message>
    <message>
        <source>the thresholds were not read.</source>
        <translation>die Schwellen wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>the radio may not have taken the new thresholds; write them again.</source>
        <translation>das Funkgerät hat die neuen Schwellen vielleicht nicht übernommen; schreiben Sie sie erneut.</translation>
    </message>
    <message>
        <source>The sheet</source>
        <translation>Das Blatt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the read was stopped; no sheet was made.</source>
        <translation>das Lesen wurde angehalten; kein Blatt wurde erstellt.</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>Das Blatt konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>&apos;sheet&apos; takes a channel file or --port, not both.</source>
        <translation>&apos;sheet&apos; nimmt eine Kanaldatei oder --port, nicht beides.</translation>
    </message>
    <message>
        <source>A PDF is no text for the terminal: give -o OUT.pdf or redirect standard output.</source>
        <translation>Ein PDF ist kein Text für das Terminal: geben Sie -o OUT.pdf an oder leiten Sie die Standardausgabe um.</translation>
    </message>
    <message>
        <source>the plan was written, but the read back was stopped: it is not verified.</source>
        <translation>der Plan wurde geschrieben, aber das Zurücklesen wurde angehalten: er ist nicht geprüft.</translation>
    </message>
    <message>
        <source>The plan was written, but the radio could not be read back: it is not verified.</source>
        <translation>Der Plan wurde geschrieben, aber das Funkgerät ließ sich nicht zurücklesen: er ist nicht geprüft.</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>Prüfung OK</translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
        <translation>Prüfung gescheitert: das Funkgerät enthält etwas anderes als geschrieben wurde (geschrieben -&gt; Funkgerät):</translation>
    </message>
    <message>
        <source>the radio was being read for its backup; nothing was written.</source>
        <translation>das Funkgerät wurde für seine Sicherung gelesen; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path; default COM1</source>
        <translation>COM1 bis COM16 (Groß- oder Kleinschreibung) oder ein Gerätepfad; Vorgabe COM1</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>Usage: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]

Reads and writes the channel plan of the hand-held UHF radio through its
programming cable (9600,n,8,1) and shows channel files.

Commands:
%1
Options:
%2
Run &apos;tarvex-cli COMMAND --help&apos; for the arguments of a command.

Exit status: 0 done; 1 the radio did not answer or the transmission failed
(and for diff and write --verify: the plans differ); 2 bad input (arguments,
a file that cannot be read, a plan rule that fails, a port that cannot be
opened, an output that cannot be written); 130, 143, 129 interrupted by
SIGINT (Ctrl+C), SIGTERM or SIGHUP: the operation stops, nothing more is sent
and the port is closed (an interrupted write leaves the radio with a partial
plan: write it again).
</source>
        <translation>Aufruf: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]

Liest und schreibt den Kanalplan des UHF-Handfunkgeräts über sein
Programmierkabel (9600,n,8,1) und zeigt Kanaldateien.

Befehle:
%1
Optionen:
%2
&apos;tarvex-cli COMMAND --help&apos; zeigt die Argumente eines Befehls.

Exit-Status: 0 erledigt; 1 das Funkgerät hat nicht geantwortet oder die Übertragung ist gescheitert
(und bei diff und write --verify: die Pläne unterscheiden sich); 2 falsche Eingabe (Argumente,
eine Datei, die sich nicht lesen lässt, eine verletzte Planregel, ein Anschluss, der sich nicht
öffnen lässt, eine Ausgabe, die sich nicht schreiben lässt); 130, 143, 129 unterbrochen durch
SIGINT (Strg+C), SIGTERM oder SIGHUP: der Vorgang hält an, nichts mehr wird gesendet
und der Anschluss wird geschlossen (ein unterbrochenes Schreiben hinterlässt im Funkgerät einen
Teilplan: schreiben Sie ihn erneut).
</translation>
    </message>
    <message>
        <source>Usage: %1

%2
</source>
        <translation>Aufruf: %1

%2
</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path such as /dev/ttyUSB0; default COM1</source>
        <translation>COM1 bis COM16 (Groß- oder Kleinschreibung) oder ein Gerätepfad wie /dev/ttyUSB0; Vorgabe COM1</translation>
    </message>
    <message>
        <source>; more than once for several radios at once</source>
        <translation>; mehrfach für mehrere Funkgeräte zugleich</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a value (%2).</source>
        <translation>Die Option &apos;%1&apos; braucht einen Wert (%2).</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not know the option &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; kennt die Option &apos;%2&apos; nicht.</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>Die Option &apos;%1&apos; nimmt keinen Wert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one port, not %2.</source>
        <translation>&apos;%1&apos; nimmt einen Anschluss, nicht %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2.</source>
        <translation>&apos;%1&apos; braucht %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take the argument &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; nimmt das Argument &apos;%2&apos; nicht.</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Das Protokoll „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>stopped part-way</source>
        <translation>mittendrin angehalten</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be written: %2.</source>
        <translation>Das Protokoll „%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 gescheitert: %2</translation>
    </message>
    <message>
        <source>Radios %1: %2, verified: %3, failed: %4.</source>
        <translation>Funkgeräte %1: %2, geprüft: %3, gescheitert: %4.</translation>
    </message>
    <message>
        <source>Interrupted by %1: %2</source>
        <translation>Unterbrochen durch %1: %2</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>Nächste freie ID: %1</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write from ID %1 (%2 of %3 written; q to stop).</source>
        <translation>Schließen Sie die nächsten Funkgeräte an und drücken Sie Enter, um ab ID %1 zu schreiben (%2 von %3 geschrieben; q zum Beenden).</translation>
    </message>
    <message>
        <source>Radios written: %1 (each ID read back), failed: %2.</source>
        <translation>Funkgeräte geschrieben: %1 (jede ID zurückgelesen), gescheitert: %2.</translation>
    </message>
    <message>
        <source>a radio being written may hold ID %1 all the same; the next free ID is %1.</source>
        <translation>ein Funkgerät, das gerade geschrieben wurde, kann ID %1 trotzdem enthalten; die nächste freie ID ist %1.</translation>
    </message>
    <message>
        <source>no radio was being written; the next free ID is %1.</source>
        <translation>kein Funkgerät wurde gerade geschrieben; die nächste freie ID ist %1.</translation>
    </message>
    <message>
        <source>--all and --port do not go together: --all takes every USB cable.</source>
        <translation>--all und --port passen nicht zusammen: --all nimmt jedes USB-Kabel.</translation>
    </message>
    <message>
        <source>--all found no USB serial cable; &apos;tarvex-cli ports&apos; lists what there is.</source>
        <translation>--all hat kein USB-Seriellkabel gefunden; &apos;tarvex-cli ports&apos; listet, was es gibt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; are the same port: give each radio&apos;s port once.</source>
        <translation>&apos;%1&apos; und &apos;%2&apos; sind derselbe Anschluss: geben Sie den Anschluss jedes Funkgeräts einmal an.</translation>
    </message>
    <message>
        <source>--log goes with &apos;read&apos; from several ports (--port P1 --port P2 ... -o FOLDER).</source>
        <translation>--log gehört zu &apos;read&apos; von mehreren Anschlüssen (--port P1 --port P2 ... -o FOLDER).</translation>
    </message>
    <message>
        <source>Reading several radios needs -o FOLDER: each port&apos;s plan goes into a file there.</source>
        <translation>Mehrere Funkgeräte lesen braucht -o FOLDER: der Plan jedes Anschlusses kommt dort in eine Datei.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: &quot;%2&quot; is a file, not a folder.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: „%2“ ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; would both be saved as &quot;%3&quot;.</source>
        <translation>&apos;%1&apos; und &apos;%2&apos; würden beide als „%3“ gespeichert.</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Kanaldatei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Read OK, saved as &quot;%1&quot;</source>
        <translation>Lesen OK, gespeichert als „%1“</translation>
    </message>
    <message>
        <source>the reads still running were stopped; their files were not written.</source>
        <translation>die noch laufenden Lesevorgänge wurden angehalten; ihre Dateien wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source>no radio was being read; the table says which files were written.</source>
        <translation>kein Funkgerät wurde gerade gelesen; die Tabelle sagt, welche Dateien geschrieben wurden.</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write them (q to stop).</source>
        <translation>Schließen Sie die nächsten Funkgeräte an und drücken Sie Enter, um sie zu schreiben (q zum Beenden).</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>no radio was being written; each radio in the table holds what its line says.</source>
        <translation>kein Funkgerät wurde gerade geschrieben; jedes Funkgerät in der Tabelle enthält, was seine Zeile sagt.</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>Signal %1</translation>
    </message>
    <message>
        <source>The link log could not be written: %1.</source>
        <translation>Das Verbindungsprotokoll konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Das Verbindungsprotokoll „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 must be a number above 0, not &apos;%2&apos;; the real intervals are used.</source>
        <translation>%1 muss eine Zahl über 0 sein, nicht &apos;%2&apos;; die echten Intervalle werden verwendet.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written: %3.</source>
        <translation>%1 „%2“ kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>%1 could not be written to standard output.</source>
        <translation>%1 konnte nicht auf die Standardausgabe geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could not be saved: %3. Any earlier file of that name is unchanged.</source>
        <translation>%1 „%2“ konnte nicht gespeichert werden: %3. Eine frühere Datei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was compared; --force compares it all the same.</source>
        <translation>Nichts wurde verglichen; --force vergleicht sie trotzdem.</translation>
    </message>
    <message>
        <source>Nothing was exported; --force exports it all the same.</source>
        <translation>Nichts wurde exportiert; --force exportiert sie trotzdem.</translation>
    </message>
    <message>
        <source>No sheet was made.</source>
        <translation>Kein Blatt wurde erstellt.</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio; --force writes it all the same.</source>
        <translation>Nichts wurde an das Funkgerät gesendet; --force schreibt sie trotzdem.</translation>
    </message>
    <message>
        <source>There is no region profile &quot;%1&quot;; it must be one of %2.</source>
        <translation>Es gibt kein Regionsprofil „%1“; es muss eines von %2 sein.</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio: the plan checks (profile %1) found %2.</source>
        <translation>Nichts wurde an das Funkgerät gesendet: die Planprüfungen (Profil %1) fanden %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port: give COM%2 to COM%3 or a device path such as /dev/ttyUSB0.</source>
        <translation>&apos;%1&apos; ist kein Anschluss: geben Sie COM%2 bis COM%3 oder einen Gerätepfad wie /dev/ttyUSB0 an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a frequency is not a number, so no radio could hold this plan.</source>
        <translation>„%1“: eine Frequenz ist keine Zahl, also könnte kein Funkgerät diesen Plan halten.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2.</source>
        <translation>&apos;%1&apos; nimmt %2.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: give a whole number from %3 to %4.</source>
        <translation>%1 %2 liegt außerhalb des Bereichs: geben Sie eine ganze Zahl von %3 bis %4 an.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein, nicht &apos;%4&apos;.</translation>
    </message>
    <message>
        <source>A series of %1 IDs from %2 runs past the largest ID, %3: at most %4 from there. Nothing was sent to a radio.</source>
        <translation>Eine Reihe von %1 IDs ab %2 läuft über die größte ID, %3, hinaus: höchstens %4 von dort. Nichts wurde an ein Funkgerät gesendet.</translation>
    </message>
    <message>
        <source>1 ID</source>
        <translation>1 ID</translation>
    </message>
    <message>
        <source>%1 IDs</source>
        <translation>%1 IDs</translation>
    </message>
    <message>
        <source>The sheet painter %1 could not be loaded: %2.</source>
        <translation>Der Blattdrucker %1 konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The sheet painter %1 is from Tarvex %2, this tool is %3; reinstall Tarvex.</source>
        <translation>Der Blattdrucker %1 stammt von Tarvex %2, dieses Programm ist %3; installieren Sie Tarvex neu.</translation>
    </message>
    <message>
        <source>The sheet painter %1 is missing: it is neither in %2 nor in %3; reinstall Tarvex.</source>
        <translation>Der Blattdrucker %1 fehlt: er ist weder in %2 noch in %3; installieren Sie Tarvex neu.</translation>
    </message>
    <message>
        <source>the write was stopped before it sent anything; nothing was written.</source>
        <translation>der Schreibvorgang wurde angehalten, bevor er etwas gesendet hatte; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the radios still at work were stopped; the table says what each one holds now.</source>
        <translation>die noch arbeitenden Funkgeräte wurden angehalten; die Tabelle sagt, was jedes jetzt enthält.</translation>
    </message>
</context>
</TS>
