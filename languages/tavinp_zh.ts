<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>通过 IP 地址查找打印机</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>输入打印机 IP 地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>请填写 IP 地址的全部四个部分。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>IP 地址的每个部分必须是 0 到 255 之间的整数。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>此 IP 地址上没有打印机应答。请检查地址，并确认打印机已开机并连接到网络。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>此 IP 地址上的设备不是受支持的 3D 打印机。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>此计算机未连接到网络。请将其连接到打印机所在的网络，然后重试。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 尚不支持此打印机型号。要使用它，请安装最新版本的 %1。现在打开下载页面吗？</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>添加我的打印机</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>通过 IP 地址查找打印机</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>请从列表中选择要添加的打印机。</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>此计算机未连接到网络。请将其连接到打印机所在的网络，然后重新搜索。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 尚不支持此打印机型号。要使用它，请安装最新版本的 %1。现在打开下载页面吗？</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>这些配置文件中有些值超出了此打印机允许的范围，将以允许值使用（设置: 文件中的值 → 使用的值）：</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>读取这些配置文件改变了程序使用的内容。列表中的每个标题说明改变了什么，其后是相关的文件和设置：</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>无法读取此文件（文件已损坏或不是配置文件）：改用随附的 PLA 配置文件。</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>无法读取此文件（文件已损坏）：通用设置将根据各墨盒的配置文件重新生成。</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>将使用内置的机器参数代替，在文件修复并重新读取之前不会进行切片。</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>没有开始和结束 G-code，在文件修复并重新读取之前不会进行切片。</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>将使用内置的配置文件参数代替，在文件修复并重新读取之前不会进行切片。</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>其中的打印机名称均不使用，因此报告这些名称的打印机不会被识别为此型号。</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>在文件放回原处之前，无法使用此文件夹的打印机型号，将改用其他打印机型号。</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>无法完整读取这些文件。每个文件下方列出：文件出了什么问题，以及代替它使用的内容：</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>这些文件中有些值不是数字：这些设置将使用内置值（设置: 文件中的文本 → 使用的值）：</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>这些文件缺少某些设置：每项设置将使用内置值（设置 → 使用的值）：</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>此文件不存在。</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>此文件的位置上是一个文件夹、FIFO 或设备。</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>无法读取此文件（没有权限或读取错误）。</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>此文件为空。</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>此文件中有一行过长。</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>此文件的第一行不是 ";[START CODE]"（是否以其他编码或其他换行符保存？）。</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>此文件没有 ";[END CODE]" 行（文件是否被截断？）。</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>此文件没有设置任何机器键。</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>此文件没有设置任何配置文件参数。</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>此文件没有列出任何打印机名称。</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>料盒信息</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>使用自定义颜色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>无法连接更新服务器。请检查网络连接，稍后重试。</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>更新服务器无法提供最新版本信息。请稍后重试。</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>新版本 %1 已发布。要打开下载页面吗？</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>分层颜色 </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>平均分配</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>其他行已使用此层号。</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>平均分配将替换表中的所有行。要重置表格吗？</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>编辑自定义配置文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>找不到或无法读取配置文件。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>无法保存自定义配置文件。请检查配置文件夹是否可写。</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>自定义配置文件列表</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>请先选择一个配置文件。</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>请只选择一个要编辑的配置文件。</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>无法删除配置文件：</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>无法保存配置文件列表。未删除任何内容；请检查配置文件夹是否可写。</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>无法读取配置文件列表，因此未作更改。请检查配置文件夹中的 profile_list.xml 文件。</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>编辑起始/结束 G-code</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>起始 / 结束 G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>起始 G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>结束 G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>版本 : </translation>
    </message>
    <message>
        <source>OpenGL Version : </source>
        <translation>OpenGL 版本 : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>由 %1 开发。</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. 保留所有权利。</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>正在加载文件..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>正在准备模型..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>移到中心</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>重置位置</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>将复制所选模型。</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>副本数量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>我的打印机</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>添加网络打印机</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>添加本地打印机</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>此打印机已在列表中。</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>未选择打印机，因此当前没有使用任何打印机。请在列表中选择打印机并按确定。</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>无法保存打印机列表。您的更改仍然显示；请检查数据文件夹是否可写，或按取消放弃更改。</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>无法完整读取打印机列表文件，因此此处可能缺少其中的部分打印机。要用当前显示的打印机替换该文件吗？</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>新建自定义配置文件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>导出的配置文件</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>选择配置文件</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>配置信息文件 (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>配置文件名称不能包含字符 &lt; &gt; | \ / " * ? [ ] : 或控制字符，也不能以点开头或结尾。</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>配置文件名称最多 30 个字符。</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>说明最多 300 个字符。</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>请输入配置文件名称。</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>此配置文件名称已被使用。请选择其他名称。</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>找不到基础配置文件。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>无法创建自定义配置文件。配置文件夹中可能已有同名文件。</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>无法读取配置文件列表。请检查配置文件夹中的 profile_list.xml 文件。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>无法保存配置文件列表。请检查配置文件夹是否可写。</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>优化方向</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>优化打印方向</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : 薄壁区域</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : 悬垂面积  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : 支撑量    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>排名</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>开始打印吗？</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>请输入安全打印密码。</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>密码错误。请检查后重新输入。</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>文件已就绪。正在检查打印机...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>无法准备打印作业：切片失败或已取消，或无法连接打印机。</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>某个料盒剩余的耗材少于此次打印所需。仍要打印吗？</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>正在将打印作业发送到打印机...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>发送打印作业失败：打印机停止接收数据或关闭了连接。</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>打印作业已取消。</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>打印作业已发送到打印机。</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>此作业的 USB 打印机未连接。</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>打印文件大于打印机的可用内存。</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>无法读取打印机关于其状态的应答。请检查打印机后重试。</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>无法读取打印机关于其可用内存的应答。请检查打印机后重试。</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>无法读取打印机关于耗材盒剩余耗材的应答。请检查打印机后重试。</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>无法读取打印作业的 G-code 文件。未向打印机发送任何内容。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>此计算机未连接到网络。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>打印机尚未准备好打印。请检查打印机。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>打印机需要先调平平台才能打印。请先在打印机上调平平台。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>打印机需要先校准喷嘴才能打印。请先在打印机上校准喷嘴。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>打印机正忙或未就绪。请在打印机空闲时重试。</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>正在等待打印机应答...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>正在计算最佳打印方向..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>配置设置 - 简易模式</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>简易模式</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>快速打印配置</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>快速 - 低质量</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>普通速度 - 普通质量</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 普通质量</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>慢速 - 高质量</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>1 号料盒</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>2 号料盒</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>平台附着</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>料盒编号</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>接触打印平台</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>所有位置</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>支撑图案</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>之字形</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>填充密度 (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>填充图案</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>晶体 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>晶体 (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>擦拭塔</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>启用擦拭塔</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>外侧料盒编号</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>内侧料盒编号</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>无法加载此质量和材料的简易模式配置。料盒保留其当前配置。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>机器设置</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>打印机型号</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>喷嘴数量</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>打印机控制</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>平台加热功能</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>机器中心为 (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>打印尺寸</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>最大宽度 (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>最大深度 (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>最大高度 (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>电子邮件通知</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>收件人地址</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>检查次数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>无法读取此打印机型号的机器设置。请选择其他打印机型号。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>机器中心为 (0, 0) 时，所有位置都从平台中心开始测量。仅在打印机需要时使用此项。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>收件人地址列表无效。请输入以 ';' 分隔的电子邮件地址。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>收件人地址已保存。从现在起，它们将写入每个 G-code 文件的文件头。</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>打印机用于通知打印情况的电子邮件地址（以 ';' 分隔）以及检查打印的次数。两者都会写入 G-code 文件头。</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>如果打印机的原点 (0, 0) 位于平台中心，请勾选此项。</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>打印机是否有加热平台，由打印机型号决定。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>料盒列表</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>配置设置</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>找不到或无法读取配置文件。保留当前设置。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>每个打印层的高度（毫米）。层越薄，表面越光滑，但打印时间越长。所有料盒通用。</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>层高 (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>此料盒打印时的喷嘴温度。每种材料都有各自的温度范围。</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>打印时打印平台的温度。所有料盒通用。</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>平台温度</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>模型内部的填充密度（百分比）。0 为空心，100 为实心。</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>填充密度 (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>耗材</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>此料盒中的材料。</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>耗材直径（毫米）。由料盒决定，无法更改。</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>直径 (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>按百分比调整挤出的材料量。打印件出现缝隙时调高，出现溢料时调低。</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>流量补偿 (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>质量 / 填充</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>外壁厚度（毫米）。决定每道壁由几条线组成。</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>壁厚 (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>模型底部和顶部实心层的厚度（毫米）。</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>底部/顶部厚度 (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>首层的厚度（毫米）。首层越厚，与打印平台的附着越好。所有料盒通用。</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>首层厚度 (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>首层的线宽，以普通线宽的百分比表示。线越宽，与打印平台的附着越好。所有料盒通用。</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>首层线宽 (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>将空驶限制在模型内部，以减少喷嘴回抽次数：关闭、所有位置，或除顶面和底面上方外的所有位置。所有料盒通用。</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>回抽梳理</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>不含表面</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>模型内部填充的图案。</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>填充图案</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>晶体 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>晶体 (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>填充伸入壁内的程度，以线宽的百分比表示，使两者结合良好。</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>填充重叠 (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>在模型顶部打印实心层。否则顶部会露出填充。</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>顶部实心填充</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>在模型底部打印实心层。否则底部会露出填充。</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>底部实心填充</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>每层先打印填充再打印壁。壁的外观会更好，但悬垂部分可能变差。</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>先填充后打印壁</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>在填充顶面和底面之前先打印其轮廓。</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>表面轮廓</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>顶部和底部实心表面的图案。</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>表面类型</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>打印模型的速度（毫米/秒）。打印越慢，质量越好。</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>打印速度 (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>在打印线条之间空驶的速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>空驶速度 (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>首层的打印速度（毫米/秒）。首层打印慢一些，与打印平台的附着更好。</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>首层速度 (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>填充的打印速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>填充速度 (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>顶部和底部实心表面的打印速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>顶部/底部速度 (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>最外层壁的打印速度（毫米/秒）。外壁打印慢一些，表面更整洁。</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>外壁速度 (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>内壁的打印速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>内壁速度 (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>回抽 / 冷却</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>回抽</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>喷嘴经过空白区域时回抽耗材，避免拉丝。</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>启用回抽</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>回抽耗材并重新送入的速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>速度 (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>耗材回抽的长度（毫米）。</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>长度 (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>触发回抽的最短空驶距离（毫米）。</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>最短空驶距离 (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>两次回抽之间必须挤出的最少耗材量（毫米）。</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>回抽前最小挤出量 (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>喷嘴在耗材回抽状态下空驶时平台下降的距离（毫米），使喷嘴不碰到打印件。</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>回抽时 Z 抬升 (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>正常打印时冷却风扇的转速（百分比）。</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>常规风扇转速 (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>打印时间少于最短层时间的层所用的冷却风扇转速（百分比）。</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>最大风扇转速 (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>冷却风扇达到常规转速时的高度（毫米）。</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>达到常规风扇转速的高度 (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>打印时开启冷却风扇。</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>启用冷却风扇 (开/关)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>每层至少耗费的时间（秒）。较小的层会放慢打印，以便冷却。</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>最短层时间 (秒)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>为满足最短层时间而减速时的最低速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>最低速度 (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>如果以最低速度打印某层仍快于最短层时间，则下降平台并等待。</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>下降平台</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>多喷嘴</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>回抽 / 重新开始</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>打印机切换到另一个料盒时耗材回抽的长度（毫米）。</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>回抽长度 (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>打印机切换到另一个料盒时耗材回抽的速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>回抽速度 (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>打印机切换料盒期间平台下降的距离（毫米）。所有料盒通用。</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>下降平台 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>料盒切换后重新开始打印时额外送入的耗材长度（毫米）。负值表示少送入。</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>重新开始额外位置 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>料盒重新开始打印时额外送入的速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>重新开始额外速度 (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>待机温度 / 预热</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>让未打印的喷嘴降至待机温度，以减少漏料。</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>启用待机温度</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>另一个料盒打印时等待中喷嘴的温度。</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>工作待机温度</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>喷嘴首次打印前等待时的温度。</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>初始待机温度</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>在等待中的喷嘴即将使用前重新加热，使打印机无需等待。</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>启用预热</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>等待中的喷嘴在下次使用前多少秒开始重新加热。</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>预热提前时间 (秒)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>擦拭塔</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>在模型旁打印一个小塔，每次更换料盒后在其上擦净喷嘴。所有料盒通用。</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>启用擦拭塔</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>擦拭塔在打印平台上的位置。</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>擦拭塔位置</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>后左</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>后中</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>后右</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>中左</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>中右</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>前左</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>前中</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>前右</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>擦拭塔的填充密度（百分比）。</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>擦拭塔填充密度 (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>擦拭塔下方底筏超出塔身的距离（毫米）。</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>擦拭塔底筏边距 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>打印擦拭塔外侧部分的料盒。</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>擦拭塔外侧料盒编号</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>料盒(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>料盒(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>擦拭塔底座的宽度（毫米）。外侧部分四周必须留出五个壁线宽的空间。</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>擦拭塔底座尺寸 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>擦拭塔外侧部分的宽度（毫米）。</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>擦拭塔外侧尺寸 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>打印擦拭塔内侧部分的料盒：始终是另一个料盒。</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>擦拭塔内侧料盒编号</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>擦拭塔内侧部分的宽度（毫米）。必须比外侧部分至少小五个壁线宽。</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>擦拭塔内侧尺寸 (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>形状错误修正</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>只将外壁打印成一条无接缝的上升螺旋线，适用于底部实心的花瓶等空心模型。所有料盒通用。</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>螺旋打印外轮廓</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>将模型的表面打印为单条线，而不是填充的体积。所有料盒通用。</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>仅沿网格表面</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>将模型中重叠的部分合并为一个体积，使重叠处内部不留空。所有料盒通用。</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>组合模式 A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>只保留每层的外轮廓，忽略其中的孔。所有料盒通用。</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>组合模式 B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>保留表面有孔的模型部分并将孔封闭，而不是将这些部分略去。所有料盒通用。</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>封闭开放面</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>通过连接开放边，更积极地封闭模型表面的孔。切片时间会更长。所有料盒通用。</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>深度缝合</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile" 不是已保存的配置文件，无法选择。请从列表中选择配置文件。</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>喷嘴温度超出了此材料的适用范围 (PLA 190 至 210 °C，ABS 220 至 240 °C，PVA 225 至 240 °C)。耗材可能熔化不良或在喷嘴中烧焦。</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>首层速度高于 30 mm/s 可能导致首层无法附着在打印平台上。</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>擦拭塔尺寸不匹配。底座尺寸必须至少为外侧尺寸加十个壁线宽，内侧尺寸最多为外侧尺寸减五个壁线宽。请修改擦拭塔尺寸。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>平台附着</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>料盒编号</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>接触打印平台</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>所有位置</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>之字形</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>裙边</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>帽檐</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底筏</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>支撑图案</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>填充量 (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>悬垂角度 (°)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>水平扩展 (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>X/Y 距离 (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Z 距离 (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>支撑接触面</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>接触面层数</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>接触面图案</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>平台附着类型</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>额外边距 (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>线间距 (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>启用温度控制</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>气隙 (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>首层气隙 (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>启用倾斜</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>启用轮廓内缩</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>轮廓内缩量 (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>基础层厚度 (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>基础层线宽 (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>基础层速度 (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>接触层厚度 (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>接触层线宽 (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>接触层速度 (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>表面层数</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>表面厚度 (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>表面线宽 (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>表面速度 (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>裙边线数</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>裙边间距 (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>裙边最短长度 (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>帽檐线数</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>首层气隙大于此材料的允许值 (PLA: 0.5 mm，ABS: 0.2 mm)。打印时模型可能从底筏上脱落。</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>没有底筏时首层可能无法很好地附着在打印平台上。此打印机推荐使用底筏作为平台附着类型。</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>在悬空部分下方打印支撑结构的位置：无、仅在接触打印平台处，或所有位置（包括模型自身之上）。</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>支撑结构的图案。网格最牢固，直线最易去除，之字形以一条连续线打印。</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>支撑结构的填充密度（百分比）。支撑越多越能托住悬垂，但越难去除。</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>需要支撑的最小悬垂角度，从竖直方向测量。角度越小，支撑越多。</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>支撑在各水平方向上超出其所托悬垂的距离（毫米）。</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>支撑与模型之间的水平间隙（毫米）。</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>支撑与其上方和下方模型之间的竖直间隙（毫米）。间隙越大，支撑越容易去除。</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>在支撑与模型之间打印致密层，使支撑上方的表面更光滑。</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>在支撑与模型接触处打印的致密接触面层数。</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>支撑接触面层的图案。</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>首层固定在打印平台上的方式：模型周围的裙边、附在边缘的帽檐，或垫在下方的底筏。</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>底筏超出模型轮廓的距离（毫米）。</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>底筏基础层线条之间的距离（毫米）。</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>打印底筏时控制平台温度，使底筏牢固附着在平台上，并易于从模型上取下。</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>底筏与模型首层之间的间隙（毫米）。间隙越大，底筏越容易去除。</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>仅在模型首层下方增加的额外间隙（毫米）。间隙过大会使模型从底筏上脱落。</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>使底筏边缘倾斜，防止其边缘挂住喷嘴或从平台上翘起。</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>将底筏表面的轮廓打印在其边缘稍内侧。</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>底筏表面轮廓从边缘向内缩进的距离，范围为 0 mm 到 1 mm。</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>底筏基础层的厚度（毫米）。</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>底筏基础层的线宽（毫米）。</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>底筏基础层的打印速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>底筏接触层的厚度（毫米）。</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>底筏接触层的线宽（毫米）。</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>底筏接触层的打印速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>在底筏之上、模型之下打印的表面层数。</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>每个底筏表面层的厚度（毫米）。</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>底筏表面层的线宽（毫米）。</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>底筏表面层的打印速度（毫米/秒）。</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>开始打印前在模型周围打印的裙边线数，用于预挤出喷嘴。</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>裙边与模型之间的距离（毫米）。</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>要打印的裙边最短长度（毫米）；会增加线数直到达到此长度。</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>在模型首层周围打印的帽檐线数。线越多，模型在平台上固定得越牢。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 需要 OpenGL 2.0 或更高版本，但此计算机只提供较旧的版本。3D 视图可能无法正确绘制。</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>正在加载模型..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>正在保存 G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>X 轴 (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Y 轴 (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Z 轴 (°)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>重置方向</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平放</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>X 比例</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Y 比例</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Z 比例</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>X 尺寸(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Y 尺寸(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Z 尺寸(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>所选模型的缩放比例不同。请选择一个模型或比例相同的多个模型来使用缩放面板。</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>选择料盒</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>没有已加载的模型。</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>选择料盒</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>所有料盒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>请选择您的打印机型号。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>鼠标操作 / 快捷键</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>鼠标操作</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>按键 + 鼠标操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>缩放视图</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>左键双击</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>缩放视图以适合模型</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>旋转视图</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + 右键</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>平移视图</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Shift + 中键</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>框选区域缩放</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>在编辑平面上添加支撑</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + 左键</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>删除编辑平面上的支撑</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>显示网格线</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>删除所选模型</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>合并所选模型</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>拆分合并的模型</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>支撑编辑平面上移</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>支撑编辑平面下移</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>层滑块上移</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>层滑块下移</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>此安装未设置该网页的地址，因此无法打开该页面。</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>加载模型</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>保存模型</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>加载 G-code</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>保存 G-code</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>简易模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>自定义配置</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>重置配置</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>料盒信息</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>起始 / 结束 G-code</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主视图</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>普通视图</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>分层视图</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>我的打印机</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>添加网络打印机</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>添加本地打印机</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>通过 IP 地址查找打印机</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>网页监控</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>复制打印</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>厚度 / 悬垂</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>优化打印方向</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>在线常见问题</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>打开 3D 模型</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>等轴测</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前视</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>俯视</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>显示空驶路径</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>支撑编辑画笔大小：每增加一级，涂抹的支撑单元圆圈更大。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;半径&lt;br/&gt;大小&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>分层颜色：按层高规划料盒更换和暂停。</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>移到中心</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>复制对象</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平放</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>合并对象</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>拆分对象</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>删除所有对象</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>重新加载所有对象</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>删除所有支撑</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>重置所有支撑</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>模型无法放入打印范围。其缩放和方向已重置。</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>最小厚度</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>悬垂</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>显示悬垂</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>正在计算厚度..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>正在计算..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>裙边、帽檐或底筏超出了打印平台。请将模型移向中心，或选择其他平台附着类型。</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>正在切片..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>正在生成多边形..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>正在生成壁..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>正在生成表面和填充..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>正在生成 G-code..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>首层没有可打印的内容：模型只以点或细边接触打印平台，打印将从空中开始。请开启支撑，或旋转模型使一个平面贴在打印平台上。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>模型超出打印机的打印范围太多，或尺寸过大，无法切片。请将其放到打印平台上或缩小后重新切片。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>切片未找到可打印的内容：在当前设置下，模型比一条打印线还小或还薄。请放大模型或检查其尺寸。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>切片已停止：料盒 %2 的设置 %1 的值为 %3，无法打印。请在配置文件设置中更正，或导入有效的配置文件，然后重新切片。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>切片已停止：G-code 第 %1 行“%2”会把喷头移出打印机。请把模型移向中心，或更改到达打印平台边缘或打印机高度的设置，然后重新切片。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>切片已停止：打印机描述文件 %3 中 %1 的值为 %2，此打印机无法接受。请重新选择打印机型号以重新读取其描述，然后重新切片。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>切片已停止：无法读取打印机文件 %1（文件已损坏）。请修复或替换该文件，重新选择打印机型号或重新启动程序，然后重新切片。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>切片已停止：裙边、帽檐、底筏或支撑所需的线条或内存远超打印所能使用的量。请减少线条数、底筏层数或间距，或检查模型是否有重叠的面。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>切片已停止：在这些设置下，内存不足以处理此场景，未写入任何内容。请关闭其他程序或对更简单的场景进行切片，然后重试。</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>tavinP</name>
    <message>
        <source>MainMsgR</source>
        <translation>要退出 VELTA Vudodad 吗？</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>在程序文件夹中找不到可用的打印机型号。请重新安装 VELTA Vudodad。</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>简易模式</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>快速 - 低质量</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>普通速度 - 普通质量</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 普通质量</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>慢速 - 高质量</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>G-code 文件已保存。</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>有模型位于打印范围之外。继续之前，请将其移到打印平台上或缩小。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>模型旁边的擦拭塔超出打印平台。请将模型移向中心，或关闭擦拭塔。</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>配置已重置为打印机的出厂设置。</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>设置模式已更改。</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>请先选择一个模型。</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>要将所有配置重置为打印机的出厂设置吗？您的更改将会丢失。</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>配置文件已导入。</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>配置文件已导出。</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>打印平台上没有模型。请先加载模型。</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>模型的部分壁太薄，无法打印，打印件中可能缺失。</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>模型的部分悬垂没有支撑，可能下垂或打印失败。请开启支撑后打印。</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>要保存 G-code 文件吗？</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>打印此文件时，打印机会向已保存的地址发送附带摄像头图片的电子邮件通知。</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>要切换到简易模式吗？您的高级设置将被保留，再次切换到高级模式时会恢复。</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>要切换到高级模式吗？之后您可以自行更改每一项打印设置。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>以下模型文件无法读取，未加载：</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>以下模型文件无法读取，未加载：</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>只能将 STL、PLY、OBJ 和 AMF 文件作为模型加载。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>无法打开该文件进行读取。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>该文件为空。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>该文件中没有可按其文件名所示格式（STL、PLY、OBJ 或 AMF）读取的模型。文件可能已损坏、不完整或属于其他类型。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>内存不足，无法加载此模型；场景保持不变。请关闭其他程序或加载较小的模型，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>内存不足，无法进行此分析；模型保持不变。请关闭其他程序或选择较小的模型，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>内存不足，此命令已停止。请关闭其他程序，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>内存不足，无法进行此模型更改；场景保持不变。请关闭其他程序，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>模型已保存。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>无法保存模型。请检查文件夹是否存在以及是否有写入权限。</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>部分底筏线条很短，可能无法附着在打印平台上。打印前请在分层视图中检查底筏。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>没有可保存的模型。请先加载模型。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>此文件不是此打印机可用的配置文件。</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>打印平台上没有模型。请先加载模型，再按层选择颜色。</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 和 %2 不能一起打印。请在其中一个料盒中装入其他材料。</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 和 %2 很难一起打印：各部分之间可能粘合不好。</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>分层颜色</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>复制打印模式</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>打开 3D 模型</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3D 模型另存为</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>以下文件已存在：
%1
要替换它们吗？</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>保存 G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>打开 G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>无法保存 G-code 文件。请检查文件夹是否存在、是否有写入权限以及磁盘空间是否充足，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>未保存任何内容：所选名称属于文件夹、套接字、磁盘设备或链接循环，而不是文件，已保持原样。请选择其他名称，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>无法打开 G-code 文件。请检查文件是否存在以及是否有读取权限。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1 不含 G-code。打印平台保持不变。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>在 %1 中未找到要打印的层。预览只显示层和路径按本程序的方式标记的 G-code 文件。打印平台保持不变。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1 太大，无法预览。预览最多显示 %2 层、%3 百万个点，每行最多 %4 KB。打印平台保持不变。</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1 不完整：文件在最后一层完成前就结束了，或所含层数少于文件头所述。预览显示文件中已有的内容；打印时会在物体完成前停止。</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>文件头数值（整个文件）：</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>打开的 G-code 文件不完整：打印机会在物体完成前停止。仍要打印吗？</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>配置信息文件 (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>该文件夹中已有同名的配置文件。要替换它们吗？</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>导入的配置文件中有些值超出了此打印机允许的范围，已设为允许值：</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>无法导出配置文件。请检查文件夹是否可写，以及是否有文件夹与配置文件同名。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>部分配置无法重置：无法读取打印机自带的配置文件。</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>模型大于 500 mm。将缩放至适合打印范围。</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>模型在各方向上都小于 5 mm，可能是以英寸绘制的。要放大 25.4 倍换算为毫米吗？</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>此 G-code 文件是为其他打印机型号生成的。请打开为 %1 生成的 G-code 文件，或重新切片模型。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>此计算机未连接到网络。请先连接到打印机所在的网络。</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>打印机 "%1" (%2) 没有响应。请检查其是否已开机并连接到网络。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>打印机尚未准备好打印。请检查打印机。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>打印机需要先调平平台才能打印。请先在打印机上调平平台。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>打印机需要先校准喷嘴才能打印。请先在打印机上校准喷嘴。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>打印机正忙或未就绪。请在打印机空闲时重试。</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>所选打印机的型号与程序中选择的型号不同。请选择该打印机的型号，或选择其他打印机。</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>USB 打印机未连接。请连接并打开电源。</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>未选择打印机。请在“我的打印机”中选择一台打印机。</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>复制打印要求料盒 1 和 2 中的材料相同。</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>打印机中的某个料盒装的是 %1，而不是此 G-code 文件所用的材料。请更换料盒或重新切片模型。</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>打印机未检测到此作业使用的料盒。请检查料盒是否已装入。</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>打印机中某个料盒的材料与其设置的材料不同。请更换料盒或更改材料设置。</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>网页监控需要通过网络连接的打印机。</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>打印前请确认打印平台上无杂物且干净。</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>打印作业仍在发送中。请等待其结束后再开始新的作业。</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>无法安全使用临时文件夹 %1：%2。切片和保存 G-code 需要该文件夹。请删除或重命名它，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>无法创建该文件夹，或无法在其中创建文件</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>它是指向其他位置的符号链接</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>它是文件，不是文件夹</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>无法将其访问权限限制为仅您本人</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>无法在此计算机上打开网页浏览器。请在网页浏览器中打开 %1 以监控打印机。</translation>
    </message>
</context>
</TS>
