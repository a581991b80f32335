/*
 * Turns the argument list into a TCommandLine and builds the texts for --help and --version.
 * Parsing takes two passes: a loop sets Qt's own options aside in QtArguments, then
 * QCommandLineParser reads the rest and the rules on which options go together are checked. The
 * first rule that fails ends the parse with Action Wrong and a message, so a caller looks at
 * Action before the other fields. Messages are translated as they are made, so InstallTranslations
 * has to come first for them to be in the user's language.
 */
#include "app/CommandLine.h"

#include "app/DateFormats.h"
#include "platform/runtime/DayExpression.h"
#include "platform/runtime/Translations.h"
#include "platform/session/QtOptions.h"
#include <app/Version.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

// Translators are held by the application object and go with it, so each application object needs
// its own call: RunInTray drops the core application, makes a TApplication and then calls this.
void InstallTranslations() {
    Translations::Install(QStringLiteral(":/i18n"), QStringLiteral("tesserin"));
}

QString VersionText() {
    return QStringLiteral("tesserin ") + QStringLiteral(TESSERIN_VERSION);
}

// The list of codes is built from DateFormats, one line for each entry, such as "  1  m/d/yy"; the
// custom format has a null Text and gets words instead. It is filled in after the translation, so
// a changed table leaves the translated paragraph valid.
QString UsageText() {
    QStringList codes;
    for (const TDateFormat& format : DateFormats)
        codes.append(QStringLiteral("  %1  %2")
                         .arg(format.Code)
                         .arg(format.Text ? QString::fromLatin1(format.Text)
                                          : QCoreApplication::translate("CommandLine",
                                                                        "the custom format")));
    // The option names, codes and day words stay as they are typed. One
    // text per paragraph, so that a changed paragraph leaves the others'
    // translations standing.
    const QStringList paragraphs = {
        QCoreApplication::translate(
            "CommandLine",
            "Usage: tesserin [OPTION]...\n"
            "A tray calendar that shows today's day and copies dates to the clipboard.\n"
            "With no option, start Tesserin, or show or hide the calendar of the one running.\n"),
        QCoreApplication::translate(
            "CommandLine",
            "  --copy [FORMAT]    put now on the clipboard (through the running Tesserin,\n"
            "                     which is started when none runs) and end when it is there\n"
            "  --print [FORMAT]   write now to standard output and end; needs no display\n"
            "  --type [FORMAT]    type now into the window that has the keyboard focus and\n"
            "                     end after the last key; the clipboard stays as it is\n"
            "  --date DAY         with --copy, --print or --type: that day instead of today\n"
            "  --show             show or hide the calendar of the running Tesserin\n"
            "  --quit             end the running Tesserin (its settings are saved)\n"
            "  --background       start with the icon only, also without a tray\n"
            "  -h, --help         show this help and end\n"
            "  --version          show the version and end\n"),
        QCoreApplication::translate(
            "CommandLine",
            "FORMAT is a format code:\n%1\n"
            "or a format text such as yyyy-mm-dd (d, m, y, h, n, s codes as in the options'\n"
            "help); without it, the format a double-click copies. Names follow the locale\n"
            "(LC_ALL, LC_TIME, LANG). Qt's own options (-platform, -style, ...) are taken too.\n")
            .arg(codes.join(QLatin1Char('\n'))),
        QCoreApplication::translate(
            "CommandLine",
            "DAY is a date YYYY-MM-DD, or today, tomorrow, yesterday; a weekday (fri or\n"
            "friday: the next one after today; last fri: the one before); offsets +3d, -2w,\n"
            "+1m, +1y and sums of them (+1m-1d, fri+1w), applied left to right. A month or\n"
            "a year on keeps the day, or takes the month's last day (Jan 31 +1m: Feb 28/29).\n"
            "The words are English, in any case.\n"),
        QCoreApplication::translate("CommandLine",
                                    "Exit status: 0 done; 1 it could not be done (the message "
                                    "says why);\n2 a wrong option or argument; 3 --type could "
                                    "not type there, and put the date\non the clipboard "
                                    "instead, to be pasted.\n"),
    };
    // Each paragraph already ends in a newline, so one more between them makes a blank line.
    return paragraphs.join(QLatin1Char('\n'));
}

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine line;
    // Qt's options go to the application object; the rest is ours.
    QStringList ours;
    bool optionsEnded = false;
    // For `tesserin -platform xcb --print`, QtArguments becomes tesserin, -platform, xcb and ours
    // becomes tesserin, --print. The program's name goes to both, since both readers expect it
    // first.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        bool takesValue = false, attached = false;
        // Tested before the sorting, so that "--" itself and all that follows reach our parser:
        // after it, even a word spelled like one of Qt's options is a format text.
        if (arg == QLatin1String("--")) optionsEnded = true;
        if (i == 0 || (!optionsEnded && !QtOptionName(arg, &takesValue, &attached).isEmpty())) {
            line.QtArguments.append(arg);
            // The value goes along with its option, or our parser would take it for a FORMAT. One
            // written into the same argument is there already, and an option at the very end goes
            // without.
            if (i > 0 && takesValue && !attached && i + 1 < arguments.size())
                line.QtArguments.append(arguments[++i]);
            if (i == 0) ours.append(arg);
            continue;
        }
        ours.append(arg);
    }
    // Returns a copy of line as filled so far, so Background or Day may be set in a Wrong result.
    auto wrong = [&line](const QString& text) {
        line.Action = TCommandLine::TAction::Wrong;
        line.Error =
            QCoreApplication::translate("CommandLine", "%1; see 'tesserin --help'").arg(text);
        return line;
    };

    QCommandLineParser parser;
    // Makes -copy the same as --copy; by default Qt would read it as the short options c, o, p and
    // y.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption copy(QStringLiteral("copy"));
    const QCommandLineOption print(QStringLiteral("print"));
    const QCommandLineOption type(QStringLiteral("type"));
    const QCommandLineOption show(QStringLiteral("show"));
    const QCommandLineOption quit(QStringLiteral("quit"));
    const QCommandLineOption background(QStringLiteral("background"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("DAY"));
    parser.addOptions({help, version, copy, print, type, show, quit, background, date});
    // parse() reports a failure where process() would print it and exit. It runs before the look
    // at --help, so --help beside an unknown option is still an error.
    if (!parser.parse(ours)) {
        // "Unknown option 'x'." thus becomes "Unknown option 'x'; see 'tesserin --help'".
        QString error = parser.errorText();
        // Qt's message ends its sentence (".", or "。" in Japanese); ours goes on.
        if (error.endsWith(u'.') || error.endsWith(u'\u3002')) error.chop(1);
        return wrong(error);
    }

    // GNU style wants "--" before a format text starting with a dash, as
    // in `tesserin --print -- -dd-`; QCommandLineParser takes it so.
    const QStringList positional = parser.positionalArguments();
    // Help, then version, win over the checks below: `--help --copy --print` shows the help and is
    // no error.
    if (parser.isSet(help)) {
        line.Action = TCommandLine::TAction::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.Action = TCommandLine::TAction::Version;
        return line;
    }
    // Counts different commands, so --copy given twice is one. With several set, Action holds the
    // last of the list, which does not matter as that ends in Wrong.
    int commands = 0;
    for (const QCommandLineOption* option : {&copy, &print, &type, &show, &quit})
        if (parser.isSet(*option)) {
            ++commands;
            line.Action = option == &copy    ? TCommandLine::TAction::Copy
                          : option == &print ? TCommandLine::TAction::Print
                          : option == &type  ? TCommandLine::TAction::Type
                          : option == &show  ? TCommandLine::TAction::Show
                                             : TCommandLine::TAction::Quit;
        }
    if (commands > 1)
        return wrong(QCoreApplication::translate(
            "CommandLine", "only one of --copy, --print, --type, --show and --quit is taken"));
    // The commands that make a date, and so the ones that take --date and a FORMAT. With no
    // command Action is still Start, and both are refused.
    const bool dated = line.Action == TCommandLine::TAction::Copy ||
                       line.Action == TCommandLine::TAction::Print ||
                       line.Action == TCommandLine::TAction::Type;
    if (parser.isSet(background) && (commands > 0 || parser.isSet(date)))
        return wrong(
            QCoreApplication::translate("CommandLine", "--background goes with no other command"));
    line.Background = parser.isSet(background);
    if (parser.isSet(date)) {
        if (!dated)
            return wrong(QCoreApplication::translate("CommandLine",
                                                     "--date goes with --copy, --print or --type"));
        // The words are resolved to a QDate here, so a running instance asked for a copy is sent a
        // day and not an expression such as fri+1w. Without --date, Day stays empty.
        QString why;
        const auto day = ReadDayExpression(parser.value(date), &why);
        if (!day) return wrong(why);
        line.Day = day;
    }
    // FORMAT is a positional argument and not the value of --copy, --print or --type, so it may
    // stand anywhere: `--print --date fri yyyy` works, `--print=yyyy` does not. Without one,
    // Format keeps its default, which FormattedDate reads as the double-click's format.
    if (!positional.isEmpty()) {
        if (!dated)
            return wrong(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                             .arg(positional.first()));
        if (positional.size() > 1)
            return wrong(QCoreApplication::translate(
                             "CommandLine", "unexpected argument '%1' (one FORMAT is taken)")
                             .arg(positional[1]));
        QString why;
        const auto choice = FormatChoiceOf(positional.first(), &why);
        if (!choice) return wrong(why);
        line.Format = *choice;
    }
    return line;
}
