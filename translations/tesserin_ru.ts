<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Clipboard</name>
    <message>
        <source>Nothing was copied: &quot;%1&quot; could not be put on the clipboard, which still holds what was there before. Another program may be keeping the clipboard, or this desktop lets a program copy only while one of its windows has the keyboard focus. Try the copy again, or open the calendar window and copy from there (Ctrl+C).</source>
        <translation>Ничего не скопировано: «%1» не удалось поместить в буфер обмена, в нём осталось прежнее содержимое. Возможно, буфер обмена удерживает другая программа, или эта среда рабочего стола позволяет программе копировать, только пока одно из её окон находится в фокусе клавиатуры. Повторите копирование или откройте окно календаря и скопируйте оттуда (Ctrl+C).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the custom format</source>
        <translation>особый формат</translation>
    </message>
    <message>
        <source>%1; see &apos;tesserin --help&apos;</source>
        <translation>%1; см. &apos;tesserin --help&apos;</translation>
    </message>
    <message>
        <source>--background goes with no other command</source>
        <translation>--background нельзя сочетать с другими командами</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (one FORMAT is taken)</source>
        <translation>неожиданный аргумент &apos;%1&apos; (допускается один FORMAT)</translation>
    </message>
    <message>
        <source>Usage: tesserin [OPTION]...
A tray calendar that shows today&apos;s day and copies dates to the clipboard.
With no option, start Tesserin, or show or hide the calendar of the one running.
</source>
        <translation>Использование: tesserin [ОПЦИЯ]...
Календарь в области уведомлений: показывает сегодняшнее число и копирует даты
в буфер обмена. Без опций запускает Tesserin или показывает либо скрывает
календарь уже запущенного.
</translation>
    </message>
    <message>
        <source>FORMAT is a format code:
%1
or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options&apos;
help); without it, the format a double-click copies. Names follow the locale
(LC_ALL, LC_TIME, LANG). Qt&apos;s own options (-platform, -style, ...) are taken too.
</source>
        <translation>FORMAT — код формата:
%1
или текст формата, например yyyy-mm-dd (коды d, m, y, h, n, s, как в справке
параметров); без него — формат, который копирует двойной щелчок. Названия
следуют локали (LC_ALL, LC_TIME, LANG). Собственные опции Qt (-platform, -style,
...) тоже принимаются.
</translation>
    </message>
    <message>
        <source>DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or
friday: the next one after today; last fri: the one before); offsets +3d, -2w,
+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or
a year on keeps the day, or takes the month&apos;s last day (Jan 31 +1m: Feb 28/29).
The words are English, in any case.
</source>
        <translation>DAY — дата YYYY-MM-DD или today, tomorrow, yesterday; день недели (fri или
friday: ближайший после сегодняшнего; last fri: последний до него); сдвиги +3d,
-2w, +1m, +1y и их суммы (+1m-1d, fri+1w), применяемые слева направо. Сдвиг на
месяц или год сохраняет число или берёт последний день месяца (31 янв +1m:
28/29 фев). Слова английские, в любом регистре.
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
        <translation>  --copy [FORMAT]    поместить текущий момент в буфер обмена (через запущенный
                     Tesserin, который запускается, если его нет) и завершиться,
                     когда текст там
  --print [FORMAT]   вывести текущий момент на стандартный вывод и завершиться;
                     дисплей не нужен
  --type [FORMAT]    напечатать текущий момент в окне с фокусом клавиатуры и
                     завершиться после последней клавиши; буфер обмена
                     не меняется
  --date DAY         с --copy, --print или --type: этот день вместо сегодняшнего
  --show             показать или скрыть календарь запущенного Tesserin
  --quit             завершить запущенный Tesserin (его настройки сохраняются)
  --background       запуститься только со значком, даже без области уведомлений
  -h, --help         показать эту справку и завершиться
  --version          показать версию и завершиться
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 it could not be done (the message says why);
2 a wrong option or argument; 3 --type could not type there, and put the date
on the clipboard instead, to be pasted.
</source>
        <translation>Код возврата: 0 выполнено; 1 выполнить не удалось (сообщение объясняет почему);
2 неверная опция или аргумент.
3 --type не смог напечатать там и поместил дату в буфер обмена, чтобы её
вставить.
</translation>
    </message>
    <message>
        <source>only one of --copy, --print, --type, --show and --quit is taken</source>
        <translation>допускается только одна из опций --copy, --print, --type, --show и --quit</translation>
    </message>
    <message>
        <source>--date goes with --copy, --print or --type</source>
        <translation>--date используется только с --copy, --print или --type</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tesserin is not running</source>
        <translation>Tesserin не запущен</translation>
    </message>
    <message>
        <source>Tesserin could not be started</source>
        <translation>Не удалось запустить Tesserin</translation>
    </message>
    <message>
        <source>the Tesserin started for the copy did not answer: %1</source>
        <translation>Tesserin, запущенный для копирования, не ответил: %1</translation>
    </message>
    <message>
        <source>could not type here; the date is on the clipboard: paste it</source>
        <translation>здесь напечатать не удалось; дата в буфере обмена: вставьте её</translation>
    </message>
</context>
<context>
    <name>CustomFormatHelp</name>
    <message>
        <source>Key for Custom String</source>
        <translation>Коды особого формата</translation>
    </message>
    <message>
        <source>Displays the day number </source>
        <translation>Показывает число месяца </translation>
    </message>
    <message>
        <source>without a leading zero (1-31).</source>
        <translation>без ведущего нуля (1-31).</translation>
    </message>
    <message>
        <source>with a leading zero (01-31).</source>
        <translation>с ведущим нулём (01-31).</translation>
    </message>
    <message>
        <source>Displays the day of week as</source>
        <translation>Показывает день недели</translation>
    </message>
    <message>
        <source>an abbreviation (Sun-Sat)</source>
        <translation>сокращённо (Вс-Сб)</translation>
    </message>
    <message>
        <source>Displays the day of week as </source>
        <translation>Показывает день недели </translation>
    </message>
    <message>
        <source>a full name </source>
        <translation>полностью </translation>
    </message>
    <message>
        <source>Displays the month number </source>
        <translation>Показывает номер месяца </translation>
    </message>
    <message>
        <source>without a leading zero (1-12). </source>
        <translation>без ведущего нуля (1-12). </translation>
    </message>
    <message>
        <source>with a leading zero (01-12).</source>
        <translation>с ведущим нулём (01-12).</translation>
    </message>
    <message>
        <source>Displays the month as an </source>
        <translation>Показывает название месяца </translation>
    </message>
    <message>
        <source>abbreviation (Jan-Dec)</source>
        <translation>сокращённо (янв-дек)</translation>
    </message>
    <message>
        <source>Displays the month as a full </source>
        <translation>Показывает название месяца </translation>
    </message>
    <message>
        <source>name (January-December)</source>
        <translation>полностью (январь-декабрь)</translation>
    </message>
    <message>
        <source>Displays the year as a two-</source>
        <translation>Показывает год </translation>
    </message>
    <message>
        <source>digit number (00-99).</source>
        <translation>двумя цифрами (00-99).</translation>
    </message>
    <message>
        <source>Displays the year as a four-</source>
        <translation>Показывает год </translation>
    </message>
    <message>
        <source>digit number (0000-9999).</source>
        <translation>четырьмя цифрами (0000-9999).</translation>
    </message>
    <message>
        <source>Displays the hour without a </source>
        <translation>Показывает час без </translation>
    </message>
    <message>
        <source>leading zero (0-23).</source>
        <translation>ведущего нуля (0-23).</translation>
    </message>
    <message>
        <source>Displays the hour with a </source>
        <translation>Показывает час с </translation>
    </message>
    <message>
        <source>leading zero (00-23).</source>
        <translation>ведущим нулём (00-23).</translation>
    </message>
    <message>
        <source>Displays the minute without a </source>
        <translation>Показывает минуты без </translation>
    </message>
    <message>
        <source>leading zero (0-59).</source>
        <translation>ведущего нуля (0-59).</translation>
    </message>
    <message>
        <source>Displays the minute with a </source>
        <translation>Показывает минуты с </translation>
    </message>
    <message>
        <source>leading zero (00-59).</source>
        <translation>ведущим нулём (00-59).</translation>
    </message>
    <message>
        <source>Displays the second without a </source>
        <translation>Показывает секунды без </translation>
    </message>
    <message>
        <source>Displays the second with a </source>
        <translation>Показывает секунды с </translation>
    </message>
    <message>
        <source>Displays &apos;am&apos; for morning or </source>
        <translation>Показывает &apos;am&apos; до полудня или </translation>
    </message>
    <message>
        <source>&apos;pm&apos; for afternoon.</source>
        <translation>&apos;pm&apos; после полудня.</translation>
    </message>
    <message>
        <source>Displays &apos;a&apos; for morning or &apos;p&apos; </source>
        <translation>Показывает &apos;a&apos; до полудня или &apos;p&apos; </translation>
    </message>
    <message>
        <source>for afternoon.</source>
        <translation>после полудня.</translation>
    </message>
    <message>
        <source>words enclosed in &apos; &apos; are </source>
        <translation>слова между &apos; &apos; </translation>
    </message>
    <message>
        <source>displayed literally</source>
        <translation>выводятся как есть</translation>
    </message>
    <message>
        <source>(Sunday-Saturday)</source>
        <translation>(воскресенье-суббота)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Недопустимый аргумент для кодирования даты</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Недопустимый аргумент для кодирования времени</translation>
    </message>
</context>
<context>
    <name>DayExpression</name>
    <message>
        <source>&apos;%1&apos; is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday (fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)</source>
        <translation>&apos;%1&apos; — не день: укажите YYYY-MM-DD, today, tomorrow, yesterday, день недели (fri, friday, last fri) или сдвиги (+3d, -2w, +1m, +1y, суммы вроде +1m-1d)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a day outside the years 1 to 9999</source>
        <translation>&apos;%1&apos; — день вне лет с 1 по 9999</translation>
    </message>
</context>
<context>
    <name>DesktopPart</name>
    <message>
        <source>Tesserin&apos;s windows could not be loaded: %1</source>
        <translation>Не удалось загрузить окна Tesserin: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>формат длиннее %1 символов</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>the running Tesserin does not know this request</source>
        <translation>запущенный Tesserin не знает такого запроса</translation>
    </message>
    <message>
        <source>the day of the copy request is not a date</source>
        <translation>день в запросе на копирование — не дата</translation>
    </message>
    <message>
        <source>the format of the copy request is not UTF-8 text</source>
        <translation>формат в запросе на копирование — не текст UTF-8</translation>
    </message>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>формат длиннее %1 символов</translation>
    </message>
    <message>
        <source>the format of the copy request is not a code or a text</source>
        <translation>формат в запросе на копирование — не код и не текст</translation>
    </message>
    <message>
        <source>the running Tesserin refused</source>
        <translation>запущенный Tesserin отказал</translation>
    </message>
    <message>
        <source>the running Tesserin gave no answer</source>
        <translation>запущенный Tesserin не ответил</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Нельзя сделать видимое окно модальным</translation>
    </message>
</context>
<context>
    <name>THive</name>
    <message>
        <source>quotation mark expected</source>
        <translation>ожидалась кавычка</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>неизвестная escape-последовательность \%1</translation>
    </message>
    <message>
        <source>closing quotation mark missing</source>
        <translation>нет закрывающей кавычки</translation>
    </message>
    <message>
        <source>hexadecimal digits expected</source>
        <translation>ожидались шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>comma expected</source>
        <translation>ожидалась запятая</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>лишний текст после значения</translation>
    </message>
    <message>
        <source>the value name is longer than %1 characters</source>
        <translation>имя значения длиннее %1 символов</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>это не текст UTF-8</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>в нём двоичные данные, а не текст</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>он не начинается с «%1»</translation>
    </message>
    <message>
        <source>written back, the settings would be longer than %1 bytes</source>
        <translation>при записи настройки заняли бы больше %1 байт</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>удаление разделов не поддерживается</translation>
    </message>
    <message>
        <source>the key is not under %1</source>
        <translation>раздел находится не в %1</translation>
    </message>
    <message>
        <source>the key path is not valid</source>
        <translation>недопустимый путь раздела</translation>
    </message>
    <message>
        <source>a value comes before any key</source>
        <translation>значение стоит раньше любого раздела</translation>
    </message>
</context>
<context>
    <name>THiveFile</name>
    <message>
        <source>the lock file is not a file</source>
        <translation>файл блокировки — не файл</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>его блокировку удерживает другая программа</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>её невозможно проверить (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>она принадлежит другому пользователю (идентификатор %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>другие пользователи могут писать в неё (режим %1)</translation>
    </message>
    <message>
        <source>The settings are not stored in &quot;%1&quot;: %2. Nothing in it was changed.</source>
        <translation>Настройки не сохраняются в «%1»: %2. В ней ничего не изменено.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>это ссылка, принадлежащая другому пользователю</translation>
    </message>
    <message>
        <source>it is a link to nothing (%1)</source>
        <translation>это ссылка в никуда (%1)</translation>
    </message>
    <message>
        <source>it is a link to something other than a file</source>
        <translation>это ссылка не на файл</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>это ссылка на файл другого пользователя</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not written: %2. Nothing was changed.</source>
        <translation>Файл настроек «%1» не записывается: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2), and it could not be moved aside (%3). The settings in it cannot be read or changed.</source>
        <translation>Не удалось прочитать файл настроек «%1» (%2) и не удалось отложить его в сторону (%3). Настройки в нём нельзя прочитать или изменить.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2 bytes long, far too large to be a settings file. It was left as it is, and the settings in it cannot be read or changed.</source>
        <translation>Файл настроек «%1» имеет размер %2 байт — слишком большой для файла настроек. Он оставлен как есть, настройки в нём нельзя прочитать или изменить.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the settings it held start afresh.</source>
        <translation>Не удалось прочитать файл настроек «%1» (%2). Он сохранён как «%3», а его настройки начинаются заново.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program, still after %2 seconds. The change was not saved, and the file was left as it was.</source>
        <translation>Файл настроек «%1» всё ещё заблокирован другой программой спустя %2 с. Изменение не сохранено, файл оставлен как был.</translation>
    </message>
    <message>
        <source>Other users could write in the settings folder &quot;%1&quot; (mode %2). It is now yours alone (mode 0700).</source>
        <translation>Другие пользователи могли писать в папку настроек «%1» (режим %2). Теперь она доступна только вам (режим 0700).</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Скопированный текст</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Сочетание клавиш: %1</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Скрыть календарь</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Показать календарь</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Click and Drag to Add/Subtract Months Quickly</source>
        <translation>Нажмите и потяните, чтобы быстро листать месяцы</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Return to Current Date</source>
        <translation>Вернуться к текущей дате</translation>
    </message>
    <message>
        <source>Copy Selected Date to Clipboard</source>
        <translation>Копировать выбранную дату в буфер обмена</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Настроить параметры</translation>
    </message>
    <message>
        <source>Exit Tesserin</source>
        <translation>Выйти из Tesserin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Copy Current Date</source>
        <translation>Копировать текущую дату</translation>
    </message>
    <message>
        <source>Copy With Other Format</source>
        <translation>Копировать в другом формате</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Re-Shuffle Icon</source>
        <translation>Переставить значок</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>there is no date format %1</source>
        <translation>формата даты %1 нет</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Особый</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Custom format</source>
        <translation>Особый формат</translation>
    </message>
    <message>
        <source>Custom format preview</source>
        <translation>Образец особого формата</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Released 14 December 2026</source>
        <translation>Выпущено 14 декабря 2026 г.</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Почта:</translation>
    </message>
    <message>
        <source>Auto Re-shuffle</source>
        <translation>Автоматическая перестановка</translation>
    </message>
    <message>
        <source>Re-Shuffle 30 seconds after Startup</source>
        <translation>Через 30 с после запуска</translation>
    </message>
    <message>
        <source>Screen Location</source>
        <translation>Положение на экране</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Внизу справа</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Особый:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Суббота</translation>
    </message>
    <message>
        <source>As my region</source>
        <translation>Как в моём регионе</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>First day of week:</source>
        <translation>Первый день недели:</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Показывать номера недель</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать раздел %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать данные &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось прочитать данные &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>it cannot be used (%1)</source>
        <translation>её нельзя использовать (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>она принадлежит другому пользователю (идентификатор %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>другие пользователи могут писать в неё (режим %1)</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>это не абсолютный путь</translation>
    </message>
    <message>
        <source>its path is too long for a socket (%1 bytes, at most %2)</source>
        <translation>её путь слишком длинный для сокета (%1 байт, не более %2)</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>её нельзя создать (%1)</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>её невозможно проверить (%1)</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>это ссылка или не папка</translation>
    </message>
    <message>
        <source>it cannot be closed to others (%1)</source>
        <translation>её нельзя закрыть от других (%1)</translation>
    </message>
    <message>
        <source>the request is too long</source>
        <translation>запрос слишком длинный</translation>
    </message>
    <message>
        <source>only one request is taken per connection</source>
        <translation>на одно соединение принимается только один запрос</translation>
    </message>
    <message>
        <source>no folder that only this user controls was found for the instance lock</source>
        <translation>для блокировки экземпляра не найдена папка, которой распоряжается только этот пользователь</translation>
    </message>
    <message>
        <source>another Tesserin holds %1 but does not answer</source>
        <translation>другой Tesserin удерживает %1, но не отвечает</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>это ссылка</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>его нельзя открыть (%1)</translation>
    </message>
    <message>
        <source>it is not a file of this user&apos;s own</source>
        <translation>это не собственный файл этого пользователя</translation>
    </message>
    <message>
        <source>it cannot be locked (%1)</source>
        <translation>его нельзя заблокировать (%1)</translation>
    </message>
    <message>
        <source>Tesserin did not answer within %1 seconds</source>
        <translation>Tesserin не ответил за %1 с</translation>
    </message>
    <message>
        <source>the instance lock is not held</source>
        <translation>блокировка экземпляра не удерживается</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made: its path is too long</source>
        <translation>нельзя создать сокет экземпляра %1: его путь слишком длинный</translation>
    </message>
    <message>
        <source>the instance socket cannot be made (%1)</source>
        <translation>нельзя создать сокет экземпляра (%1)</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made (%2)</source>
        <translation>нельзя создать сокет экземпляра %1 (%2)</translation>
    </message>
    <message>
        <source>Tesserin is still starting; try again in a moment</source>
        <translation>Tesserin ещё запускается; повторите попытку через мгновение</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>the X server did not take every key</source>
        <translation>X-сервер принял не все клавиши</translation>
    </message>
    <message>
        <source>the Wayland compositor did not take every key</source>
        <translation>композитор Wayland принял не все клавиши</translation>
    </message>
    <message>
        <source>the desktop portal did not take every key</source>
        <translation>портал рабочего стола принял не все клавиши</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; starting without the one-instance guard</source>
        <translation>%1; запуск без защиты от второго экземпляра</translation>
    </message>
    <message>
        <source>%1; later starts cannot reach this one</source>
        <translation>%1; последующие запуски не смогут обратиться к этому</translation>
    </message>
</context>
</TS>
