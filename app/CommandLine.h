#pragma once
// The program's command line, GNU style (QCommandLineParser): what the user
// asked for, or why the line is wrong. Qt's own options (-platform, -style,
// -display, ...) are set aside for the application object, untouched.

#include "app/FormatChoice.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

struct TCommandLine {
    enum class TAction {
        Start,   // no command: start, or show/hide the running one's calendar
        Show,    // --show
        Copy,    // --copy [FORMAT]
        Print,   // --print [FORMAT]
        Type,    // --type [FORMAT]
        Quit,    // --quit
        Help,    // --help, -h
        Version, // --version
        Wrong,   // Error says what is wrong
    };
    TAction Action = TAction::Start;
    bool Background = false;  // --background: no window at start-up
    TFormatChoice Format;     // --copy, --print, --type
    std::optional<QDate> Day; // --date
    QStringList QtArguments;  // the program's name and Qt's own options
    QString Error;            // with Wrong: one line naming the fault
};

// Reads arguments (the program's name first).
TCommandLine ParseCommandLine(const QStringList& arguments);

// Installs the program's texts in the environment's language (built in as
// ":/i18n") into the application object.
void InstallTranslations();

// The usage text --help prints; "tesserin X.Y" for --version.
QString UsageText();
QString VersionText();
