// Tesserin: a tray icon that shows today's day of the month, a small month
// calendar behind it, and dates put on the clipboard as text.
//
// The program itself reads the command line on QtCore alone, and ends there
// for every command that needs no display. A start in the tray, and --type,
// load the desktop part (app/DesktopPart.h), which brings the windows.

#include "app/CommandLine.h"
#include "app/Commands.h"
#include "app/DesktopPart.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    // The one reading of the command line: Qt's options in it, set aside by
    // the parser, are what the start in the tray reads too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The command line's answers, and what a start says before its windows
    // exist, are translated too: under an application object of QtCore
    // alone, given none of the arguments (Qt's options are for the windows'
    // application object, made once this one is gone).
    int coreArgc = 1;
    auto core = std::make_unique<QCoreApplication>(coreArgc, argv);
    InstallTranslations();
    const TCommandLine command = ParseCommandLine(arguments);
    switch (command.Action) {
    case TCommandLine::TAction::Wrong:
        std::fprintf(stderr, "tesserin: %s\n", qPrintable(command.Error));
        return 2;
    case TCommandLine::TAction::Help:
        std::fputs(qPrintable(UsageText()), stdout);
        return 0;
    case TCommandLine::TAction::Version:
        std::printf("%s\n", qPrintable(VersionText()));
        return 0;
    case TCommandLine::TAction::Print:
        return PrintDate(command);
    case TCommandLine::TAction::Type:
        return TypeDate(command);
    case TCommandLine::TAction::Show:
    case TCommandLine::TAction::Copy:
    case TCommandLine::TAction::Quit:
        return AskInstance(command);
    case TCommandLine::TAction::Start:
        break;
    }

    QString why;
    const TDesktopPart* desktop = LoadDesktopPart(&why);
    if (!desktop) {
        std::fprintf(stderr, "tesserin: %s\n", qPrintable(why));
        return 1;
    }
    // Qt takes its own options out of argv; a new start gets them all.
    const std::vector<char*> startedWith(argv, argv + argc + 1);
    bool startAgain = false;
    const int result = desktop->RunInTray(argc, argv, command, std::move(core), startAgain);
    if (startAgain) {
        // Everything of this run is closed and saved; the new start is as
        // this one was.
        execv("/proc/self/exe", startedWith.data());
        std::fprintf(stderr, "tesserin: %s\n", std::strerror(errno));
        return 1;
    }
    return result;
}
