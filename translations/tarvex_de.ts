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
        <source>The radio could not be read, so no backup was made.</source>
        <translation>Das Funkgerät konnte nicht gelesen werden, daher wurde keine Sicherung angelegt.</translation>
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
</TS>
