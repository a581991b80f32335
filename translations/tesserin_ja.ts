<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Clipboard</name>
    <message>
        <source>Nothing was copied: &quot;%1&quot; could not be put on the clipboard, which still holds what was there before. Another program may be keeping the clipboard, or this desktop lets a program copy only while one of its windows has the keyboard focus. Try the copy again, or open the calendar window and copy from there (Ctrl+C).</source>
        <translation>何もコピーされませんでした。「%1」をクリップボードに置けず、クリップボードには以前の内容が残っています。別のプログラムがクリップボードを保持しているか、このデスクトップではウィンドウにキーボード フォーカスがある間しかコピーできない可能性があります。もう一度コピーするか、カレンダー ウィンドウを開いてそこからコピーしてください (Ctrl+C)。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the custom format</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>%1; see &apos;tesserin --help&apos;</source>
        <translation>%1。&apos;tesserin --help&apos; を参照してください</translation>
    </message>
    <message>
        <source>--background goes with no other command</source>
        <translation>--background は他のコマンドと一緒に使えません</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (one FORMAT is taken)</source>
        <translation>予期しない引数 &apos;%1&apos; (FORMAT は 1 つだけです)</translation>
    </message>
    <message>
        <source>Usage: tesserin [OPTION]...
A tray calendar that shows today&apos;s day and copies dates to the clipboard.
With no option, start Tesserin, or show or hide the calendar of the one running.
</source>
        <translation>使い方: tesserin [オプション]...
通知領域に今日の日付を表示し、日付をクリップボードにコピーするカレンダーです。
オプションなしでは Tesserin を起動するか、実行中の Tesserin のカレンダーを
表示または非表示にします。
</translation>
    </message>
    <message>
        <source>FORMAT is a format code:
%1
or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options&apos;
help); without it, the format a double-click copies. Names follow the locale
(LC_ALL, LC_TIME, LANG). Qt&apos;s own options (-platform, -style, ...) are taken too.
</source>
        <translation>FORMAT は次の形式コードです:
%1
または yyyy-mm-dd のような形式テキスト (コード d, m, y, h, n, s はオプションの
ヘルプと同じ)。省略するとダブルクリックでコピーされる形式です。名前はロケール
(LC_ALL, LC_TIME, LANG) に従います。Qt 自体のオプション (-platform, -style, ...)
も使えます。
</translation>
    </message>
    <message>
        <source>DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or
friday: the next one after today; last fri: the one before); offsets +3d, -2w,
+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or
a year on keeps the day, or takes the month&apos;s last day (Jan 31 +1m: Feb 28/29).
The words are English, in any case.
</source>
        <translation>DAY は日付 YYYY-MM-DD、または today、tomorrow、yesterday、曜日 (fri または
friday: 今日より後の次の曜日、last fri: 今日より前の直近の曜日)、
オフセット +3d、-2w、+1m、+1y とその合計 (+1m-1d、fri+1w) です。
オフセットは左から順に適用されます。
月や年を進めると日はそのまま、その月にない日なら月末になります
(1 月 31 日 +1m: 2 月 28/29 日)。語は英語で、大文字と小文字を区別しません。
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
        <translation>  --copy [FORMAT]    現在の日時をクリップボードに置き (実行中の Tesserin を
                     通じて。実行中のものがなければ起動します)、置けたら終了
  --print [FORMAT]   現在の日時を標準出力に書いて終了。ディスプレイは不要
  --type [FORMAT]    キーボードフォーカスのあるウィンドウに現在の日時を入力し、
                     最後のキーの後で終了。クリップボードはそのまま
  --date DAY         --copy、--print または --type と共に: 今日の代わりにその日
  --show             実行中の Tesserin のカレンダーを表示または非表示にする
  --quit             実行中の Tesserin を終了する (設定は保存されます)
  --background       アイコンだけで起動する (通知領域がなくても)
  -h, --help         このヘルプを表示して終了
  --version          バージョンを表示して終了
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 it could not be done (the message says why);
2 a wrong option or argument; 3 --type could not type there, and put the date
on the clipboard instead, to be pasted.
</source>
        <translation>終了ステータス: 0 完了、1 できなかった (理由はメッセージに表示)、
2 誤ったオプションまたは引数。
3 --type はそこに入力できず、代わりに日付をクリップボードに置きました
(貼り付けてください)。
</translation>
    </message>
    <message>
        <source>only one of --copy, --print, --type, --show and --quit is taken</source>
        <translation>--copy、--print、--type、--show、--quit は 1 つしか指定できません</translation>
    </message>
    <message>
        <source>--date goes with --copy, --print or --type</source>
        <translation>--date は --copy、--print か --type と一緒に使います</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tesserin is not running</source>
        <translation>Tesserin は実行されていません</translation>
    </message>
    <message>
        <source>Tesserin could not be started</source>
        <translation>Tesserin を起動できませんでした</translation>
    </message>
    <message>
        <source>the Tesserin started for the copy did not answer: %1</source>
        <translation>コピーのために起動した Tesserin が応答しませんでした: %1</translation>
    </message>
    <message>
        <source>could not type here; the date is on the clipboard: paste it</source>
        <translation>ここには入力できませんでした。日付はクリップボードにあります: 貼り付けてください</translation>
    </message>
</context>
<context>
    <name>CustomFormatHelp</name>
    <message>
        <source>Key for Custom String</source>
        <translation>カスタム形式のコード</translation>
    </message>
    <message>
        <source>Displays the day number </source>
        <translation>日を数字で表示: </translation>
    </message>
    <message>
        <source>without a leading zero (1-31).</source>
        <translation>先頭のゼロなし (1-31)。</translation>
    </message>
    <message>
        <source>with a leading zero (01-31).</source>
        <translation>先頭のゼロあり (01-31)。</translation>
    </message>
    <message>
        <source>Displays the day of week as</source>
        <translation>曜日を表示:</translation>
    </message>
    <message>
        <source>an abbreviation (Sun-Sat)</source>
        <translation>省略形 (日-土)</translation>
    </message>
    <message>
        <source>Displays the day of week as </source>
        <translation>曜日を表示: </translation>
    </message>
    <message>
        <source>a full name </source>
        <translation>正式名 </translation>
    </message>
    <message>
        <source>Displays the month number </source>
        <translation>月を数字で表示: </translation>
    </message>
    <message>
        <source>without a leading zero (1-12). </source>
        <translation>先頭のゼロなし (1-12)。 </translation>
    </message>
    <message>
        <source>with a leading zero (01-12).</source>
        <translation>先頭のゼロあり (01-12)。</translation>
    </message>
    <message>
        <source>Displays the month as an </source>
        <translation>月の名前を表示: </translation>
    </message>
    <message>
        <source>abbreviation (Jan-Dec)</source>
        <translation>省略形 (1月-12月)</translation>
    </message>
    <message>
        <source>Displays the month as a full </source>
        <translation>月の名前を表示: </translation>
    </message>
    <message>
        <source>name (January-December)</source>
        <translation>正式名 (1月-12月)</translation>
    </message>
    <message>
        <source>Displays the year as a two-</source>
        <translation>年を表示: </translation>
    </message>
    <message>
        <source>digit number (00-99).</source>
        <translation>2 桁 (00-99)。</translation>
    </message>
    <message>
        <source>Displays the year as a four-</source>
        <translation>年を表示: </translation>
    </message>
    <message>
        <source>digit number (0000-9999).</source>
        <translation>4 桁 (0000-9999)。</translation>
    </message>
    <message>
        <source>Displays the hour without a </source>
        <translation>時を表示: </translation>
    </message>
    <message>
        <source>leading zero (0-23).</source>
        <translation>先頭のゼロなし (0-23)。</translation>
    </message>
    <message>
        <source>Displays the hour with a </source>
        <translation>時を表示: </translation>
    </message>
    <message>
        <source>leading zero (00-23).</source>
        <translation>先頭のゼロあり (00-23)。</translation>
    </message>
    <message>
        <source>Displays the minute without a </source>
        <translation>分を表示: </translation>
    </message>
    <message>
        <source>leading zero (0-59).</source>
        <translation>先頭のゼロなし (0-59)。</translation>
    </message>
    <message>
        <source>Displays the minute with a </source>
        <translation>分を表示: </translation>
    </message>
    <message>
        <source>leading zero (00-59).</source>
        <translation>先頭のゼロあり (00-59)。</translation>
    </message>
    <message>
        <source>Displays the second without a </source>
        <translation>秒を表示: </translation>
    </message>
    <message>
        <source>Displays the second with a </source>
        <translation>秒を表示: </translation>
    </message>
    <message>
        <source>Displays &apos;am&apos; for morning or </source>
        <translation>午前は &apos;am&apos;、</translation>
    </message>
    <message>
        <source>&apos;pm&apos; for afternoon.</source>
        <translation>午後は &apos;pm&apos; を表示。</translation>
    </message>
    <message>
        <source>Displays &apos;a&apos; for morning or &apos;p&apos; </source>
        <translation>午前は &apos;a&apos;、</translation>
    </message>
    <message>
        <source>for afternoon.</source>
        <translation>午後は &apos;p&apos; を表示。</translation>
    </message>
    <message>
        <source>words enclosed in &apos; &apos; are </source>
        <translation>&apos; &apos; で囲んだ語は</translation>
    </message>
    <message>
        <source>displayed literally</source>
        <translation>そのまま表示</translation>
    </message>
    <message>
        <source>(Sunday-Saturday)</source>
        <translation>(日曜日-土曜日)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日付の変換に渡された引数が正しくありません</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>時刻の変換に渡された引数が正しくありません</translation>
    </message>
</context>
<context>
    <name>DayExpression</name>
    <message>
        <source>&apos;%1&apos; is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday (fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)</source>
        <translation>&apos;%1&apos; は日ではありません: YYYY-MM-DD、today、tomorrow、yesterday、曜日 (fri、friday、last fri)、またはオフセット (+3d、-2w、+1m、+1y、+1m-1d のような合計) を書いてください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a day outside the years 1 to 9999</source>
        <translation>&apos;%1&apos; は 1 年から 9999 年の範囲外の日です</translation>
    </message>
</context>
<context>
    <name>DesktopPart</name>
    <message>
        <source>Tesserin&apos;s windows could not be loaded: %1</source>
        <translation>Tesserin のウィンドウを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>形式が %1 文字を超えています</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>the running Tesserin does not know this request</source>
        <translation>実行中の Tesserin はこの要求を知りません</translation>
    </message>
    <message>
        <source>the day of the copy request is not a date</source>
        <translation>コピー要求の日付が正しい日付ではありません</translation>
    </message>
    <message>
        <source>the format of the copy request is not UTF-8 text</source>
        <translation>コピー要求の形式が UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>形式が %1 文字を超えています</translation>
    </message>
    <message>
        <source>the format of the copy request is not a code or a text</source>
        <translation>コピー要求の形式がコードでもテキストでもありません</translation>
    </message>
    <message>
        <source>the running Tesserin refused</source>
        <translation>実行中の Tesserin が拒否しました</translation>
    </message>
    <message>
        <source>the running Tesserin gave no answer</source>
        <translation>実行中の Tesserin から応答がありませんでした</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>表示中のウィンドウはモーダルにできません</translation>
    </message>
</context>
<context>
    <name>THive</name>
    <message>
        <source>quotation mark expected</source>
        <translation>引用符が必要です</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>不明なエスケープ \%1</translation>
    </message>
    <message>
        <source>closing quotation mark missing</source>
        <translation>閉じ引用符がありません</translation>
    </message>
    <message>
        <source>hexadecimal digits expected</source>
        <translation>16 進数の数字が必要です</translation>
    </message>
    <message>
        <source>comma expected</source>
        <translation>カンマが必要です</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>値の後に予期しないテキストがあります</translation>
    </message>
    <message>
        <source>the value name is longer than %1 characters</source>
        <translation>値の名前が %1 文字を超えています</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>テキストではなくバイナリ データが入っています</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>「%1」で始まっていません</translation>
    </message>
    <message>
        <source>written back, the settings would be longer than %1 bytes</source>
        <translation>書き戻すと設定が %1 バイトを超えます</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>キーの削除には対応していません</translation>
    </message>
    <message>
        <source>the key is not under %1</source>
        <translation>キーが %1 の下にありません</translation>
    </message>
    <message>
        <source>the key path is not valid</source>
        <translation>キーのパスが正しくありません</translation>
    </message>
    <message>
        <source>a value comes before any key</source>
        <translation>キーより前に値があります</translation>
    </message>
</context>
<context>
    <name>THiveFile</name>
    <message>
        <source>the lock file is not a file</source>
        <translation>ロック ファイルがファイルではありません</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>別のプログラムがロックしています</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>調べることができません (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>別のユーザーのものです (ユーザー ID %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>他のユーザーが書き込めます (モード %1)</translation>
    </message>
    <message>
        <source>The settings are not stored in &quot;%1&quot;: %2. Nothing in it was changed.</source>
        <translation>設定は「%1」に保存されません: %2。その中は何も変更されていません。</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>別のユーザーのリンクです</translation>
    </message>
    <message>
        <source>it is a link to nothing (%1)</source>
        <translation>どこも指していないリンクです (%1)</translation>
    </message>
    <message>
        <source>it is a link to something other than a file</source>
        <translation>ファイル以外を指すリンクです</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>別のユーザーのファイルへのリンクです</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not written: %2. Nothing was changed.</source>
        <translation>設定ファイル「%1」には書き込みません: %2。何も変更されていません。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2), and it could not be moved aside (%3). The settings in it cannot be read or changed.</source>
        <translation>設定ファイル「%1」を読み込めず (%2)、別名で退避することもできませんでした (%3)。その中の設定は読み込むことも変更することもできません。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2 bytes long, far too large to be a settings file. It was left as it is, and the settings in it cannot be read or changed.</source>
        <translation>設定ファイル「%1」は %2 バイトあり、設定ファイルとしては大きすぎます。ファイルはそのままにしてあり、その中の設定は読み込むことも変更することもできません。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the settings it held start afresh.</source>
        <translation>設定ファイル「%1」を読み込めませんでした (%2)。ファイルは「%3」として残し、設定は初期状態から始めます。</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program, still after %2 seconds. The change was not saved, and the file was left as it was.</source>
        <translation>設定ファイル「%1」は %2 秒たっても別のプログラムにロックされています。変更は保存されず、ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Other users could write in the settings folder &quot;%1&quot; (mode %2). It is now yours alone (mode 0700).</source>
        <translation>他のユーザーが設定フォルダー「%1」に書き込める状態でした (モード %2)。現在はあなた専用です (モード 0700)。</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>コピーしたテキスト</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>ショートカット: %1</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>カレンダーを隠す</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Click and Drag to Add/Subtract Months Quickly</source>
        <translation>クリックしてドラッグすると、月をすばやく進めたり戻したりできます</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Return to Current Date</source>
        <translation>今日の日付に戻る</translation>
    </message>
    <message>
        <source>Copy Selected Date to Clipboard</source>
        <translation>選択した日付をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>オプションを設定</translation>
    </message>
    <message>
        <source>Exit Tesserin</source>
        <translation>Tesserin を終了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Current Date</source>
        <translation>現在の日付をコピー</translation>
    </message>
    <message>
        <source>Copy With Other Format</source>
        <translation>別の形式でコピー</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション…</translation>
    </message>
    <message>
        <source>Re-Shuffle Icon</source>
        <translation>アイコンを並べ直す</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>there is no date format %1</source>
        <translation>日付の形式 %1 はありません</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Custom format</source>
        <translation>カスタム形式</translation>
    </message>
    <message>
        <source>Custom format preview</source>
        <translation>カスタム形式のプレビュー</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Released 14 December 2026</source>
        <translation>2026 年 12 月 14 日リリース</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>メール:</translation>
    </message>
    <message>
        <source>Auto Re-shuffle</source>
        <translation>自動で並べ直す</translation>
    </message>
    <message>
        <source>Re-Shuffle 30 seconds after Startup</source>
        <translation>起動の 30 秒後に並べ直す</translation>
    </message>
    <message>
        <source>Screen Location</source>
        <translation>画面上の位置</translation>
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
        <translation>中央</translation>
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
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>カスタム:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>As my region</source>
        <translation>地域の設定に従う</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>First day of week:</source>
        <translation>週の最初の曜日:</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>週番号を表示</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; のデータ型が正しくありません</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>&apos;%1&apos; のデータを取得できませんでした</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>it cannot be used (%1)</source>
        <translation>使用できません (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>別のユーザーのものです (ユーザー ID %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>他のユーザーが書き込めます (モード %1)</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>絶対パスではありません</translation>
    </message>
    <message>
        <source>its path is too long for a socket (%1 bytes, at most %2)</source>
        <translation>パスがソケットには長すぎます (%1 バイト、最大 %2)</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>作成できません (%1)</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>調べることができません (%1)</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>リンクであるか、フォルダーではありません</translation>
    </message>
    <message>
        <source>it cannot be closed to others (%1)</source>
        <translation>他のユーザーから閉ざすことができません (%1)</translation>
    </message>
    <message>
        <source>the request is too long</source>
        <translation>要求が長すぎます</translation>
    </message>
    <message>
        <source>only one request is taken per connection</source>
        <translation>1 つの接続で受け付ける要求は 1 つだけです</translation>
    </message>
    <message>
        <source>no folder that only this user controls was found for the instance lock</source>
        <translation>インスタンスのロックに使える、このユーザーだけが管理するフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>another Tesserin holds %1 but does not answer</source>
        <translation>別の Tesserin が %1 を保持していますが応答しません</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>リンクです</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>開けません (%1)</translation>
    </message>
    <message>
        <source>it is not a file of this user&apos;s own</source>
        <translation>このユーザー自身のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be locked (%1)</source>
        <translation>ロックできません (%1)</translation>
    </message>
    <message>
        <source>Tesserin did not answer within %1 seconds</source>
        <translation>Tesserin が %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the instance lock is not held</source>
        <translation>インスタンスのロックを保持していません</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made: its path is too long</source>
        <translation>インスタンスのソケット %1 を作成できません: パスが長すぎます</translation>
    </message>
    <message>
        <source>the instance socket cannot be made (%1)</source>
        <translation>インスタンスのソケットを作成できません (%1)</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made (%2)</source>
        <translation>インスタンスのソケット %1 を作成できません (%2)</translation>
    </message>
    <message>
        <source>Tesserin is still starting; try again in a moment</source>
        <translation>Tesserin はまだ起動中です。少し待ってからもう一度試してください</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>the X server did not take every key</source>
        <translation>X サーバーがすべてのキーを受け付けませんでした</translation>
    </message>
    <message>
        <source>the Wayland compositor did not take every key</source>
        <translation>Wayland コンポジターがすべてのキーを受け付けませんでした</translation>
    </message>
    <message>
        <source>the desktop portal did not take every key</source>
        <translation>デスクトップポータルがすべてのキーを受け付けませんでした</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; starting without the one-instance guard</source>
        <translation>%1。多重起動の防止なしで起動します</translation>
    </message>
    <message>
        <source>%1; later starts cannot reach this one</source>
        <translation>%1。後から起動したものはこのインスタンスに接続できません</translation>
    </message>
</context>
</TS>
