<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>tarvex::BackupDialog</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>信道数</translation>
    </message>
    <message>
        <source>Ch 1 Rx</source>
        <translation>信道1接收</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>打开备份</translation>
    </message>
    <message>
        <source>All ports</source>
        <translation>全部端口</translation>
    </message>
    <message>
        <source>What the radio held before each write, newest first, in %1</source>
        <translation>每次写频前电台中的数据，最新的在前，位于 %1</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>电台 ID</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchRowsModel</name>
    <message>
        <source>no device</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>电台 ID</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWindow</name>
    <message>
        <source>Nothing was written.</source>
        <translation>未写入任何内容。</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made.</source>
        <translation>无法读取电台，因此未备份。</translation>
    </message>
    <message>
        <source>Folder for the radios&apos; plans</source>
        <translation>存放电台频道表的文件夹</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be used; no radio was read.</source>
        <translation>无法使用文件夹“%1”；未读取任何电台。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID: type a number from 0 to 4294967295.</source>
        <translation>“%1”不是电台 ID：请输入 0 到 4294967295 之间的数字。</translation>
    </message>
    <message>
        <source>The series has reached the largest ID, 4294967295.</source>
        <translation>序列已到达最大 ID 4294967295。</translation>
    </message>
    <message>
        <source>Saved as &quot;%1&quot;</source>
        <translation>已保存为“%1”</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>下一个可用 ID：%1</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>工作台</translation>
    </message>
    <message>
        <source>Radios on the bench</source>
        <translation>工作台上的电台</translation>
    </message>
    <message>
        <source>One row per port: port, device, radio ID, progress, status and result</source>
        <translation>每个端口一行：端口、设备、电台 ID、进度、状态和结果</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>端口(&amp;P)：</translation>
    </message>
    <message>
        <source>Port to add</source>
        <translation>要添加的端口</translation>
    </message>
    <message>
        <source>&amp;Add Port</source>
        <translation>添加端口(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move Port</source>
        <translation>移除端口(&amp;M)</translation>
    </message>
    <message>
        <source>Takes the chosen row off the bench</source>
        <translation>从工作台移除所选行</translation>
    </message>
    <message>
        <source>&amp;Find Cables</source>
        <translation>查找数据线(&amp;F)</translation>
    </message>
    <message>
        <source>Adds every port a USB programming cable stands behind</source>
        <translation>添加每个连有 USB 写频线的端口</translation>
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
        <translation>“写入 ID”把此 ID 给第一台电台，下一个给下一台，依此类推</translation>
    </message>
    <message>
        <source>Radios counted</source>
        <translation>电台计数</translation>
    </message>
    <message>
        <source>Bench note</source>
        <translation>工作台提示</translation>
    </message>
    <message>
        <source>&amp;Write All</source>
        <translation>全部写入(&amp;W)</translation>
    </message>
    <message>
        <source>Writes the main window&apos;s plan into every radio at once, each backed up first</source>
        <translation>把主窗口的频道表同时写入每台电台，写入前先备份</translation>
    </message>
    <message>
        <source>&amp;Read All</source>
        <translation>全部读取(&amp;R)</translation>
    </message>
    <message>
        <source>Saves each radio&apos;s plan into a folder</source>
        <translation>把每台电台的频道表保存到文件夹</translation>
    </message>
    <message>
        <source>Write &amp;IDs</source>
        <translation>写入 ID(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Next Round</source>
        <translation>下一轮(&amp;N)</translation>
    </message>
    <message>
        <source>Connect the next radios, then press Enter</source>
        <translation>接上下一批电台，然后按 Enter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Radios written: %1, verified: %2, read: %3, IDs written: %4, failed: %5</source>
        <translation>已写入电台：%1，已校验：%2，已读取：%3，已写入 ID：%4，失败：%5</translation>
    </message>
    <message>
        <source>%1 is on the bench already.</source>
        <translation>%1 已在工作台上。</translation>
    </message>
    <message>
        <source>No USB programming cable was found: add the ports the radios are on.</source>
        <translation>未找到 USB 写频线：请添加电台所在的端口。</translation>
    </message>
    <message>
        <source>The radios on the bench are still at work. Stop them and close the bench?</source>
        <translation>工作台上的电台仍在工作。停止它们并关闭工作台吗？</translation>
    </message>
    <message>
        <source>A radio stopped part-way through a write holds part of the new plan and must be written again.</source>
        <translation>写入中途停止的电台只有部分新频道表，必须重新写入。</translation>
    </message>
</context>
<context>
    <name>tarvex::BenchWords</name>
    <message>
        <source>Verified</source>
        <translation>已校验</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>已读取</translation>
    </message>
    <message>
        <source>ID written</source>
        <translation>ID 已写入</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>未打开</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Nothing was sent: the radio holds what it held.</source>
        <translation>未发送任何内容：电台保持原样。</translation>
    </message>
    <message>
        <source>The radio is unchanged; no file was saved.</source>
        <translation>电台未改变；未保存文件。</translation>
    </message>
    <message>
        <source>The radio holds its old ID or ID %1: read it to be sure.</source>
        <translation>电台保存的是原 ID 或 ID %1：请读取确认。</translation>
    </message>
    <message>
        <source>Nothing was written: the radio holds its own plan.</source>
        <translation>未写入任何内容：电台保持自己的频道表。</translation>
    </message>
    <message>
        <source>The radio may hold part of the new plan: write it again.</source>
        <translation>电台可能只有部分新频道表：请重新写入。</translation>
    </message>
    <message>
        <source>The radio holds the new plan, not verified.</source>
        <translation>电台已有新频道表，未校验。</translation>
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
        <translation>信道 %1 %2</translation>
    </message>
    <message>
        <source>Pick a code</source>
        <translation>选择亚音</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Not pasted: %1.</source>
        <translation>未粘贴：%1。</translation>
    </message>
    <message>
        <source>%1 values not pasted, the first %2.</source>
        <translation>%1 个值未粘贴，第一个为 %2。</translation>
    </message>
    <message>
        <source>1 row beyond channel %1 not pasted.</source>
        <translation>超出信道 %1 的 1 行未粘贴。</translation>
    </message>
    <message>
        <source>%1 rows beyond channel %2 not pasted.</source>
        <translation>超出信道 %2 的 %1 行未粘贴。</translation>
    </message>
    <message>
        <source>1 value beyond the last column not pasted.</source>
        <translation>超出最后一列的 1 个值未粘贴。</translation>
    </message>
    <message>
        <source>%1 values beyond the last column not pasted.</source>
        <translation>超出最后一列的 %1 个值未粘贴。</translation>
    </message>
    <message>
        <source>Rx Frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>Rx Code</source>
        <translation>接收亚音</translation>
    </message>
    <message>
        <source>Tx Frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>Tx Code</source>
        <translation>发射亚音</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
</context>
<context>
    <name>tarvex::ChannelSheet</name>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>信道总数</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>遇忙禁发</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Duplex %1 %2 MHz</source>
        <translation>双工 %1 %2 MHz</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Rx MHz</source>
        <translation>接收 MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>接收亚音</translation>
    </message>
    <message>
        <source>Tx MHz</source>
        <translation>发射 MHz</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>发射亚音</translation>
    </message>
    <message>
        <source>bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>频差</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>打印于 %1</translation>
    </message>
    <message>
        <source>Fingerprint %1</source>
        <translation>指纹 %1</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Radio on %1, read %2</source>
        <translation>%1 上的电台，读取于 %2</translation>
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
        <translation>RSSI 窄带</translation>
    </message>
    <message>
        <source>RSSI Wide</source>
        <translation>RSSI 宽带</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>RSSI Narrow threshold</source>
        <translation>RSSI 窄带门限</translation>
    </message>
    <message>
        <source>RSSI Wide threshold</source>
        <translation>RSSI 宽带门限</translation>
    </message>
    <message>
        <source>RSSI Narrow value</source>
        <translation>RSSI 窄带数值</translation>
    </message>
    <message>
        <source>RSSI Wide value</source>
        <translation>RSSI 宽带数值</translation>
    </message>
    <message>
        <source>Writes both thresholds into the radio</source>
        <translation>将两个门限写入电台</translation>
    </message>
    <message>
        <source>Reads both thresholds from the radio</source>
        <translation>从电台读取两个门限</translation>
    </message>
</context>
<context>
    <name>tarvex::MainWindow</name>
    <message>
        <source>Program   </source>
        <translation>写频软件   </translation>
    </message>
    <message>
        <source>Fill Rx</source>
        <translation>填充接收</translation>
    </message>
    <message>
        <source>Fill Tx</source>
        <translation>填充发射</translation>
    </message>
    <message>
        <source>确认要退出程序吗？</source>
        <translation>确认要退出程序吗？</translation>
    </message>
    <message>
        <source>确认退出</source>
        <translation>确认退出</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation>未写入任何数据。</translation>
    </message>
    <message>
        <source>Import CSV...</source>
        <translation>导入 CSV...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Open Backup...</source>
        <translation>打开备份...</translation>
    </message>
    <message>
        <source>Back up before Write</source>
        <translation>写频前备份</translation>
    </message>
    <message>
        <source>Verify after Write</source>
        <translation>写频后校验</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>与电台比较</translation>
    </message>
    <message>
        <source>A frequency in the grid is not a number; the plan cannot be compared with the radio.</source>
        <translation>表格中有频率不是数字，无法与电台比较。</translation>
    </message>
    <message>
        <source>The radio holds the plan in the window.</source>
        <translation>电台中的数据与窗口中的相同。</translation>
    </message>
    <message>
        <source>The radio differs from the window (window -&gt; radio):</source>
        <translation>电台与窗口不同（窗口 -&gt; 电台）：</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source> The plan is unchanged.</source>
        <translation>数据未改变。</translation>
    </message>
    <message>
        <source>Save Link Log...</source>
        <translation>保存通信日志...</translation>
    </message>
    <message>
        <source>About Tarvex</source>
        <translation>关于 Tarvex</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; could not be saved: %2.</source>
        <translation>无法保存通信日志“%1”：%2。</translation>
    </message>
    <message>
        <source>System Default(&amp;D)</source>
        <translation>系统默认(&amp;D)</translation>
    </message>
    <message>
        <source>Channel Setup</source>
        <translation>信道设置</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>BusyCh Lock</source>
        <translation>遇忙禁发</translation>
    </message>
    <message>
        <source>FSK</source>
        <translation>FSK</translation>
    </message>
    <message>
        <source>Channel Edit</source>
        <translation>信道编辑</translation>
    </message>
    <message>
        <source>Total number of channels</source>
        <translation>信道总数</translation>
    </message>
    <message>
        <source>Frequency step(k)</source>
        <translation>频率步进(k)</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>SaveAs(&amp;s)</source>
        <translation>另存为(&amp;S)</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Setup(&amp;S)</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Port(&amp;C)</source>
        <translation>端口(&amp;C)</translation>
    </message>
    <message>
        <source>Rate(&amp;P)</source>
        <translation>波特率(&amp;P)</translation>
    </message>
    <message>
        <source>Other(&amp;O)</source>
        <translation>其他(&amp;O)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Model(&amp;M)</source>
        <translation>机型(&amp;M)</translation>
    </message>
    <message>
        <source>Program(&amp;P)</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>Read(&amp;R)</source>
        <translation>读频(&amp;R)</translation>
    </message>
    <message>
        <source>Write&amp;W)</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message>
        <source>Engineering model</source>
        <translation>工程模式</translation>
    </message>
    <message>
        <source>TEST model</source>
        <translation>测试模式</translation>
    </message>
    <message>
        <source>Write ID</source>
        <translation>写入 ID</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取列表“%1”：%2。</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:
</source>
        <translation>未从“%1”导入任何数据：
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>%1 channels imported from &quot;%2&quot;.</source>
        <translation>已从“%2”导入 %1 个信道。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; could not be saved: %2.</source>
        <translation>无法保存列表“%1”：%2。</translation>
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
        <translation>插入信道</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>删除信道</translation>
    </message>
    <message>
        <source>Sort by Rx Frequency</source>
        <translation>按接收频率排序</translation>
    </message>
    <message>
        <source>Set for Selected</source>
        <translation>设置所选信道</translation>
    </message>
    <message>
        <source>%1 for %2 channels:</source>
        <translation>%2 个信道的%1：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in %2; nothing was set.</source>
        <translation>“%1”不能用于%2，未作任何设置。</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>打印预览...</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>导出 PDF...</translation>
    </message>
    <message>
        <source>New plan (not saved)</source>
        <translation>新数据（未保存）</translation>
    </message>
    <message>
        <source>The sheet could not be printed on &quot;%1&quot;.</source>
        <translation>无法在“%1”上打印信道表。</translation>
    </message>
    <message>
        <source>the sheet could not be laid out</source>
        <translation>无法排版信道表</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; could not be saved: %2.</source>
        <translation>无法保存信道表“%1”：%2。</translation>
    </message>
    <message>
        <source>Status of the radio link</source>
        <translation>电台通信状态</translation>
    </message>
    <message>
        <source>Channel plan</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>The region&apos;s preset: its frequencies fill the channels</source>
        <translation>地区预设：以其频率填充各信道</translation>
    </message>
    <message>
        <source>Tx enable</source>
        <translation>允许发射</translation>
    </message>
    <message>
        <source>No transmitting on a busy channel</source>
        <translation>信道占用时禁止发射</translation>
    </message>
    <message>
        <source>Frequency step in kHz</source>
        <translation>频率步进 (kHz)</translation>
    </message>
    <message>
        <source>Fill Rx frequencies</source>
        <translation>填充接收频率</translation>
    </message>
    <message>
        <source>Fills the Rx frequencies from channel 1 up by the frequency step</source>
        <translation>从信道 1 起按频率步进填充接收频率</translation>
    </message>
    <message>
        <source>Fill Tx frequencies</source>
        <translation>填充发射频率</translation>
    </message>
    <message>
        <source>Fills the Tx frequencies from channel 1 up by the frequency step</source>
        <translation>从信道 1 起按频率步进填充发射频率</translation>
    </message>
    <message>
        <source>Open Stock List...</source>
        <translation>打开标准信道表...</translation>
    </message>
    <message>
        <source>Check Plan</source>
        <translation>检查信道表</translation>
    </message>
    <message>
        <source>Plan check findings</source>
        <translation>信道表检查结果</translation>
    </message>
    <message>
        <source>Check Plan: %1</source>
        <translation>检查信道表：%1</translation>
    </message>
    <message>
        <source>The plan checks (profile %1) found %2. Write the plan anyway?</source>
        <translation>信道表检查（规范 %1）发现 %2。仍要写入此信道表吗？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; / &quot;%2&quot; lists them.</source>
        <translation>“%1” / “%2” 中列出了这些结果。</translation>
    </message>
    <message>
        <source>Open Stock List</source>
        <translation>打开标准信道表</translation>
    </message>
    <message>
        <source>Stock list:</source>
        <translation>标准信道表：</translation>
    </message>
    <message>
        <source>The stock lists are not installed: no folder &quot;lists&quot; beside the program, nor share/tarvex/lists. The plan is unchanged.</source>
        <translation>未安装标准信道表：程序旁没有“lists”文件夹，也没有 share/tarvex/lists。信道表未作更改。</translation>
    </message>
    <message>
        <source>Radio History...</source>
        <translation>电台历史记录...</translation>
    </message>
    <message>
        <source> (with changes not saved)</source>
        <translation>（有未保存的更改）</translation>
    </message>
    <message>
        <source>Tarvex %1
Qt %2

Backups of the radios before each write: %3

To report a problem, save the link log of the operation that went wrong (Help / Save Link Log...) and send it, with the plan file you were writing or reading, to whoever gave you Tarvex.

Tarvex is free software: you may redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version. It comes with NO WARRANTY.</source>
        <translation>Tarvex %1
Qt %2

每次写入前电台的备份：%3

如需报告问题，请保存出错操作的通信日志（帮助 / 保存通信日志...），连同当时写入或读取的信道计划文件，一并发送给向您提供 Tarvex 的人员。

Tarvex 是自由软件：您可以依据 GNU 通用公共许可证第 3 版或（由您选择）任何更新版本的条款再发布和/或修改它。本软件不提供任何担保。</translation>
    </message>
    <message>
        <source>The bench is at work: stopping it leaves the radios being written with part of the new plan, to be written again.</source>
        <translation>工作台正在工作：停止会使正在写入的电台只有部分新频道表，需要重新写入。</translation>
    </message>
    <message>
        <source>Bench...</source>
        <translation>工作台...</translation>
    </message>
    <message>
        <source>The main window&apos;s own operation is still running; the bench starts once it has finished.</source>
        <translation>主窗口自己的操作仍在进行；完成后工作台才能开始。</translation>
    </message>
    <message>
        <source>Radio ID of the last radio read</source>
        <translation>最近读取的电台的 ID</translation>
    </message>
    <message>
        <source>Radio ID: %1</source>
        <translation>电台 ID：%1</translation>
    </message>
    <message>
        <source>Radio ID: none</source>
        <translation>电台 ID：无</translation>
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
        <translation>请检查通信端口</translation>
    </message>
    <message>
        <source>please check COM Port</source>
        <translation>请检查通信端口</translation>
    </message>
    <message>
        <source>Transmission Error</source>
        <translation>通信错误</translation>
    </message>
    <message>
        <source>Transmission Error，Check Radio</source>
        <translation>通信错误，请检查电台</translation>
    </message>
    <message>
        <source>Transmission ERROR</source>
        <translation>通信错误</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>写频已取消</translation>
    </message>
    <message>
        <source>Write cancelled. The radio may now hold a partial plan: write it again.</source>
        <translation>写频已取消。电台中可能只有部分数据：请重新写频。</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>读频已取消</translation>
    </message>
    <message>
        <source>Read cancelled. The channels read before it stopped are in the window: read again for the whole plan.</source>
        <translation>读频已取消。停止前读到的信道已在窗口中：请重新读频以获得全部数据。</translation>
    </message>
    <message>
        <source>Write data to Radio</source>
        <translation>向电台写入数据</translation>
    </message>
    <message>
        <source>Writing......</source>
        <translation>正在写频......</translation>
    </message>
    <message>
        <source>Write OK</source>
        <translation>写频成功</translation>
    </message>
    <message>
        <source>Read data from Radio</source>
        <translation>从电台读取数据</translation>
    </message>
    <message>
        <source>Reading......</source>
        <translation>正在读频......</translation>
    </message>
    <message>
        <source>Read OK</source>
        <translation>读频成功</translation>
    </message>
    <message>
        <source>Read Error</source>
        <translation>读频错误</translation>
    </message>
    <message>
        <source>Read Finished</source>
        <translation>读频完成</translation>
    </message>
    <message>
        <source>Channel number error</source>
        <translation>信道数错误</translation>
    </message>
    <message>
        <source>Num%1Channl %2 Frequency out of range，Please edit again</source>
        <translation>第%1信道%2频率超出范围，请重新编辑</translation>
    </message>
    <message>
        <source>Num%1Channl Frequency Input error，Please edit again</source>
        <translation>第%1信道频率输入错误，请重新编辑</translation>
    </message>
    <message>
        <source>Please Check COM</source>
        <translation>请检查通信端口</translation>
    </message>
    <message>
        <source>Please Open COM</source>
        <translation>请打开通信端口</translation>
    </message>
    <message>
        <source>Read Timeout</source>
        <translation>读取超时</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>ID error，Please Check again</source>
        <translation>ID 错误，请重新检查</translation>
    </message>
    <message>
        <source>Write ID  ERROR</source>
        <translation>写入 ID 错误</translation>
    </message>
    <message>
        <source>The radio link is busy with another operation. Try again when it has finished.</source>
        <translation>电台通信正在进行其他操作。请在其完成后重试。</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. Write without a backup?</source>
        <translation>无法读取电台，因此未做备份。是否不备份直接写频？</translation>
    </message>
    <message>
        <source>Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4</source>
        <translation>电台中 RSSI 窄带为 %1，RSSI 宽带为 %2：超出 %3..%4</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>The radio did not answer %1.</source>
        <translation>电台未应答%1。</translation>
    </message>
    <message>
        <source>The progress window was closed.</source>
        <translation>进度窗口已关闭。</translation>
    </message>
    <message>
        <source>An unknown error ended the transmission.</source>
        <translation>未知错误中断了通信。</translation>
    </message>
    <message>
        <source>The serial port does not send</source>
        <translation>串口无法发送</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindings</name>
    <message>
        <source>the same as ch %1 in everything (Rx %2 MHz)</source>
        <translation>与信道 %1 完全相同（接收 %2 MHz）</translation>
    </message>
    <message>
        <source>Tx %1 MHz against %2 MHz</source>
        <translation>发射 %1 MHz 与 %2 MHz</translation>
    </message>
    <message>
        <source>codes %1 against %2</source>
        <translation>亚音 %1 与 %2</translation>
    </message>
    <message>
        <source>the same Rx %1 MHz as ch %2 with another %3</source>
        <translation>与信道 %2 同为接收 %1 MHz，但%3不同</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Rx %1 MHz meets the intermodulation 2 x %2 - %3 = %4 MHz of the Tx of ch %5 and ch %6</source>
        <translation>接收 %1 MHz 落在信道 %5 与信道 %6 发射的互调产物 2 x %2 - %3 = %4 MHz 上</translation>
    </message>
    <message>
        <source> (and %1 other %2)</source>
        <translation>（另有 %1 %2）</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>对</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>对</translation>
    </message>
    <message>
        <source>wide on %1 MHz, %2</source>
        <translation>%1 MHz 上使用宽带，%2</translation>
    </message>
    <message>
        <source>Tx %1 MHz is none of %2 (%3)</source>
        <translation>发射 %1 MHz 不属于%2（%3）</translation>
    </message>
    <message>
        <source>Rx %1 MHz and Tx %2 MHz differ, but %3 has no repeaters</source>
        <translation>接收 %1 MHz 与发射 %2 MHz 不同，但 %3 没有中继台</translation>
    </message>
    <message>
        <source>Tx %1 MHz is %2</source>
        <translation>发射 %1 MHz 是%2</translation>
    </message>
    <message>
        <source>frequency is empty</source>
        <translation>频率为空</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no frequency</source>
        <translation>“%1”不是频率</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2 to %3 MHz</source>
        <translation>%1 MHz 超出对讲机频段 %2 至 %3 MHz</translation>
    </message>
    <message>
        <source>%1 MHz is off both of the radio&apos;s rasters (%2 and %3 kHz steps from %4 MHz)</source>
        <translation>%1 MHz 不在对讲机的任一频率栅格上（自 %4 MHz 起步进 %2 kHz 和 %3 kHz）</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>split by %1 MHz on Rx %2 MHz, which is no repeater output of %3</source>
        <translation>收发频差 %1 MHz，接收 %2 MHz 不是 %3 的中继台下行频率</translation>
    </message>
    <message>
        <source>split by %1 MHz, not the usual repeater offset of %2 MHz of %3 at Rx %4 MHz</source>
        <translation>收发频差 %1 MHz，不是 %3 在接收 %4 MHz 处常用的中继频差 %2 MHz</translation>
    </message>
    <message>
        <source>Tx code %1 without the matching Rx code on a split channel</source>
        <translation>异频信道有发射亚音 %1，却没有对应的接收亚音</translation>
    </message>
    <message>
        <source>Rx code %1 without the matching Tx code on a split channel</source>
        <translation>异频信道有接收亚音 %1，却没有对应的发射亚音</translation>
    </message>
    <message>
        <source>Tx code %1 and Rx code %2 differ on a split channel</source>
        <translation>异频信道的发射亚音 %1 与接收亚音 %2 不同</translation>
    </message>
    <message>
        <source>no %1</source>
        <translation>无%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 个%2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>ch %1</source>
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>无问题</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>错误</translation>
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
        <translation>450 至 470 MHz，Part 90 在此只允许 12.5 kHz 信道</translation>
    </message>
    <message>
        <source>one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only</source>
        <translation>FRS/GMRS 第 8 至 14 信道之一，这些信道只用 12.5 kHz</translation>
    </message>
    <message>
        <source>PMR446, whose channels are 12.5 kHz</source>
        <translation>PMR446，其信道为 12.5 kHz</translation>
    </message>
    <message>
        <source>the public walkie-talkie band, whose channels are 12.5 kHz</source>
        <translation>公众对讲机频段，其信道为 12.5 kHz</translation>
    </message>
    <message>
        <source>UHF CB, whose channels are 12.5 kHz</source>
        <translation>UHF CB，其信道为 12.5 kHz</translation>
    </message>
    <message>
        <source>UHF CB channel 22 or 23, for data only: no voice</source>
        <translation>UHF CB 第 22 或 23 信道，仅限数据：不得通话</translation>
    </message>
    <message>
        <source>UHF CB channel 61, 62 or 63, which are reserved</source>
        <translation>UHF CB 第 61、62 或 63 信道，这些信道为保留信道</translation>
    </message>
    <message>
        <source>no region</source>
        <translation>无地区</translation>
    </message>
    <message>
        <source>US Part 90</source>
        <translation>美国 Part 90</translation>
    </message>
    <message>
        <source>the 22 FRS/GMRS channels and the GMRS repeater inputs</source>
        <translation>22 个 FRS/GMRS 信道及 GMRS 中继台上行频率</translation>
    </message>
    <message>
        <source>the 16 PMR446 channels</source>
        <translation>16 个 PMR446 信道</translation>
    </message>
    <message>
        <source>the 20 public walkie-talkie channels</source>
        <translation>20 个公众对讲机信道</translation>
    </message>
    <message>
        <source>the 80 UHF CB channels</source>
        <translation>80 个 UHF CB 信道</translation>
    </message>
</context>
<context>
    <name>tarvex::PlanFindingsWindow</name>
    <message>
        <source>Check Plan</source>
        <translation>检查信道表</translation>
    </message>
    <message>
        <source>Region profile</source>
        <translation>地区规范</translation>
    </message>
    <message>
        <source>Region profile:</source>
        <translation>地区规范：</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>As the region suggests (%1)</source>
        <translation>按地区建议（%1）</translation>
    </message>
</context>
<context>
    <name>tarvex::PortMenu</name>
    <message>
        <source>COM Open</source>
        <translation>端口已打开</translation>
    </message>
    <message>
        <source>COM Closed</source>
        <translation>端口已关闭</translation>
    </message>
    <message>
        <source>COM1 error</source>
        <translation>COM1 错误</translation>
    </message>
    <message>
        <source>COM2 Error</source>
        <translation>COM2 错误</translation>
    </message>
    <message>
        <source>COM3 Error</source>
        <translation>COM3 错误</translation>
    </message>
    <message>
        <source>COM4 Error</source>
        <translation>COM4 错误</translation>
    </message>
    <message>
        <source>COM5 Error</source>
        <translation>COM5 错误</translation>
    </message>
    <message>
        <source>COM6 Error</source>
        <translation>COM6 错误</translation>
    </message>
    <message>
        <source>COM Error</source>
        <translation>端口错误</translation>
    </message>
    <message>
        <source>NOTE</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>No device for COM%1</source>
        <translation>COM%1 没有对应设备</translation>
    </message>
</context>
<context>
    <name>tarvex::SplashWindow</name>
    <message>
        <source>Radio Progrmming Software</source>
        <translation>电台写频软件</translation>
    </message>
    <message>
        <source>OK(&amp;Q)</source>
        <translation>确定(&amp;Q)</translation>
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
        <translation>测试模式</translation>
    </message>
    <message>
        <source>RSSI Monitor</source>
        <translation>RSSI 监测</translation>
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
        <translation>音频电平(Reg74)</translation>
    </message>
    <message>
        <source>Battery AD</source>
        <translation>电池 AD</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充电</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start RSSI Monitor</source>
        <translation>开始 RSSI 监测</translation>
    </message>
    <message>
        <source>Stop RSSI Monitor</source>
        <translation>停止 RSSI 监测</translation>
    </message>
    <message>
        <source>Start Battery AD</source>
        <translation>开始电池 AD</translation>
    </message>
    <message>
        <source>Stop Battery AD</source>
        <translation>停止电池 AD</translation>
    </message>
    <message>
        <source>Red while the battery is charging, green otherwise</source>
        <translation>电池充电时为红色，否则为绿色</translation>
    </message>
</context>
<context>
    <name>tarvex::WriteIdWindow</name>
    <message>
        <source>Write ID</source>
        <translation>写入 ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功次数</translation>
    </message>
    <message>
        <source>Read ID</source>
        <translation>读取 ID</translation>
    </message>
    <message>
        <source>Green after a good write or read, red after a failed one</source>
        <translation>写入或读取成功后为绿色，失败后为红色</translation>
    </message>
    <message>
        <source>How many IDs were written</source>
        <translation>已写入的 ID 数量</translation>
    </message>
</context>
</TS>
