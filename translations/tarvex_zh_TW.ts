<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>tarvex::BackupDialog</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>頻道數</translation>
    </message>
    <message>
        <source>Ch 1 Rx</source>
        <translation>頻道1接收</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>開啟備份</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>全部連接埠</translation>
    </message>
    <message>
        <source>What the radio held before each write, newest first, in %1</source>
        <translation>每次寫頻前無線電中的資料，最新的在前，位於 %1</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>無線電 ID</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchRowsModel</name>
    <message>
        <source>no device</source>
        <translation>無裝置</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>電台 ID</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWindow</name>
    <message>
        <source>Nothing was written.</source>
        <translation>未寫入任何內容。</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Folder for the radios&apos; plans</source>
        <translation>存放電台頻道表的資料夾</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used; no radio was read.</source>
        <translation>無法使用資料夾「%1」；未讀取任何電台。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID: type a number from 0 to 4294967295.</source>
        <translation>「%1」不是電台 ID：請輸入 0 到 4294967295 之間的數字。</translation>
    </message>
    <message>
        <source>The series has reached the largest ID, 4294967295.</source>
        <translation>序列已到達最大 ID 4294967295。</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;</source>
        <translation>已儲存為「%1」</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>下一個可用 ID：%1</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>工作台</translation>
    </message>
    <message>
        <source>Radios on the bench</source>
        <translation>工作台上的電台</translation>
    </message>
    <message>
        <source>One row per port: port, device, radio ID, progress, status and result</source>
        <translation>每個連接埠一列：連接埠、裝置、電台 ID、進度、狀態和結果</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>連接埠(&amp;P)：</translation>
    </message>
    <message>
        <source>Port to add</source>
        <translation>要新增的連接埠</translation>
    </message>
    <message>
        <source>&amp;Add Port</source>
        <translation>新增連接埠(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move Port</source>
        <translation>移除連接埠(&amp;M)</translation>
    </message>
    <message>
        <source>Takes the chosen row off the bench</source>
        <translation>從工作台移除所選列</translation>
    </message>
    <message>
        <source>&amp;Find Cables</source>
        <translation>尋找傳輸線(&amp;F)</translation>
    </message>
    <message>
        <source>Adds every port a USB programming cable stands behind</source>
        <translation>新增每個接有 USB 寫頻線的連接埠</translation>
    </message>
    <message>
        <source>First I&amp;D:</source>
        <translation>起始 ID(&amp;D)：</translation>
    </message>
    <message>
        <source>First ID of the series</source>
        <translation>序列的起始 ID</translation>
    </message>
    <message>
        <source>&quot;Write IDs&quot; gives this ID to the first radio, the next to the next, and so on</source>
        <translation>「寫入 ID」把此 ID 給第一台電台，下一個給下一台，依此類推</translation>
    </message>
    <message>
        <source>Radios counted</source>
        <translation>電台計數</translation>
    </message>
    <message>
        <source>Bench note</source>
        <translation>工作台提示</translation>
    </message>
    <message>
        <source>&amp;Write All</source>
        <translation>全部寫入(&amp;W)</translation>
    </message>
    <message>
        <source>Writes the main window&apos;s plan into every radio at once, each backed up first</source>
        <translation>把主視窗的頻道表同時寫入每台電台，寫入前先備份</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>全部讀取(&amp;R)</translation>
    </message>
    <message>
        <source>Saves each radio&apos;s plan into a folder</source>
        <translation>把每台電台的頻道表儲存到資料夾</translation>
    </message>
    <message>
        <source>Write &amp;IDs</source>
        <translation>寫入 ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next Round</source>
        <translation>下一輪(&amp;N)</translation>
    </message>
    <message>
        <source>Connect the next radios, then press Enter</source>
        <translation>接上下一批電台，然後按 Enter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Radios written: %1, verified: %2, read: %3, IDs written: %4, failed: %5</source>
        <translation>已寫入電台：%1，已驗證：%2，已讀取：%3，已寫入 ID：%4，失敗：%5</translation>
    </message>
    <message>
        <source>%1 is on the bench already.</source>
        <translation>%1 已在工作台上。</translation>
    </message>
    <message>
        <source>No USB programming cable was found: add the ports the radios are on.</source>
        <translation>未找到 USB 寫頻線：請新增電台所在的連接埠。</translation>
    </message>
    <message>
        <source>The radios on the bench are still at work. Stop them and close the bench?</source>
        <translation>工作台上的電台仍在工作。停止它們並關閉工作台嗎？</translation>
    </message>
    <message>
        <source>A radio stopped part-way through a write holds part of the new plan and must be written again.</source>
        <translation>寫入中途停止的電台只有部分新頻道表，必須重新寫入。</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWords</name>
    <message>
        <source>Verified</source>
        <translation>已驗證</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>已寫入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已讀取</translation>
    </message>
    <message>
        <source>ID written</source>
        <translation>ID 已寫入</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>未開啟</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Nothing was sent: the radio holds what it held.</source>
        <translation>未傳送任何內容：電台保持原樣。</translation>
    </message>
    <message>
        <source>The radio is unchanged; no file was saved.</source>
        <translation>電台未改變；未儲存檔案。</translation>
    </message>
    <message>
        <source>The radio holds its old ID or ID %1: read it to be sure.</source>
        <translation>電台保存的是原 ID 或 ID %1：請讀取確認。</translation>
    </message>
    <message>
        <source>Nothing was written: the radio holds its own plan.</source>
        <translation>未寫入任何內容：電台保持自己的頻道表。</translation>
    </message>
    <message>
        <source>The radio may hold part of the new plan: write it again.</source>
        <translation>電台可能只有部分新頻道表：請重新寫入。</translation>
    </message>
    <message>
        <source>The radio holds the new plan, not verified.</source>
        <translation>電台已有新頻道表，未驗證。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelGrid</name>
    <message>
        <source>channel %1 %2</source>
        <translation>頻道 %1 %2</translation>
    </message>
    <message>
        <source>Pick a code</source>
        <translation>選擇亞音</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Not pasted: %1.</source>
        <translation>未貼上：%1。</translation>
    </message>
    <message>
        <source>%1 values not pasted, the first %2.</source>
        <translation>%1 個值未貼上，第一個為 %2。</translation>
    </message>
    <message>
        <source>1 row beyond channel %1 not pasted.</source>
        <translation>超出頻道 %1 的 1 列未貼上。</translation>
    </message>
    <message>
        <source>%1 rows beyond channel %2 not pasted.</source>
        <translation>超出頻道 %2 的 %1 列未貼上。</translation>
    </message>
    <message>
        <source>1 value beyond the last column not pasted.</source>
        <translation>超出最後一欄的 1 個值未貼上。</translation>
    </message>
    <message>
        <source>%1 values beyond the last column not pasted.</source>
        <translation>超出最後一欄的 %1 個值未貼上。</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>接收頻率</translation>
    </message>
    <message>
        <source>Rx Code</source>
        <translation>接收亞音</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>發射頻率</translation>
    </message>
    <message>
        <source>Tx Code</source>
        <translation>發射亞音</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelSheet</name>
    <message>
        <source>Model</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>頻道總數</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>發射</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>遇忙禁發</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Duplex %1 %2 MHz</source>
        <translation>雙工 %1 %2 MHz</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>接收 MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>接收亞音</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>發射 MHz</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>發射亞音</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>頻差</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>列印於 %1</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>指紋 %1</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <source>Radio on %1, read %2</source>
        <translation>%1 上的無線電，讀取於 %2</translation>
    </message>
</context>
<context>
    <name>tarvex::EngineeringWindow</name>
    <message>
        <source>工程模式</source>
        <translation>工程模式</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>RSSI Narrow</source>
        <translation>RSSI 窄頻</translation>
    </message>
    <message>
        <source>RSSI Wide</source>
        <translation>RSSI 寬頻</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>寫頻</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀頻</translation>
    </message>
    <message>
        <source>RSSI Narrow threshold</source>
        <translation>RSSI 窄頻門限</translation>
    </message>
    <message>
        <source>RSSI Wide threshold</source>
        <translation>RSSI 寬頻門限</translation>
    </message>
    <message>
        <source>RSSI Narrow value</source>
        <translation>RSSI 窄頻數值</translation>
    </message>
    <message>
        <source>RSSI Wide value</source>
        <translation>RSSI 寬頻數值</translation>
    </message>
    <message>
        <source>Writes both thresholds into the radio</source>
        <translation>將兩個門限寫入無線電</translation>
    </message>
    <message>
        <source>Reads both thresholds from the radio</source>
        <translation>從無線電讀取兩個門限</translation>
    </message>
</context>
<context>
    <name>tarvex::FileWords</name>
    <message>
        <source>The backups folder &quot;%1&quot; cannot be made.</source>
        <translation>無法建立備份資料夾「%1」。</translation>
    </message>
    <message>
        <source>No backup can be saved in &quot;%1&quot;: %2.</source>
        <translation>無法在「%1」中儲存備份：%2。</translation>
    </message>
    <message>
        <source>The backup could not be saved in &quot;%1&quot;: %2.</source>
        <translation>未能在「%1」中儲存備份：%2。</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation>無法儲存頻道檔「%1」：%2。同名的原有檔案保持不變。</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be opened: %2.</source>
        <translation>無法開啟頻道檔「%1」：%2。</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>it holds %1 where a channel file has %2, each ending in CR LF</source>
        <translation>它有 %1，而頻道檔應有 %2，每行以 CR LF 結尾</translation>
    </message>
    <message>
        <source>it contains NUL bytes</source>
        <translation>它含有 NUL 位元組</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a complete channel file: %2.</source>
        <translation>檔案「%1」不是完整的頻道檔：%2。</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>，並且</translation>
    </message>
    <message>
        <source> The lines it lacks were not loaded.</source>
        <translation> 缺少的行未載入。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 lines where a channel file has %3: </source>
        <translation>檔案「%1」有 %2 行，而頻道檔應有 %3 行：</translation>
    </message>
    <message>
        <source>lines %1 to %2 were read as the region and settings again, and the last of them stand</source>
        <translation>第 %1 至 %2 行被再次讀作地區與設定，以最後的為準</translation>
    </message>
    <message>
        <source>; the blank lines after them were left out</source>
        <translation>；其後的空行已略去</translation>
    </message>
    <message>
        <source>the blank lines after line %1 were left out</source>
        <translation>第 %1 行之後的空行已略去</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>未提供檔名</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>它是裝置或管線，不是一般檔案</translation>
    </message>
    <message>
        <source>it is far too large to be a channel file</source>
        <translation>它太大，不可能是頻道檔</translation>
    </message>
    <message>
        <source>channel %1: the frequency &quot;%2&quot; is not a number</source>
        <translation>頻道 %1：頻率「%2」不是數字</translation>
    </message>
    <message>
        <source>a frequency is not a number</source>
        <translation>有頻率不是數字</translation>
    </message>
    <message>
        <source>channel %1: &quot;%2&quot; is no code</source>
        <translation>頻道 %1：「%2」不是有效代碼</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1「%2」不是數字</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the radio&apos;s %3 to %4 MHz</source>
        <translation>%1 %2 MHz 超出無線電的 %3 至 %4 MHz</translation>
    </message>
    <message>
        <source>%1 %2 MHz lies on neither the %3 kHz nor the %4 kHz raster</source>
        <translation>%1 %2 MHz 既不在 %3 kHz 也不在 %4 kHz 步進上</translation>
    </message>
    <message>
        <source>Tx frequency</source>
        <translation>發射頻率</translation>
    </message>
    <message>
        <source>Duplex &quot;off&quot; (receive only): the radio cannot keep one channel from transmitting</source>
        <translation>Duplex「off」（僅接收）：無線電無法禁止單一頻道發射</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</source>
        <translation>Duplex「%1」不是 &quot;&quot;、&quot;+&quot;、&quot;-&quot;、&quot;split&quot; 之一</translation>
    </message>
    <message>
        <source>%1 %2 is in neither model&apos;s code list</source>
        <translation>%1 %2 不在任一型號的代碼表中</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>亞音</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation>%1「%2」不是 DCS 代碼</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>DCS 代碼</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity「%1」不是兩個字母 N 或 R</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is unknown</source>
        <translation>CrossMode「%1」未知</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; (reverse squelch) is nothing the radio can do</source>
        <translation>Tone「%1」（反向靜噪）無線電不支援</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is no tone mode</source>
        <translation>Tone「%1」不是亞音方式</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot;: the radio works in FM and NFM only</source>
        <translation>Mode「%1」：無線電僅支援 FM 與 NFM</translation>
    </message>
    <message>
        <source>the unnamed column %1</source>
        <translation>未命名的第 %1 欄</translation>
    </message>
    <message>
        <source>The radio has no place for %1; it was left out.</source>
        <translation>無線電無法存放 %1，已略去。</translation>
    </message>
    <message>
        <source>The radio has no place for %1; they were left out.</source>
        <translation>無線電無法存放 %1，已略去。</translation>
    </message>
    <message>
        <source>The list has no header line naming a Frequency column.</source>
        <translation>該清單沒有含 Frequency 欄的標題行。</translation>
    </message>
    <message>
        <source>The row with Location &quot;%1&quot;: it is not a whole number.</source>
        <translation>Location 為「%1」的列：它不是整數。</translation>
    </message>
    <message>
        <source>The list holds no row with a frequency.</source>
        <translation>該清單沒有含頻率的列。</translation>
    </message>
    <message>
        <source>the Location comes twice.</source>
        <translation>該 Location 出現了兩次。</translation>
    </message>
    <message>
        <source>The radio holds 25 channels; Locations %1 were left out.</source>
        <translation>無線電只有 25 個頻道；Location %1 已略去。</translation>
    </message>
    <message>
        <source>Only the Professional code list holds %1; the plan is now &quot;2:Professional&quot;.</source>
        <translation>只有 Professional 代碼表含有 %1；頻道表現為「2:Professional」。</translation>
    </message>
    <message>
        <source>Location %1: %2</source>
        <translation>Location %1：%2</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>已有同名資料夾</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>其資料夾不存在</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>其資料夾不可寫入</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>檔案已防寫</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWindow</name>
    <message>
        <source>Radio History</source>
        <translation>無線電記錄</translation>
    </message>
    <message>
        <source>every radio</source>
        <translation>所有無線電</translation>
    </message>
    <message>
        <source>every port</source>
        <translation>所有連接埠</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Since date</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>none: this bench&apos;s own register only</source>
        <translation>無：僅本工作站自己的記錄庫</translation>
    </message>
    <message>
        <source>postgresql://[USER@]HOST[:PORT]/DATABASE; keep the password in ~/.pgpass</source>
        <translation>postgresql://[使用者@]主機[:連接埠]/資料庫；密碼請放在 ~/.pgpass</translation>
    </message>
    <message>
        <source>Use Server</source>
        <translation>使用伺服器</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>無線電 ID</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Shared register</source>
        <translation>共用記錄庫</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>開啟備份</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>The password was not kept: put it in ~/.pgpass (or PGPASSWORD), where the PostgreSQL client finds it. </source>
        <translation>密碼未保存：請放在 ~/.pgpass（或 PGPASSWORD）中，PostgreSQL 用戶端會在那裡找到它。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID (a number from 0 to 4294967295).</source>
        <translation>「%1」不是無線電 ID（0 至 4294967295 的數字）。</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>記錄庫中沒有記錄。</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>其中 %1 筆記錄尚未進入共用記錄庫；伺服器回應後即傳送。</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWords</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>工作站</translation>
    </message>
    <message>
        <source>User</source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>無線電 ID</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>頻道表</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Last words</source>
        <translation>最後訊息</translation>
    </message>
</context>
<context>
    <name>tarvex::MainWindow</name>
    <message>
        <source>Program   </source>
        <translation>寫頻軟體   </translation>
    </message>
    <message>
        <source>Fill Rx</source>
        <translation>填入接收</translation>
    </message>
    <message>
        <source>Fill Tx</source>
        <translation>填入發射</translation>
    </message>
    <message>
        <source>确认要退出程序吗？</source>
        <translation>確認要退出程式嗎？</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>確認退出</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation>未寫入任何資料。</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>匯入 CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>匯出 CSV...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>開啟備份...</translation>
    </message>
    <message>
        <source>Back up before Write</source>
        <translation>寫頻前備份</translation>
    </message>
    <message>
        <source>Verify after Write</source>
        <translation>寫頻後校驗</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>與無線電比較</translation>
    </message>
    <message>
        <source>A frequency in the grid is not a number; the plan cannot be compared with the radio.</source>
        <translation>表格中有頻率不是數字，無法與無線電比較。</translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation>無線電中的資料與視窗中的相同。</translation>
    </message>
    <message>
        <source>The radio differs from the window (window -&gt; radio):</source>
        <translation>無線電與視窗不同（視窗 -&gt; 無線電）：</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source> The plan is unchanged.</source>
        <translation>資料未改變。</translation>
    </message>
    <message>
        <source>Save Link Log...</source>
        <translation>儲存通訊日誌...</translation>
    </message>
    <message>
        <source>About Tarvex</source>
        <translation>關於 Tarvex</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; could not be saved: %2.</source>
        <translation>無法儲存通訊日誌「%1」：%2。</translation>
    </message>
    <message>
        <source>System Default(&amp;D)</source>
        <translation>系統預設(&amp;D)</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <translation>頻道設定</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>寫頻</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀頻</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>發射</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>遇忙禁發</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>頻道編輯</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>頻道總數</translation>
    </message>
    <message>
        <source>Frequency step(k)</source>
        <translation>頻率步進(k)</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>SaveAs(&amp;s)</source>
        <translation>另存新檔(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>結束(&amp;E)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Setup(&amp;S)</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Port(&amp;C)</source>
        <translation>連接埠(&amp;C)</translation>
    </message>
    <message>
        <source>Rate(&amp;P)</source>
        <translation>鮑率(&amp;P)</translation>
    </message>
    <message>
        <source>Other(&amp;O)</source>
        <translation>其他(&amp;O)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>語言(&amp;L)</translation>
    </message>
    <message>
        <source>Model(&amp;M)</source>
        <translation>機型(&amp;M)</translation>
    </message>
    <message>
        <source>Program(&amp;P)</source>
        <translation>編程(&amp;P)</translation>
    </message>
    <message>
        <source>Read(&amp;R)</source>
        <translation>讀頻(&amp;R)</translation>
    </message>
    <message>
        <source>Write&amp;W)</source>
        <translation>寫頻(&amp;W)</translation>
    </message>
    <message>
        <source>Engineering model</source>
        <translation>工程模式</translation>
    </message>
    <message>
        <source>TEST model</source>
        <translation>測試模式</translation>
    </message>
    <message>
        <source>Write ID</source>
        <translation>寫入 ID</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>無法讀取清單「%1」：%2。</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:
</source>
        <translation>未從「%1」匯入任何資料：
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>匯入 CSV</translation>
    </message>
    <message>
        <source>%1 channels imported from &quot;%2&quot;.</source>
        <translation>已從「%2」匯入 %1 個頻道。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; could not be saved: %2.</source>
        <translation>無法儲存清單「%1」：%2。</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Insert Channel</source>
        <translation>插入頻道</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>刪除頻道</translation>
    </message>
    <message>
        <source>Sort by Rx Frequency</source>
        <translation>依接收頻率排序</translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>設定所選頻道</translation>
    </message>
    <message>
        <source>%1 for %2 channels:</source>
        <translation>%2 個頻道的%1：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in %2; nothing was set.</source>
        <translation>「%1」不能用於%2，未作任何設定。</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>列印...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>預覽列印...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>匯出 PDF...</translation>
    </message>
    <message>
        <source>New plan (not saved)</source>
        <translation>新資料（未儲存）</translation>
    </message>
    <message>
        <source>The sheet could not be printed on &quot;%1&quot;.</source>
        <translation>無法在「%1」上列印頻道表。</translation>
    </message>
    <message>
        <source>the sheet could not be laid out</source>
        <translation>無法排版頻道表</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be saved: %2.</source>
        <translation>無法儲存頻道表「%1」：%2。</translation>
    </message>
    <message>
        <source>Status of the radio link</source>
        <translation>無線電通訊狀態</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>頻道表</translation>
    </message>
    <message>
        <source>The region&apos;s preset: its frequencies fill the channels</source>
        <translation>地區預設：以其頻率填入各頻道</translation>
    </message>
    <message>
        <source>Tx enable</source>
        <translation>允許發射</translation>
    </message>
    <message>
        <source>No transmitting on a busy channel</source>
        <translation>頻道占用時禁止發射</translation>
    </message>
    <message>
        <source>Frequency step in kHz</source>
        <translation>頻率步進 (kHz)</translation>
    </message>
    <message>
        <source>Fill Rx frequencies</source>
        <translation>填入接收頻率</translation>
    </message>
    <message>
        <source>Fills the Rx frequencies from channel 1 up by the frequency step</source>
        <translation>從頻道 1 起依頻率步進填入接收頻率</translation>
    </message>
    <message>
        <source>Fill Tx frequencies</source>
        <translation>填入發射頻率</translation>
    </message>
    <message>
        <source>Fills the Tx frequencies from channel 1 up by the frequency step</source>
        <translation>從頻道 1 起依頻率步進填入發射頻率</translation>
    </message>
    <message>
        <source>Open Stock List...</source>
        <translation>開啟標準頻道表...</translation>
    </message>
    <message>
        <source>Check Plan</source>
        <translation>檢查頻道表</translation>
    </message>
    <message>
        <source>Plan check findings</source>
        <translation>頻道表檢查結果</translation>
    </message>
    <message>
        <source>Check Plan: %1</source>
        <translation>檢查頻道表：%1</translation>
    </message>
    <message>
        <source>The plan checks (profile %1) found %2. Write the plan anyway?</source>
        <translation>頻道表檢查（規範 %1）發現 %2。仍要寫入此頻道表嗎？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; lists them.</source>
        <translation>「%1」/「%2」中列出了這些結果。</translation>
    </message>
    <message>
        <source>Open Stock List</source>
        <translation>開啟標準頻道表</translation>
    </message>
    <message>
        <source>Stock list:</source>
        <translation>標準頻道表：</translation>
    </message>
    <message>
        <source>The stock lists are not installed: no folder &quot;lists&quot; beside the program, nor share/tarvex/lists. The plan is unchanged.</source>
        <translation>未安裝標準頻道表：程式旁沒有「lists」資料夾，也沒有 share/tarvex/lists。頻道表未作變更。</translation>
    </message>
    <message>
        <source>Radio History...</source>
        <translation>無線電歷史記錄...</translation>
    </message>
    <message>
        <source> (with changes not saved)</source>
        <translation>（有未儲存的變更）</translation>
    </message>
    <message>
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, save the link log of the operation that went wrong (Help / Save Link Log...) and send it, with the plan file you were writing or reading, to whoever gave you Tarvex.

Tarvex is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with NO WARRANTY.</source>
        <translation>Tarvex %1
Qt %2

每次寫入前無線電的備份：%3

如需回報問題，請儲存出錯操作的通訊日誌（說明 / 儲存通訊日誌...），連同當時寫入或讀取的頻道計畫檔，一併寄給提供您 Tarvex 的人員。

Tarvex 是自由軟體：您可以依據 GNU 通用公共授權條款第 3 版或（由您選擇）任何更新版本的條款再散布和/或修改它。本軟體不提供任何擔保。</translation>
    </message>
    <message>
        <source>The bench is at work: stopping it leaves the radios being written with part of the new plan, to be written again.</source>
        <translation>工作台正在工作：停止會使正在寫入的電台只有部分新頻道表，需要重新寫入。</translation>
    </message>
    <message>
        <source>Bench...</source>
        <translation>工作台...</translation>
    </message>
    <message>
        <source>The main window&apos;s own operation is still running; the bench starts once it has finished.</source>
        <translation>主視窗自己的操作仍在進行；完成後工作台才能開始。</translation>
    </message>
    <message>
        <source>Radio ID of the last radio read</source>
        <translation>最近讀取的無線電的 ID</translation>
    </message>
    <message>
        <source>Radio ID: %1</source>
        <translation>無線電 ID：%1</translation>
    </message>
    <message>
        <source>Radio ID: none</source>
        <translation>無線電 ID：無</translation>
    </message>
</context>
<context>
    <name>tarvex::Notice</name>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please check COM Port</source>
        <translation>請檢查通訊連接埠</translation>
    </message>
    <message>
        <source>please check COM Port</source>
        <translation>請檢查通訊連接埠</translation>
    </message>
    <message>
        <source>Transmission Error</source>
        <translation>通訊錯誤</translation>
    </message>
    <message>
        <source>Transmission Error，Check Radio</source>
        <translation>通訊錯誤，請檢查無線電</translation>
    </message>
    <message>
        <source>Transmission ERROR</source>
        <translation>通訊錯誤</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>寫頻已取消</translation>
    </message>
    <message>
        <source>Write cancelled. The radio may now hold a partial plan: write it again.</source>
        <translation>寫頻已取消。無線電中可能只有部分資料：請重新寫頻。</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>讀頻已取消</translation>
    </message>
    <message>
        <source>Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.</source>
        <translation>讀頻已取消。停止前讀到的頻道已在視窗中：請重新讀頻以取得全部資料。</translation>
    </message>
    <message>
        <source>Write data to Radio</source>
        <translation>向無線電寫入資料</translation>
    </message>
    <message>
        <source>Writing......</source>
        <translation>正在寫頻......</translation>
    </message>
    <message>
        <source>Write OK</source>
        <translation>寫頻成功</translation>
    </message>
    <message>
        <source>Read data from Radio</source>
        <translation>從無線電讀取資料</translation>
    </message>
    <message>
        <source>Reading......</source>
        <translation>正在讀頻......</translation>
    </message>
    <message>
        <source>Read OK</source>
        <translation>讀頻成功</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>讀頻錯誤</translation>
    </message>
    <message>
        <source>Read Finished</source>
        <translation>讀頻完成</translation>
    </message>
    <message>
        <source>Channel number error</source>
        <translation>頻道數錯誤</translation>
    </message>
    <message>
        <source>Num%1Channl %2 Frequency out of range，Please edit again</source>
        <translation>第%1頻道%2頻率超出範圍，請重新編輯</translation>
    </message>
    <message>
        <source>Num%1Channl Frequency Input error，Please edit again</source>
        <translation>第%1頻道頻率輸入錯誤，請重新編輯</translation>
    </message>
    <message>
        <source>Please Check COM</source>
        <translation>請檢查通訊連接埠</translation>
    </message>
    <message>
        <source>Please Open COM</source>
        <translation>請開啟通訊連接埠</translation>
    </message>
    <message>
        <source>Read Timeout</source>
        <translation>讀取逾時</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>ID error，Please Check again</source>
        <translation>ID 錯誤，請重新檢查</translation>
    </message>
    <message>
        <source>Write ID  ERROR</source>
        <translation>寫入 ID 錯誤</translation>
    </message>
    <message>
        <source>The radio link is busy with another operation. Try again when it has finished.</source>
        <translation>無線電通訊正在進行其他操作。請在其完成後重試。</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. Write without a backup?</source>
        <translation>無法讀取無線電，因此未做備份。是否不備份直接寫頻？</translation>
    </message>
    <message>
        <source>Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4</source>
        <translation>無線電中 RSSI 窄頻為 %1，RSSI 寬頻為 %2：超出 %3..%4</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>無法開啟 %1。</translation>
    </message>
    <message>
        <source>The radio did not answer %1.</source>
        <translation>無線電未回應%1。</translation>
    </message>
    <message>
        <source>The progress window was closed.</source>
        <translation>進度視窗已關閉。</translation>
    </message>
    <message>
        <source>An unknown error ended the transmission.</source>
        <translation>未知錯誤中斷了通訊。</translation>
    </message>
    <message>
        <source>The serial port does not send</source>
        <translation>序列埠無法傳送</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>未提供檔案名稱</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>它是裝置或管道，不是一般檔案</translation>
    </message>
    <message>
        <source>it is far too large to be a frequency list</source>
        <translation>它太大，不可能是頻率清單</translation>
    </message>
    <message>
        <source>Nothing was written: the radio did not take the settings, so no channel was sent.</source>
        <translation>未寫入任何內容：無線電未接受設定，因此沒有傳送任何頻道。</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings, but none of its channels.</source>
        <translation>無線電中現在有部分新資料：新的設定，但沒有任何新頻道。</translation>
    </message>
    <message>
        <source>The radio now holds the new settings and all %1 channels, but the write was not closed.</source>
        <translation>無線電中現在有新的設定和全部 %1 個頻道，但寫頻未正常結束。</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channel 1.</source>
        <translation>無線電中現在有部分新資料：新的設定和頻道 1。</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channels 1 to %1.</source>
        <translation>無線電中現在有部分新資料：新的設定和頻道 1 至 %1。</translation>
    </message>
    <message>
        <source>No channel was sent, but the radio may have taken the new settings.</source>
        <translation>沒有傳送任何頻道，但無線電可能已接受新的設定。</translation>
    </message>
    <message>
        <source>No backup was made, so its previous plan is not kept: write a whole plan into it again.</source>
        <translation>未做備份，因此其原有資料沒有保留：請重新寫入完整的資料。</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, choose &quot;Open Backup...&quot;, that file, then &quot;Write&quot;.</source>
        <translation>其原有資料在備份 %1 中：要還原，請選擇「開啟備份...」和該檔案，然後點選「寫頻」。</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>驗證正確</translation>
    </message>
    <message>
        <source>Verify failed (written -&gt; radio): %1</source>
        <translation>驗證失敗（寫入 -&gt; 無線電）：%1</translation>
    </message>
    <message>
        <source>written, but the radio could not be read back (%1): not verified</source>
        <translation>已寫入，但無法回讀無線電（%1）：未經驗證</translation>
    </message>
    <message>
        <source>ID %1 written and read back</source>
        <translation>ID %1 已寫入並回讀</translation>
    </message>
    <message>
        <source>ID %1 was sent but not read back (%2)</source>
        <translation>ID %1 已傳送，但未能回讀（%2）</translation>
    </message>
    <message>
        <source>ID %1 was sent, the radio gives %2</source>
        <translation>已傳送 ID %1，無線電給出的是 %2</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. %1</source>
        <translation>無法讀取無線電，因此未做備份。%1</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, run %2</source>
        <translation>其原有資料在備份 %1 中：要還原，請執行 %2</translation>
    </message>
    <message>
        <source>the settings (&quot;X&quot;)</source>
        <translation>設定（&quot;X&quot;）</translation>
    </message>
    <message>
        <source>channel %1 (&quot;W&quot;)</source>
        <translation>頻道 %1（&quot;W&quot;）</translation>
    </message>
    <message>
        <source>the request for its settings (&quot;S&quot;)</source>
        <translation>設定的讀取請求（&quot;S&quot;）</translation>
    </message>
    <message>
        <source>the request for channel %1 (&quot;R&quot;)</source>
        <translation>頻道 %1 的讀取請求（&quot;R&quot;）</translation>
    </message>
    <message>
        <source>the request &quot;%1&quot;</source>
        <translation>請求「%1」</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindings</name>
    <message>
        <source>the same as ch %1 in everything (Rx %2 MHz)</source>
        <translation>與頻道 %1 完全相同（接收 %2 MHz）</translation>
    </message>
    <message>
        <source>Tx %1 MHz against %2 MHz</source>
        <translation>發射 %1 MHz 與 %2 MHz</translation>
    </message>
    <message>
        <source>codes %1 against %2</source>
        <translation>亞音 %1 與 %2</translation>
    </message>
    <message>
        <source>the same Rx %1 MHz as ch %2 with another %3</source>
        <translation>與頻道 %2 同為接收 %1 MHz，但%3不同</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Rx %1 MHz meets the intermodulation 2 x %2 - %3 = %4 MHz of the Tx of ch %5 and ch %6</source>
        <translation>接收 %1 MHz 落在頻道 %5 與頻道 %6 發射的互調產物 2 x %2 - %3 = %4 MHz 上</translation>
    </message>
    <message>
        <source> (and %1 other %2)</source>
        <translation>（另有 %1 %2）</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>對</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>對</translation>
    </message>
    <message>
        <source>wide on %1 MHz, %2</source>
        <translation>%1 MHz 上使用寬頻，%2</translation>
    </message>
    <message>
        <source>Tx %1 MHz is none of %2 (%3)</source>
        <translation>發射 %1 MHz 不屬於%2（%3）</translation>
    </message>
    <message>
        <source>Rx %1 MHz and Tx %2 MHz differ, but %3 has no repeaters</source>
        <translation>接收 %1 MHz 與發射 %2 MHz 不同，但 %3 沒有中繼台</translation>
    </message>
    <message>
        <source>Tx %1 MHz is %2</source>
        <translation>發射 %1 MHz 是%2</translation>
    </message>
    <message>
        <source>frequency is empty</source>
        <translation>頻率為空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency</source>
        <translation>「%1」不是頻率</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2 to %3 MHz</source>
        <translation>%1 MHz 超出對講機頻段 %2 至 %3 MHz</translation>
    </message>
    <message>
        <source>%1 MHz is off both of the radio&apos;s rasters (%2 and %3 kHz steps from %4 MHz)</source>
        <translation>%1 MHz 不在對講機的任一頻率柵格上（自 %4 MHz 起步進 %2 kHz 和 %3 kHz）</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>split by %1 MHz on Rx %2 MHz, which is no repeater output of %3</source>
        <translation>收發頻差 %1 MHz，接收 %2 MHz 不是 %3 的中繼台下行頻率</translation>
    </message>
    <message>
        <source>split by %1 MHz, not the usual repeater offset of %2 MHz of %3 at Rx %4 MHz</source>
        <translation>收發頻差 %1 MHz，不是 %3 在接收 %4 MHz 處常用的中繼頻差 %2 MHz</translation>
    </message>
    <message>
        <source>Tx code %1 without the matching Rx code on a split channel</source>
        <translation>異頻頻道有發射亞音 %1，卻沒有對應的接收亞音</translation>
    </message>
    <message>
        <source>Rx code %1 without the matching Tx code on a split channel</source>
        <translation>異頻頻道有接收亞音 %1，卻沒有對應的發射亞音</translation>
    </message>
    <message>
        <source>Tx code %1 and Rx code %2 differ on a split channel</source>
        <translation>異頻頻道的發射亞音 %1 與接收亞音 %2 不同</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>無%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 個%2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>ch %1</source>
        <translation>頻道 %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>無問題</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>450 to 470 MHz, where Part 90 allows 12.5 kHz channels only</source>
        <translation>450 至 470 MHz，Part 90 在此只允許 12.5 kHz 頻道</translation>
    </message>
    <message>
        <source>one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only</source>
        <translation>FRS/GMRS 第 8 至 14 頻道之一，這些頻道只用 12.5 kHz</translation>
    </message>
    <message>
        <source>PMR446, whose channels are 12.5 kHz</source>
        <translation>PMR446，其頻道為 12.5 kHz</translation>
    </message>
    <message>
        <source>the public walkie-talkie band, whose channels are 12.5 kHz</source>
        <translation>公眾對講機頻段，其頻道為 12.5 kHz</translation>
    </message>
    <message>
        <source>UHF CB, whose channels are 12.5 kHz</source>
        <translation>UHF CB，其頻道為 12.5 kHz</translation>
    </message>
    <message>
        <source>UHF CB channel 22 or 23, for data only: no voice</source>
        <translation>UHF CB 第 22 或 23 頻道，僅限數據：不得通話</translation>
    </message>
    <message>
        <source>UHF CB channel 61, 62 or 63, which are reserved</source>
        <translation>UHF CB 第 61、62 或 63 頻道，這些頻道為保留頻道</translation>
    </message>
    <message>
        <source>no region</source>
        <translation>無地區</translation>
    </message>
    <message>
        <source>US Part 90</source>
        <translation>美國 Part 90</translation>
    </message>
    <message>
        <source>the 22 FRS/GMRS channels and the GMRS repeater inputs</source>
        <translation>22 個 FRS/GMRS 頻道及 GMRS 中繼台上行頻率</translation>
    </message>
    <message>
        <source>the 16 PMR446 channels</source>
        <translation>16 個 PMR446 頻道</translation>
    </message>
    <message>
        <source>the 20 public walkie-talkie channels</source>
        <translation>20 個公眾對講機頻道</translation>
    </message>
    <message>
        <source>the 80 UHF CB channels</source>
        <translation>80 個 UHF CB 頻道</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindingsWindow</name>
    <message>
        <source>Check Plan</source>
        <translation>檢查頻道表</translation>
    </message>
    <message>
        <source>Region profile</source>
        <translation>地區規範</translation>
    </message>
    <message>
        <source>Region profile:</source>
        <translation>地區規範：</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>檢查結果</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>級別</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>As the region suggests (%1)</source>
        <translation>依地區建議（%1）</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanWords</name>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>接收 MHz</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>發射 MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>接收代碼</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>發射代碼</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>頻寬</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation>使用的頻道數</translation>
    </message>
    <message>
        <source>Fill step</source>
        <translation>填入步進</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>發射</translation>
    </message>
    <message>
        <source>Busy-channel lock</source>
        <translation>忙碌頻道鎖定</translation>
    </message>
    <message>
        <source>ch %1  %2</source>
        <translation>頻道 %1  %2</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency%3 %4.</source>
        <translation>頻道 %1 的 %2 頻率%3%4。</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot;%3 cannot be sent to the radio: it must be %4.</source>
        <translation>%1「%2」%3無法傳送到無線電：必須是%4。</translation>
    </message>
    <message>
        <source>region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 之一</translation>
    </message>
    <message>
        <source>channel %1 %2 code</source>
        <translation>頻道 %1 的 %2 代碼</translation>
    </message>
    <message>
        <source>a code of the %1 list</source>
        <translation>%1 代碼表中的代碼</translation>
    </message>
    <message>
        <source>channel %1 bandwidth</source>
        <translation>頻道 %1 的頻寬</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>%1 setting</source>
        <translation>%1 設定</translation>
    </message>
    <message>
        <source> (channel file line %1)</source>
        <translation>（頻道檔第 %1 行）</translation>
    </message>
    <message>
        <source>total number of channels</source>
        <translation>頻道總數</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>1 至 %1 的整數</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>為空</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>超過 %1 個字元</translation>
    </message>
    <message>
        <source>is outside %1 to %2 MHz</source>
        <translation>超出 %1 至 %2 MHz</translation>
    </message>
    <message>
        <source>model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency &quot;%3&quot; is not a number.</source>
        <translation>頻道 %1 的 %2 頻率「%3」不是數字。</translation>
    </message>
    <message>
        <source>No channel in use is selected.</source>
        <translation>未選取使用中的頻道。</translation>
    </message>
    <message>
        <source>Channel 1 is the first channel; nothing moved.</source>
        <translation>頻道 1 已是第一個頻道；未移動。</translation>
    </message>
    <message>
        <source>Channel %1 is the last channel in use; nothing moved.</source>
        <translation>頻道 %1 已是最後一個使用中的頻道；未移動。</translation>
    </message>
    <message>
        <source>All %1 channels are in use; a new channel would push channel %1 out.</source>
        <translation>全部 %1 個頻道都在使用；新頻道會把頻道 %1 擠出。</translation>
    </message>
    <message>
        <source>At least one channel stays in use; nothing was deleted.</source>
        <translation>至少要保留一個使用中的頻道；未刪除。</translation>
    </message>
</context>
<context>
    <name>tarvex::PortMenu</name>
    <message>
        <source>COM Open</source>
        <translation>連接埠已開啟</translation>
    </message>
    <message>
        <source>COM Closed</source>
        <translation>連接埠已關閉</translation>
    </message>
    <message>
        <source>COM1 error</source>
        <translation>COM1 錯誤</translation>
    </message>
    <message>
        <source>COM2 Error</source>
        <translation>COM2 錯誤</translation>
    </message>
    <message>
        <source>COM3 Error</source>
        <translation>COM3 錯誤</translation>
    </message>
    <message>
        <source>COM4 Error</source>
        <translation>COM4 錯誤</translation>
    </message>
    <message>
        <source>COM5 Error</source>
        <translation>COM5 錯誤</translation>
    </message>
    <message>
        <source>COM6 Error</source>
        <translation>COM6 錯誤</translation>
    </message>
    <message>
        <source>COM Error</source>
        <translation>連接埠錯誤</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>No device for COM%1</source>
        <translation>COM%1 沒有對應裝置</translation>
    </message>
</context>
<context>
    <name>tarvex::SplashWindow</name>
    <message>
        <source>Radio Progrmming Software</source>
        <translation>無線電寫頻軟體</translation>
    </message>
    <message>
        <source>OK(&amp;Q)</source>
        <translation>確定(&amp;Q)</translation>
    </message>
    <message>
        <source>Ver：1.0.0.0</source>
        <translation>版本：1.0.0.0</translation>
    </message>
    <message>
        <source>date：2015.11</source>
        <translation>日期：2015.11</translation>
    </message>
</context>
<context>
    <name>tarvex::TestWindow</name>
    <message>
        <source>测试模式</source>
        <translation>測試模式</translation>
    </message>
    <message>
        <source>RSSI Monitor</source>
        <translation>RSSI 監測</translation>
    </message>
    <message>
        <source>RSSI(Reg68)</source>
        <translation>RSSI(Reg68)</translation>
    </message>
    <message>
        <source>SNR(Reg102)</source>
        <translation>信噪比(Reg102)</translation>
    </message>
    <message>
        <source>AFC(Reg70)</source>
        <translation>AFC(Reg70)</translation>
    </message>
    <message>
        <source>AudioLv(Reg74)</source>
        <translation>音訊電平(Reg74)</translation>
    </message>
    <message>
        <source>Battery AD</source>
        <translation>電池 AD</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start RSSI Monitor</source>
        <translation>開始 RSSI 監測</translation>
    </message>
    <message>
        <source>Stop RSSI Monitor</source>
        <translation>停止 RSSI 監測</translation>
    </message>
    <message>
        <source>Start Battery AD</source>
        <translation>開始電池 AD</translation>
    </message>
    <message>
        <source>Stop Battery AD</source>
        <translation>停止電池 AD</translation>
    </message>
    <message>
        <source>Red while the battery is charging, green otherwise</source>
        <translation>電池充電時為紅色，否則為綠色</translation>
    </message>
</context>
<context>
    <name>tarvex::WriteIdWindow</name>
    <message>
        <source>Write ID</source>
        <translation>寫入 ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功次數</translation>
    </message>
    <message>
        <source>Read ID</source>
        <translation>讀取 ID</translation>
    </message>
    <message>
        <source>Green after a good write or read, red after a failed one</source>
        <translation>寫入或讀取成功後為綠色，失敗後為紅色</translation>
    </message>
    <message>
        <source>How many IDs were written</source>
        <translation>已寫入的 ID 數量</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::CommandHelp</name>
    <message>
        <source>write without reading the radio into a backup first</source>
        <translation>寫入前不先把無線電讀入備份</translation>
    </message>
    <message>
        <source>the backups folder (default ~/.local/share/Tarvex/backups)</source>
        <translation>備份資料夾（預設 ~/.local/share/Tarvex/backups）</translation>
    </message>
    <message>
        <source>only the backups of this port (COM3, /dev/ttyUSB0)</source>
        <translation>只列此連接埠的備份（COM3、/dev/ttyUSB0）</translation>
    </message>
    <message>
        <source>only the backups of the radio with this ID</source>
        <translation>只列此 ID 無線電的備份</translation>
    </message>
    <message>
        <source>list the backups made before each write, newest first</source>
        <translation>列出每次寫入前所做的備份，最新的在前</translation>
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
        <translation>列出每次寫入前為無線電原有內容所做的備份，
最新的在前：時間、連接埠、無線電 ID（若無線電回報過）、
頻道數、頻道 1 的接收頻率和檔案。每個檔案都是
一般的頻道檔：&apos;write FILE&apos;
可把該頻道表寫回無線電。不是完整頻道檔的檔案
列為 damaged，原因寫在標準錯誤輸出上。

備份資料夾為 ~/.local/share/Tarvex/backups，除非 --backup-dir
另指一個；它保留每台無線電最新的 10 個備份（依 ID，
沒有 ID 的無線電依連接埠）以及最近 30 天內的所有備份。</translation>
    </message>
    <message>
        <source>list what the plan checks find in a channel file</source>
        <translation>列出頻道表檢查在頻道檔中發現的問題</translation>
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
        <translation>像視窗的「開啟」指令那樣開啟頻道檔 FILE，並輸出
頻道表檢查的結果，每行一筆：頻道（或 &quot;settings&quot;）、
等級（error：無線電將無法依預期運作；warning：可能並非本意；
note）以及帶數字的一句話，例如

  ch 3  error  Tx 512.00000 MHz is outside the radio&apos;s band 400 to 490 MHz

檢查項目：發射頻率超出無線電頻段、頻率不在任一
步進上（錯誤）；重複的頻道、接收頻率相同但發射頻率
或代碼不同（警告）；異頻差不是該頻段的中繼差、異頻
頻道發送了它不接收的代碼或反之、
兩個發射頻率在某接收頻率上的三階互調（提示）；
以及地區規範的規則，預設為頻道表地區所建議的規範
（1:USA: us-part90，2:CHINA: china-public，否則 none）。標準錯誤輸出上
有一行計數。無結果時結束狀態為 0，有結果時為 1，
檔案或規範有誤時為 2。檢查結果從不阻止寫入；
&apos;write --check&apos; 會拒絕有錯誤的頻道表。</translation>
    </message>
    <message>
        <source>compare the radio with a channel file, or two files</source>
        <translation>將無線電與頻道檔比較，或比較兩個檔案</translation>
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
        <translation>只給 FILE 時：讀取無線電，並與 FILE 中的頻道表比較，依
寫入時傳送的樣子（頻率調整到步進上）。給出 OTHER 時：
比較兩個檔案。只輸出不同之處，每個頻道欄位或設定
一行，前者 -&gt; 後者（FILE -&gt; 無線電，FILE -&gt; OTHER），例如
  ch 7  Tx code  D023 -&gt; I023
填入步進不屬於無線電，只在兩個檔案之間比較。
少於 132 行或含 NUL 位元組的檔案不是完整的頻道檔，
會比較到預設頻道表的行，因此被拒絕，除非
給出 --force。

結束狀態：0 相同，1 不同（或無線電未回應，標準錯誤輸出會
說明），2 輸入有誤（參數、無法讀取或不完整的檔案、
無法開啟的連接埠）。</translation>
    </message>
    <message>
        <source>compare a file that is no complete channel file all the same</source>
        <translation>即使不是完整的頻道檔也進行比較</translation>
    </message>
    <message>
        <source>write a channel file as a CSV frequency list</source>
        <translation>把頻道檔寫成 CSV 頻率清單</translation>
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
        <translation>開啟頻道檔 FILE，把其中使用的頻道（1 至頻道數）
寫成 CSV 頻率清單的 Location 1..n，欄位配置為
試算表和其他無線電寫頻軟體通用的：Location, Name, Frequency,
Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
CrossMode, Mode, TStep, ... 不同的發射頻率寫成 Duplex &quot;+&quot; 或 &quot;-&quot;
加 Offset，代碼對寫成能容納它的最簡單亞音方式，窄頻寫
&quot;NFM&quot;，寬頻寫 &quot;FM&quot;。寫入 OUT.csv，不給 -o 時寫到標準輸出。

該清單無處存放型號、地區和無線電整體設定：
標準錯誤輸出會列出未匯出的內容。少於 132 行或
含 NUL 位元組的檔案不是完整的頻道檔，會匯出預設
頻道表的行，因此被拒絕，除非給出 --force。</translation>
    </message>
    <message>
        <source>the list to write (&quot;-&quot;: standard output)</source>
        <translation>要寫入的清單（&quot;-&quot;：標準輸出）</translation>
    </message>
    <message>
        <source>export a file that is no complete channel file all the same</source>
        <translation>即使不是完整的頻道檔也匯出</translation>
    </message>
    <message>
        <source>only the records of the radio with this ID</source>
        <translation>只列此 ID 無線電的記錄</translation>
    </message>
    <message>
        <source>only the records of this port (COM3, /dev/ttyUSB0)</source>
        <translation>只列此連接埠的記錄（COM3、/dev/ttyUSB0）</translation>
    </message>
    <message>
        <source>only records from this local date or time on (2026-12-16, 2026-12-16 21:04)</source>
        <translation>只列從此本地日期或時間起的記錄（2026-12-16、2026-12-16 21:04）</translation>
    </message>
    <message>
        <source>comma-separated, every field, times in UTC</source>
        <translation>逗號分隔，全部欄位，時間為 UTC</translation>
    </message>
    <message>
        <source>list the register&apos;s records of every operation on a radio, newest first</source>
        <translation>列出記錄庫中對無線電的每次操作記錄，最新的在前</translation>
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
        <translation>列出記錄庫中的記錄，最新的在前：時間、工作站（主機）和
操作人、連接埠、無線電 ID、操作、結果、頻道表檔案、
寫入前讀取的備份、毫秒數以及無線電的最後訊息。
此處列出的備份可用 &apos;write FILE&apos; 寫回無線電。

記錄庫為 ~/.local/share/Tarvex/register.sqlite。使用共用記錄庫時
（--register，或視窗設定中指定的那個）會列出所有工作站的記錄，
本工作站尚未送達伺服器的記錄標為
&quot;waiting&quot;。伺服器密碼請放在 ~/.pgpass 或 PGPASSWORD 中，不要
寫在 URL 裡。</translation>
    </message>
    <message>
        <source>read the radio ID, or write IDs into a series of radios</source>
        <translation>讀取無線電 ID，或向一系列無線電寫入 ID</translation>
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
        <translation>read：輸出無線電的 ID。
write ID：寫入 ID（0 至 4294967295）並輸出
  written ID
  next ID+1
--count K 大於 1 時，依序寫入 K 台無線電，ID 為
ID、ID+1、...：每次成功後等待下一台無線電（終端機上按
Enter，否則為標準輸入的一行；q 或輸入結束
停止該系列，結束狀態 0）。遇到
第一台失敗的無線電即停止，結束狀態 1，並說明哪個 ID 未
寫入。會超過 4294967295 的系列在詢問任何無線電之前
即被拒絕。

多次給出 --port 或給出 --all 時，ID 依連接埠順序分配給
各連接埠，一台接一台，ID、ID+1、...：共 K 個 ID（預設每個連接埠
一個），一輪接一輪，兩輪之間等待下一批無線電（q 或
輸入結束即停止）。只有無線電回讀出 ID 後才算用掉：
失敗的無線電把它的 ID 留給下一台。連接埠下方的提示
顯示下一個可用 ID；每個寫入的 ID 輸出為 &apos;written ID PORT&apos;，
最後輸出 &apos;next ID&apos;。--log FILE 為每台無線電向 FILE 加入一行 CSV。</translation>
    </message>
    <message>
        <source>the number of radios to write (default 1; with several ports, one per port)</source>
        <translation>要寫入的無線電數（預設 1；多個連接埠時每個連接埠一台）</translation>
    </message>
    <message>
        <source>turn a CSV frequency list into a channel file</source>
        <translation>把 CSV 頻率清單轉換為頻道檔</translation>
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
        <translation>讀取 CSV 頻率清單（&quot;export&quot; 的欄位配置；依欄位標題名稱
辨識各欄，順序不限，缺少的欄位取中性值）並
寫出頻道檔：有頻率的列依 Location 遞增順序
成為頻道 1、2、...，並設定頻道數；其餘為
預設頻道表。只有 Professional 代碼表中才有的代碼會使頻道表成為
&quot;2:Professional&quot;。

如有某列無法精確保存，則不寫入任何內容，結束狀態為 2：
頻率超出 400 至 490 MHz 或不在 5 和 6.25 kHz 步進上、代碼
不在任一代碼表中、反向靜噪、Duplex &quot;off&quot;、FM 和 NFM 以外的模式、
無法讀取的數字；每個這樣的列都依其 Location 列出。第 25 列
之後的列、名稱、註解以及無線電無處存放的其他欄位
會略去，並在標準錯誤輸出上給出警告。

使用 --list NAME 時，清單是程式附帶的標準清單之一
（frs-gmrs、pmr446、china-public、uhf-cb-au-nz，位於 share/tarvex/lists），
匯入方式相同；單獨使用 --list 會列出它們以及各自通過的地區規範。</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output)</source>
        <translation>要寫入的頻道檔（&quot;-&quot;：標準輸出）</translation>
    </message>
    <message>
        <source>import the stock list NAME; alone: list the stock lists</source>
        <translation>匯入標準清單 NAME；單獨使用：列出標準清單</translation>
    </message>
    <message>
        <source>show the radio&apos;s live register or battery reports</source>
        <translation>顯示無線電的即時暫存器或電池回報</translation>
    </message>
    <message>
        <source>Asks the radio to report and prints one line per report:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Two-byte values are shown unsigned (0 to 65535). The radio is told to stop
after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.
Exit status 1 when no report came at all.</source>
        <translation>請求無線電回報，並每份回報輸出一行：
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
雙位元組值以無號數顯示（0 至 65535）。S 秒後或按 Ctrl+C 時
通知無線電停止；不給 --seconds 時一直回報到按 Ctrl+C。
完全沒有收到回報時結束狀態為 1。</translation>
    </message>
    <message>
        <source>stop after S seconds (&quot;.&quot; as decimal point)</source>
        <translation>S 秒後停止（以 &quot;.&quot; 為小數點）</translation>
    </message>
    <message>
        <source>list the ports COM1 to COM16 and their devices</source>
        <translation>列出連接埠 COM1 至 COM16 及其裝置</translation>
    </message>
    <message>
        <source>Lists the ports COM1 to COM16 with the device each one reaches on this computer
and, where one is attached, its description (&quot;USB cable&quot; for a device on USB,
the cable&apos;s name, serial number), then the devices that no port number reaches. A port this user may not open
is marked NO PERMISSION, with the fix below the list.

USB programming cables take the lowest numbers, the native ports the next ones.
The environment variable TARVEX_COMn puts any device behind port n, e.g.
TARVEX_COM1=/dev/pts/7 for the simulated radio.</source>
        <translation>列出連接埠 COM1 至 COM16，以及每個連接埠在本機上對應的裝置，
若已連接裝置則給出其描述（USB 裝置為 &quot;USB cable&quot;、
傳輸線名稱、序號），然後列出沒有連接埠號碼對應的裝置。目前使用者無權開啟的連接埠
標為 NO PERMISSION，解決方法寫在清單下方。

USB 寫頻線佔用最小的號碼，本機序列埠依序其後。
環境變數 TARVEX_COMn 可把任意裝置放在連接埠 n 後面，例如
TARVEX_COM1=/dev/pts/7 用於模擬無線電。</translation>
    </message>
    <message>
        <source>read the radio&apos;s plan into a channel file</source>
        <translation>把無線電的頻道表讀入頻道檔</translation>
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
        <translation>從無線電讀取設定和 25 個頻道，並作為
頻道檔寫入 FILE，不給 -o 時寫到標準輸出。讀取失敗時
不寫入任何內容：既有的 FILE 只會被一次完整且已寫到磁碟的
讀取所取代。FILE 必須是可寫入資料夾中的一般檔案，這一點
在詢問無線電之前檢查；對裝置或管線請使用標準輸出
和重新導向。

多次給出 --port 或給出 --all 時，同時讀取所有無線電，
每個頻道表儲存在資料夾 FOLDER 中（不存在則建立），檔名為連接埠名稱
加 .txt：COM3.txt、ttyUSB0.txt，/dev/pts/4 為 pts-4.txt。--log FILE
為每台無線電向 FILE 加入一行 CSV。</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output); the folder with several ports</source>
        <translation>要寫入的頻道檔（&quot;-&quot;：標準輸出）；多個連接埠時為資料夾</translation>
    </message>
    <message>
        <source>read or write the two RSSI squelch thresholds</source>
        <translation>讀取或寫入兩個 RSSI 靜噪門限</translation>
    </message>
    <message>
        <source>read: asks the radio for its RSSI squelch thresholds and prints them as
  narrow N
  wide W
write NARROW WIDE: sets both thresholds. The engineering window offers 21 to
99; the radio takes any whole number from 0 to 255.</source>
        <translation>read：向無線電讀取 RSSI 靜噪門限，並輸出為
  narrow N
  wide W
write NARROW WIDE：設定兩個門限。工程視窗提供 21 至
99；無線電接受 0 至 255 的任意整數。</translation>
    </message>
    <message>
        <source>print a channel sheet of a channel file or of the radio as a PDF</source>
        <translation>把頻道檔或無線電的頻道單列印為 PDF</translation>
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
        <translation>產生視窗所列印的頻道單：頻道表名稱和日期、
無線電整體設定、以表格列出使用的頻道（接收和發射頻率及
代碼、頻寬，以及收發異頻頻道的 Duplex 方向和
頻差），每頁下方為頻道表的指紋（頻道檔
SHA-256 的前 12 位）和頁碼。A4，
在使用美制單位的地區設定下為 Letter。不需要顯示器。

不給 FILE 時，先讀取 --port（預設 COM1）上的無線電，頻道單
以連接埠和讀取時間命名；其指紋為該讀取將儲存的
頻道檔的指紋。不是完整頻道檔的 FILE
不產生頻道單。PDF 寫入 OUT.pdf（只會被完整的頻道單取代），
或在標準輸出不是終端機時寫到標準輸出。</translation>
    </message>
    <message>
        <source>the PDF to write (&quot;-&quot;: standard output)</source>
        <translation>要寫入的 PDF（&quot;-&quot;：標準輸出）</translation>
    </message>
    <message>
        <source>print a channel file as a table</source>
        <translation>把頻道檔輸出為表格</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the
radio-wide settings. A file with fewer than 132 lines or with NUL bytes is
shown as loaded, with a warning on standard error; so is one with more lines,
and the warning says which settings stand (blank lines at the end of a file
are left out).</source>
        <translation>像視窗的「開啟」指令那樣開啟頻道檔 FILE，並輸出
頻道（接收和發射頻率、代碼、頻寬、是否使用）以及
無線電整體設定。少於 132 行或含 NUL 位元組的檔案
依載入的樣子顯示，並在標準錯誤輸出上給出警告；行數過多的檔案也一樣，
警告會說明以哪些設定為準（檔案末尾的空行
會略去）。</translation>
    </message>
    <message>
        <source>write a channel file into the radio</source>
        <translation>把頻道檔寫入無線電</translation>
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
        <translation>像視窗的「開啟」指令那樣開啟頻道檔 FILE，並把
頻道表寫入無線電：設定、25 個頻道，然後是結束訊框。違反
寫入規則的頻道表（無線電無法保存的頻率、代碼或頻寬、
地區、頻道數）在傳送任何內容之前即被拒絕。
少於 132 行或含 NUL 位元組的檔案不是完整的
頻道檔，會帶入預設頻道表的行，同樣被拒絕，除非給出 --force。

寫入前先讀取無線電，並把其原有內容作為頻道檔
儲存在備份資料夾中（~/.local/share/Tarvex/backups，或 --backup-dir），
以本地時間和連接埠命名：2026-12-16_21-04-33_COM1.txt。無法讀取的
無線電不會被寫入（結束狀態 1；--no-backup 可不備份
直接寫入），備份無法儲存的無線電也不會被寫入（結束狀態 2）。該
資料夾保留每台無線電最新的 10 個備份以及最近 30 天的全部備份；
&apos;tarvex-cli backups&apos; 可列出它們。

使用 --check 時先進行頻道表檢查（見 &apos;check&apos;；--profile 選擇
地區規範）：檢查結果輸出到標準錯誤輸出，有錯誤的頻道表
不會寫入（結束狀態 2）。

使用 --verify 時，在 &quot;Write OK&quot; 之後回讀無線電，並與
寫入的內容比較：&quot;Verify OK&quot;，或像 &quot;diff&quot; 那樣在標準輸出上
列出不同之處（寫入 -&gt; 無線電），結束狀態 1。

多次給出 --port 或給出 --all 時，頻道表同時寫入所有
無線電，每個連接埠一行顯示各自的進度，最後是結果
表格；失敗的無線電（或無法開啟的連接埠，或使用 --verify 時
內容不同的無線電）只在它自己的行中失敗，只要有
任何無線電失敗，結束狀態即為 1。使用 --repeat 時，工具隨後等待
下一批無線電（Enter；標準輸入的一行；q 或輸入結束即停止），
最後說明寫入、驗證和失敗的數量。--log FILE
為每台無線電向 FILE 加入一行 CSV：時間、連接埠、裝置、操作、頻道表
檔案、其 SHA-256、ID、結果、毫秒數、詳情。</translation>
    </message>
    <message>
        <source>write a file that is no complete channel file all the same</source>
        <translation>即使不是完整的頻道檔也寫入</translation>
    </message>
    <message>
        <source>read the radio back after the write and compare</source>
        <translation>寫入後回讀無線電並比較</translation>
    </message>
    <message>
        <source>every port with a USB programming cable, at once</source>
        <translation>所有連接 USB 寫頻線的連接埠，同時進行</translation>
    </message>
    <message>
        <source>after each round, wait for the next radios (Enter; q or end of input stops)</source>
        <translation>每輪之後等待下一批無線電（Enter；q 或輸入結束即停止）</translation>
    </message>
    <message>
        <source>add one CSV line per radio to FILE</source>
        <translation>為每台無線電向 FILE 加入一行 CSV</translation>
    </message>
    <message>
        <source>append what crossed the wire to FILE (- for standard error)</source>
        <translation>把線路上收發的內容附加到 FILE（- 表示標準錯誤輸出）</translation>
    </message>
    <message>
        <source>the region profile to check against (%1); without it, the one the plan&apos;s region suggests</source>
        <translation>用於檢查的地區規範（%1）；不給時使用頻道表地區所建議的規範</translation>
    </message>
    <message>
        <source>refuse the plan when the plan checks find an error (see &apos;check&apos;)</source>
        <translation>頻道表檢查發現錯誤時拒絕該頻道表（見 &apos;check&apos;）</translation>
    </message>
    <message>
        <source>the shop&apos;s shared register, postgresql://[USER@]HOST[:PORT]/DATABASE</source>
        <translation>本店的共用記錄庫，postgresql://[使用者@]主機[:連接埠]/資料庫</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::Tool</name>
    <message>
        <source> Nothing was written.</source>
        <translation> 未寫入任何內容。</translation>
    </message>
    <message>
        <source>. Nothing was written; --no-backup writes without a backup.</source>
        <translation>。未寫入任何內容；--no-backup 可不備份直接寫入。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>請嘗試 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; failed: %2</source>
        <translation>&apos;%1&apos; 失敗：%2</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>未知指令 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not use a port.</source>
        <translation>&apos;%1&apos; 不使用連接埠。</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>無法寫入標準輸出：%1。</translation>
    </message>
    <message>
        <source> of </source>
        <translation>：連接埠 </translation>
    </message>
    <message>
        <source> of radio ID %1</source>
        <translation>：ID 為 %1 的無線電</translation>
    </message>
    <message>
        <source>No backups%1 in &quot;%2&quot;.</source>
        <translation>「%2」中沒有備份%1。</translation>
    </message>
    <message>
        <source>%1, profile %2: %3</source>
        <translation>%1，規範 %2：%3</translation>
    </message>
    <message>
        <source>the read was stopped; nothing was compared.</source>
        <translation>讀取已停止；未進行比較。</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>該清單</translation>
    </message>
    <message>
        <source>The list cannot carry the model &quot;%1&quot;, the region &quot;%2&quot; or the radio-wide settings (Tx &quot;%3&quot;, BusyCh Lock &quot;%4&quot;, FSK &quot;%5&quot;): an import of it comes back with the defaults there, and as &quot;%6&quot; unless a code needs the Professional list.</source>
        <translation>該清單無法存放型號「%1」、地區「%2」和無線電整體設定（Tx「%3」、BusyCh Lock「%4」、FSK「%5」）：再匯入時這些會變回預設值，並成為「%6」，除非某個代碼需要 Professional 代碼表。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be exported: %2.</source>
        <translation>「%1」無法匯出：%2。</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date; write it as 2026-12-16 or 2026-12-16 21:04.</source>
        <translation>--since：「%1」不是日期；請寫成 2026-12-16 或 2026-12-16 21:04。</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>記錄庫中沒有記錄。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>其中 %1 筆記錄尚未進入共用記錄庫；伺服器回應後即傳送。</translation>
    </message>
    <message>
        <source>the ID was not read.</source>
        <translation>未讀取 ID。</translation>
    </message>
    <message>
        <source>%1 of %2 radios written</source>
        <translation>已寫入 %1/%2 台無線電</translation>
    </message>
    <message>
        <source>ID %1 may not have been written (%2).</source>
        <translation>ID %1 可能未寫入（%2）。</translation>
    </message>
    <message>
        <source>ID %1 was not written (%2).</source>
        <translation>ID %1 未寫入（%2）。</translation>
    </message>
    <message>
        <source>Connect the next radio and press Enter to write ID %1.</source>
        <translation>請連接下一台無線電，按 Enter 寫入 ID %1。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Stopped at the end of the input</source>
        <translation>輸入結束，已停止</translation>
    </message>
    <message>
        <source>%1; ID %2 was not written.</source>
        <translation>%1；ID %2 未寫入。</translation>
    </message>
    <message>
        <source>%1: %2; ID %3 was not written.</source>
        <translation>%1：%2；ID %3 未寫入。</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write ID&apos;</source>
        <translation>&apos;read&apos; 或 &apos;write ID&apos;</translation>
    </message>
    <message>
        <source>--count goes with &apos;id write&apos; only.</source>
        <translation>--count 只能與 &apos;id write&apos; 一起使用。</translation>
    </message>
    <message>
        <source>&apos;id read&apos; reads one radio: several ports, --all and --log go with &apos;id write&apos;.</source>
        <translation>&apos;id read&apos; 只讀取一台無線電：多個連接埠、--all 和 --log 用於 &apos;id write&apos;。</translation>
    </message>
    <message>
        <source>The channel file</source>
        <translation>該頻道檔</translation>
    </message>
    <message>
        <source>The folder of the stock lists is missing.</source>
        <translation>缺少標準清單的資料夾。</translation>
    </message>
    <message>
        <source>Stock lists: %1</source>
        <translation>標準清單：%1</translation>
    </message>
    <message>
        <source>There is no stock list &quot;%1&quot;; it must be one of %2.</source>
        <translation>沒有標準清單「%1」；必須是 %2 之一。</translation>
    </message>
    <message>
        <source>%1: check it with --profile %2.</source>
        <translation>%1：請用 --profile %2 檢查。</translation>
    </message>
    <message>
        <source>import needs a CSV list (IN.csv), or --list NAME.</source>
        <translation>import 需要一個 CSV 清單（IN.csv）或 --list NAME。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>無法讀取清單「%1」：%2。</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:</source>
        <translation>未從「%1」匯入任何內容：</translation>
    </message>
    <message>
        <source>The port went away: %1</source>
        <translation>連接埠已消失：%1</translation>
    </message>
    <message>
        <source>No report came from the radio.</source>
        <translation>無線電沒有傳來任何回報。</translation>
    </message>
    <message>
        <source>&apos;registers&apos; or &apos;battery&apos;</source>
        <translation>&apos;registers&apos; 或 &apos;battery&apos;</translation>
    </message>
    <message>
        <source>--seconds must be a number above 0 and at most %1, not &apos;%2&apos;.</source>
        <translation>--seconds 必須是大於 0 且不超過 %1 的數，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>
%1: you may not use these devices. To fix it, %2.</source>
        <translation>
%1：您無權使用這些裝置。解決方法：%2。</translation>
    </message>
    <message>
        <source>
No port number reaches these devices (set TARVEX_COMn to use one):</source>
        <translation>
沒有連接埠號碼對應這些裝置（設定 TARVEX_COMn 即可使用）：</translation>
    </message>
    <message>
        <source>The plan could not be written to standard output.</source>
        <translation>無法把頻道表寫到標準輸出。</translation>
    </message>
    <message>
        <source>the read was stopped; no plan was printed.</source>
        <translation>讀取已停止；未輸出頻道表。</translation>
    </message>
    <message>
        <source>the read was stopped; &quot;%1&quot; was not written.</source>
        <translation>讀取已停止；「%1」未寫入。</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write NARROW WIDE&apos;</source>
        <translation>&apos;read&apos; 或 &apos;write NARROW WIDE&apos;</translation>
    </message>
    <message>
        <source>the thresholds were not read.</source>
        <translation>未讀取門限。</translation>
    </message>
    <message>
        <source>the radio may not have taken the new thresholds; write them again.</source>
        <translation>無線電可能未接受新門限；請重新寫入。</translation>
    </message>
    <message>
        <source>The sheet</source>
        <translation>該頻道單</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>無法讀取「%1」：%2。</translation>
    </message>
    <message>
        <source>the read was stopped; no sheet was made.</source>
        <translation>讀取已停止；未產生頻道單。</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>無法排版頻道單。</translation>
    </message>
    <message>
        <source>&apos;sheet&apos; takes a channel file or --port, not both.</source>
        <translation>&apos;sheet&apos; 只接受頻道檔或 --port 之一，不能同時給出。</translation>
    </message>
    <message>
        <source>A PDF is no text for the terminal: give -o OUT.pdf or redirect standard output.</source>
        <translation>PDF 不是終端機上的文字：請給出 -o OUT.pdf 或重新導向標準輸出。</translation>
    </message>
    <message>
        <source>the plan was written, but the read back was stopped: it is not verified.</source>
        <translation>頻道表已寫入，但回讀已停止：未經驗證。</translation>
    </message>
    <message>
        <source>The plan was written, but the radio could not be read back: it is not verified.</source>
        <translation>頻道表已寫入，但無法回讀無線電：未經驗證。</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>驗證正確</translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
        <translation>驗證失敗：無線電中的內容與寫入的不同（寫入 -&gt; 無線電）：</translation>
    </message>
    <message>
        <source>the radio was being read for its backup; nothing was written.</source>
        <translation>正在為備份讀取無線電；未寫入任何內容。</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>備份：%1</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path; default COM1</source>
        <translation>COM1 至 COM16（不分大小寫）或裝置路徑；預設 COM1</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>顯示此說明</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>顯示版本</translation>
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
        <translation>用法：tarvex-cli [--port PORT] COMMAND [ARGUMENTS]

透過寫頻線（9600,n,8,1）讀寫手持 UHF 無線電的頻道表，
並顯示頻道檔。

指令：
%1
選項：
%2
執行 &apos;tarvex-cli COMMAND --help&apos; 查看指令的參數。

結束狀態：0 完成；1 無線電未回應或傳輸失敗
（對 diff 和 write --verify：頻道表不同）；2 輸入有誤（參數、
無法讀取的檔案、違反頻道表規則、無法開啟的
連接埠、無法寫入的輸出）；130、143、129 被
SIGINT（Ctrl+C）、SIGTERM 或 SIGHUP 中斷：操作停止，不再傳送任何內容，
並關閉連接埠（中斷的寫入會使無線電只有部分
頻道表：請重新寫入）。
</translation>
    </message>
    <message>
        <source>Usage: %1

%2
</source>
        <translation>用法：%1

%2
</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path such as /dev/ttyUSB0; default COM1</source>
        <translation>COM1 至 COM16（不分大小寫）或裝置路徑，如 /dev/ttyUSB0；預設 COM1</translation>
    </message>
    <message>
        <source>; more than once for several radios at once</source>
        <translation>；可多次給出，以同時操作多台無線電</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
選項：
</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a value (%2).</source>
        <translation>選項 &apos;%1&apos; 需要一個值（%2）。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知選項 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>未給出指令。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not know the option &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; 不認識選項 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>選項 &apos;%1&apos; 不接受值。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one port, not %2.</source>
        <translation>&apos;%1&apos; 只接受一個連接埠，而不是 %2 個。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2.</source>
        <translation>&apos;%1&apos; 需要 %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take the argument &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; 不接受參數 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>無法開啟日誌「%1」：%2。</translation>
    </message>
    <message>
        <source>stopped part-way</source>
        <translation>中途停止</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be written: %2.</source>
        <translation>無法寫入日誌「%1」：%2。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失敗：%2</translation>
    </message>
    <message>
        <source>Radios %1: %2, verified: %3, failed: %4.</source>
        <translation>無線電%1：%2，已驗證：%3，失敗：%4。</translation>
    </message>
    <message>
        <source>Interrupted by %1: %2</source>
        <translation>被 %1 中斷：%2</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>下一個可用 ID：%1</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write from ID %1 (%2 of %3 written; q to stop).</source>
        <translation>請連接下一批無線電，按 Enter 從 ID %1 開始寫入（已寫入 %2/%3；q 停止）。</translation>
    </message>
    <message>
        <source>Radios written: %1 (each ID read back), failed: %2.</source>
        <translation>已寫入無線電：%1（每個 ID 都已回讀），失敗：%2。</translation>
    </message>
    <message>
        <source>a radio being written may hold ID %1 all the same; the next free ID is %1.</source>
        <translation>正在寫入的無線電仍可能保存了 ID %1；下一個可用 ID 為 %1。</translation>
    </message>
    <message>
        <source>no radio was being written; the next free ID is %1.</source>
        <translation>沒有無線電正在寫入；下一個可用 ID 為 %1。</translation>
    </message>
    <message>
        <source>--all and --port do not go together: --all takes every USB cable.</source>
        <translation>--all 和 --port 不能同時使用：--all 使用所有 USB 傳輸線。</translation>
    </message>
    <message>
        <source>--all found no USB serial cable; &apos;tarvex-cli ports&apos; lists what there is.</source>
        <translation>--all 未找到 USB 序列傳輸線；&apos;tarvex-cli ports&apos; 可列出現有裝置。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; are the same port: give each radio&apos;s port once.</source>
        <translation>&apos;%1&apos; 和 &apos;%2&apos; 是同一個連接埠：每台無線電的連接埠只需給出一次。</translation>
    </message>
    <message>
        <source>--log goes with &apos;read&apos; from several ports (--port P1 --port P2 ... -o FOLDER).</source>
        <translation>--log 用於從多個連接埠 &apos;read&apos;（--port P1 --port P2 ... -o FOLDER）。</translation>
    </message>
    <message>
        <source>Reading several radios needs -o FOLDER: each port&apos;s plan goes into a file there.</source>
        <translation>讀取多台無線電需要 -o FOLDER：每個連接埠的頻道表儲存為其中的一個檔案。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: &quot;%2&quot; is a file, not a folder.</source>
        <translation>無法建立資料夾「%1」：「%2」是檔案，不是資料夾。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; would both be saved as &quot;%3&quot;.</source>
        <translation>&apos;%1&apos; 和 &apos;%2&apos; 都會儲存為「%3」。</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; cannot be written: %2.</source>
        <translation>無法寫入頻道檔「%1」：%2。</translation>
    </message>
    <message>
        <source>Read OK, saved as &quot;%1&quot;</source>
        <translation>讀取成功，已儲存為「%1」</translation>
    </message>
    <message>
        <source>the reads still running were stopped; their files were not written.</source>
        <translation>仍在進行的讀取已停止；其檔案未寫入。</translation>
    </message>
    <message>
        <source>no radio was being read; the table says which files were written.</source>
        <translation>沒有無線電正在讀取；表格說明了哪些檔案已寫入。</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write them (q to stop).</source>
        <translation>請連接下一批無線電，按 Enter 寫入（q 停止）。</translation>
    </message>
    <message>
        <source>written</source>
        <translation>已寫入</translation>
    </message>
    <message>
        <source>no radio was being written; each radio in the table holds what its line says.</source>
        <translation>沒有無線電正在寫入；表格中每台無線電的內容如其所在行所述。</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>訊號 %1</translation>
    </message>
    <message>
        <source>The link log could not be written: %1.</source>
        <translation>無法寫入通訊日誌：%1。</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>無法開啟通訊日誌「%1」：%2。</translation>
    </message>
    <message>
        <source>%1 must be a number above 0, not &apos;%2&apos;; the real intervals are used.</source>
        <translation>%1 必須是大於 0 的數，而不是 &apos;%2&apos;；使用實際間隔。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written: %3.</source>
        <translation>%1「%2」無法寫入：%3。</translation>
    </message>
    <message>
        <source>%1 could not be written to standard output.</source>
        <translation>%1無法寫到標準輸出。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could not be saved: %3. Any earlier file of that name is unchanged.</source>
        <translation>%1「%2」無法儲存：%3。同名的原有檔案保持不變。</translation>
    </message>
    <message>
        <source>Nothing was compared; --force compares it all the same.</source>
        <translation>未進行比較；--force 可強制比較。</translation>
    </message>
    <message>
        <source>Nothing was exported; --force exports it all the same.</source>
        <translation>未匯出；--force 可強制匯出。</translation>
    </message>
    <message>
        <source>No sheet was made.</source>
        <translation>未產生頻道單。</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio; --force writes it all the same.</source>
        <translation>未向無線電傳送任何內容；--force 可強制寫入。</translation>
    </message>
    <message>
        <source>There is no region profile &quot;%1&quot;; it must be one of %2.</source>
        <translation>沒有地區規範「%1」；必須是 %2 之一。</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio: the plan checks (profile %1) found %2.</source>
        <translation>未向無線電傳送任何內容：頻道表檢查（規範 %1）發現 %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port: give COM%2 to COM%3 or a device path such as /dev/ttyUSB0.</source>
        <translation>&apos;%1&apos; 不是連接埠：請給出 COM%2 至 COM%3 或裝置路徑，如 /dev/ttyUSB0。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a frequency is not a number, so no radio could hold this plan.</source>
        <translation>「%1」：有頻率不是數字，因此沒有無線電能保存此頻道表。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2.</source>
        <translation>&apos;%1&apos; 需要 %2。</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: give a whole number from %3 to %4.</source>
        <translation>%1 %2 超出範圍：請給出 %3 至 %4 的整數。</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 必須是 %2 至 %3 的整數，而不是 &apos;%4&apos;。</translation>
    </message>
    <message>
        <source>A series of %1 IDs from %2 runs past the largest ID, %3: at most %4 from there. Nothing was sent to a radio.</source>
        <translation>從 %2 開始的 %1 個 ID 會超過最大 ID %3：從那裡最多 %4。未向任何無線電傳送內容。</translation>
    </message>
    <message>
        <source>1 ID</source>
        <translation>1 個 ID</translation>
    </message>
    <message>
        <source>%1 IDs</source>
        <translation>%1 個 ID</translation>
    </message>
    <message>
        <source>The sheet painter %1 could not be loaded: %2.</source>
        <translation>無法載入頻道單模組 %1：%2。</translation>
    </message>
    <message>
        <source>The sheet painter %1 is from Tarvex %2, this tool is %3; reinstall Tarvex.</source>
        <translation>頻道單模組 %1 來自 Tarvex %2，而本工具為 %3；請重新安裝 Tarvex。</translation>
    </message>
    <message>
        <source>The sheet painter %1 is missing: it is neither in %2 nor in %3; reinstall Tarvex.</source>
        <translation>缺少頻道單模組 %1：它既不在 %2 也不在 %3；請重新安裝 Tarvex。</translation>
    </message>
    <message>
        <source>the write was stopped before it sent anything; nothing was written.</source>
        <translation>寫入在傳送任何內容之前已停止；沒有寫入任何內容。</translation>
    </message>
    <message>
        <source>the radios still at work were stopped; the table says what each one holds now.</source>
        <translation>仍在工作的無線電已停止；表格說明每台無線電現在保存的內容。</translation>
    </message>
</context>
</TS>
