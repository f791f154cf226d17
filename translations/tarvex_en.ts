<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>tarvex::BackupDialog</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch 1 Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the radio held before each write, newest first, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::BenchRowsModel</name>
    <message>
        <source>no device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWindow</name>
    <message>
        <source>Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for the radios&apos; plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used; no radio was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID: type a number from 0 to 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The series has reached the largest ID, 4294967295.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios on the bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row per port: port, device, radio ID, progress, status and result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the chosen row off the bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Cables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds every port a USB programming cable stands behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First I&amp;D:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First ID of the series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Write IDs&quot; gives this ID to the first radio, the next to the next, and so on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the main window&apos;s plan into every radio at once, each backed up first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves each radio&apos;s plan into a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &amp;IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the next radios, then press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios written: %1, verified: %2, read: %3, IDs written: %4, failed: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on the bench already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No USB programming cable was found: add the ports the radios are on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radios on the bench are still at work. Stop them and close the bench?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A radio stopped part-way through a write holds part of the new plan and must be written again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWords</name>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the radio holds what it held.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio is unchanged; no file was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds its old ID or ID %1: read it to be sure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: the radio holds its own plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio may hold part of the new plan: write it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds the new plan, not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelGrid</name>
    <message>
        <source>channel %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not pasted: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values not pasted, the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row beyond channel %1 not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows beyond channel %2 not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 value beyond the last column not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 values beyond the last column not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelSheet</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex %1 %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio on %1, read %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::EngineeringWindow</name>
    <message>
        <source>工程模式</source>
        <translation>Engineering Mode</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Narrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Narrow threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Wide threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Narrow value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI Wide value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes both thresholds into the radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads both thresholds from the radio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::MainWindow</name>
    <message>
        <source>Program   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认要退出程序吗？</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>Confirm Exit</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up before Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify after Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frequency in the grid is not a number; the plan cannot be compared with the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio differs from the window (window -&gt; radio):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The plan is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Link Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency step(k)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaveAs(&amp;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model(&amp;M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels imported from &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Rx Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2 channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in %2; nothing was set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New plan (not saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be printed on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet could not be laid out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status of the radio link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The region&apos;s preset: its frequencies fill the channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transmitting on a busy channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency step in kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Rx frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the Rx frequencies from channel 1 up by the frequency step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Tx frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the Tx frequencies from channel 1 up by the frequency step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stock List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan check findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan checks (profile %1) found %2. Write the plan anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; lists them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stock List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stock lists are not installed: no folder &quot;lists&quot; beside the program, nor share/tarvex/lists. The plan is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (with changes not saved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, save the link log of the operation that went wrong (Help / Save Link Log...) and send it, with the plan file you were writing or reading, to whoever gave you Tarvex.

Tarvex is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with NO WARRANTY.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bench is at work: stopping it leaves the radios being written with part of the new plan, to be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main window&apos;s own operation is still running; the bench starts once it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID of the last radio read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID: none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::Notice</name>
    <message>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please check COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Error，Check Radio</source>
        <translation>Transmission Error, Check Radio</translation>
    </message>
    <message>
        <source>Transmission ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write cancelled. The radio may now hold a partial plan: write it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write data to Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read data from Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel number error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num%1Channl %2 Frequency out of range，Please edit again</source>
        <translation>Channel %1 %2 Frequency out of range, please edit again</translation>
    </message>
    <message>
        <source>Num%1Channl Frequency Input error，Please edit again</source>
        <translation>Channel %1 Frequency input error, please edit again</translation>
    </message>
    <message>
        <source>Please Check COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Open COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID error，Please Check again</source>
        <translation>ID error, please check again</translation>
    </message>
    <message>
        <source>Write ID  ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio link is busy with another operation. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. Write without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio did not answer %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress window was closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error ended the transmission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial port does not send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindings</name>
    <message>
        <source>the same as ch %1 in everything (Rx %2 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx %1 MHz against %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>codes %1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same Rx %1 MHz as ch %2 with another %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx %1 MHz meets the intermodulation 2 x %2 - %3 = %4 MHz of the Tx of ch %5 and ch %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (and %1 other %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide on %1 MHz, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx %1 MHz is none of %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx %1 MHz and Tx %2 MHz differ, but %3 has no repeaters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx %1 MHz is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2 to %3 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MHz is off both of the radio&apos;s rasters (%2 and %3 kHz steps from %4 MHz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split by %1 MHz on Rx %2 MHz, which is no repeater output of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split by %1 MHz, not the usual repeater offset of %2 MHz of %3 at Rx %4 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx code %1 without the matching Rx code on a split channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx code %1 without the matching Tx code on a split channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx code %1 and Rx code %2 differ on a split channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>450 to 470 MHz, where Part 90 allows 12.5 kHz channels only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMR446, whose channels are 12.5 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the public walkie-talkie band, whose channels are 12.5 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF CB, whose channels are 12.5 kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF CB channel 22 or 23, for data only: no voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UHF CB channel 61, 62 or 63, which are reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Part 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 22 FRS/GMRS channels and the GMRS repeater inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 16 PMR446 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 20 public walkie-talkie channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the 80 UHF CB channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindingsWindow</name>
    <message>
        <source>Check Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the region suggests (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::PortMenu</name>
    <message>
        <source>COM Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1 error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM3 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM4 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM5 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM6 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device for COM%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::SplashWindow</name>
    <message>
        <source>Radio Progrmming Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver：1.0.0.0</source>
        <translation>Ver: 1.0.0.0</translation>
    </message>
    <message>
        <source>date：2015.11</source>
        <translation>date: 2015.11</translation>
    </message>
</context>
<context>
    <name>tarvex::TestWindow</name>
    <message>
        <source>测试模式</source>
        <translation>Test Mode</translation>
    </message>
    <message>
        <source>RSSI Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSSI(Reg68)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNR(Reg102)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AFC(Reg70)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AudioLv(Reg74)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery AD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start RSSI Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop RSSI Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Battery AD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Battery AD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red while the battery is charging, green otherwise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::WriteIdWindow</name>
    <message>
        <source>Write ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green after a good write or read, red after a failed one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many IDs were written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
