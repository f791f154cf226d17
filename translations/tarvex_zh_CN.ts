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
    <name>tarvex::FileWords</name>
    <message>
        <source>The backups folder &quot;%1&quot; cannot be made.</source>
        <translation>无法创建备份文件夹“%1”。</translation>
    </message>
    <message>
        <source>No backup can be saved in &quot;%1&quot;: %2.</source>
        <translation>无法在“%1”中保存备份：%2。</translation>
    </message>
    <message>
        <source>The backup could not be saved in &quot;%1&quot;: %2.</source>
        <translation>未能在“%1”中保存备份：%2。</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be saved: %2. Any earlier file of that name is unchanged.</source>
        <translation>无法保存信道文件“%1”：%2。同名的原有文件保持不变。</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; could not be opened: %2.</source>
        <translation>无法打开信道文件“%1”：%2。</translation>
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
        <translation>它有 %1，而信道文件应有 %2，每行以 CR LF 结尾</translation>
    </message>
    <message>
        <source>it contains NUL bytes</source>
        <translation>它含有 NUL 字节</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a complete channel file: %2.</source>
        <translation>文件“%1”不是完整的信道文件：%2。</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>，并且</translation>
    </message>
    <message>
        <source> The lines it lacks were not loaded.</source>
        <translation> 缺少的行未载入。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds %2 lines where a channel file has %3: </source>
        <translation>文件“%1”有 %2 行，而信道文件应有 %3 行：</translation>
    </message>
    <message>
        <source>lines %1 to %2 were read as the region and settings again, and the last of them stand</source>
        <translation>第 %1 至 %2 行被再次读作地区和设置，以最后的为准</translation>
    </message>
    <message>
        <source>; the blank lines after them were left out</source>
        <translation>；其后的空行已略去</translation>
    </message>
    <message>
        <source>the blank lines after line %1 were left out</source>
        <translation>第 %1 行之后的空行已略去</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>未给出文件名</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>它是设备或管道，不是普通文件</translation>
    </message>
    <message>
        <source>it is far too large to be a channel file</source>
        <translation>它太大，不可能是信道文件</translation>
    </message>
    <message>
        <source>channel %1: the frequency &quot;%2&quot; is not a number</source>
        <translation>信道 %1：频率“%2”不是数字</translation>
    </message>
    <message>
        <source>a frequency is not a number</source>
        <translation>有频率不是数字</translation>
    </message>
    <message>
        <source>channel %1: &quot;%2&quot; is no code</source>
        <translation>信道 %1：“%2”不是有效代码</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1“%2”不是数字</translation>
    </message>
    <message>
        <source>%1 %2 MHz is outside the radio&apos;s %3 to %4 MHz</source>
        <translation>%1 %2 MHz 超出电台的 %3 至 %4 MHz</translation>
    </message>
    <message>
        <source>%1 %2 MHz lies on neither the %3 kHz nor the %4 kHz raster</source>
        <translation>%1 %2 MHz 既不在 %3 kHz 也不在 %4 kHz 步进上</translation>
    </message>
    <message>
        <source>Tx frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>Duplex &quot;off&quot; (receive only): the radio cannot keep one channel from transmitting</source>
        <translation>Duplex“off”（仅接收）：电台无法禁止单个信道发射</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;</source>
        <translation>Duplex“%1”不是 &quot;&quot;、&quot;+&quot;、&quot;-&quot;、&quot;split&quot; 之一</translation>
    </message>
    <message>
        <source>%1 %2 is in neither model&apos;s code list</source>
        <translation>%1 %2 不在任一型号的代码表中</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>亚音</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation>%1“%2”不是 DCS 代码</translation>
    </message>
    <message>
        <source>DCS code</source>
        <translation>DCS 代码</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity“%1”不是两个字母 N 或 R</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is unknown</source>
        <translation>CrossMode“%1”未知</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; (reverse squelch) is nothing the radio can do</source>
        <translation>Tone“%1”（反向静噪）电台不支持</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is no tone mode</source>
        <translation>Tone“%1”不是亚音方式</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot;: the radio works in FM and NFM only</source>
        <translation>Mode“%1”：电台仅支持 FM 和 NFM</translation>
    </message>
    <message>
        <source>the unnamed column %1</source>
        <translation>未命名的第 %1 列</translation>
    </message>
    <message>
        <source>The radio has no place for %1; it was left out.</source>
        <translation>电台无法存放 %1，已略去。</translation>
    </message>
    <message>
        <source>The radio has no place for %1; they were left out.</source>
        <translation>电台无法存放 %1，已略去。</translation>
    </message>
    <message>
        <source>The list has no header line naming a Frequency column.</source>
        <translation>该列表没有含 Frequency 列的标题行。</translation>
    </message>
    <message>
        <source>The row with Location &quot;%1&quot;: it is not a whole number.</source>
        <translation>Location 为“%1”的行：它不是整数。</translation>
    </message>
    <message>
        <source>The list holds no row with a frequency.</source>
        <translation>该列表没有含频率的行。</translation>
    </message>
    <message>
        <source>the Location comes twice.</source>
        <translation>该 Location 出现了两次。</translation>
    </message>
    <message>
        <source>The radio holds 25 channels; Locations %1 were left out.</source>
        <translation>电台只有 25 个信道；Location %1 已略去。</translation>
    </message>
    <message>
        <source>Only the Professional code list holds %1; the plan is now &quot;2:Professional&quot;.</source>
        <translation>只有 Professional 代码表含有 %1；方案现为“2:Professional”。</translation>
    </message>
    <message>
        <source>Location %1: %2</source>
        <translation>Location %1：%2</translation>
    </message>
    <message>
        <source>a folder of that name exists</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>其文件夹不存在</translation>
    </message>
    <message>
        <source>its folder is not writable</source>
        <translation>其文件夹不可写</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>文件写保护</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWindow</name>
    <message>
        <source>Radio History</source>
        <translation>电台记录</translation>
    </message>
    <message>
        <source>every radio</source>
        <translation>所有电台</translation>
    </message>
    <message>
        <source>every port</source>
        <translation>所有端口</translation>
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
        <translation>无：仅本工位自己的记录库</translation>
    </message>
    <message>
        <source>postgresql://[USER@]HOST[:PORT]/DATABASE; keep the password in ~/.pgpass</source>
        <translation>postgresql://[用户@]主机[:端口]/数据库；密码请放在 ~/.pgpass</translation>
    </message>
    <message>
        <source>Use Server</source>
        <translation>使用服务器</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>电台 ID</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Shared register</source>
        <translation>共享记录库</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Open Backup</source>
        <translation>打开备份</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>The password was not kept: put it in ~/.pgpass (or PGPASSWORD), where the PostgreSQL client finds it. </source>
        <translation>密码未保存：请放在 ~/.pgpass（或 PGPASSWORD）中，PostgreSQL 客户端会在那里找到它。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radio ID (a number from 0 to 4294967295).</source>
        <translation>“%1”不是电台 ID（0 至 4294967295 的数字）。</translation>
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
        <translation>记录库中没有记录。</translation>
    </message>
    <message>
        <source>%1 of these records are not yet on the shared register; they are sent on when the server answers.</source>
        <translation>其中 %1 条记录尚未进入共享记录库；服务器响应后即发送。</translation>
    </message>
</context>
<context>
    <name>tarvex::HistoryWords</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Radio ID</source>
        <translation>电台 ID</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Last words</source>
        <translation>最后消息</translation>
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
    <message>
        <source>no file name was given</source>
        <translation>未给出文件名</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a device or a pipe, not a regular file</source>
        <translation>它是设备或管道，不是普通文件</translation>
    </message>
    <message>
        <source>it is far too large to be a frequency list</source>
        <translation>它太大，不可能是频率列表</translation>
    </message>
    <message>
        <source>Nothing was written: the radio did not take the settings, so no channel was sent.</source>
        <translation>未写入任何内容：电台未接受设置，因此没有发送任何信道。</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings, but none of its channels.</source>
        <translation>电台中现在有部分新数据：新的设置，但没有任何新信道。</translation>
    </message>
    <message>
        <source>The radio now holds the new settings and all %1 channels, but the write was not closed.</source>
        <translation>电台中现在有新的设置和全部 %1 个信道，但写频未正常结束。</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channel 1.</source>
        <translation>电台中现在有部分新数据：新的设置和信道 1。</translation>
    </message>
    <message>
        <source>The radio now holds part of the new plan: its settings and channels 1 to %1.</source>
        <translation>电台中现在有部分新数据：新的设置和信道 1 至 %1。</translation>
    </message>
    <message>
        <source>No channel was sent, but the radio may have taken the new settings.</source>
        <translation>没有发送任何信道，但电台可能已接受新的设置。</translation>
    </message>
    <message>
        <source>No backup was made, so its previous plan is not kept: write a whole plan into it again.</source>
        <translation>未做备份，因此其原有数据没有保留：请重新写入完整的数据。</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, choose &quot;Open Backup...&quot;, that file, then &quot;Write&quot;.</source>
        <translation>其原有数据在备份 %1 中：要恢复，请选择“打开备份...”和该文件，然后点击“写频”。</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>校验正确</translation>
    </message>
    <message>
        <source>Verify failed (written -&gt; radio): %1</source>
        <translation>校验失败（写入 -&gt; 电台）：%1</translation>
    </message>
    <message>
        <source>written, but the radio could not be read back (%1): not verified</source>
        <translation>已写入，但无法回读电台（%1）：未经校验</translation>
    </message>
    <message>
        <source>ID %1 written and read back</source>
        <translation>ID %1 已写入并回读</translation>
    </message>
    <message>
        <source>ID %1 was sent but not read back (%2)</source>
        <translation>ID %1 已发送，但未能回读（%2）</translation>
    </message>
    <message>
        <source>ID %1 was sent, the radio gives %2</source>
        <translation>已发送 ID %1，电台给出的是 %2</translation>
    </message>
    <message>
        <source>The radio could not be read, so no backup was made. %1</source>
        <translation>无法读取电台，因此未做备份。%1</translation>
    </message>
    <message>
        <source>Its previous plan is in the backup %1: to put it back, run %2</source>
        <translation>其原有数据在备份 %1 中：要恢复，请运行 %2</translation>
    </message>
    <message>
        <source>the settings (&quot;X&quot;)</source>
        <translation>设置（&quot;X&quot;）</translation>
    </message>
    <message>
        <source>channel %1 (&quot;W&quot;)</source>
        <translation>信道 %1（&quot;W&quot;）</translation>
    </message>
    <message>
        <source>the request for its settings (&quot;S&quot;)</source>
        <translation>设置的读取请求（&quot;S&quot;）</translation>
    </message>
    <message>
        <source>the request for channel %1 (&quot;R&quot;)</source>
        <translation>信道 %1 的读取请求（&quot;R&quot;）</translation>
    </message>
    <message>
        <source>the request &quot;%1&quot;</source>
        <translation>请求&quot;%1&quot;</translation>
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
        <translation>发射 MHz</translation>
    </message>
    <message>
        <source>Rx code</source>
        <translation>接收代码</translation>
    </message>
    <message>
        <source>Tx code</source>
        <translation>发射代码</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Channels in use</source>
        <translation>使用的信道数</translation>
    </message>
    <message>
        <source>Fill step</source>
        <translation>填充步进</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>Busy-channel lock</source>
        <translation>忙信道锁定</translation>
    </message>
    <message>
        <source>ch %1  %2</source>
        <translation>信道 %1  %2</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency%3 %4.</source>
        <translation>信道 %1 的 %2 频率%3%4。</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot;%3 cannot be sent to the radio: it must be %4.</source>
        <translation>%1“%2”%3无法发送到电台：必须是%4。</translation>
    </message>
    <message>
        <source>region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>%1 之一</translation>
    </message>
    <message>
        <source>channel %1 %2 code</source>
        <translation>信道 %1 的 %2 代码</translation>
    </message>
    <message>
        <source>a code of the %1 list</source>
        <translation>%1 代码表中的代码</translation>
    </message>
    <message>
        <source>channel %1 bandwidth</source>
        <translation>信道 %1 的带宽</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>%1 setting</source>
        <translation>%1 设置</translation>
    </message>
    <message>
        <source> (channel file line %1)</source>
        <translation>（信道文件第 %1 行）</translation>
    </message>
    <message>
        <source>total number of channels</source>
        <translation>信道总数</translation>
    </message>
    <message>
        <source>a whole number from 1 to %1</source>
        <translation>1 至 %1 的整数</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is longer than %1 characters</source>
        <translation>超过 %1 个字符</translation>
    </message>
    <message>
        <source>is outside %1 to %2 MHz</source>
        <translation>超出 %1 至 %2 MHz</translation>
    </message>
    <message>
        <source>model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Channel %1 %2 frequency &quot;%3&quot; is not a number.</source>
        <translation>信道 %1 的 %2 频率“%3”不是数字。</translation>
    </message>
    <message>
        <source>No channel in use is selected.</source>
        <translation>未选中使用中的信道。</translation>
    </message>
    <message>
        <source>Channel 1 is the first channel; nothing moved.</source>
        <translation>信道 1 已是第一个信道；未移动。</translation>
    </message>
    <message>
        <source>Channel %1 is the last channel in use; nothing moved.</source>
        <translation>信道 %1 已是最后一个使用中的信道；未移动。</translation>
    </message>
    <message>
        <source>All %1 channels are in use; a new channel would push channel %1 out.</source>
        <translation>全部 %1 个信道都在使用；新信道会把信道 %1 挤出。</translation>
    </message>
    <message>
        <source>At least one channel stays in use; nothing was deleted.</source>
        <translation>至少要保留一个使用中的信道；未删除。</translation>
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
<context>
    <name>tarvex::cli::CommandHelp</name>
    <message>
        <source>write without reading the radio into a backup first</source>
        <translation>写入前不先把电台读入备份</translation>
    </message>
    <message>
        <source>the backups folder (default ~/.local/share/Tarvex/backups)</source>
        <translation>备份文件夹（默认 ~/.local/share/Tarvex/backups）</translation>
    </message>
    <message>
        <source>only the backups of this port (COM3, /dev/ttyUSB0)</source>
        <translation>只列此端口的备份（COM3、/dev/ttyUSB0）</translation>
    </message>
    <message>
        <source>only the backups of the radio with this ID</source>
        <translation>只列此 ID 电台的备份</translation>
    </message>
    <message>
        <source>list the backups made before each write, newest first</source>
        <translation>列出每次写入前所做的备份，最新的在前</translation>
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
        <translation>列出每次写入前为电台原有内容所做的备份，
最新的在前：时间、端口、电台 ID（若电台报告过）、
信道数、信道 1 的接收频率和文件。每个文件都是
普通的信道文件：&apos;write FILE&apos;
可把该信道表写回电台。不是完整信道文件的文件
列为 damaged，原因写在标准错误输出上。

备份文件夹为 ~/.local/share/Tarvex/backups，除非 --backup-dir
另指一个；它保留每台电台最新的 10 个备份（按 ID，
没有 ID 的电台按端口）以及最近 30 天内的所有备份。</translation>
    </message>
    <message>
        <source>list what the plan checks find in a channel file</source>
        <translation>列出信道表检查在信道文件中发现的问题</translation>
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
        <translation>像窗口的“打开”命令那样打开信道文件 FILE，并输出
信道表检查的结果，每行一条：信道（或 &quot;settings&quot;）、
级别（error：电台将无法按预期工作；warning：可能并非本意；
note）以及带数字的一句话，例如

  ch 3  error  Tx 512.00000 MHz is outside the radio&apos;s band 400 to 490 MHz

检查项：发射频率超出电台频段、频率不在任一
步进上（错误）；重复的信道、接收频率相同但发射频率
或代码不同（警告）；异频差不是该频段的中继差、异频
信道发送了它不接收的代码或反之、
两个发射频率在某接收频率上的三阶互调（提示）；
以及地区规范的规则，默认为信道表地区所建议的规范
（1:USA: us-part90，2:CHINA: china-public，否则 none）。标准错误输出上
有一行计数。无结果时退出状态为 0，有结果时为 1，
文件或规范有误时为 2。检查结果从不阻止写入；
&apos;write --check&apos; 会拒绝有错误的信道表。</translation>
    </message>
    <message>
        <source>compare the radio with a channel file, or two files</source>
        <translation>将电台与信道文件比较，或比较两个文件</translation>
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
        <translation>只给 FILE 时：读取电台，并与 FILE 中的信道表比较，按
写入时发送的样子（频率调整到步进上）。给出 OTHER 时：
比较两个文件。只输出不同之处，每个信道字段或设置
一行，前者 -&gt; 后者（FILE -&gt; 电台，FILE -&gt; OTHER），例如
  ch 7  Tx code  D023 -&gt; I023
填充步进不属于电台，只在两个文件之间比较。
少于 132 行或含 NUL 字节的文件不是完整的信道文件，
会比较到默认信道表的行，因此被拒绝，除非
给出 --force。

退出状态：0 相同，1 不同（或电台未响应，标准错误输出会
说明），2 输入有误（参数、无法读取或不完整的文件、
无法打开的端口）。</translation>
    </message>
    <message>
        <source>compare a file that is no complete channel file all the same</source>
        <translation>即使不是完整的信道文件也进行比较</translation>
    </message>
    <message>
        <source>write a channel file as a CSV frequency list</source>
        <translation>把信道文件写成 CSV 频率列表</translation>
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
        <translation>打开信道文件 FILE，把其中使用的信道（1 至信道数）
写成 CSV 频率列表的 Location 1..n，列布局为
电子表格和其他电台编程软件通用的：Location, Name, Frequency,
Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,
CrossMode, Mode, TStep, ... 不同的发射频率写成 Duplex &quot;+&quot; 或 &quot;-&quot;
加 Offset，代码对写成能容纳它的最简单亚音方式，窄带写
&quot;NFM&quot;，宽带写 &quot;FM&quot;。写入 OUT.csv，不给 -o 时写到标准输出。

该列表无处存放型号、地区和电台整体设置：
标准错误输出会列出未导出的内容。少于 132 行或
含 NUL 字节的文件不是完整的信道文件，会导出默认
信道表的行，因此被拒绝，除非给出 --force。</translation>
    </message>
    <message>
        <source>the list to write (&quot;-&quot;: standard output)</source>
        <translation>要写入的列表（&quot;-&quot;：标准输出）</translation>
    </message>
    <message>
        <source>export a file that is no complete channel file all the same</source>
        <translation>即使不是完整的信道文件也导出</translation>
    </message>
    <message>
        <source>only the records of the radio with this ID</source>
        <translation>只列此 ID 电台的记录</translation>
    </message>
    <message>
        <source>only the records of this port (COM3, /dev/ttyUSB0)</source>
        <translation>只列此端口的记录（COM3、/dev/ttyUSB0）</translation>
    </message>
    <message>
        <source>only records from this local date or time on (2026-12-16, 2026-12-16 21:04)</source>
        <translation>只列从此本地日期或时间起的记录（2026-12-16、2026-12-16 21:04）</translation>
    </message>
    <message>
        <source>comma-separated, every field, times in UTC</source>
        <translation>逗号分隔，全部字段，时间为 UTC</translation>
    </message>
    <message>
        <source>list the register&apos;s records of every operation on a radio, newest first</source>
        <translation>列出记录库中对电台的每次操作记录，最新的在前</translation>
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
        <translation>列出记录库中的记录，最新的在前：时间、工位（主机）和
操作人、端口、电台 ID、操作、结果、信道表文件、
写入前读取的备份、毫秒数以及电台的最后消息。
此处列出的备份可用 &apos;write FILE&apos; 写回电台。

记录库为 ~/.local/share/Tarvex/register.sqlite。使用共享记录库时
（--register，或窗口设置中指定的那个）会列出所有工位的记录，
本工位尚未送达服务器的记录标为
&quot;waiting&quot;。服务器密码请放在 ~/.pgpass 或 PGPASSWORD 中，不要
写在 URL 里。</translation>
    </message>
    <message>
        <source>read the radio ID, or write IDs into a series of radios</source>
        <translation>读取电台 ID，或向一系列电台写入 ID</translation>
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
        <translation>read：输出电台的 ID。
write ID：写入 ID（0 至 4294967295）并输出
  written ID
  next ID+1
--count K 大于 1 时，依次写入 K 台电台，ID 为
ID、ID+1、...：每次成功后等待下一台电台（终端上按
回车，否则为标准输入的一行；q 或输入结束
停止该系列，退出状态 0）。遇到
第一台失败的电台即停止，退出状态 1，并说明哪个 ID 未
写入。会超过 4294967295 的系列在询问任何电台之前
即被拒绝。

多次给出 --port 或给出 --all 时，ID 按端口顺序分配给
各端口，一台接一台，ID、ID+1、...：共 K 个 ID（默认每个端口
一个），一轮接一轮，两轮之间等待下一批电台（q 或
输入结束即停止）。只有电台回读出 ID 后才算用掉：
失败的电台把它的 ID 留给下一台。端口下方的提示
显示下一个可用 ID；每个写入的 ID 输出为 &apos;written ID PORT&apos;，
最后输出 &apos;next ID&apos;。--log FILE 为每台电台向 FILE 添加一行 CSV。</translation>
    </message>
    <message>
        <source>the number of radios to write (default 1; with several ports, one per port)</source>
        <translation>要写入的电台数（默认 1；多个端口时每个端口一台）</translation>
    </message>
    <message>
        <source>turn a CSV frequency list into a channel file</source>
        <translation>把 CSV 频率列表转换为信道文件</translation>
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
        <translation>读取 CSV 频率列表（&quot;export&quot; 的列布局；按列标题名
识别各列，顺序不限，缺少的列取中性值）并
写出信道文件：有频率的行按 Location 升序
成为信道 1、2、...，并设定信道数；其余为
默认信道表。只有 Professional 代码表中才有的代码会使信道表成为
&quot;2:Professional&quot;。

如有某行无法精确保存，则不写入任何内容，退出状态为 2：
频率超出 400 至 490 MHz 或不在 5 和 6.25 kHz 步进上、代码
不在任一代码表中、反向静噪、Duplex &quot;off&quot;、FM 和 NFM 以外的模式、
无法读取的数字；每个这样的行都按其 Location 列出。第 25 行
之后的行、名称、注释以及电台无处存放的其他列
会略去，并在标准错误输出上给出警告。

使用 --list NAME 时，列表是程序自带的标准列表之一
（frs-gmrs、pmr446、china-public、uhf-cb-au-nz，位于 share/tarvex/lists），
导入方式相同；单独使用 --list 会列出它们以及各自通过的地区规范。</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output)</source>
        <translation>要写入的信道文件（&quot;-&quot;：标准输出）</translation>
    </message>
    <message>
        <source>import the stock list NAME; alone: list the stock lists</source>
        <translation>导入标准列表 NAME；单独使用：列出标准列表</translation>
    </message>
    <message>
        <source>show the radio&apos;s live register or battery reports</source>
        <translation>显示电台的实时寄存器或电池报告</translation>
    </message>
    <message>
        <source>Asks the radio to report and prints one line per report:
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
Two-byte values are shown unsigned (0 to 65535). The radio is told to stop
after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.
Exit status 1 when no report came at all.</source>
        <translation>请求电台报告，并每份报告输出一行：
  registers: rssi R snr S afc A audio L
  battery:   charging yes|no ad N
双字节值按无符号显示（0 至 65535）。S 秒后或按 Ctrl+C 时
通知电台停止；不给 --seconds 时一直报告到按 Ctrl+C。
完全没有收到报告时退出状态为 1。</translation>
    </message>
    <message>
        <source>stop after S seconds (&quot;.&quot; as decimal point)</source>
        <translation>S 秒后停止（以 &quot;.&quot; 为小数点）</translation>
    </message>
    <message>
        <source>list the ports COM1 to COM16 and their devices</source>
        <translation>列出端口 COM1 至 COM16 及其设备</translation>
    </message>
    <message>
        <source>Lists the ports COM1 to COM16 with the device each one reaches on this computer
and, where one is attached, its description (&quot;USB cable&quot; for a device on USB,
the cable&apos;s name, serial number), then the devices that no port number reaches. A port this user may not open
is marked NO PERMISSION, with the fix below the list.

USB programming cables take the lowest numbers, the native ports the next ones.
The environment variable TARVEX_COMn puts any device behind port n, e.g.
TARVEX_COM1=/dev/pts/7 for the simulated radio.</source>
        <translation>列出端口 COM1 至 COM16，以及每个端口在本机上对应的设备，
若已连接设备则给出其描述（USB 设备为 &quot;USB cable&quot;、
线缆名称、序列号），然后列出没有端口号对应的设备。当前用户无权打开的端口
标为 NO PERMISSION，解决办法写在列表下方。

USB 编程线占用最小的编号，本机串口依次其后。
环境变量 TARVEX_COMn 可把任意设备放在端口 n 后面，例如
TARVEX_COM1=/dev/pts/7 用于模拟电台。</translation>
    </message>
    <message>
        <source>read the radio&apos;s plan into a channel file</source>
        <translation>把电台的信道表读入信道文件</translation>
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
        <translation>从电台读取设置和 25 个信道，并作为
信道文件写入 FILE，不给 -o 时写到标准输出。读取失败时
不写入任何内容：已有的 FILE 只会被一次完整且已写到磁盘的
读取所替换。FILE 必须是可写文件夹中的普通文件，这一点
在询问电台之前检查；对设备或管道请使用标准输出
和重定向。

多次给出 --port 或给出 --all 时，同时读取所有电台，
每个信道表保存在文件夹 FOLDER 中（不存在则创建），文件名为端口名
加 .txt：COM3.txt、ttyUSB0.txt，/dev/pts/4 为 pts-4.txt。--log FILE
为每台电台向 FILE 添加一行 CSV。</translation>
    </message>
    <message>
        <source>the channel file to write (&quot;-&quot;: standard output); the folder with several ports</source>
        <translation>要写入的信道文件（&quot;-&quot;：标准输出）；多个端口时为文件夹</translation>
    </message>
    <message>
        <source>read or write the two RSSI squelch thresholds</source>
        <translation>读取或写入两个 RSSI 静噪门限</translation>
    </message>
    <message>
        <source>read: asks the radio for its RSSI squelch thresholds and prints them as
  narrow N
  wide W
write NARROW WIDE: sets both thresholds. The engineering window offers 21 to
99; the radio takes any whole number from 0 to 255.</source>
        <translation>read：向电台读取 RSSI 静噪门限，并输出为
  narrow N
  wide W
write NARROW WIDE：设置两个门限。工程窗口提供 21 至
99；电台接受 0 至 255 的任意整数。</translation>
    </message>
    <message>
        <source>print a channel sheet of a channel file or of the radio as a PDF</source>
        <translation>把信道文件或电台的信道单打印为 PDF</translation>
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
        <translation>生成窗口所打印的信道单：信道表名称和日期、
电台整体设置、以表格列出使用的信道（接收和发射频率及
代码、带宽，以及收发异频信道的 Duplex 方向和
频差），每页下方为信道表的指纹（信道文件
SHA-256 的前 12 位）和页码。A4，
在使用美制单位的区域设置下为 Letter。无需显示器。

不给 FILE 时，先读取 --port（默认 COM1）上的电台，信道单
以端口和读取时间命名；其指纹为该读取将保存的
信道文件的指纹。不是完整信道文件的 FILE
不生成信道单。PDF 写入 OUT.pdf（只会被完整的信道单替换），
或在标准输出不是终端时写到标准输出。</translation>
    </message>
    <message>
        <source>the PDF to write (&quot;-&quot;: standard output)</source>
        <translation>要写入的 PDF（&quot;-&quot;：标准输出）</translation>
    </message>
    <message>
        <source>print a channel file as a table</source>
        <translation>把信道文件输出为表格</translation>
    </message>
    <message>
        <source>Opens the channel file FILE as the window&apos;s Open command does and prints the
channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the
radio-wide settings. A file with fewer than 132 lines or with NUL bytes is
shown as loaded, with a warning on standard error; so is one with more lines,
and the warning says which settings stand (blank lines at the end of a file
are left out).</source>
        <translation>像窗口的“打开”命令那样打开信道文件 FILE，并输出
信道（接收和发射频率、代码、带宽、是否使用）以及
电台整体设置。少于 132 行或含 NUL 字节的文件
按载入的样子显示，并在标准错误输出上给出警告；行数过多的文件也一样，
警告会说明以哪些设置为准（文件末尾的空行
会略去）。</translation>
    </message>
    <message>
        <source>write a channel file into the radio</source>
        <translation>把信道文件写入电台</translation>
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
        <translation>像窗口的“打开”命令那样打开信道文件 FILE，并把
信道表写入电台：设置、25 个信道，然后是结束帧。违反
写入规则的信道表（电台无法保存的频率、代码或带宽、
地区、信道数）在发送任何内容之前即被拒绝。
少于 132 行或含 NUL 字节的文件不是完整的
信道文件，会带入默认信道表的行，同样被拒绝，除非给出 --force。

写入前先读取电台，并把其原有内容作为信道文件
保存在备份文件夹中（~/.local/share/Tarvex/backups，或 --backup-dir），
以本地时间和端口命名：2026-12-16_21-04-33_COM1.txt。无法读取的
电台不会被写入（退出状态 1；--no-backup 可不备份
直接写入），备份无法保存的电台也不会被写入（退出状态 2）。该
文件夹保留每台电台最新的 10 个备份以及最近 30 天的全部备份；
&apos;tarvex-cli backups&apos; 可列出它们。

使用 --check 时先进行信道表检查（见 &apos;check&apos;；--profile 选择
地区规范）：检查结果输出到标准错误输出，有错误的信道表
不会写入（退出状态 2）。

使用 --verify 时，在 &quot;Write OK&quot; 之后回读电台，并与
写入的内容比较：&quot;Verify OK&quot;，或像 &quot;diff&quot; 那样在标准输出上
列出不同之处（写入 -&gt; 电台），退出状态 1。

多次给出 --port 或给出 --all 时，信道表同时写入所有
电台，每个端口一行显示各自的进度，最后是结果
表格；失败的电台（或无法打开的端口，或使用 --verify 时
内容不同的电台）只在它自己的行中失败，只要有
任何电台失败，退出状态即为 1。使用 --repeat 时，工具随后等待
下一批电台（回车；标准输入的一行；q 或输入结束即停止），
最后说明写入、校验和失败的数量。--log FILE
为每台电台向 FILE 添加一行 CSV：时间、端口、设备、操作、信道表
文件、其 SHA-256、ID、结果、毫秒数、详情。</translation>
    </message>
    <message>
        <source>write a file that is no complete channel file all the same</source>
        <translation>即使不是完整的信道文件也写入</translation>
    </message>
    <message>
        <source>read the radio back after the write and compare</source>
        <translation>写入后回读电台并比较</translation>
    </message>
    <message>
        <source>every port with a USB programming cable, at once</source>
        <translation>所有连接 USB 编程线的端口，同时进行</translation>
    </message>
    <message>
        <source>after each round, wait for the next radios (Enter; q or end of input stops)</source>
        <translation>每轮之后等待下一批电台（回车；q 或输入结束即停止）</translation>
    </message>
    <message>
        <source>add one CSV line per radio to FILE</source>
        <translation>为每台电台向 FILE 添加一行 CSV</translation>
    </message>
    <message>
        <source>append what crossed the wire to FILE (- for standard error)</source>
        <translation>把线路上收发的内容追加到 FILE（- 表示标准错误输出）</translation>
    </message>
    <message>
        <source>the region profile to check against (%1); without it, the one the plan&apos;s region suggests</source>
        <translation>用于检查的地区规范（%1）；不给时使用信道表地区所建议的规范</translation>
    </message>
    <message>
        <source>refuse the plan when the plan checks find an error (see &apos;check&apos;)</source>
        <translation>信道表检查发现错误时拒绝该信道表（见 &apos;check&apos;）</translation>
    </message>
    <message>
        <source>the shop&apos;s shared register, postgresql://[USER@]HOST[:PORT]/DATABASE</source>
        <translation>本店的共享记录库，postgresql://[用户@]主机[:端口]/数据库</translation>
    </message>
</context>
<context>
    <name>tarvex::cli::Tool</name>
    <message>
        <source> Nothing was written.</source>
        <translation> 未写入任何内容。</translation>
    </message>
    <message>
        <source>. Nothing was written; --no-backup writes without a backup.</source>
        <translation>。未写入任何内容；--no-backup 可不备份直接写入。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>请尝试 &apos;%1 --help&apos;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; failed: %2</source>
        <translation>&apos;%1&apos; 失败：%2</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>未知命令 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not use a port.</source>
        <translation>&apos;%1&apos; 不使用端口。</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>无法写入标准输出：%1。</translation>
    </message>
    <message>
        <source> of </source>
        <translation>：端口 </translation>
    </message>
    <message>
        <source> of radio ID %1</source>
        <translation>：ID 为 %1 的电台</translation>
    </message>
    <message>
        <source>No backups%1 in &quot;%2&quot;.</source>
        <translation>“%2”中没有备份%1。</translation>
    </message>
    <message>
        <source>%1, profile %2: %3</source>
        <translation>%1，规范 %2：%3</translation>
    </message>
    <message>
        <source>the read was stopped; nothing was compared.</source>
        <translation>读取已停止；未进行比较。</translation>
    </message>
    <message>
        <source>The list</source>
        <translation>该列表</translation>
    </message>
    <message>
        <source>The list cannot carry the model &quot;%1&quot;, the region &quot;%2&quot; or the radio-wide settings (Tx &quot;%3&quot;, BusyCh Lock &quot;%4&quot;, FSK &quot;%5&quot;): an import of it comes back with the defaults there, and as &quot;%6&quot; unless a code needs the Professional list.</source>
        <translation>该列表无法存放型号“%1”、地区“%2”和电台整体设置（Tx“%3”、BusyCh Lock“%4”、FSK“%5”）：再导入时这些会变回默认值，并成为“%6”，除非某个代码需要 Professional 代码表。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be exported: %2.</source>
        <translation>“%1”无法导出：%2。</translation>
    </message>
    <message>
        <source>--since: &quot;%1&quot; is no date; write it as 2026-12-16 or 2026-12-16 21:04.</source>
        <translation>--since：“%1”不是日期；请写成 2026-12-16 或 2026-12-16 21:04。</translation>
    </message>
    <message>
        <source>No records in the register.</source>
        <translation>记录库中没有记录。</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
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
        <translation>其中 %1 条记录尚未进入共享记录库；服务器响应后即发送。</translation>
    </message>
    <message>
        <source>the ID was not read.</source>
        <translation>未读取 ID。</translation>
    </message>
    <message>
        <source>%1 of %2 radios written</source>
        <translation>已写入 %1/%2 台电台</translation>
    </message>
    <message>
        <source>ID %1 may not have been written (%2).</source>
        <translation>ID %1 可能未写入（%2）。</translation>
    </message>
    <message>
        <source>ID %1 was not written (%2).</source>
        <translation>ID %1 未写入（%2）。</translation>
    </message>
    <message>
        <source>Connect the next radio and press Enter to write ID %1.</source>
        <translation>请连接下一台电台，按回车写入 ID %1。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Stopped at the end of the input</source>
        <translation>输入结束，已停止</translation>
    </message>
    <message>
        <source>%1; ID %2 was not written.</source>
        <translation>%1；ID %2 未写入。</translation>
    </message>
    <message>
        <source>%1: %2; ID %3 was not written.</source>
        <translation>%1：%2；ID %3 未写入。</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write ID&apos;</source>
        <translation>&apos;read&apos; 或 &apos;write ID&apos;</translation>
    </message>
    <message>
        <source>--count goes with &apos;id write&apos; only.</source>
        <translation>--count 只能与 &apos;id write&apos; 一起使用。</translation>
    </message>
    <message>
        <source>&apos;id read&apos; reads one radio: several ports, --all and --log go with &apos;id write&apos;.</source>
        <translation>&apos;id read&apos; 只读取一台电台：多个端口、--all 和 --log 用于 &apos;id write&apos;。</translation>
    </message>
    <message>
        <source>The channel file</source>
        <translation>该信道文件</translation>
    </message>
    <message>
        <source>The folder of the stock lists is missing.</source>
        <translation>缺少标准列表的文件夹。</translation>
    </message>
    <message>
        <source>Stock lists: %1</source>
        <translation>标准列表：%1</translation>
    </message>
    <message>
        <source>There is no stock list &quot;%1&quot;; it must be one of %2.</source>
        <translation>没有标准列表“%1”；必须是 %2 之一。</translation>
    </message>
    <message>
        <source>%1: check it with --profile %2.</source>
        <translation>%1：请用 --profile %2 检查。</translation>
    </message>
    <message>
        <source>import needs a CSV list (IN.csv), or --list NAME.</source>
        <translation>import 需要一个 CSV 列表（IN.csv）或 --list NAME。</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取列表“%1”：%2。</translation>
    </message>
    <message>
        <source>Nothing was imported from &quot;%1&quot;:</source>
        <translation>未从“%1”导入任何内容：</translation>
    </message>
    <message>
        <source>The port went away: %1</source>
        <translation>端口已消失：%1</translation>
    </message>
    <message>
        <source>No report came from the radio.</source>
        <translation>电台没有发来任何报告。</translation>
    </message>
    <message>
        <source>&apos;registers&apos; or &apos;battery&apos;</source>
        <translation>&apos;registers&apos; 或 &apos;battery&apos;</translation>
    </message>
    <message>
        <source>--seconds must be a number above 0 and at most %1, not &apos;%2&apos;.</source>
        <translation>--seconds 必须是大于 0 且不超过 %1 的数，而不是 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>
%1: you may not use these devices. To fix it, %2.</source>
        <translation>
%1：您无权使用这些设备。解决办法：%2。</translation>
    </message>
    <message>
        <source>
No port number reaches these devices (set TARVEX_COMn to use one):</source>
        <translation>
没有端口号对应这些设备（设置 TARVEX_COMn 即可使用）：</translation>
    </message>
    <message>
        <source>The plan could not be written to standard output.</source>
        <translation>无法把信道表写到标准输出。</translation>
    </message>
    <message>
        <source>the read was stopped; no plan was printed.</source>
        <translation>读取已停止；未输出信道表。</translation>
    </message>
    <message>
        <source>the read was stopped; &quot;%1&quot; was not written.</source>
        <translation>读取已停止；“%1”未写入。</translation>
    </message>
    <message>
        <source>&apos;read&apos; or &apos;write NARROW WIDE&apos;</source>
        <translation>&apos;read&apos; 或 &apos;write NARROW WIDE&apos;</translation>
    </message>
    <message>
        <source>the thresholds were not read.</source>
        <translation>未读取门限。</translation>
    </message>
    <message>
        <source>the radio may not have taken the new thresholds; write them again.</source>
        <translation>电台可能未接受新门限；请重新写入。</translation>
    </message>
    <message>
        <source>The sheet</source>
        <translation>该信道单</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>the read was stopped; no sheet was made.</source>
        <translation>读取已停止；未生成信道单。</translation>
    </message>
    <message>
        <source>The sheet could not be laid out.</source>
        <translation>无法排版信道单。</translation>
    </message>
    <message>
        <source>&apos;sheet&apos; takes a channel file or --port, not both.</source>
        <translation>&apos;sheet&apos; 只接受信道文件或 --port 之一，不能同时给出。</translation>
    </message>
    <message>
        <source>A PDF is no text for the terminal: give -o OUT.pdf or redirect standard output.</source>
        <translation>PDF 不是终端上的文本：请给出 -o OUT.pdf 或重定向标准输出。</translation>
    </message>
    <message>
        <source>the plan was written, but the read back was stopped: it is not verified.</source>
        <translation>信道表已写入，但回读已停止：未经校验。</translation>
    </message>
    <message>
        <source>The plan was written, but the radio could not be read back: it is not verified.</source>
        <translation>信道表已写入，但无法回读电台：未经校验。</translation>
    </message>
    <message>
        <source>Verify OK</source>
        <translation>校验正确</translation>
    </message>
    <message>
        <source>Verify failed: the radio holds something else than was written (written -&gt; radio):</source>
        <translation>校验失败：电台中的内容与写入的不同（写入 -&gt; 电台）：</translation>
    </message>
    <message>
        <source>the radio was being read for its backup; nothing was written.</source>
        <translation>正在为备份读取电台；未写入任何内容。</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>COM1 to COM16 (any letter case) or a device path; default COM1</source>
        <translation>COM1 至 COM16（不分大小写）或设备路径；默认 COM1</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>显示版本</translation>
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

通过编程线（9600,n,8,1）读写手持 UHF 电台的信道表，
并显示信道文件。

命令：
%1
选项：
%2
运行 &apos;tarvex-cli COMMAND --help&apos; 查看命令的参数。

退出状态：0 完成；1 电台未响应或传输失败
（对 diff 和 write --verify：信道表不同）；2 输入有误（参数、
无法读取的文件、违反信道表规则、无法打开的
端口、无法写入的输出）；130、143、129 被
SIGINT（Ctrl+C）、SIGTERM 或 SIGHUP 中断：操作停止，不再发送任何内容，
并关闭端口（中断的写入会使电台只有部分
信道表：请重新写入）。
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
        <translation>COM1 至 COM16（不分大小写）或设备路径，如 /dev/ttyUSB0；默认 COM1</translation>
    </message>
    <message>
        <source>; more than once for several radios at once</source>
        <translation>；可多次给出，以同时操作多台电台</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
选项：
</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; needs a value (%2).</source>
        <translation>选项 &apos;%1&apos; 需要一个值（%2）。</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>未给出命令。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not know the option &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; 不认识选项 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>The option &apos;%1&apos; takes no value.</source>
        <translation>选项 &apos;%1&apos; 不接受值。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes one port, not %2.</source>
        <translation>&apos;%1&apos; 只接受一个端口，而不是 %2 个。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs %2.</source>
        <translation>&apos;%1&apos; 需要 %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not take the argument &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; 不接受参数 &apos;%2&apos;。</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>无法打开日志“%1”：%2。</translation>
    </message>
    <message>
        <source>stopped part-way</source>
        <translation>中途停止</translation>
    </message>
    <message>
        <source>The log &quot;%1&quot; could not be written: %2.</source>
        <translation>无法写入日志“%1”：%2。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Radios %1: %2, verified: %3, failed: %4.</source>
        <translation>电台%1：%2，已校验：%3，失败：%4。</translation>
    </message>
    <message>
        <source>Interrupted by %1: %2</source>
        <translation>被 %1 中断：%2</translation>
    </message>
    <message>
        <source>Next free ID: %1</source>
        <translation>下一个可用 ID：%1</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write from ID %1 (%2 of %3 written; q to stop).</source>
        <translation>请连接下一批电台，按回车从 ID %1 开始写入（已写入 %2/%3；q 停止）。</translation>
    </message>
    <message>
        <source>Radios written: %1 (each ID read back), failed: %2.</source>
        <translation>已写入电台：%1（每个 ID 都已回读），失败：%2。</translation>
    </message>
    <message>
        <source>a radio being written may hold ID %1 all the same; the next free ID is %1.</source>
        <translation>正在写入的电台仍可能保存了 ID %1；下一个可用 ID 为 %1。</translation>
    </message>
    <message>
        <source>no radio was being written; the next free ID is %1.</source>
        <translation>没有电台正在写入；下一个可用 ID 为 %1。</translation>
    </message>
    <message>
        <source>--all and --port do not go together: --all takes every USB cable.</source>
        <translation>--all 和 --port 不能同时使用：--all 使用所有 USB 线。</translation>
    </message>
    <message>
        <source>--all found no USB serial cable; &apos;tarvex-cli ports&apos; lists what there is.</source>
        <translation>--all 未找到 USB 串口线；&apos;tarvex-cli ports&apos; 可列出现有设备。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; are the same port: give each radio&apos;s port once.</source>
        <translation>&apos;%1&apos; 和 &apos;%2&apos; 是同一个端口：每台电台的端口只需给出一次。</translation>
    </message>
    <message>
        <source>--log goes with &apos;read&apos; from several ports (--port P1 --port P2 ... -o FOLDER).</source>
        <translation>--log 用于从多个端口 &apos;read&apos;（--port P1 --port P2 ... -o FOLDER）。</translation>
    </message>
    <message>
        <source>Reading several radios needs -o FOLDER: each port&apos;s plan goes into a file there.</source>
        <translation>读取多台电台需要 -o FOLDER：每个端口的信道表保存为其中的一个文件。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made: &quot;%2&quot; is a file, not a folder.</source>
        <translation>无法创建文件夹“%1”：“%2”是文件，不是文件夹。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; would both be saved as &quot;%3&quot;.</source>
        <translation>&apos;%1&apos; 和 &apos;%2&apos; 都会保存为“%3”。</translation>
    </message>
    <message>
        <source>The channel file &quot;%1&quot; cannot be written: %2.</source>
        <translation>无法写入信道文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Read OK, saved as &quot;%1&quot;</source>
        <translation>读取成功，已保存为“%1”</translation>
    </message>
    <message>
        <source>the reads still running were stopped; their files were not written.</source>
        <translation>仍在进行的读取已停止；其文件未写入。</translation>
    </message>
    <message>
        <source>no radio was being read; the table says which files were written.</source>
        <translation>没有电台正在读取；表格说明了哪些文件已写入。</translation>
    </message>
    <message>
        <source>Connect the next radios and press Enter to write them (q to stop).</source>
        <translation>请连接下一批电台，按回车写入（q 停止）。</translation>
    </message>
    <message>
        <source>written</source>
        <translation>已写入</translation>
    </message>
    <message>
        <source>no radio was being written; each radio in the table holds what its line says.</source>
        <translation>没有电台正在写入；表格中每台电台的内容如其所在行所述。</translation>
    </message>
    <message>
        <source>signal %1</source>
        <translation>信号 %1</translation>
    </message>
    <message>
        <source>The link log could not be written: %1.</source>
        <translation>无法写入通信日志：%1。</translation>
    </message>
    <message>
        <source>The link log &quot;%1&quot; cannot be opened: %2.</source>
        <translation>无法打开通信日志“%1”：%2。</translation>
    </message>
    <message>
        <source>%1 must be a number above 0, not &apos;%2&apos;; the real intervals are used.</source>
        <translation>%1 必须是大于 0 的数，而不是 &apos;%2&apos;；使用实际间隔。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; cannot be written: %3.</source>
        <translation>%1“%2”无法写入：%3。</translation>
    </message>
    <message>
        <source>%1 could not be written to standard output.</source>
        <translation>%1无法写到标准输出。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; could not be saved: %3. Any earlier file of that name is unchanged.</source>
        <translation>%1“%2”无法保存：%3。同名的原有文件保持不变。</translation>
    </message>
    <message>
        <source>Nothing was compared; --force compares it all the same.</source>
        <translation>未进行比较；--force 可强制比较。</translation>
    </message>
    <message>
        <source>Nothing was exported; --force exports it all the same.</source>
        <translation>未导出；--force 可强制导出。</translation>
    </message>
    <message>
        <source>No sheet was made.</source>
        <translation>未生成信道单。</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio; --force writes it all the same.</source>
        <translation>未向电台发送任何内容；--force 可强制写入。</translation>
    </message>
    <message>
        <source>There is no region profile &quot;%1&quot;; it must be one of %2.</source>
        <translation>没有地区规范“%1”；必须是 %2 之一。</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio: the plan checks (profile %1) found %2.</source>
        <translation>未向电台发送任何内容：信道表检查（规范 %1）发现 %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no port: give COM%2 to COM%3 or a device path such as /dev/ttyUSB0.</source>
        <translation>&apos;%1&apos; 不是端口：请给出 COM%2 至 COM%3 或设备路径，如 /dev/ttyUSB0。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a frequency is not a number, so no radio could hold this plan.</source>
        <translation>“%1”：有频率不是数字，因此没有电台能保存此信道表。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; takes %2.</source>
        <translation>&apos;%1&apos; 需要 %2。</translation>
    </message>
    <message>
        <source>%1 %2 is out of range: give a whole number from %3 to %4.</source>
        <translation>%1 %2 超出范围：请给出 %3 至 %4 的整数。</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>%1 必须是 %2 至 %3 的整数，而不是 &apos;%4&apos;。</translation>
    </message>
    <message>
        <source>A series of %1 IDs from %2 runs past the largest ID, %3: at most %4 from there. Nothing was sent to a radio.</source>
        <translation>从 %2 开始的 %1 个 ID 会超过最大 ID %3：从那里最多 %4。未向任何电台发送内容。</translation>
    </message>
    <message>
        <source>1 ID</source>
        <translation>1 个 ID</translation>
    </message>
    <message>
        <source>%1 IDs</source>
        <translation>%1 个 ID</translation>
    </message>
    <message>
        <source>The sheet painter %1 could not be loaded: %2.</source>
        <translation>无法载入信道单模块 %1：%2。</translation>
    </message>
    <message>
        <source>The sheet painter %1 is from Tarvex %2, this tool is %3; reinstall Tarvex.</source>
        <translation>信道单模块 %1 来自 Tarvex %2，而本工具为 %3；请重新安装 Tarvex。</translation>
    </message>
    <message>
        <source>The sheet painter %1 is missing: it is neither in %2 nor in %3; reinstall Tarvex.</source>
        <translation>缺少信道单模块 %1：它既不在 %2 也不在 %3；请重新安装 Tarvex。</translation>
    </message>
    <message>
        <source>the write was stopped before it sent anything; nothing was written.</source>
        <translation>写入在发送任何内容之前已停止；没有写入任何内容。</translation>
    </message>
    <message>
        <source>the radios still at work were stopped; the table says what each one holds now.</source>
        <translation>仍在工作的电台已停止；表格说明每台电台现在保存的内容。</translation>
    </message>
</context>
</TS>
