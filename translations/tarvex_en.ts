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
    <name>tarvex::FileWords</name>
    <message>
        <source>The backups folder &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup can be saved in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be saved in &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 where a channel file has %2, each ending in CR LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it contains NUL bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a complete channel file: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The lines it lacks were not loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 lines where a channel file has %3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines %1 to %2 were read as the region and settings again, and the last of them stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the blank lines after them were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blank lines after line %1 were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large to be a channel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1: the frequency &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a frequency is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1: &quot;%2&quot; is no code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the radio&apos;s %3 to %4 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 MHz lies on neither the %3 kHz nor the %4 kHz raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex &quot;off&quot; (receive only): the radio cannot keep one channel from transmitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is in neither model&apos;s code list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; (reverse squelch) is nothing the radio can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is no tone mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot;: the radio works in FM and NFM only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unnamed column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio has no place for %1; it was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio has no place for %1; they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list has no header line naming a Frequency column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row with Location &quot;%1&quot;: it is not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds no row with a frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Location comes twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds 25 channels; Locations %1 were left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the Professional code list holds %1; the plan is now &quot;2:Professional&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWindow</name>
    <message>
        <source>Radio History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: this bench&apos;s own register only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>postgresql://[USER@]HOST[:PORT]/DATABASE; keep the password in ~/.pgpass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password was not kept: put it in ~/.pgpass (or PGPASSWORD), where the PostgreSQL client finds it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID (a number from 0 to 4294967295).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWords</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last words</source>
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
    <message>
        <source>no file name was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large to be a frequency list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was written: the radio did not take the settings, so no channel was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings, but none of its channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio now holds the new settings and all %1 channels, but the write was not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channel 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channels 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel was sent, but the radio may have taken the new settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup was made, so its previous plan is not kept: write a whole plan into it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, choose &quot;Open Backup...&quot;, that file, then &quot;Write&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed (written -&gt; radio): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written, but the radio could not be read back (%1): not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 written and read back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 was sent but not read back (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 was sent, the radio gives %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, run %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings (&quot;X&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 (&quot;W&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request for its settings (&quot;S&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request for channel %1 (&quot;R&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the request &quot;%1&quot;</source>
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
    <name>tarvex::PlanWords</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy-channel lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ch %1  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency%3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot;%3 cannot be sent to the radio: it must be %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 %2 code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a code of the %1 list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1 bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (channel file line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>total number of channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is outside %1 to %2 MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency &quot;%3&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel in use is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1 is the first channel; nothing moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 is the last channel in use; nothing moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 channels are in use; a new channel would push channel %1 out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one channel stays in use; nothing was deleted.</source>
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
<context>
    <name>tarvex::cli::CommandHelp</name>
    <message>
        <source>write without reading the radio into a backup first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backups folder (default ~/.local/share/Tarvex/backups)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the backups of this port (COM3, /dev/ttyUSB0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the backups of the radio with this ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the backups made before each write, newest first</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list what the plan checks find in a channel file</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare the radio with a channel file, or two files</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare a file that is no complete channel file all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a channel file as a CSV frequency list</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the list to write (&quot;-&quot;: standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export a file that is no complete channel file all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the records of the radio with this ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the records of this port (COM3, /dev/ttyUSB0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only records from this local date or time on (2026-12-16, 2026-12-16 21:04)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comma-separated, every field, times in UTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the register&apos;s records of every operation on a radio, newest first</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the radio ID, or write IDs into a series of radios</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number of radios to write (default 1; with several ports, one per port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn a CSV frequency list into a channel file</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import the stock list NAME; alone: list the stock lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the radio&apos;s live register or battery reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks the radio to report and prints one line per report:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Two-byte values are shown unsigned (0 to 65535). The radio is told to stop
after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.
Exit status 1 when no report came at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop after S seconds (&quot;.&quot; as decimal point)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the ports COM1 to COM16 and their devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the ports COM1 to COM16 with the device each one reaches on this computer
and, where one is attached, its description (&quot;USB cable&quot; for a device on USB,
the cable&apos;s name, serial number), then the devices that no port number reaches. A port this user may not open
is marked NO PERMISSION, with the fix below the list.

USB programming cables take the lowest numbers, the native ports the next ones.
The environment variable TARVEX_COMn puts any device behind port n, e.g.
TARVEX_COM1=/dev/pts/7 for the simulated radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the radio&apos;s plan into a channel file</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output); the folder with several ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read or write the two RSSI squelch thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read: asks the radio for its RSSI squelch thresholds and prints them as
  narrow N
  wide W
write NARROW WIDE: sets both thresholds. The engineering window offers 21 to
99; the radio takes any whole number from 0 to 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print a channel sheet of a channel file or of the radio as a PDF</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF to write (&quot;-&quot;: standard output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print a channel file as a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the
radio-wide settings. A file with fewer than 132 lines or with NUL bytes is
shown as loaded, with a warning on standard error; so is one with more lines,
and the warning says which settings stand (blank lines at the end of a file
are left out).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a channel file into the radio</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a file that is no complete channel file all the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the radio back after the write and compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every port with a USB programming cable, at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>after each round, wait for the next radios (Enter; q or end of input stops)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add one CSV line per radio to FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>append what crossed the wire to FILE (- for standard error)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the region profile to check against (%1); without it, the one the plan&apos;s region suggests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refuse the plan when the plan checks find an error (see &apos;check&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shop&apos;s shared register, postgresql://[USER@]HOST[:PORT]/DATABASE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarvex::cli::Tool</name>
    <message>
        <source> Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Nothing was written; --no-backup writes without a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not use a port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of radio ID %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backups%1 in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, profile %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the read was stopped; nothing was compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list cannot carry the model &quot;%1&quot;, the region &quot;%2&quot; or the radio-wide settings (Tx &quot;%3&quot;, BusyCh Lock &quot;%4&quot;, FSK &quot;%5&quot;): an import of it comes back with the defaults there, and as &quot;%6&quot; unless a code needs the Professional list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be exported: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date; write it as 2026-12-16 or 2026-12-16 21:04.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ID was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 radios written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 may not have been written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID %1 was not written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the next radio and press Enter to write ID %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped at the end of the input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; ID %2 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; ID %3 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write ID&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count goes with &apos;id write&apos; only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;id read&apos; reads one radio: several ports, --all and --log go with &apos;id write&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the stock lists is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock lists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no stock list &quot;%1&quot;; it must be one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: check it with --profile %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>import needs a CSV list (IN.csv), or --list NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port went away: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No report came from the radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;registers&apos; or &apos;battery&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seconds must be a number above 0 and at most %1, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1: you may not use these devices. To fix it, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
No port number reaches these devices (set TARVEX_COMn to use one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan could not be written to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the read was stopped; no plan was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the read was stopped; &quot;%1&quot; was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write NARROW WIDE&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the thresholds were not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio may not have taken the new thresholds; write them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the read was stopped; no sheet was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;sheet&apos; takes a channel file or --port, not both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PDF is no text for the terminal: give -o OUT.pdf or redirect standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan was written, but the read back was stopped: it is not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan was written, but the radio could not be read back: it is not verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radio was being read for its backup; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path; default COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1

%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path such as /dev/ttyUSB0; default COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; more than once for several radios at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a value (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not know the option &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one port, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take the argument &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped part-way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios %1: %2, verified: %3, failed: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted by %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write from ID %1 (%2 of %3 written; q to stop).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radios written: %1 (each ID read back), failed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a radio being written may hold ID %1 all the same; the next free ID is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no radio was being written; the next free ID is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--all and --port do not go together: --all takes every USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--all found no USB serial cable; &apos;tarvex-cli ports&apos; lists what there is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; are the same port: give each radio&apos;s port once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--log goes with &apos;read&apos; from several ports (--port P1 --port P2 ... -o FOLDER).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading several radios needs -o FOLDER: each port&apos;s plan goes into a file there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: &quot;%2&quot; is a file, not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; would both be saved as &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read OK, saved as &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reads still running were stopped; their files were not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no radio was being read; the table says which files were written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write them (q to stop).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no radio was being written; each radio in the table holds what its line says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link log could not be written: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number above 0, not &apos;%2&apos;; the real intervals are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written to standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could not be saved: %3. Any earlier file of that name is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was compared; --force compares it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was exported; --force exports it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sheet was made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to the radio; --force writes it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no region profile &quot;%1&quot;; it must be one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent to the radio: the plan checks (profile %1) found %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port: give COM%2 to COM%3 or a device path such as /dev/ttyUSB0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a frequency is not a number, so no radio could hold this plan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out of range: give a whole number from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A series of %1 IDs from %2 runs past the largest ID, %3: at most %4 from there. Nothing was sent to a radio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 IDs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet painter %1 could not be loaded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet painter %1 is from Tarvex %2, this tool is %3; reinstall Tarvex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet painter %1 is missing: it is neither in %2 nor in %3; reinstall Tarvex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the write was stopped before it sent anything; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the radios still at work were stopped; the table says what each one holds now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
