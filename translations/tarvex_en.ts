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
        <source>Verify OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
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
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, see %4 and attach the link log (Help / Save Link Log...) of the operation that went wrong.</source>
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
