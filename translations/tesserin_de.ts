<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Clipboard</name>
    <message>
        <source>Nothing was copied: &quot;%1&quot; could not be put on the clipboard, which still holds what was there before. Another program may be keeping the clipboard, or this desktop lets a program copy only while one of its windows has the keyboard focus. Try the copy again, or open the calendar window and copy from there (Ctrl+C).</source>
        <translation>Nichts wurde kopiert: „%1“ konnte nicht in die Zwischenablage gelegt werden, die weiterhin ihren vorherigen Inhalt enthält. Vielleicht hält ein anderes Programm die Zwischenablage fest, oder diese Arbeitsumgebung lässt ein Programm nur kopieren, solange eines seiner Fenster den Tastaturfokus hat. Versuchen Sie es noch einmal, oder öffnen Sie das Kalenderfenster und kopieren Sie dort (Strg+C).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the custom format</source>
        <translation>das benutzerdefinierte Format</translation>
    </message>
    <message>
        <source>%1; see &apos;tesserin --help&apos;</source>
        <translation>%1; siehe &apos;tesserin --help&apos;</translation>
    </message>
    <message>
        <source>--background goes with no other command</source>
        <translation>--background verträgt sich mit keinem anderen Befehl</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (one FORMAT is taken)</source>
        <translation>unerwartetes Argument &apos;%1&apos; (nur ein FORMAT ist möglich)</translation>
    </message>
    <message>
        <source>Usage: tesserin [OPTION]...
A tray calendar that shows today&apos;s day and copies dates to the clipboard.
With no option, start Tesserin, or show or hide the calendar of the one running.
</source>
        <translation>Aufruf: tesserin [OPTION]...
Ein Kalender im Benachrichtigungsbereich, der den heutigen Tag zeigt und Daten
in die Zwischenablage kopiert. Ohne Option: Tesserin starten, oder den Kalender
des laufenden Tesserin ein- oder ausblenden.
</translation>
    </message>
    <message>
        <source>FORMAT is a format code:
%1
or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options&apos;
help); without it, the format a double-click copies. Names follow the locale
(LC_ALL, LC_TIME, LANG). Qt&apos;s own options (-platform, -style, ...) are taken too.
</source>
        <translation>FORMAT ist ein Formatcode:
%1
oder ein Formattext wie yyyy-mm-dd (Codes d, m, y, h, n, s wie in der Hilfe der
Optionen); ohne FORMAT das Format, das ein Doppelklick kopiert. Namen folgen dem
Gebietsschema (LC_ALL, LC_TIME, LANG). Qts eigene Optionen (-platform, -style,
...) werden ebenfalls angenommen.
</translation>
    </message>
    <message>
        <source>DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or
friday: the next one after today; last fri: the one before); offsets +3d, -2w,
+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or
a year on keeps the day, or takes the month&apos;s last day (Jan 31 +1m: Feb 28/29).
The words are English, in any case.
</source>
        <translation>DAY ist ein Datum YYYY-MM-DD oder today, tomorrow, yesterday; ein Wochentag (fri
oder friday: der nächste nach heute; last fri: der letzte davor); Abstände +3d,
-2w, +1m, +1y und Summen davon (+1m-1d, fri+1w), von links nach rechts
angewandt. Ein Monat oder Jahr weiter behält den Tag oder nimmt den letzten des
Monats (31. Jan +1m: 28./29. Feb). Die Wörter sind englisch, in beliebiger
Schreibung.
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
        <translation>  --copy [FORMAT]    jetzt in die Zwischenablage kopieren (über das laufende
                     Tesserin, das gestartet wird, wenn keines läuft) und enden,
                     sobald es dort ist
  --print [FORMAT]   jetzt auf die Standardausgabe schreiben und enden; braucht
                     keine Anzeige
  --type [FORMAT]    jetzt in das Fenster mit dem Tastaturfokus tippen und nach
                     der letzten Taste enden; die Zwischenablage bleibt gleich
  --date DAY         mit --copy, --print oder --type: dieser Tag statt heute
  --show             den Kalender des laufenden Tesserin ein- oder ausblenden
  --quit             das laufende Tesserin beenden (seine Einstellungen werden
                     gespeichert)
  --background       nur mit dem Symbol starten, auch ohne Benachrichtigungsbereich
  -h, --help         diese Hilfe zeigen und enden
  --version          die Version zeigen und enden
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 it could not be done (the message says why);
2 a wrong option or argument; 3 --type could not type there, and put the date
on the clipboard instead, to be pasted.
</source>
        <translation>Rückgabewert: 0 erledigt; 1 es ging nicht (die Meldung sagt, warum);
2 eine falsche Option oder ein falsches Argument.
3 --type konnte dort nicht tippen und hat das Datum stattdessen in die
Zwischenablage gelegt, zum Einfügen.
</translation>
    </message>
    <message>
        <source>only one of --copy, --print, --type, --show and --quit is taken</source>
        <translation>nur eine von --copy, --print, --type, --show und --quit ist möglich</translation>
    </message>
    <message>
        <source>--date goes with --copy, --print or --type</source>
        <translation>--date geht nur mit --copy, --print oder --type</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tesserin is not running</source>
        <translation>Tesserin läuft nicht</translation>
    </message>
    <message>
        <source>Tesserin could not be started</source>
        <translation>Tesserin konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the Tesserin started for the copy did not answer: %1</source>
        <translation>das für die Kopie gestartete Tesserin hat nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>could not type here; the date is on the clipboard: paste it</source>
        <translation>konnte hier nicht tippen; das Datum ist in der Zwischenablage: einfügen</translation>
    </message>
</context>
<context>
    <name>CustomFormatHelp</name>
    <message>
        <source>Key for Custom String</source>
        <translation>Codes für eigene Formate</translation>
    </message>
    <message>
        <source>Displays the day number </source>
        <translation>Zeigt den Tag als Zahl </translation>
    </message>
    <message>
        <source>without a leading zero (1-31).</source>
        <translation>ohne führende Null (1-31).</translation>
    </message>
    <message>
        <source>with a leading zero (01-31).</source>
        <translation>mit führender Null (01-31).</translation>
    </message>
    <message>
        <source>Displays the day of week as</source>
        <translation>Zeigt den Wochentag</translation>
    </message>
    <message>
        <source>an abbreviation (Sun-Sat)</source>
        <translation>abgekürzt (So-Sa)</translation>
    </message>
    <message>
        <source>Displays the day of week as </source>
        <translation>Zeigt den Wochentag </translation>
    </message>
    <message>
        <source>a full name </source>
        <translation>ausgeschrieben </translation>
    </message>
    <message>
        <source>Displays the month number </source>
        <translation>Zeigt den Monat als Zahl </translation>
    </message>
    <message>
        <source>without a leading zero (1-12). </source>
        <translation>ohne führende Null (1-12). </translation>
    </message>
    <message>
        <source>with a leading zero (01-12).</source>
        <translation>mit führender Null (01-12).</translation>
    </message>
    <message>
        <source>Displays the month as an </source>
        <translation>Zeigt den Monatsnamen </translation>
    </message>
    <message>
        <source>abbreviation (Jan-Dec)</source>
        <translation>abgekürzt (Jan-Dez)</translation>
    </message>
    <message>
        <source>Displays the month as a full </source>
        <translation>Zeigt den Monatsnamen </translation>
    </message>
    <message>
        <source>name (January-December)</source>
        <translation>ausgeschrieben (Januar-Dezember)</translation>
    </message>
    <message>
        <source>Displays the year as a two-</source>
        <translation>Zeigt das Jahr </translation>
    </message>
    <message>
        <source>digit number (00-99).</source>
        <translation>zweistellig (00-99).</translation>
    </message>
    <message>
        <source>Displays the year as a four-</source>
        <translation>Zeigt das Jahr </translation>
    </message>
    <message>
        <source>digit number (0000-9999).</source>
        <translation>vierstellig (0000-9999).</translation>
    </message>
    <message>
        <source>Displays the hour without a </source>
        <translation>Zeigt die Stunde ohne </translation>
    </message>
    <message>
        <source>leading zero (0-23).</source>
        <translation>führende Null (0-23).</translation>
    </message>
    <message>
        <source>Displays the hour with a </source>
        <translation>Zeigt die Stunde mit </translation>
    </message>
    <message>
        <source>leading zero (00-23).</source>
        <translation>führender Null (00-23).</translation>
    </message>
    <message>
        <source>Displays the minute without a </source>
        <translation>Zeigt die Minute ohne </translation>
    </message>
    <message>
        <source>leading zero (0-59).</source>
        <translation>führende Null (0-59).</translation>
    </message>
    <message>
        <source>Displays the minute with a </source>
        <translation>Zeigt die Minute mit </translation>
    </message>
    <message>
        <source>leading zero (00-59).</source>
        <translation>führender Null (00-59).</translation>
    </message>
    <message>
        <source>Displays the second without a </source>
        <translation>Zeigt die Sekunde ohne </translation>
    </message>
    <message>
        <source>Displays the second with a </source>
        <translation>Zeigt die Sekunde mit </translation>
    </message>
    <message>
        <source>Displays &apos;am&apos; for morning or </source>
        <translation>Zeigt &apos;am&apos; für vormittags oder </translation>
    </message>
    <message>
        <source>&apos;pm&apos; for afternoon.</source>
        <translation>&apos;pm&apos; für nachmittags.</translation>
    </message>
    <message>
        <source>Displays &apos;a&apos; for morning or &apos;p&apos; </source>
        <translation>Zeigt &apos;a&apos; für vormittags oder &apos;p&apos; </translation>
    </message>
    <message>
        <source>for afternoon.</source>
        <translation>für nachmittags.</translation>
    </message>
    <message>
        <source>words enclosed in &apos; &apos; are </source>
        <translation>Wörter zwischen &apos; &apos; werden </translation>
    </message>
    <message>
        <source>displayed literally</source>
        <translation>unverändert angezeigt</translation>
    </message>
    <message>
        <source>(Sunday-Saturday)</source>
        <translation>(Sonntag-Samstag)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für die Zeitkodierung</translation>
    </message>
</context>
<context>
    <name>DayExpression</name>
    <message>
        <source>&apos;%1&apos; is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday (fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)</source>
        <translation>&apos;%1&apos; ist kein Tag: YYYY-MM-DD, today, tomorrow, yesterday, ein Wochentag (fri, friday, last fri) oder Abstände (+3d, -2w, +1m, +1y, Summen wie +1m-1d) schreiben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a day outside the years 1 to 9999</source>
        <translation>&apos;%1&apos; ist ein Tag außerhalb der Jahre 1 bis 9999</translation>
    </message>
</context>
<context>
    <name>DesktopPart</name>
    <message>
        <source>Tesserin&apos;s windows could not be loaded: %1</source>
        <translation>Die Fenster von Tesserin konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>das Format ist länger als %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>the running Tesserin does not know this request</source>
        <translation>das laufende Tesserin kennt diese Anfrage nicht</translation>
    </message>
    <message>
        <source>the day of the copy request is not a date</source>
        <translation>der Tag der Kopieranfrage ist kein Datum</translation>
    </message>
    <message>
        <source>the format of the copy request is not UTF-8 text</source>
        <translation>das Format der Kopieranfrage ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>das Format ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the format of the copy request is not a code or a text</source>
        <translation>das Format der Kopieranfrage ist weder ein Code noch ein Text</translation>
    </message>
    <message>
        <source>the running Tesserin refused</source>
        <translation>das laufende Tesserin hat abgelehnt</translation>
    </message>
    <message>
        <source>the running Tesserin gave no answer</source>
        <translation>das laufende Tesserin hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Ein sichtbares Fenster kann nicht modal gemacht werden</translation>
    </message>
</context>
<context>
    <name>THive</name>
    <message>
        <source>quotation mark expected</source>
        <translation>Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>unbekannte Escape-Sequenz \%1</translation>
    </message>
    <message>
        <source>closing quotation mark missing</source>
        <translation>schließendes Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>hexadecimal digits expected</source>
        <translation>Hexadezimalziffern erwartet</translation>
    </message>
    <message>
        <source>comma expected</source>
        <translation>Komma erwartet</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>unerwarteter Text nach dem Wert</translation>
    </message>
    <message>
        <source>the value name is longer than %1 characters</source>
        <translation>der Wertname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>sie enthält Binärdaten, keinen Text</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>sie beginnt nicht mit „%1“</translation>
    </message>
    <message>
        <source>written back, the settings would be longer than %1 bytes</source>
        <translation>zurückgeschrieben wären die Einstellungen länger als %1 Bytes</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>das Löschen von Schlüsseln wird nicht unterstützt</translation>
    </message>
    <message>
        <source>the key is not under %1</source>
        <translation>der Schlüssel liegt nicht unter %1</translation>
    </message>
    <message>
        <source>the key path is not valid</source>
        <translation>der Schlüsselpfad ist ungültig</translation>
    </message>
    <message>
        <source>a value comes before any key</source>
        <translation>ein Wert steht vor jedem Schlüssel</translation>
    </message>
</context>
<context>
    <name>THiveFile</name>
    <message>
        <source>the lock file is not a file</source>
        <translation>die Sperrdatei ist keine Datei</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>ein anderes Programm hält ihre Sperre</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>er kann nicht untersucht werden (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>er gehört einem anderen Benutzer (Benutzerkennung %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>andere Benutzer dürfen darin schreiben (Modus %1)</translation>
    </message>
    <message>
        <source>The settings are not stored in &quot;%1&quot;: %2. Nothing in it was changed.</source>
        <translation>Die Einstellungen werden nicht in „%1“ gespeichert: %2. Darin wurde nichts geändert.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>sie ist eine Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>it is a link to nothing (%1)</source>
        <translation>sie ist eine Verknüpfung ins Leere (%1)</translation>
    </message>
    <message>
        <source>it is a link to something other than a file</source>
        <translation>sie ist eine Verknüpfung auf etwas anderes als eine Datei</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>sie ist eine Verknüpfung auf eine Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not written: %2. Nothing was changed.</source>
        <translation>Die Einstellungsdatei „%1“ wird nicht geschrieben: %2. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2), and it could not be moved aside (%3). The settings in it cannot be read or changed.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden (%2), und sie konnte nicht beiseitegelegt werden (%3). Die Einstellungen darin können weder gelesen noch geändert werden.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2 bytes long, far too large to be a settings file. It was left as it is, and the settings in it cannot be read or changed.</source>
        <translation>Die Einstellungsdatei „%1“ ist %2 Bytes groß, viel zu groß für eine Einstellungsdatei. Sie wurde unverändert gelassen, und die Einstellungen darin können weder gelesen noch geändert werden.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the settings it held start afresh.</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht gelesen werden (%2). Sie wurde als „%3“ aufbewahrt, und ihre Einstellungen beginnen von vorn.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program, still after %2 seconds. The change was not saved, and the file was left as it was.</source>
        <translation>Die Einstellungsdatei „%1“ ist auch nach %2 Sekunden noch von einem anderen Programm gesperrt. Die Änderung wurde nicht gespeichert, und die Datei blieb, wie sie war.</translation>
    </message>
    <message>
        <source>Other users could write in the settings folder &quot;%1&quot; (mode %2). It is now yours alone (mode 0700).</source>
        <translation>Andere Benutzer durften im Einstellungsordner &quot;%1&quot; schreiben (Modus %2). Er gehört jetzt Ihnen allein (Modus 0700).</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Kopierter Text</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Kalender ausblenden</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Click and Drag to Add/Subtract Months Quickly</source>
        <translation>Klicken und ziehen, um schnell Monate vor- oder zurückzublättern</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Return to Current Date</source>
        <translation>Zum heutigen Datum</translation>
    </message>
    <message>
        <source>Copy Selected Date to Clipboard</source>
        <translation>Ausgewähltes Datum in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Optionen festlegen</translation>
    </message>
    <message>
        <source>Exit Tesserin</source>
        <translation>Tesserin beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Current Date</source>
        <translation>Aktuelles Datum kopieren</translation>
    </message>
    <message>
        <source>Copy With Other Format</source>
        <translation>In anderem Format kopieren</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <source>Re-Shuffle Icon</source>
        <translation>Symbol neu einreihen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>there is no date format %1</source>
        <translation>es gibt kein Datumsformat %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Custom format</source>
        <translation>Benutzerdefiniertes Format</translation>
    </message>
    <message>
        <source>Custom format preview</source>
        <translation>Vorschau des benutzerdefinierten Formats</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Released 14 December 2026</source>
        <translation>Veröffentlicht: 14. Dezember 2026</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Auto Re-shuffle</source>
        <translation>Automatisch neu einreihen</translation>
    </message>
    <message>
        <source>Re-Shuffle 30 seconds after Startup</source>
        <translation>30 s nach dem Start neu einreihen</translation>
    </message>
    <message>
        <source>Screen Location</source>
        <translation>Bildschirmposition</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Benutzerdefiniert:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>As my region</source>
        <translation>Wie in meiner Region</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>First day of week:</source>
        <translation>Erster Wochentag:</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Kalenderwochen anzeigen</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für &apos;%1&apos; konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Daten für &apos;%1&apos; konnten nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>it cannot be used (%1)</source>
        <translation>er kann nicht verwendet werden (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>er gehört einem anderen Benutzer (Benutzerkennung %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>andere Benutzer dürfen darin schreiben (Modus %1)</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>er ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>its path is too long for a socket (%1 bytes, at most %2)</source>
        <translation>sein Pfad ist zu lang für einen Socket (%1 Bytes, höchstens %2)</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>er kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>er kann nicht untersucht werden (%1)</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>er ist eine Verknüpfung oder kein Ordner</translation>
    </message>
    <message>
        <source>it cannot be closed to others (%1)</source>
        <translation>er kann nicht für andere gesperrt werden (%1)</translation>
    </message>
    <message>
        <source>the request is too long</source>
        <translation>die Anfrage ist zu lang</translation>
    </message>
    <message>
        <source>only one request is taken per connection</source>
        <translation>pro Verbindung wird nur eine Anfrage angenommen</translation>
    </message>
    <message>
        <source>no folder that only this user controls was found for the instance lock</source>
        <translation>für die Instanzsperre wurde kein Ordner gefunden, über den nur dieser Benutzer verfügt</translation>
    </message>
    <message>
        <source>another Tesserin holds %1 but does not answer</source>
        <translation>ein anderes Tesserin hält %1, antwortet aber nicht</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>sie ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>sie kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>it is not a file of this user&apos;s own</source>
        <translation>sie ist keine eigene Datei dieses Benutzers</translation>
    </message>
    <message>
        <source>it cannot be locked (%1)</source>
        <translation>sie kann nicht gesperrt werden (%1)</translation>
    </message>
    <message>
        <source>Tesserin did not answer within %1 seconds</source>
        <translation>Tesserin hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the instance lock is not held</source>
        <translation>die Instanzsperre wird nicht gehalten</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made: its path is too long</source>
        <translation>der Instanz-Socket %1 kann nicht angelegt werden: sein Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the instance socket cannot be made (%1)</source>
        <translation>der Instanz-Socket kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made (%2)</source>
        <translation>der Instanz-Socket %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>Tesserin is still starting; try again in a moment</source>
        <translation>Tesserin startet noch; versuchen Sie es gleich noch einmal</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>the X server did not take every key</source>
        <translation>der X-Server hat nicht jede Taste angenommen</translation>
    </message>
    <message>
        <source>the Wayland compositor did not take every key</source>
        <translation>der Wayland-Compositor hat nicht jede Taste angenommen</translation>
    </message>
    <message>
        <source>the desktop portal did not take every key</source>
        <translation>das Desktop-Portal hat nicht jede Taste angenommen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; starting without the one-instance guard</source>
        <translation>%1; Start ohne Schutz vor einer zweiten Instanz</translation>
    </message>
    <message>
        <source>%1; later starts cannot reach this one</source>
        <translation>%1; spätere Starts können diese Instanz nicht erreichen</translation>
    </message>
</context>
</TS>
