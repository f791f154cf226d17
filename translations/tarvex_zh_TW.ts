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
        <source>The radio could not be read, so no backup was made.</source>
        <translation>無法讀取電台，因此未備份。</translation>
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
</TS>
