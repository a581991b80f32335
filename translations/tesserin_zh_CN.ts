<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Clipboard</name>
    <message>
        <source>Nothing was copied: &quot;%1&quot; could not be put on the clipboard, which still holds what was there before. Another program may be keeping the clipboard, or this desktop lets a program copy only while one of its windows has the keyboard focus. Try the copy again, or open the calendar window and copy from there (Ctrl+C).</source>
        <translation>未复制任何内容：无法将“%1”放到剪贴板上，剪贴板仍保留原来的内容。可能有其他程序占用了剪贴板，或者此桌面只允许程序在其窗口拥有键盘焦点时复制。请再试一次，或打开日历窗口并在其中复制 (Ctrl+C)。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the custom format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>%1; see &apos;tesserin --help&apos;</source>
        <translation>%1；参见 &apos;tesserin --help&apos;</translation>
    </message>
    <message>
        <source>--background goes with no other command</source>
        <translation>--background 不能与其他命令同时使用</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (one FORMAT is taken)</source>
        <translation>意外的参数 &apos;%1&apos;（只接受一个 FORMAT）</translation>
    </message>
    <message>
        <source>Usage: tesserin [OPTION]...
A tray calendar that shows today&apos;s day and copies dates to the clipboard.
With no option, start Tesserin, or show or hide the calendar of the one running.
</source>
        <translation>用法：tesserin [选项]...
一个位于通知区域的日历，显示今天的日期，并把日期复制到剪贴板。
不带选项时，启动 Tesserin，或者显示或隐藏正在运行的 Tesserin 的日历。
</translation>
    </message>
    <message>
        <source>FORMAT is a format code:
%1
or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options&apos;
help); without it, the format a double-click copies. Names follow the locale
(LC_ALL, LC_TIME, LANG). Qt&apos;s own options (-platform, -style, ...) are taken too.
</source>
        <translation>FORMAT 是格式代码：
%1
或者是格式文本，例如 yyyy-mm-dd（代码 d、m、y、h、n、s 与选项中的帮助相同）；
省略时使用双击所复制的格式。名称遵循区域设置（LC_ALL、LC_TIME、LANG）。
也接受 Qt 自身的选项（-platform、-style 等）。
</translation>
    </message>
    <message>
        <source>DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or
friday: the next one after today; last fri: the one before); offsets +3d, -2w,
+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or
a year on keeps the day, or takes the month&apos;s last day (Jan 31 +1m: Feb 28/29).
The words are English, in any case.
</source>
        <translation>DAY 是日期 YYYY-MM-DD，或 today、tomorrow、yesterday；星期几（fri 或
friday：今天之后的下一个；last fri：今天之前的上一个）；偏移 +3d、-2w、+1m、
+1y 及其组合（+1m-1d、fri+1w），从左到右依次应用。按月或按年移动时保留日，
该月没有这一日则取月末（1 月 31 日 +1m：2 月 28/29 日）。
这些词用英文，不区分大小写。
</translation>
    </message>
    <message>
        <source>  --copy [FORMAT]    put now on the clipboard (through the running Tesserin,
                     which is started when none runs) and end when it is there
  --print [FORMAT]   write now to standard output and end; needs no display
  --type [FORMAT]    type now into the window that has the keyboard focus and
                     end after the last key; the clipboard stays as it is
  --date DAY         with --copy, --print or --type: that day instead of today
  --show             show or hide the calendar of the running Tesserin
  --quit             end the running Tesserin (its settings are saved)
  --background       start with the icon only, also without a tray
  -h, --help         show this help and end
  --version          show the version and end
</source>
        <translation>  --copy [FORMAT]    把当前时刻放到剪贴板上（通过正在运行的 Tesserin，
                     若没有则启动一个），完成后退出
  --print [FORMAT]   把当前时刻写到标准输出后退出；不需要显示器
  --type [FORMAT]    把当前时刻输入到拥有键盘焦点的窗口，最后一个按键后退出；
                     剪贴板保持不变
  --date DAY         与 --copy、--print 或 --type 一起使用：用该日期代替今天
  --show             显示或隐藏正在运行的 Tesserin 的日历
  --quit             退出正在运行的 Tesserin（其设置会被保存）
  --background       仅以图标启动，即使没有通知区域
  -h, --help         显示此帮助并退出
  --version          显示版本并退出
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 it could not be done (the message says why);
2 a wrong option or argument; 3 --type could not type there, and put the date
on the clipboard instead, to be pasted.
</source>
        <translation>退出状态：0 完成；1 无法完成（消息会说明原因）；
2 选项或参数错误。
3 --type 无法在那里输入，已改为把日期放到剪贴板，请粘贴。
</translation>
    </message>
    <message>
        <source>only one of --copy, --print, --type, --show and --quit is taken</source>
        <translation>--copy、--print、--type、--show 和 --quit 只能使用其中一个</translation>
    </message>
    <message>
        <source>--date goes with --copy, --print or --type</source>
        <translation>--date 只能与 --copy、--print 或 --type 一起使用</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tesserin is not running</source>
        <translation>Tesserin 未在运行</translation>
    </message>
    <message>
        <source>Tesserin could not be started</source>
        <translation>无法启动 Tesserin</translation>
    </message>
    <message>
        <source>the Tesserin started for the copy did not answer: %1</source>
        <translation>为复制而启动的 Tesserin 没有响应：%1</translation>
    </message>
    <message>
        <source>could not type here; the date is on the clipboard: paste it</source>
        <translation>无法在此输入；日期已在剪贴板上：请粘贴</translation>
    </message>
</context>
<context>
    <name>CustomFormatHelp</name>
    <message>
        <source>Key for Custom String</source>
        <translation>自定义格式代码</translation>
    </message>
    <message>
        <source>Displays the day number </source>
        <translation>显示日期数字，</translation>
    </message>
    <message>
        <source>without a leading zero (1-31).</source>
        <translation>不补零 (1-31)。</translation>
    </message>
    <message>
        <source>with a leading zero (01-31).</source>
        <translation>补零 (01-31)。</translation>
    </message>
    <message>
        <source>Displays the day of week as</source>
        <translation>显示星期，</translation>
    </message>
    <message>
        <source>an abbreviation (Sun-Sat)</source>
        <translation>简称 (周日-周六)</translation>
    </message>
    <message>
        <source>Displays the day of week as </source>
        <translation>显示星期，</translation>
    </message>
    <message>
        <source>a full name </source>
        <translation>全称 </translation>
    </message>
    <message>
        <source>Displays the month number </source>
        <translation>显示月份数字，</translation>
    </message>
    <message>
        <source>without a leading zero (1-12). </source>
        <translation>不补零 (1-12)。 </translation>
    </message>
    <message>
        <source>with a leading zero (01-12).</source>
        <translation>补零 (01-12)。</translation>
    </message>
    <message>
        <source>Displays the month as an </source>
        <translation>显示月份名称，</translation>
    </message>
    <message>
        <source>abbreviation (Jan-Dec)</source>
        <translation>简称 (1月-12月)</translation>
    </message>
    <message>
        <source>Displays the month as a full </source>
        <translation>显示月份名称，</translation>
    </message>
    <message>
        <source>name (January-December)</source>
        <translation>全称 (一月-十二月)</translation>
    </message>
    <message>
        <source>Displays the year as a two-</source>
        <translation>显示年份，</translation>
    </message>
    <message>
        <source>digit number (00-99).</source>
        <translation>两位数字 (00-99)。</translation>
    </message>
    <message>
        <source>Displays the year as a four-</source>
        <translation>显示年份，</translation>
    </message>
    <message>
        <source>digit number (0000-9999).</source>
        <translation>四位数字 (0000-9999)。</translation>
    </message>
    <message>
        <source>Displays the hour without a </source>
        <translation>显示小时，</translation>
    </message>
    <message>
        <source>leading zero (0-23).</source>
        <translation>不补零 (0-23)。</translation>
    </message>
    <message>
        <source>Displays the hour with a </source>
        <translation>显示小时，</translation>
    </message>
    <message>
        <source>leading zero (00-23).</source>
        <translation>补零 (00-23)。</translation>
    </message>
    <message>
        <source>Displays the minute without a </source>
        <translation>显示分钟，</translation>
    </message>
    <message>
        <source>leading zero (0-59).</source>
        <translation>不补零 (0-59)。</translation>
    </message>
    <message>
        <source>Displays the minute with a </source>
        <translation>显示分钟，</translation>
    </message>
    <message>
        <source>leading zero (00-59).</source>
        <translation>补零 (00-59)。</translation>
    </message>
    <message>
        <source>Displays the second without a </source>
        <translation>显示秒，</translation>
    </message>
    <message>
        <source>Displays the second with a </source>
        <translation>显示秒，</translation>
    </message>
    <message>
        <source>Displays &apos;am&apos; for morning or </source>
        <translation>上午显示 &apos;am&apos;，</translation>
    </message>
    <message>
        <source>&apos;pm&apos; for afternoon.</source>
        <translation>下午显示 &apos;pm&apos;。</translation>
    </message>
    <message>
        <source>Displays &apos;a&apos; for morning or &apos;p&apos; </source>
        <translation>上午显示 &apos;a&apos;，</translation>
    </message>
    <message>
        <source>for afternoon.</source>
        <translation>下午显示 &apos;p&apos;。</translation>
    </message>
    <message>
        <source>words enclosed in &apos; &apos; are </source>
        <translation>用 &apos; &apos; 括起的文字</translation>
    </message>
    <message>
        <source>displayed literally</source>
        <translation>按原样显示</translation>
    </message>
    <message>
        <source>(Sunday-Saturday)</source>
        <translation>(星期日-星期六)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日期编码的参数无效</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>时间编码的参数无效</translation>
    </message>
</context>
<context>
    <name>DayExpression</name>
    <message>
        <source>&apos;%1&apos; is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday (fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)</source>
        <translation>&apos;%1&apos; 不是日期：请写 YYYY-MM-DD、today、tomorrow、yesterday、星期几（fri、friday、last fri）或偏移（+3d、-2w、+1m、+1y，以及 +1m-1d 这样的组合）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a day outside the years 1 to 9999</source>
        <translation>&apos;%1&apos; 是 1 至 9999 年范围之外的日期</translation>
    </message>
</context>
<context>
    <name>DesktopPart</name>
    <message>
        <source>Tesserin&apos;s windows could not be loaded: %1</source>
        <translation>无法加载 Tesserin 的窗口：%1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>格式超过 %1 个字符</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>the running Tesserin does not know this request</source>
        <translation>正在运行的 Tesserin 不认识此请求</translation>
    </message>
    <message>
        <source>the day of the copy request is not a date</source>
        <translation>复制请求中的日期不是有效日期</translation>
    </message>
    <message>
        <source>the format of the copy request is not UTF-8 text</source>
        <translation>复制请求中的格式不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>格式超过 %1 个字符</translation>
    </message>
    <message>
        <source>the format of the copy request is not a code or a text</source>
        <translation>复制请求中的格式既不是代码也不是文本</translation>
    </message>
    <message>
        <source>the running Tesserin refused</source>
        <translation>正在运行的 Tesserin 拒绝了请求</translation>
    </message>
    <message>
        <source>the running Tesserin gave no answer</source>
        <translation>正在运行的 Tesserin 没有响应</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>无法将可见窗口设为模态</translation>
    </message>
</context>
<context>
    <name>THive</name>
    <message>
        <source>quotation mark expected</source>
        <translation>此处应为引号</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>未知的转义 \%1</translation>
    </message>
    <message>
        <source>closing quotation mark missing</source>
        <translation>缺少右引号</translation>
    </message>
    <message>
        <source>hexadecimal digits expected</source>
        <translation>此处应为十六进制数字</translation>
    </message>
    <message>
        <source>comma expected</source>
        <translation>此处应为逗号</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>值后面有意外的文本</translation>
    </message>
    <message>
        <source>the value name is longer than %1 characters</source>
        <translation>值名称超过 %1 个字符</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>它不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>它包含二进制数据而不是文本</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>它不是以“%1”开头</translation>
    </message>
    <message>
        <source>written back, the settings would be longer than %1 bytes</source>
        <translation>写回后设置将超过 %1 字节</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>不支持删除项</translation>
    </message>
    <message>
        <source>the key is not under %1</source>
        <translation>该项不在 %1 之下</translation>
    </message>
    <message>
        <source>the key path is not valid</source>
        <translation>项路径无效</translation>
    </message>
    <message>
        <source>a value comes before any key</source>
        <translation>值出现在任何项之前</translation>
    </message>
</context>
<context>
    <name>THiveFile</name>
    <message>
        <source>the lock file is not a file</source>
        <translation>锁文件不是文件</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>另一个程序持有其锁</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>无法检查（%1）</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>它属于另一个用户（用户 ID %1）</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>其他用户可以写入（模式 %1）</translation>
    </message>
    <message>
        <source>The settings are not stored in &quot;%1&quot;: %2. Nothing in it was changed.</source>
        <translation>设置不会保存在“%1”中：%2。其中的内容没有任何改动。</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>它是属于另一个用户的链接</translation>
    </message>
    <message>
        <source>it is a link to nothing (%1)</source>
        <translation>它是一个指向不存在目标的链接（%1）</translation>
    </message>
    <message>
        <source>it is a link to something other than a file</source>
        <translation>它是指向非文件对象的链接</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>它是指向另一个用户文件的链接</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not written: %2. Nothing was changed.</source>
        <translation>不写入设置文件“%1”：%2。没有做任何更改。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2), and it could not be moved aside (%3). The settings in it cannot be read or changed.</source>
        <translation>无法读取设置文件“%1”（%2），也无法将其移到一旁（%3）。其中的设置既不能读取也不能更改。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2 bytes long, far too large to be a settings file. It was left as it is, and the settings in it cannot be read or changed.</source>
        <translation>设置文件“%1”大小为 %2 字节，远远超出设置文件应有的大小。它保持原样，其中的设置既不能读取也不能更改。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the settings it held start afresh.</source>
        <translation>无法读取设置文件“%1”（%2）。它已保留为“%3”，其中的设置将重新开始。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program, still after %2 seconds. The change was not saved, and the file was left as it was.</source>
        <translation>设置文件“%1”在 %2 秒后仍被其他程序锁定。更改未保存，文件保持原样。</translation>
    </message>
    <message>
        <source>Other users could write in the settings folder &quot;%1&quot; (mode %2). It is now yours alone (mode 0700).</source>
        <translation>其他用户曾可以写入设置文件夹“%1”（模式 %2）。现在它只属于您（模式 0700）。</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>已复制的文本</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>快捷键：%1</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>隐藏日历</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>显示日历</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Click and Drag to Add/Subtract Months Quickly</source>
        <translation>单击并拖动可快速向前或向后翻月</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Return to Current Date</source>
        <translation>返回当前日期</translation>
    </message>
    <message>
        <source>Copy Selected Date to Clipboard</source>
        <translation>将所选日期复制到剪贴板</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>设置选项</translation>
    </message>
    <message>
        <source>Exit Tesserin</source>
        <translation>退出 Tesserin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Copy Current Date</source>
        <translation>复制当前日期</translation>
    </message>
    <message>
        <source>Copy With Other Format</source>
        <translation>以其他格式复制</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项…</translation>
    </message>
    <message>
        <source>Re-Shuffle Icon</source>
        <translation>重新排列图标</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>there is no date format %1</source>
        <translation>没有日期格式 %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Custom format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>Custom format preview</source>
        <translation>自定义格式预览</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Released 14 December 2026</source>
        <translation>发布于 2026 年 12 月 14 日</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>Auto Re-shuffle</source>
        <translation>自动重新排列</translation>
    </message>
    <message>
        <source>Re-Shuffle 30 seconds after Startup</source>
        <translation>启动 30 秒后重新排列</translation>
    </message>
    <message>
        <source>Screen Location</source>
        <translation>屏幕位置</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>自定义：</translation>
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
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>As my region</source>
        <translation>跟随区域设置</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>First day of week:</source>
        <translation>每周第一天：</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>显示周数</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>无法创建项 %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法设置 &apos;%1&apos; 的数据</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; 的数据类型无效</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法读取 &apos;%1&apos; 的数据</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>it cannot be used (%1)</source>
        <translation>无法使用（%1）</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>它属于另一个用户（用户 ID %1）</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>其他用户可以写入（模式 %1）</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>它不是绝对路径</translation>
    </message>
    <message>
        <source>its path is too long for a socket (%1 bytes, at most %2)</source>
        <translation>其路径对于套接字来说太长（%1 字节，最多 %2）</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>无法创建（%1）</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>无法检查（%1）</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>它是链接或不是文件夹</translation>
    </message>
    <message>
        <source>it cannot be closed to others (%1)</source>
        <translation>无法对其他用户关闭（%1）</translation>
    </message>
    <message>
        <source>the request is too long</source>
        <translation>请求太长</translation>
    </message>
    <message>
        <source>only one request is taken per connection</source>
        <translation>每个连接只接受一个请求</translation>
    </message>
    <message>
        <source>no folder that only this user controls was found for the instance lock</source>
        <translation>没有找到只由此用户控制的文件夹来存放实例锁</translation>
    </message>
    <message>
        <source>another Tesserin holds %1 but does not answer</source>
        <translation>另一个 Tesserin 持有 %1，但没有响应</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>它是一个链接</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>无法打开（%1）</translation>
    </message>
    <message>
        <source>it is not a file of this user&apos;s own</source>
        <translation>它不是此用户自己的文件</translation>
    </message>
    <message>
        <source>it cannot be locked (%1)</source>
        <translation>无法锁定（%1）</translation>
    </message>
    <message>
        <source>Tesserin did not answer within %1 seconds</source>
        <translation>Tesserin 在 %1 秒内没有响应</translation>
    </message>
    <message>
        <source>the instance lock is not held</source>
        <translation>未持有实例锁</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made: its path is too long</source>
        <translation>无法创建实例套接字 %1：其路径太长</translation>
    </message>
    <message>
        <source>the instance socket cannot be made (%1)</source>
        <translation>无法创建实例套接字（%1）</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made (%2)</source>
        <translation>无法创建实例套接字 %1（%2）</translation>
    </message>
    <message>
        <source>Tesserin is still starting; try again in a moment</source>
        <translation>Tesserin 仍在启动；请稍后再试</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>the X server did not take every key</source>
        <translation>X 服务器没有接受全部按键</translation>
    </message>
    <message>
        <source>the Wayland compositor did not take every key</source>
        <translation>Wayland 合成器没有接受全部按键</translation>
    </message>
    <message>
        <source>the desktop portal did not take every key</source>
        <translation>桌面门户没有接受全部按键</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; starting without the one-instance guard</source>
        <translation>%1；在没有单实例保护的情况下启动</translation>
    </message>
    <message>
        <source>%1; later starts cannot reach this one</source>
        <translation>%1；之后的启动将无法联系到此实例</translation>
    </message>
</context>
</TS>
