<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Korvel</name>
    <message>
        <source>Connect</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>No port or in use.</source>
        <translation>没有端口或端口被占用。</translation>
    </message>
    <message>
        <source>overtime,please try again.</source>
        <translation>超时，请重试。</translation>
    </message>
    <message>
        <source>interrupt.</source>
        <translation>连接中断。</translation>
    </message>
    <message>
        <source>overtime，try again.</source>
        <translation>超时，请重试。</translation>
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
        <translation>要保存这组吗？</translation>
    </message>
    <message>
        <source>Do you want to copy it?</source>
        <translation>要复制吗？</translation>
    </message>
    <message>
        <source>Successfully save.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>File damaged.</source>
        <translation>文件已损坏。</translation>
    </message>
    <message>
        <source>The processor is still busy with the last preset exchange. Press again when it has ended.</source>
        <translation>处理器仍在进行上一次预设传输。结束后请再按一次。</translation>
    </message>
    <message>
        <source>show all</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>show all </source>
        <translation>全部显示 </translation>
    </message>
    <message>
        <source>Current Data</source>
        <translation>当前数据</translation>
    </message>
    <message>
        <source>Cur_data</source>
        <translation>当前数据</translation>
    </message>
    <message>
        <source>All Group Data</source>
        <translation>全部组数据</translation>
    </message>
    <message>
        <source>The file was not saved: %1. A file already there is unchanged.</source>
        <translation>文件未保存：%1。已有的文件保持不变。</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>Filter files</source>
        <translation>滤波器文件</translation>
    </message>
    <message>
        <source>Measurement files</source>
        <translation>测量文件</translation>
    </message>
    <message>
        <source>a filter file</source>
        <translation>不是滤波器文件</translation>
    </message>
    <message>
        <source>a measurement</source>
        <translation>不是测量文件</translation>
    </message>
    <message>
        <source>a channel&apos;s file</source>
        <translation>不是通道文件</translation>
    </message>
    <message>
        <source>HPF</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>LPF</source>
        <translation>低通</translation>
    </message>
    <message>
        <source> NO.</source>
        <translation> 序号</translation>
    </message>
    <message>
        <source>     Frequency</source>
        <translation>     频率</translation>
    </message>
    <message>
        <source>        Gain</source>
        <translation>        增益</translation>
    </message>
    <message>
        <source>      Q value</source>
        <translation>      Q 值</translation>
    </message>
    <message>
        <source>     Type</source>
        <translation>     类型</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Read a filter file into this channel&apos;s bands, crossover and gain (Ctrl+I)</source>
        <translation>将滤波器文件读入本通道的频段、分频和增益 (Ctrl+I)</translation>
    </message>
    <message>
        <source>import filters</source>
        <translation>导入滤波器</translation>
    </message>
    <message>
        <source>Measurement…</source>
        <translation>测量…</translation>
    </message>
    <message>
        <source>Draw a measurement of this channel under its curve (Ctrl+M)</source>
        <translation>在本通道的曲线下绘制测量结果 (Ctrl+M)</translation>
    </message>
    <message>
        <source>load measurement</source>
        <translation>载入测量</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Remove the measurement from the graph</source>
        <translation>从图中移除测量结果</translation>
    </message>
    <message>
        <source>clear measurement</source>
        <translation>清除测量</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>high-pass frequency</source>
        <translation>高通频率</translation>
    </message>
    <message>
        <source>low-pass frequency</source>
        <translation>低通频率</translation>
    </message>
    <message>
        <source>XOver</source>
        <translation>分频</translation>
    </message>
    <message>
        <source>high-pass type</source>
        <translation>高通类型</translation>
    </message>
    <message>
        <source>low-pass type</source>
        <translation>低通类型</translation>
    </message>
    <message>
        <source>EQ</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>reset filters</source>
        <translation>复位滤波器</translation>
    </message>
    <message>
        <source>measurement file</source>
        <translation>测量文件</translation>
    </message>
    <message>
        <source>delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>混音</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source> Delay </source>
        <translation> 延时 </translation>
    </message>
    <message>
        <source>Limiters</source>
        <translation>限幅器</translation>
    </message>
    <message>
        <source>Do you want to reset all filters?</source>
        <translation>要复位所有滤波器吗？</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.           </source>
        <translation>请稍候，正在收发数据。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>limiter threshold</source>
        <translation>限幅阈值</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>limiter attack</source>
        <translation>限幅启动时间</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>limiter release</source>
        <translation>限幅释放时间</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>limiter ratio</source>
        <translation>限幅压缩比</translation>
    </message>
    <message>
        <source>In 1</source>
        <translation>输入1</translation>
    </message>
    <message>
        <source>In 2</source>
        <translation>输入2</translation>
    </message>
    <message>
        <source>In 1+ In 2</source>
        <translation>输入1+2</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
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
        <translation>路由</translation>
    </message>
    <message>
        <source>Graph caption</source>
        <translation>图标题</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>响应曲线图</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ</source>
        <translation>图例：点线为实测；虚线为实测 + 均衡</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>实测</translation>
    </message>
    <message>
        <source>measured + EQ</source>
        <translation>实测 + 均衡</translation>
    </message>
    <message>
        <source>up</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>down</source>
        <translation>减少</translation>
    </message>
    <message>
        <source>not muted</source>
        <translation>未静音</translation>
    </message>
    <message>
        <source>muted</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>PEQ gain</source>
        <translation>PEQ 增益</translation>
    </message>
    <message>
        <source>shelf gain</source>
        <translation>搁架增益</translation>
    </message>
    <message>
        <source>band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>limiter</source>
        <translation>限幅器</translation>
    </message>
    <message>
        <source>threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>attack</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>release</source>
        <translation>释放</translation>
    </message>
    <message>
        <source>ratio</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>parts</source>
        <translation>项</translation>
    </message>
    <message>
        <source>Out 1</source>
        <translation>输出1</translation>
    </message>
    <message>
        <source>Out 2</source>
        <translation>输出2</translation>
    </message>
    <message>
        <source>Out 3</source>
        <translation>输出3</translation>
    </message>
    <message>
        <source>Out 4</source>
        <translation>输出4</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Please wait,connecting  device..............                        </source>
        <translation>请稍候，正在连接设备……</translation>
    </message>
    <message>
        <source>Connecting progress</source>
        <translation>连接进度</translation>
    </message>
    <message>
        <source>Sending and receiving</source>
        <translation>正在收发</translation>
    </message>
    <message>
        <source>Please wait,sending and receving data.                         </source>
        <translation>请稍候，正在收发数据。</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>传输进度</translation>
    </message>
    <message>
        <source>Pol+</source>
        <translation>相位+</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>限幅</translation>
    </message>
    <message>
        <source>------In 1------</source>
        <translation>----输入1----</translation>
    </message>
    <message>
        <source>------In 2------</source>
        <translation>----输入2----</translation>
    </message>
    <message>
        <source>----Out 1------</source>
        <translation>---输出1----</translation>
    </message>
    <message>
        <source>----Out 2------</source>
        <translation>---输出2----</translation>
    </message>
    <message>
        <source>----Out 3------</source>
        <translation>---输出3----</translation>
    </message>
    <message>
        <source>----Out 4------</source>
        <translation>---输出4----</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>Crossover</source>
        <translation>分频</translation>
    </message>
    <message>
        <source>open the Mixer page</source>
        <translation>打开混音页</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>invert the polarity</source>
        <translation>反转相位</translation>
    </message>
    <message>
        <source>open the Gain page</source>
        <translation>打开增益页</translation>
    </message>
    <message>
        <source>open the Delay page</source>
        <translation>打开延时页</translation>
    </message>
    <message>
        <source>open the EQ page</source>
        <translation>打开均衡页</translation>
    </message>
    <message>
        <source>open the crossover</source>
        <translation>打开分频</translation>
    </message>
    <message>
        <source>open the Limiters page</source>
        <translation>打开限幅器页</translation>
    </message>
    <message>
        <source>Pol-</source>
        <translation>相位-</translation>
    </message>
    <message>
        <source>Link lamp</source>
        <translation>连接指示灯</translation>
    </message>
    <message>
        <source> In 1</source>
        <translation> 输入1</translation>
    </message>
    <message>
        <source> In 2</source>
        <translation> 输入2</translation>
    </message>
    <message>
        <source> Out 1</source>
        <translation> 输出1</translation>
    </message>
    <message>
        <source> Out 2</source>
        <translation> 输出2</translation>
    </message>
    <message>
        <source> Out 3</source>
        <translation> 输出3</translation>
    </message>
    <message>
        <source> Out 4</source>
        <translation> 输出4</translation>
    </message>
    <message>
        <source>Show Out 4</source>
        <translation>显示输出4</translation>
    </message>
    <message>
        <source>Show Out 4 in both windows: its strip row, legend entry, curve, routing line, editor page and columns</source>
        <translation>在两个窗口中显示输出 4：它的按钮行、图例、曲线、路由线、编辑页和各列</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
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
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Keep the settings as they are now, to compare or restore</source>
        <translation>保存当前设置，以便比较或恢复</translation>
    </message>
    <message>
        <source>Make the chosen snapshot the settings (Undo takes it back)</source>
        <translation>将所选快照设为当前设置（撤销可还原）</translation>
    </message>
    <message>
        <source>Draw a snapshot&apos;s curves beneath the live ones</source>
        <translation>在当前曲线下方绘制快照的曲线</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Channel Copy</source>
        <translation>通道复制</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Active preset</source>
        <translation>当前预设</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Load preset</source>
        <translation>调用预设</translation>
    </message>
    <message>
        <source>Preset slot to store</source>
        <translation>要保存的预设位置</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Store preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Load preset file</source>
        <translation>载入预设文件</translation>
    </message>
    <message>
        <source>Save preset file</source>
        <translation>保存预设文件</translation>
    </message>
    <message>
        <source>load 20-group</source>
        <translation>载入 20 组</translation>
    </message>
    <message>
        <source>Load 20-preset group file</source>
        <translation>载入 20 组预设文件</translation>
    </message>
    <message>
        <source>save 20-group</source>
        <translation>保存 20 组</translation>
    </message>
    <message>
        <source>Save 20-preset group file</source>
        <translation>保存 20 组预设文件</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy input from</source>
        <translation>复制输入：来源</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Copy input to</source>
        <translation>复制输入：目标</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Copy input</source>
        <translation>复制输入</translation>
    </message>
    <message>
        <source>Copy output from</source>
        <translation>复制输出：来源</translation>
    </message>
    <message>
        <source>Copy output to</source>
        <translation>复制输出：目标</translation>
    </message>
    <message>
        <source>Copy output</source>
        <translation>复制输出</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB; not %3.</source>
        <translation>%1 大于 %2 MiB；%3。</translation>
    </message>
    <message>
        <source>%1: %2
Nothing was changed.</source>
        <translation>%1：%2
没有任何更改。</translation>
    </message>
    <message>
        <source>The filters of %1 in %2:
</source>
        <translation>%1 中的滤波器已读入 %2：
</translation>
    </message>
    <message>
        <source>%1: %2
The measurement was not loaded.</source>
        <translation>%1：%2
未载入测量结果。</translation>
    </message>
    <message>
        <source>%1 band %2 %3</source>
        <translation>%1 频段 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No measurement is drawn</source>
        <translation>未绘制测量结果</translation>
    </message>
    <message>
        <source>The measurement drawn: %1</source>
        <translation>已绘制的测量：%1</translation>
    </message>
    <message>
        <source>Remove the measurement %1 from the graph</source>
        <translation>从图中移除测量 %1</translation>
    </message>
    <message>
        <source>Snapshot %1</source>
        <translation>快照 %1</translation>
    </message>
    <message>
        <source>Before connect</source>
        <translation>连接前</translation>
    </message>
    <message>
        <source>Before recall %1</source>
        <translation>调用 %1 前</translation>
    </message>
    <message>
        <source>Before load %1</source>
        <translation>载入 %1 前</translation>
    </message>
    <message>
        <source>Reset %1 filters</source>
        <translation>复位 %1 的滤波器</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>将 %1 复制到 %2</translation>
    </message>
    <message>
        <source>Import into %1</source>
        <translation>导入到 %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>恢复 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>Linked</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Nothing to undo (Ctrl+Z)</source>
        <translation>没有可撤销的操作 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <translation>撤销 %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Nothing to redo (Ctrl+Shift+Z)</source>
        <translation>没有可重做的操作 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>重做 %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Pre%1:</source>
        <translation>P%1:</translation>
    </message>
    <message>
        <source>the channel copy</source>
        <translation>通道复制</translation>
    </message>
    <message>
        <source>channel settings</source>
        <translation>通道设置</translation>
    </message>
    <message>
        <source>crossover</source>
        <translation>分频</translation>
    </message>
    <message>
        <source>Korvel PC Controller V4.3.1_D</source>
        <translation>Korvel PC Controller V4.3.1_D</translation>
    </message>
    <message>
        <source>Routing diagram</source>
        <translation>路由图</translation>
    </message>
    <message>
        <source>tried %1: %2</source>
        <translation>尝试了 %1：%2</translation>
    </message>
    <message>
        <source>These edits did not reach the processor: %1.
Quit anyway?</source>
        <translation>以下更改未送达处理器：%1。
仍要退出吗？</translation>
    </message>
    <message>
        <source>Fit…</source>
        <translation>拟合…</translation>
    </message>
    <message>
        <source>Fit this channel&apos;s bands to its measurement (Ctrl+F)</source>
        <translation>按此通道的测量拟合其频段 (Ctrl+F)</translation>
    </message>
    <message>
        <source>fit bands</source>
        <translation>拟合频段</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Range from, Hz</source>
        <translation>范围起点，Hz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Range to, Hz</source>
        <translation>范围终点，Hz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Max boost</source>
        <translation>最大提升</translation>
    </message>
    <message>
        <source>Max boost, dB</source>
        <translation>最大提升，dB</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fit %1</source>
        <translation>拟合 %1</translation>
    </message>
    <message>
        <source>Fitting…</source>
        <translation>正在拟合…</translation>
    </message>
    <message>
        <source>Fit band %1</source>
        <translation>拟合频段 %1</translation>
    </message>
    <message>
        <source>Shelves allowed</source>
        <translation>允许搁架滤波</translation>
    </message>
    <message>
        <source>Add position…</source>
        <translation>添加位置…</translation>
    </message>
    <message>
        <source>Average a further measurement of this channel in</source>
        <translation>平均加入此通道的另一个测量</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>拟合</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Make the fitted bands the channel&apos;s, as one step</source>
        <translation>一步将拟合的频段应用到通道</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平直</translation>
    </message>
    <message>
        <source>File…</source>
        <translation>文件…</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too large for a measurement.</source>
        <translation>%1 作为测量文件过大。</translation>
    </message>
    <message>
        <source>The range&apos;s low end is not a number.</source>
        <translation>范围的起点不是数字。</translation>
    </message>
    <message>
        <source>The range&apos;s high end is not a number.</source>
        <translation>范围的终点不是数字。</translation>
    </message>
    <message>
        <source>The maximum boost is not a number.</source>
        <translation>最大提升不是数字。</translation>
    </message>
    <message>
        <source>Error %1 dB before, %2 dB after the fit, from %3 to %4 Hz.</source>
        <translation>误差：拟合前 %1 dB，拟合后 %2 dB，%3 至 %4 Hz。</translation>
    </message>
    <message>
        <source>Key: dotted, measured; dashed, measured + EQ; green dashed, measured + fit</source>
        <translation>图例：点线为测量；虚线为测量 + EQ；绿色虚线为测量 + 拟合</translation>
    </message>
    <message>
        <source>measured + fit</source>
        <translation>测量 + 拟合</translation>
    </message>
    <message>
        <source>Fit the channel&apos;s own measurement alone again</source>
        <translation>重新只按通道自身的测量拟合</translation>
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
        <translation>输出</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>到达</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Align the outputs</source>
        <translation>输出时间对齐</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Sweep each output checked alone, in turn</source>
        <translation>依次单独扫频每个选中的输出</translation>
    </message>
    <message>
        <source>Make the proposed delays the outputs&apos;, as one step</source>
        <translation>将建议的延时作为一步应用到输出</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Check two outputs or more to align.</source>
        <translation>请勾选至少两个输出进行对齐。</translation>
    </message>
    <message>
        <source>Measuring each output alone, in turn…</source>
        <translation>正在依次单独测量每个输出…</translation>
    </message>
    <message>
        <source>Each output arrives with the latest once these delays are applied.</source>
        <translation>应用这些延时后，各输出与最晚到达的同时到达。</translation>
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
        <translation>延时已作为一步应用：撤销可将其恢复。</translation>
    </message>
    <message>
        <source>Measure…</source>
        <translation>测量…</translation>
    </message>
    <message>
        <source>Sweep this output through the processor and draw what the microphone hears (Ctrl+Shift+M)</source>
        <translation>通过处理器对此输出扫频，并绘制麦克风听到的结果 (Ctrl+Shift+M)</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Align…</source>
        <translation>对齐…</translation>
    </message>
    <message>
        <source>Measure when each output&apos;s sound arrives and propose the delays that make them arrive together</source>
        <translation>测量每个输出的声音何时到达，并给出使它们同时到达的延时</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1/12 octave</source>
        <translation>1/12 倍频程</translation>
    </message>
    <message>
        <source>1/6 octave</source>
        <translation>1/6 倍频程</translation>
    </message>
    <message>
        <source>1/3 octave</source>
        <translation>1/3 倍频程</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>平均次数</translation>
    </message>
    <message>
        <source>Averages, sweeps</source>
        <translation>平均次数，扫频</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Measure %1</source>
        <translation>测量 %1</translation>
    </message>
    <message>
        <source>Sweeps averaged: each more lowers the noise</source>
        <translation>平均的扫频次数：每多一次噪声更低</translation>
    </message>
    <message>
        <source>A microphone&apos;s calibration file: frequency, dB</source>
        <translation>麦克风校准文件：频率，dB</translation>
    </message>
    <message>
        <source>Measure without a calibration file</source>
        <translation>不使用校准文件测量</translation>
    </message>
    <message>
        <source>This output alone</source>
        <translation>仅此输出</translation>
    </message>
    <message>
        <source>Mute the other outputs for the sweep and restore them after</source>
        <translation>扫频期间静音其他输出，之后恢复</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Sweep this output and draw what the microphone hears</source>
        <translation>对此输出扫频并绘制麦克风听到的结果</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 is too large for a calibration file.</source>
        <translation>%1 太大，不是校准文件。</translation>
    </message>
    <message>
        <source>Measuring %1…</source>
        <translation>正在测量 %1…</translation>
    </message>
    <message>
        <source>The measurement was not saved: %1. Nothing was drawn.</source>
        <translation>测量未保存：%1。未绘制任何内容。</translation>
    </message>
    <message>
        <source>Drawn and saved as %1.</source>
        <translation>已绘制并保存为 %1。</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Playback device</source>
        <translation>播放设备</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Capture device</source>
        <translation>录音设备</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>电平</translation>
    </message>
    <message>
        <source>Level, dBFS</source>
        <translation>电平，dBFS</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Length, seconds</source>
        <translation>时长，秒</translation>
    </message>
    <message>
        <source>The sweep&apos;s peak, in dB below full scale</source>
        <translation>扫频的峰值，以低于满刻度的 dB 计</translation>
    </message>
    <message>
        <source>The sweep&apos;s length in seconds: longer is quieter</source>
        <translation>扫频时长（秒）：越长噪声越低</translation>
    </message>
    <message>
        <source>No sound card: %1</source>
        <translation>没有声卡：%1</translation>
    </message>
    <message>
        <source>No sound card to play the sweep on was found.</source>
        <translation>未找到可播放扫频的声卡。</translation>
    </message>
    <message>
        <source>No sound card to record from was found.</source>
        <translation>未找到可录音的声卡。</translation>
    </message>
    <message>
        <source>The level is not a number.</source>
        <translation>电平不是数字。</translation>
    </message>
    <message>
        <source>Loud sweep</source>
        <translation>大音量扫频</translation>
    </message>
    <message>
        <source>The sweep will play at %1 dBFS, louder than %2 dBFS: loud enough to harm a tweeter or an ear. Play it?</source>
        <translation>扫频将以 %1 dBFS 播放，高于 %2 dBFS：足以损坏高音单元或听力。要播放吗？</translation>
    </message>
    <message>
        <source>Please wait, measuring %1.</source>
        <translation>请稍候，正在测量%1。</translation>
    </message>
    <message>
        <source>Please wait, measuring each output in turn.</source>
        <translation>请稍候，正在依次测量各输出。</translation>
    </message>
    <message>
        <source>%1 would need more delay than the processor has: it gets its longest.</source>
        <translation>%1 需要的延时超过处理器上限：已设为最大值。</translation>
    </message>
    <message>
        <source>Measuring progress</source>
        <translation>测量进度</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Input 2 is a loopback reference</source>
        <translation>输入 2 为回环参考</translation>
    </message>
    <message>
        <source>The capture device&apos;s second input wired from the output: arrival times without the sound card&apos;s own delay</source>
        <translation>录音设备的第二输入接自输出：到达时间不含声卡自身的延迟</translation>
    </message>
    <message>
        <source>Another measurement is running: wait for it, or cancel it in its box.</source>
        <translation>另一项测量正在进行：请等待，或在其窗口中取消。</translation>
    </message>
</context>
</TS>
