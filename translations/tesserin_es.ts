<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Clipboard</name>
    <message>
        <source>Nothing was copied: &quot;%1&quot; could not be put on the clipboard, which still holds what was there before. Another program may be keeping the clipboard, or this desktop lets a program copy only while one of its windows has the keyboard focus. Try the copy again, or open the calendar window and copy from there (Ctrl+C).</source>
        <translation>No se copió nada: «%1» no se pudo poner en el portapapeles, que sigue conteniendo lo que tenía antes. Puede que otro programa esté reteniendo el portapapeles, o que este escritorio solo deje copiar a un programa mientras una de sus ventanas tiene el foco del teclado. Vuelva a intentarlo, o abra la ventana del calendario y copie desde allí (Ctrl+C).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the custom format</source>
        <translation>el formato personalizado</translation>
    </message>
    <message>
        <source>%1; see &apos;tesserin --help&apos;</source>
        <translation>%1; consulte &apos;tesserin --help&apos;</translation>
    </message>
    <message>
        <source>--background goes with no other command</source>
        <translation>--background no se combina con ningún otro comando</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (one FORMAT is taken)</source>
        <translation>argumento inesperado &apos;%1&apos; (solo se admite un FORMAT)</translation>
    </message>
    <message>
        <source>Usage: tesserin [OPTION]...
A tray calendar that shows today&apos;s day and copies dates to the clipboard.
With no option, start Tesserin, or show or hide the calendar of the one running.
</source>
        <translation>Uso: tesserin [OPCIÓN]...
Un calendario en el área de notificación que muestra el día de hoy y copia
fechas al portapapeles. Sin opciones, inicia Tesserin, o muestra u oculta el
calendario del que ya se está ejecutando.
</translation>
    </message>
    <message>
        <source>FORMAT is a format code:
%1
or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options&apos;
help); without it, the format a double-click copies. Names follow the locale
(LC_ALL, LC_TIME, LANG). Qt&apos;s own options (-platform, -style, ...) are taken too.
</source>
        <translation>FORMAT es un código de formato:
%1
o un texto de formato como yyyy-mm-dd (códigos d, m, y, h, n, s como en la ayuda
de las opciones); sin él, el formato que copia un doble clic. Los nombres siguen
la configuración regional (LC_ALL, LC_TIME, LANG). También se admiten las
opciones propias de Qt (-platform, -style, ...).
</translation>
    </message>
    <message>
        <source>DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or
friday: the next one after today; last fri: the one before); offsets +3d, -2w,
+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or
a year on keeps the day, or takes the month&apos;s last day (Jan 31 +1m: Feb 28/29).
The words are English, in any case.
</source>
        <translation>DAY es una fecha YYYY-MM-DD, o today, tomorrow, yesterday; un día de la semana
(fri o friday: el próximo después de hoy; last fri: el anterior);
desplazamientos +3d, -2w, +1m, +1y y sus sumas (+1m-1d, fri+1w), aplicados
de izquierda a derecha. Un mes o un año más conserva el día, o toma el último
día del mes (31 ene +1m: 28/29 feb). Las palabras van en inglés, en mayúsculas
o minúsculas.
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
        <translation>  --copy [FORMAT]    pone el momento actual en el portapapeles (a través del
                     Tesserin en ejecución, que se inicia si no hay ninguno) y
                     termina cuando ya está allí
  --print [FORMAT]   escribe el momento actual en la salida estándar y termina;
                     no necesita pantalla
  --type [FORMAT]    escribe el momento actual en la ventana que tiene el foco
                     del teclado y termina tras la última tecla; el portapapeles
                     queda como estaba
  --date DAY         con --copy, --print o --type: ese día en lugar de hoy
  --show             muestra u oculta el calendario del Tesserin en ejecución
  --quit             cierra el Tesserin en ejecución (se guarda su configuración)
  --background       inicia solo con el icono, también sin área de notificación
  -h, --help         muestra esta ayuda y termina
  --version          muestra la versión y termina
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 it could not be done (the message says why);
2 a wrong option or argument; 3 --type could not type there, and put the date
on the clipboard instead, to be pasted.
</source>
        <translation>Estado de salida: 0 hecho; 1 no se pudo hacer (el mensaje dice por qué);
2 una opción o un argumento incorrecto.
3 --type no pudo escribir allí y puso la fecha en el portapapeles en su
lugar, para pegarla.
</translation>
    </message>
    <message>
        <source>only one of --copy, --print, --type, --show and --quit is taken</source>
        <translation>solo se admite una de --copy, --print, --type, --show y --quit</translation>
    </message>
    <message>
        <source>--date goes with --copy, --print or --type</source>
        <translation>--date solo se usa con --copy, --print o --type</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tesserin is not running</source>
        <translation>Tesserin no se está ejecutando</translation>
    </message>
    <message>
        <source>Tesserin could not be started</source>
        <translation>No se pudo iniciar Tesserin</translation>
    </message>
    <message>
        <source>the Tesserin started for the copy did not answer: %1</source>
        <translation>el Tesserin iniciado para la copia no respondió: %1</translation>
    </message>
    <message>
        <source>could not type here; the date is on the clipboard: paste it</source>
        <translation>no se pudo escribir aquí; la fecha está en el portapapeles: péguela</translation>
    </message>
</context>
<context>
    <name>CustomFormatHelp</name>
    <message>
        <source>Key for Custom String</source>
        <translation>Códigos de formato</translation>
    </message>
    <message>
        <source>Displays the day number </source>
        <translation>Muestra el número del día </translation>
    </message>
    <message>
        <source>without a leading zero (1-31).</source>
        <translation>sin cero inicial (1-31).</translation>
    </message>
    <message>
        <source>with a leading zero (01-31).</source>
        <translation>con cero inicial (01-31).</translation>
    </message>
    <message>
        <source>Displays the day of week as</source>
        <translation>Muestra el día de la semana</translation>
    </message>
    <message>
        <source>an abbreviation (Sun-Sat)</source>
        <translation>abreviado (dom-sáb)</translation>
    </message>
    <message>
        <source>Displays the day of week as </source>
        <translation>Muestra el día de la semana </translation>
    </message>
    <message>
        <source>a full name </source>
        <translation>con su nombre completo </translation>
    </message>
    <message>
        <source>Displays the month number </source>
        <translation>Muestra el número del mes </translation>
    </message>
    <message>
        <source>without a leading zero (1-12). </source>
        <translation>sin cero inicial (1-12). </translation>
    </message>
    <message>
        <source>with a leading zero (01-12).</source>
        <translation>con cero inicial (01-12).</translation>
    </message>
    <message>
        <source>Displays the month as an </source>
        <translation>Muestra el nombre del mes </translation>
    </message>
    <message>
        <source>abbreviation (Jan-Dec)</source>
        <translation>abreviado (ene-dic)</translation>
    </message>
    <message>
        <source>Displays the month as a full </source>
        <translation>Muestra el nombre del mes </translation>
    </message>
    <message>
        <source>name (January-December)</source>
        <translation>completo (enero-diciembre)</translation>
    </message>
    <message>
        <source>Displays the year as a two-</source>
        <translation>Muestra el año </translation>
    </message>
    <message>
        <source>digit number (00-99).</source>
        <translation>con dos cifras (00-99).</translation>
    </message>
    <message>
        <source>Displays the year as a four-</source>
        <translation>Muestra el año </translation>
    </message>
    <message>
        <source>digit number (0000-9999).</source>
        <translation>con cuatro cifras (0000-9999).</translation>
    </message>
    <message>
        <source>Displays the hour without a </source>
        <translation>Muestra la hora sin </translation>
    </message>
    <message>
        <source>leading zero (0-23).</source>
        <translation>cero inicial (0-23).</translation>
    </message>
    <message>
        <source>Displays the hour with a </source>
        <translation>Muestra la hora con </translation>
    </message>
    <message>
        <source>leading zero (00-23).</source>
        <translation>cero inicial (00-23).</translation>
    </message>
    <message>
        <source>Displays the minute without a </source>
        <translation>Muestra los minutos sin </translation>
    </message>
    <message>
        <source>leading zero (0-59).</source>
        <translation>cero inicial (0-59).</translation>
    </message>
    <message>
        <source>Displays the minute with a </source>
        <translation>Muestra los minutos con </translation>
    </message>
    <message>
        <source>leading zero (00-59).</source>
        <translation>cero inicial (00-59).</translation>
    </message>
    <message>
        <source>Displays the second without a </source>
        <translation>Muestra los segundos sin </translation>
    </message>
    <message>
        <source>Displays the second with a </source>
        <translation>Muestra los segundos con </translation>
    </message>
    <message>
        <source>Displays &apos;am&apos; for morning or </source>
        <translation>Muestra &apos;am&apos; por la mañana o </translation>
    </message>
    <message>
        <source>&apos;pm&apos; for afternoon.</source>
        <translation>&apos;pm&apos; por la tarde.</translation>
    </message>
    <message>
        <source>Displays &apos;a&apos; for morning or &apos;p&apos; </source>
        <translation>Muestra &apos;a&apos; por la mañana o &apos;p&apos; </translation>
    </message>
    <message>
        <source>for afternoon.</source>
        <translation>por la tarde.</translation>
    </message>
    <message>
        <source>words enclosed in &apos; &apos; are </source>
        <translation>las palabras entre &apos; &apos; se </translation>
    </message>
    <message>
        <source>displayed literally</source>
        <translation>muestran tal cual</translation>
    </message>
    <message>
        <source>(Sunday-Saturday)</source>
        <translation>(domingo-sábado)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento no válido para codificar una fecha</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido para codificar una hora</translation>
    </message>
</context>
<context>
    <name>DayExpression</name>
    <message>
        <source>&apos;%1&apos; is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday (fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)</source>
        <translation>&apos;%1&apos; no es un día: escriba YYYY-MM-DD, today, tomorrow, yesterday, un día de la semana (fri, friday, last fri) o desplazamientos (+3d, -2w, +1m, +1y, sumas como +1m-1d)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a day outside the years 1 to 9999</source>
        <translation>&apos;%1&apos; es un día fuera de los años 1 a 9999</translation>
    </message>
</context>
<context>
    <name>DesktopPart</name>
    <message>
        <source>Tesserin&apos;s windows could not be loaded: %1</source>
        <translation>No se pudieron cargar las ventanas de Tesserin: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>el formato tiene más de %1 caracteres</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>the running Tesserin does not know this request</source>
        <translation>el Tesserin en ejecución no conoce esta solicitud</translation>
    </message>
    <message>
        <source>the day of the copy request is not a date</source>
        <translation>el día de la solicitud de copia no es una fecha</translation>
    </message>
    <message>
        <source>the format of the copy request is not UTF-8 text</source>
        <translation>el formato de la solicitud de copia no es texto UTF-8</translation>
    </message>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>el formato tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the format of the copy request is not a code or a text</source>
        <translation>el formato de la solicitud de copia no es un código ni un texto</translation>
    </message>
    <message>
        <source>the running Tesserin refused</source>
        <translation>el Tesserin en ejecución se negó</translation>
    </message>
    <message>
        <source>the running Tesserin gave no answer</source>
        <translation>el Tesserin en ejecución no respondió</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>No se puede hacer modal una ventana visible</translation>
    </message>
</context>
<context>
    <name>THive</name>
    <message>
        <source>quotation mark expected</source>
        <translation>se esperaba una comilla</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>secuencia de escape desconocida \%1</translation>
    </message>
    <message>
        <source>closing quotation mark missing</source>
        <translation>falta la comilla de cierre</translation>
    </message>
    <message>
        <source>hexadecimal digits expected</source>
        <translation>se esperaban dígitos hexadecimales</translation>
    </message>
    <message>
        <source>comma expected</source>
        <translation>se esperaba una coma</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texto inesperado después del valor</translation>
    </message>
    <message>
        <source>the value name is longer than %1 characters</source>
        <translation>el nombre del valor tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>contiene datos binarios, no texto</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>no empieza por «%1»</translation>
    </message>
    <message>
        <source>written back, the settings would be longer than %1 bytes</source>
        <translation>al guardarla, la configuración ocuparía más de %1 bytes</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>no se admite eliminar claves</translation>
    </message>
    <message>
        <source>the key is not under %1</source>
        <translation>la clave no está bajo %1</translation>
    </message>
    <message>
        <source>the key path is not valid</source>
        <translation>la ruta de la clave no es válida</translation>
    </message>
    <message>
        <source>a value comes before any key</source>
        <translation>un valor aparece antes de cualquier clave</translation>
    </message>
</context>
<context>
    <name>THiveFile</name>
    <message>
        <source>the lock file is not a file</source>
        <translation>el archivo de bloqueo no es un archivo</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>otro programa tiene su bloqueo</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>no se puede examinar (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>pertenece a otro usuario (id. de usuario %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>otros usuarios pueden escribir en ella (modo %1)</translation>
    </message>
    <message>
        <source>The settings are not stored in &quot;%1&quot;: %2. Nothing in it was changed.</source>
        <translation>La configuración no se guarda en «%1»: %2. No se cambió nada en esa carpeta.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>es un enlace que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>it is a link to nothing (%1)</source>
        <translation>es un enlace que no apunta a nada (%1)</translation>
    </message>
    <message>
        <source>it is a link to something other than a file</source>
        <translation>es un enlace a algo que no es un archivo</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>es un enlace a un archivo de otro usuario</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not written: %2. Nothing was changed.</source>
        <translation>El archivo de configuración «%1» no se escribe: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2), and it could not be moved aside (%3). The settings in it cannot be read or changed.</source>
        <translation>No se pudo leer el archivo de configuración «%1» (%2), ni apartarlo (%3). Su configuración no se puede leer ni cambiar.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2 bytes long, far too large to be a settings file. It was left as it is, and the settings in it cannot be read or changed.</source>
        <translation>El archivo de configuración «%1» ocupa %2 bytes, demasiado para ser un archivo de configuración. Se dejó como estaba y su configuración no se puede leer ni cambiar.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the settings it held start afresh.</source>
        <translation>No se pudo leer el archivo de configuración «%1» (%2). Se conservó como «%3» y su configuración empieza de nuevo.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program, still after %2 seconds. The change was not saved, and the file was left as it was.</source>
        <translation>El archivo de configuración «%1» sigue bloqueado por otro programa después de %2 segundos. El cambio no se guardó y el archivo quedó como estaba.</translation>
    </message>
    <message>
        <source>Other users could write in the settings folder &quot;%1&quot; (mode %2). It is now yours alone (mode 0700).</source>
        <translation>Otros usuarios podían escribir en la carpeta de configuración «%1» (modo %2). Ahora es solo suya (modo 0700).</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Atajo: %1</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Ocultar calendario</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar calendario</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Click and Drag to Add/Subtract Months Quickly</source>
        <translation>Haga clic y arrastre para avanzar o retroceder meses rápidamente</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Return to Current Date</source>
        <translation>Volver a la fecha actual</translation>
    </message>
    <message>
        <source>Copy Selected Date to Clipboard</source>
        <translation>Copiar la fecha seleccionada al portapapeles</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Configurar las opciones</translation>
    </message>
    <message>
        <source>Exit Tesserin</source>
        <translation>Salir de Tesserin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Copy Current Date</source>
        <translation>Copiar la fecha actual</translation>
    </message>
    <message>
        <source>Copy With Other Format</source>
        <translation>Copiar con otro formato</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <source>Re-Shuffle Icon</source>
        <translation>Recolocar el icono</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>there is no date format %1</source>
        <translation>no existe el formato de fecha %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Custom format</source>
        <translation>Formato personalizado</translation>
    </message>
    <message>
        <source>Custom format preview</source>
        <translation>Vista previa del formato personalizado</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Released 14 December 2026</source>
        <translation>Publicado el 14 de diciembre de 2026</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Auto Re-shuffle</source>
        <translation>Recolocación automática</translation>
    </message>
    <message>
        <source>Re-Shuffle 30 seconds after Startup</source>
        <translation>Recolocar 30 s después de iniciar</translation>
    </message>
    <message>
        <source>Screen Location</source>
        <translation>Posición en la pantalla</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo derecha</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>As my region</source>
        <translation>Según mi región</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>First day of week:</source>
        <translation>Primer día de la semana:</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Mostrar los números de semana</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron escribir los datos de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron leer los datos de &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>it cannot be used (%1)</source>
        <translation>no se puede usar (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>pertenece a otro usuario (id. de usuario %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>otros usuarios pueden escribir en ella (modo %1)</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>no es una ruta absoluta</translation>
    </message>
    <message>
        <source>its path is too long for a socket (%1 bytes, at most %2)</source>
        <translation>su ruta es demasiado larga para un socket (%1 bytes, como máximo %2)</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>no se puede crear (%1)</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>no se puede examinar (%1)</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>es un enlace o no es una carpeta</translation>
    </message>
    <message>
        <source>it cannot be closed to others (%1)</source>
        <translation>no se puede cerrar a los demás (%1)</translation>
    </message>
    <message>
        <source>the request is too long</source>
        <translation>la solicitud es demasiado larga</translation>
    </message>
    <message>
        <source>only one request is taken per connection</source>
        <translation>solo se admite una solicitud por conexión</translation>
    </message>
    <message>
        <source>no folder that only this user controls was found for the instance lock</source>
        <translation>no se encontró ninguna carpeta que solo controle este usuario para el bloqueo de instancia</translation>
    </message>
    <message>
        <source>another Tesserin holds %1 but does not answer</source>
        <translation>otro Tesserin tiene %1 pero no responde</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es un enlace</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>no se puede abrir (%1)</translation>
    </message>
    <message>
        <source>it is not a file of this user&apos;s own</source>
        <translation>no es un archivo propio de este usuario</translation>
    </message>
    <message>
        <source>it cannot be locked (%1)</source>
        <translation>no se puede bloquear (%1)</translation>
    </message>
    <message>
        <source>Tesserin did not answer within %1 seconds</source>
        <translation>Tesserin no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>the instance lock is not held</source>
        <translation>no se tiene el bloqueo de instancia</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made: its path is too long</source>
        <translation>no se puede crear el socket de instancia %1: su ruta es demasiado larga</translation>
    </message>
    <message>
        <source>the instance socket cannot be made (%1)</source>
        <translation>no se puede crear el socket de instancia (%1)</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made (%2)</source>
        <translation>no se puede crear el socket de instancia %1 (%2)</translation>
    </message>
    <message>
        <source>Tesserin is still starting; try again in a moment</source>
        <translation>Tesserin todavía se está iniciando; vuelva a intentarlo en un momento</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>the X server did not take every key</source>
        <translation>el servidor X no aceptó todas las teclas</translation>
    </message>
    <message>
        <source>the Wayland compositor did not take every key</source>
        <translation>el compositor Wayland no aceptó todas las teclas</translation>
    </message>
    <message>
        <source>the desktop portal did not take every key</source>
        <translation>el portal del escritorio no aceptó todas las teclas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; starting without the one-instance guard</source>
        <translation>%1; se inicia sin la protección de instancia única</translation>
    </message>
    <message>
        <source>%1; later starts cannot reach this one</source>
        <translation>%1; los inicios posteriores no podrán comunicarse con este</translation>
    </message>
</context>
</TS>
