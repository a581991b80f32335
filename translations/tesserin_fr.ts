<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Clipboard</name>
    <message>
        <source>Nothing was copied: &quot;%1&quot; could not be put on the clipboard, which still holds what was there before. Another program may be keeping the clipboard, or this desktop lets a program copy only while one of its windows has the keyboard focus. Try the copy again, or open the calendar window and copy from there (Ctrl+C).</source>
        <translation>Rien n&apos;a été copié&#xa0;: «&#xa0;%1&#xa0;» n&apos;a pas pu être placé dans le presse-papiers, qui contient toujours ce qu&apos;il contenait avant. Un autre programme retient peut-être le presse-papiers, ou ce bureau ne laisse un programme copier que lorsqu&apos;une de ses fenêtres a le focus du clavier. Réessayez, ou ouvrez la fenêtre du calendrier et copiez depuis celle-ci (Ctrl+C).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the custom format</source>
        <translation>le format personnalisé</translation>
    </message>
    <message>
        <source>%1; see &apos;tesserin --help&apos;</source>
        <translation>%1&#xa0;; voir &apos;tesserin --help&apos;</translation>
    </message>
    <message>
        <source>--background goes with no other command</source>
        <translation>--background ne se combine avec aucune autre commande</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (one FORMAT is taken)</source>
        <translation>argument inattendu &apos;%1&apos; (un seul FORMAT est accepté)</translation>
    </message>
    <message>
        <source>Usage: tesserin [OPTION]...
A tray calendar that shows today&apos;s day and copies dates to the clipboard.
With no option, start Tesserin, or show or hide the calendar of the one running.
</source>
        <translation>Usage&#xa0;: tesserin [OPTION]...
Un calendrier dans la zone de notification qui affiche le jour et copie des
dates dans le presse-papiers. Sans option, lance Tesserin, ou affiche ou masque
le calendrier de celui qui tourne déjà.
</translation>
    </message>
    <message>
        <source>FORMAT is a format code:
%1
or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options&apos;
help); without it, the format a double-click copies. Names follow the locale
(LC_ALL, LC_TIME, LANG). Qt&apos;s own options (-platform, -style, ...) are taken too.
</source>
        <translation>FORMAT est un code de format&#xa0;:
%1
ou un texte de format comme yyyy-mm-dd (codes d, m, y, h, n, s comme dans l&apos;aide
des options)&#xa0;; sans lui, le format que copie un double-clic. Les noms suivent
les paramètres régionaux (LC_ALL, LC_TIME, LANG). Les options propres à Qt
(-platform, -style, ...) sont acceptées aussi.
</translation>
    </message>
    <message>
        <source>DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or
friday: the next one after today; last fri: the one before); offsets +3d, -2w,
+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or
a year on keeps the day, or takes the month&apos;s last day (Jan 31 +1m: Feb 28/29).
The words are English, in any case.
</source>
        <translation>DAY est une date YYYY-MM-DD, ou today, tomorrow, yesterday&#xa0;; un jour de la
semaine (fri ou friday&#xa0;: le prochain après aujourd&apos;hui&#xa0;; last fri&#xa0;: le dernier
avant)&#xa0;; des décalages +3d, -2w, +1m, +1y et leurs sommes (+1m-1d, fri+1w),
appliqués de gauche à droite. Un mois ou un an plus loin garde le jour, ou prend
le dernier jour du mois (31 janv. +1m&#xa0;: 28/29 févr.). Les mots sont anglais, en
majuscules ou minuscules.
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
        <translation>  --copy [FORMAT]    met l&apos;instant présent dans le presse-papiers (par le
                     Tesserin en cours, lancé s&apos;il n&apos;y en a aucun) et se termine
                     une fois la copie faite
  --print [FORMAT]   écrit l&apos;instant présent sur la sortie standard et se
                     termine&#xa0;; aucun affichage n&apos;est nécessaire
  --type [FORMAT]    tape l&apos;instant présent dans la fenêtre qui a le focus du
                     clavier et se termine après la dernière touche&#xa0;; le
                     presse-papiers reste tel quel
  --date DAY         avec --copy, --print ou --type&#xa0;: ce jour au lieu
                     d&apos;aujourd&apos;hui
  --show             affiche ou masque le calendrier du Tesserin en cours
  --quit             arrête le Tesserin en cours (ses réglages sont enregistrés)
  --background       démarre avec l&apos;icône seule, même sans zone de notification
  -h, --help         affiche cette aide et se termine
  --version          affiche la version et se termine
</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 it could not be done (the message says why);
2 a wrong option or argument; 3 --type could not type there, and put the date
on the clipboard instead, to be pasted.
</source>
        <translation>Code de retour&#xa0;: 0 fait&#xa0;; 1 impossible (le message dit pourquoi)&#xa0;;
2 une option ou un argument erroné.
3 --type n&apos;a pas pu taper là et a mis la date dans le presse-papiers à la
place, à coller.
</translation>
    </message>
    <message>
        <source>only one of --copy, --print, --type, --show and --quit is taken</source>
        <translation>une seule option parmi --copy, --print, --type, --show et --quit est acceptée</translation>
    </message>
    <message>
        <source>--date goes with --copy, --print or --type</source>
        <translation>--date s&apos;utilise avec --copy, --print ou --type</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Tesserin is not running</source>
        <translation>Tesserin n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>Tesserin could not be started</source>
        <translation>Tesserin n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>the Tesserin started for the copy did not answer: %1</source>
        <translation>le Tesserin lancé pour la copie n&apos;a pas répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not type here; the date is on the clipboard: paste it</source>
        <translation>impossible de taper ici&#xa0;; la date est dans le presse-papiers&#xa0;: collez-la</translation>
    </message>
</context>
<context>
    <name>CustomFormatHelp</name>
    <message>
        <source>Key for Custom String</source>
        <translation>Codes de format</translation>
    </message>
    <message>
        <source>Displays the day number </source>
        <translation>Affiche le numéro du jour </translation>
    </message>
    <message>
        <source>without a leading zero (1-31).</source>
        <translation>sans zéro initial (1-31).</translation>
    </message>
    <message>
        <source>with a leading zero (01-31).</source>
        <translation>avec zéro initial (01-31).</translation>
    </message>
    <message>
        <source>Displays the day of week as</source>
        <translation>Affiche le jour de la semaine</translation>
    </message>
    <message>
        <source>an abbreviation (Sun-Sat)</source>
        <translation>en abrégé (dim.-sam.)</translation>
    </message>
    <message>
        <source>Displays the day of week as </source>
        <translation>Affiche le jour de la semaine </translation>
    </message>
    <message>
        <source>a full name </source>
        <translation>en toutes lettres </translation>
    </message>
    <message>
        <source>Displays the month number </source>
        <translation>Affiche le numéro du mois </translation>
    </message>
    <message>
        <source>without a leading zero (1-12). </source>
        <translation>sans zéro initial (1-12). </translation>
    </message>
    <message>
        <source>with a leading zero (01-12).</source>
        <translation>avec zéro initial (01-12).</translation>
    </message>
    <message>
        <source>Displays the month as an </source>
        <translation>Affiche le nom du mois </translation>
    </message>
    <message>
        <source>abbreviation (Jan-Dec)</source>
        <translation>en abrégé (janv.-déc.)</translation>
    </message>
    <message>
        <source>Displays the month as a full </source>
        <translation>Affiche le nom du mois </translation>
    </message>
    <message>
        <source>name (January-December)</source>
        <translation>en toutes lettres (janvier-décembre)</translation>
    </message>
    <message>
        <source>Displays the year as a two-</source>
        <translation>Affiche l&apos;année </translation>
    </message>
    <message>
        <source>digit number (00-99).</source>
        <translation>sur deux chiffres (00-99).</translation>
    </message>
    <message>
        <source>Displays the year as a four-</source>
        <translation>Affiche l&apos;année </translation>
    </message>
    <message>
        <source>digit number (0000-9999).</source>
        <translation>sur quatre chiffres (0000-9999).</translation>
    </message>
    <message>
        <source>Displays the hour without a </source>
        <translation>Affiche l&apos;heure sans </translation>
    </message>
    <message>
        <source>leading zero (0-23).</source>
        <translation>zéro initial (0-23).</translation>
    </message>
    <message>
        <source>Displays the hour with a </source>
        <translation>Affiche l&apos;heure avec </translation>
    </message>
    <message>
        <source>leading zero (00-23).</source>
        <translation>zéro initial (00-23).</translation>
    </message>
    <message>
        <source>Displays the minute without a </source>
        <translation>Affiche les minutes sans </translation>
    </message>
    <message>
        <source>leading zero (0-59).</source>
        <translation>zéro initial (0-59).</translation>
    </message>
    <message>
        <source>Displays the minute with a </source>
        <translation>Affiche les minutes avec </translation>
    </message>
    <message>
        <source>leading zero (00-59).</source>
        <translation>zéro initial (00-59).</translation>
    </message>
    <message>
        <source>Displays the second without a </source>
        <translation>Affiche les secondes sans </translation>
    </message>
    <message>
        <source>Displays the second with a </source>
        <translation>Affiche les secondes avec </translation>
    </message>
    <message>
        <source>Displays &apos;am&apos; for morning or </source>
        <translation>Affiche &apos;am&apos; le matin ou </translation>
    </message>
    <message>
        <source>&apos;pm&apos; for afternoon.</source>
        <translation>&apos;pm&apos; l&apos;après-midi.</translation>
    </message>
    <message>
        <source>Displays &apos;a&apos; for morning or &apos;p&apos; </source>
        <translation>Affiche &apos;a&apos; le matin ou &apos;p&apos; </translation>
    </message>
    <message>
        <source>for afternoon.</source>
        <translation>l&apos;après-midi.</translation>
    </message>
    <message>
        <source>words enclosed in &apos; &apos; are </source>
        <translation>les mots entre &apos; &apos; sont </translation>
    </message>
    <message>
        <source>displayed literally</source>
        <translation>affichés tels quels</translation>
    </message>
    <message>
        <source>(Sunday-Saturday)</source>
        <translation>(dimanche-samedi)</translation>
    </message>
</context>
<context>
    <name>DateTime</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour le codage d&apos;une date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour le codage d&apos;une heure</translation>
    </message>
</context>
<context>
    <name>DayExpression</name>
    <message>
        <source>&apos;%1&apos; is not a day: write YYYY-MM-DD, today, tomorrow, yesterday, a weekday (fri, friday, last fri) or offsets (+3d, -2w, +1m, +1y, sums as +1m-1d)</source>
        <translation>&apos;%1&apos; n&apos;est pas un jour&#xa0;: écrivez YYYY-MM-DD, today, tomorrow, yesterday, un jour de la semaine (fri, friday, last fri) ou des décalages (+3d, -2w, +1m, +1y, des sommes comme +1m-1d)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a day outside the years 1 to 9999</source>
        <translation>&apos;%1&apos; est un jour hors des années 1 à 9999</translation>
    </message>
</context>
<context>
    <name>DesktopPart</name>
    <message>
        <source>Tesserin&apos;s windows could not be loaded: %1</source>
        <translation>Les fenêtres de Tesserin n&apos;ont pas pu être chargées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>le format dépasse %1 caractères</translation>
    </message>
</context>
<context>
    <name>InstanceRequest</name>
    <message>
        <source>the running Tesserin does not know this request</source>
        <translation>le Tesserin en cours ne connaît pas cette demande</translation>
    </message>
    <message>
        <source>the day of the copy request is not a date</source>
        <translation>le jour de la demande de copie n&apos;est pas une date</translation>
    </message>
    <message>
        <source>the format of the copy request is not UTF-8 text</source>
        <translation>le format de la demande de copie n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the format is longer than %1 characters</source>
        <translation>le format dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the format of the copy request is not a code or a text</source>
        <translation>le format de la demande de copie n&apos;est ni un code ni un texte</translation>
    </message>
    <message>
        <source>the running Tesserin refused</source>
        <translation>le Tesserin en cours a refusé</translation>
    </message>
    <message>
        <source>the running Tesserin gave no answer</source>
        <translation>le Tesserin en cours n&apos;a pas répondu</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Impossible de rendre modale une fenêtre visible</translation>
    </message>
</context>
<context>
    <name>THive</name>
    <message>
        <source>quotation mark expected</source>
        <translation>guillemet attendu</translation>
    </message>
    <message>
        <source>unknown escape \%1</source>
        <translation>séquence d&apos;échappement inconnue \%1</translation>
    </message>
    <message>
        <source>closing quotation mark missing</source>
        <translation>guillemet fermant manquant</translation>
    </message>
    <message>
        <source>hexadecimal digits expected</source>
        <translation>chiffres hexadécimaux attendus</translation>
    </message>
    <message>
        <source>comma expected</source>
        <translation>virgule attendue</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texte inattendu après la valeur</translation>
    </message>
    <message>
        <source>the value name is longer than %1 characters</source>
        <translation>le nom de la valeur dépasse %1 caractères</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>il contient des données binaires, pas du texte</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot;</source>
        <translation>il ne commence pas par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>written back, the settings would be longer than %1 bytes</source>
        <translation>une fois réécrits, les réglages dépasseraient %1 octets</translation>
    </message>
    <message>
        <source>deleting keys is not supported</source>
        <translation>la suppression de clés n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>the key is not under %1</source>
        <translation>la clé n&apos;est pas sous %1</translation>
    </message>
    <message>
        <source>the key path is not valid</source>
        <translation>le chemin de la clé n&apos;est pas valide</translation>
    </message>
    <message>
        <source>a value comes before any key</source>
        <translation>une valeur précède toute clé</translation>
    </message>
</context>
<context>
    <name>THiveFile</name>
    <message>
        <source>the lock file is not a file</source>
        <translation>le fichier de verrou n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un autre programme détient son verrou</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>il ne peut pas être examiné (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>il appartient à un autre utilisateur (identifiant %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>d&apos;autres utilisateurs peuvent y écrire (mode %1)</translation>
    </message>
    <message>
        <source>The settings are not stored in &quot;%1&quot;: %2. Nothing in it was changed.</source>
        <translation>Les réglages ne sont pas enregistrés dans «&#xa0;%1&#xa0;»&#xa0;: %2. Rien n&apos;y a été modifié.</translation>
    </message>
    <message>
        <source>it is a link that belongs to another user</source>
        <translation>c&apos;est un lien qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>it is a link to nothing (%1)</source>
        <translation>c&apos;est un lien vers rien (%1)</translation>
    </message>
    <message>
        <source>it is a link to something other than a file</source>
        <translation>c&apos;est un lien vers autre chose qu&apos;un fichier</translation>
    </message>
    <message>
        <source>it is a link to a file of another user</source>
        <translation>c&apos;est un lien vers un fichier d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not written: %2. Nothing was changed.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» n&apos;est pas écrit&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2), and it could not be moved aside (%3). The settings in it cannot be read or changed.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2), ni être mis de côté (%3). Les réglages qu&apos;il contient ne peuvent être ni lus ni modifiés.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2 bytes long, far too large to be a settings file. It was left as it is, and the settings in it cannot be read or changed.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» fait %2 octets, bien trop pour un fichier de réglages. Il a été laissé tel quel, et ses réglages ne peuvent être ni lus ni modifiés.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). It was kept as &quot;%3&quot;, and the settings it held start afresh.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» n&apos;a pas pu être lu (%2). Il a été conservé sous le nom «&#xa0;%3&#xa0;», et ses réglages repartent de zéro.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is locked by another program, still after %2 seconds. The change was not saved, and the file was left as it was.</source>
        <translation>Le fichier de réglages «&#xa0;%1&#xa0;» est toujours verrouillé par un autre programme après %2 secondes. La modification n&apos;a pas été enregistrée, et le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>Other users could write in the settings folder &quot;%1&quot; (mode %2). It is now yours alone (mode 0700).</source>
        <translation>D&apos;autres utilisateurs pouvaient écrire dans le dossier des réglages «&#xa0;%1&#xa0;» (mode %2). Il est désormais à vous seul (mode 0700).</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Copied text</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Shortcut: %1</source>
        <translation>Raccourci&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Masquer le calendrier</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Click and Drag to Add/Subtract Months Quickly</source>
        <translation>Cliquer et faire glisser pour avancer ou reculer rapidement de plusieurs mois</translation>
    </message>
    <message>
        <source>Next Month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Return to Current Date</source>
        <translation>Revenir à la date du jour</translation>
    </message>
    <message>
        <source>Copy Selected Date to Clipboard</source>
        <translation>Copier la date sélectionnée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Set Options</source>
        <translation>Définir les options</translation>
    </message>
    <message>
        <source>Exit Tesserin</source>
        <translation>Quitter Tesserin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy Current Date</source>
        <translation>Copier la date du jour</translation>
    </message>
    <message>
        <source>Copy With Other Format</source>
        <translation>Copier dans un autre format</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Re-Shuffle Icon</source>
        <translation>Replacer l&apos;icône</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>there is no date format %1</source>
        <translation>il n&apos;existe pas de format de date %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Custom format</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>Custom format preview</source>
        <translation>Aperçu du format personnalisé</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Released 14 December 2026</source>
        <translation>Publié le 14 décembre 2026</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web&#xa0;:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Re-shuffle</source>
        <translation>Replacement automatique</translation>
    </message>
    <message>
        <source>Re-Shuffle 30 seconds after Startup</source>
        <translation>Replacer 30 s après le démarrage</translation>
    </message>
    <message>
        <source>Screen Location</source>
        <translation>Position à l&apos;écran</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Haut à gauche</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Haut à droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Bas à droite</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>As my region</source>
        <translation>Selon ma région</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>First day of week:</source>
        <translation>Premier jour de la semaine&#xa0;:</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Afficher les numéros de semaine</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;écrire les données de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>it cannot be used (%1)</source>
        <translation>il ne peut pas être utilisé (%1)</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user (user id %1)</source>
        <translation>il appartient à un autre utilisateur (identifiant %1)</translation>
    </message>
    <message>
        <source>other users may write in it (mode %1)</source>
        <translation>d&apos;autres utilisateurs peuvent y écrire (mode %1)</translation>
    </message>
    <message>
        <source>it is not an absolute path</source>
        <translation>ce n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>its path is too long for a socket (%1 bytes, at most %2)</source>
        <translation>son chemin est trop long pour un socket (%1 octets, %2 au plus)</translation>
    </message>
    <message>
        <source>it cannot be made (%1)</source>
        <translation>il ne peut pas être créé (%1)</translation>
    </message>
    <message>
        <source>it cannot be examined (%1)</source>
        <translation>il ne peut pas être examiné (%1)</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>c&apos;est un lien ou pas un dossier</translation>
    </message>
    <message>
        <source>it cannot be closed to others (%1)</source>
        <translation>il ne peut pas être fermé aux autres (%1)</translation>
    </message>
    <message>
        <source>the request is too long</source>
        <translation>la demande est trop longue</translation>
    </message>
    <message>
        <source>only one request is taken per connection</source>
        <translation>une seule demande est acceptée par connexion</translation>
    </message>
    <message>
        <source>no folder that only this user controls was found for the instance lock</source>
        <translation>aucun dossier contrôlé par ce seul utilisateur n&apos;a été trouvé pour le verrou d&apos;instance</translation>
    </message>
    <message>
        <source>another Tesserin holds %1 but does not answer</source>
        <translation>un autre Tesserin détient %1 mais ne répond pas</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>c&apos;est un lien</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>il ne peut pas être ouvert (%1)</translation>
    </message>
    <message>
        <source>it is not a file of this user&apos;s own</source>
        <translation>ce n&apos;est pas un fichier propre à cet utilisateur</translation>
    </message>
    <message>
        <source>it cannot be locked (%1)</source>
        <translation>il ne peut pas être verrouillé (%1)</translation>
    </message>
    <message>
        <source>Tesserin did not answer within %1 seconds</source>
        <translation>Tesserin n&apos;a pas répondu dans les %1 secondes</translation>
    </message>
    <message>
        <source>the instance lock is not held</source>
        <translation>le verrou d&apos;instance n&apos;est pas détenu</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made: its path is too long</source>
        <translation>le socket d&apos;instance %1 ne peut pas être créé&#xa0;: son chemin est trop long</translation>
    </message>
    <message>
        <source>the instance socket cannot be made (%1)</source>
        <translation>le socket d&apos;instance ne peut pas être créé (%1)</translation>
    </message>
    <message>
        <source>the instance socket %1 cannot be made (%2)</source>
        <translation>le socket d&apos;instance %1 ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>Tesserin is still starting; try again in a moment</source>
        <translation>Tesserin est encore en train de démarrer&#xa0;; réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>the X server did not take every key</source>
        <translation>le serveur X n&apos;a pas pris toutes les touches</translation>
    </message>
    <message>
        <source>the Wayland compositor did not take every key</source>
        <translation>le compositeur Wayland n&apos;a pas pris toutes les touches</translation>
    </message>
    <message>
        <source>the desktop portal did not take every key</source>
        <translation>le portail du bureau n&apos;a pas pris toutes les touches</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1; starting without the one-instance guard</source>
        <translation>%1&#xa0;; démarrage sans la protection contre une seconde instance</translation>
    </message>
    <message>
        <source>%1; later starts cannot reach this one</source>
        <translation>%1&#xa0;; les lancements suivants ne pourront pas joindre celui-ci</translation>
    </message>
</context>
</TS>
