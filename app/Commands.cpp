#include "app/Commands.h"

#include "app/DateFormats.h"
#include "app/DesktopPart.h"
#include "app/FormatChoice.h"
#include "app/InstanceRequest.h"
#include "app/Settings.h"
#include "config/RegAppC.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/FormatDateTime.h"
#include "platform/session/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QString NotRunningText() {
    return QCoreApplication::translate("Commands", "Tesserin is not running");
}

void Tell(const QString& text) {
    std::fprintf(stderr, "tesserin: %s\n", qPrintable(text));
}

// The date a --print or --type asks for, formatted, with no display and no
// instance. The stored settings give the double-click's and the custom
// format; names come from the environment's locale, as in the program.
// False when it could not be made (and the user was told).
bool FormattedDate(const TCommandLine& command, QString* text) {
    ErrorReport::SetSink(&Tell);
    TMainState state;
    bool made = true;
    try {
        // Before the first run there is nothing to read, and a print makes
        // no settings folder: the defaults stand.
        state.ChooseFormat(Settings::DateFormat.Default);
        const bool stored = QDir(TRegistry::DefaultFolder()).exists();
        if (stored && (command.Format.Code == CustomFormatCode ||
                       (!command.Format.Code && command.Format.Text.isEmpty()))) {
            TRegAppConfig config;
            Settings::NameKey(config);
            Settings::Load(config, state, {});
        }
        *text = FormatDateTime(FormatTextOf(command.Format, state), MomentOf(command.Day));
    } catch (...) {
        Tell(ErrorReport::TextOf(std::current_exception()));
        made = false;
    }
    ErrorReport::SetSink({});
    return made;
}

} // namespace

// tesserin --print: the date on standard output.
int PrintDate(const TCommandLine& command) {
    QString text;
    if (!FormattedDate(command, &text)) return 1;
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    return std::fflush(stdout) != 0 ? 1 : 0;
}

// tesserin --type: the date typed into the focused window, by this command
// alone; where nothing can type, put on the clipboard as --copy puts it, and
// the user told to paste it.
int TypeDate(const TCommandLine& command) {
    QString text;
    if (!FormattedDate(command, &text)) return 1;
    // Typing needs the display's libraries: those of the desktop part.
    QString why;
    const TDesktopPart* desktop = LoadDesktopPart(&why);
    switch (desktop ? desktop->TypeText(text, &why) : TTyped::Failed) {
    case TTyped::Done:
        return 0;
    case TTyped::Failed:
        Tell(why);
        break;
    case TTyped::NoWay:
    case TTyped::Refused:
        break;
    }
    TCommandLine copy = command;
    copy.Action = TCommandLine::TAction::Copy;
    if (const int copied = AskInstance(copy); copied != 0) return copied;
    Tell(QCoreApplication::translate(
        "Commands", "could not type here; the date is on the clipboard: paste it"));
    return TypedToClipboardStatus;
}

namespace {

// Starts Tesserin in the background (its icon only), detached from this
// command: it outlives it, and holds none of its output open.
bool StartInBackground(const QStringList& qtArguments) {
    std::vector<QByteArray> words{QByteArrayLiteral("/proc/self/exe"),
                                  QByteArrayLiteral("--background")};
    for (qsizetype i = 1; i < qtArguments.size(); ++i)
        words.push_back(qtArguments[i].toLocal8Bit());
    std::vector<char*> args;
    for (QByteArray& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild is nobody's child here: no zombie, no waiting.
        if (::fork() != 0) ::_exit(0);
        ::setsid();
        const int null = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd)
            ::dup2(null, fd);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return true;
}

} // namespace

// tesserin --show, --copy, --quit: asked of the running instance; a copy
// starts one when none runs.
int AskInstance(const TCommandLine& command) {
    QStringList notes;
    TSingleInstance instance(TSingleInstance::DefaultFolder(&notes));
    for (const QString& note : notes)
        Tell(note);
    using TKind = TInstanceRequest::TKind;
    using TAction = TCommandLine::TAction;
    const TInstanceRequest request{command.Action == TAction::Copy   ? TKind::Copy
                                   : command.Action == TAction::Show ? TKind::Show
                                                                     : TKind::Quit,
                                   command.Day, command.Format};
    const QByteArray line = EncodeRequest(request);
    auto asked = instance.Ask(line);
    if (asked == TSingleInstance::TAsked::NotRunning) {
        if (request.Kind != TKind::Copy) {
            Tell(NotRunningText());
            return 1;
        }
        if (!StartInBackground(command.QtArguments)) {
            Tell(QCoreApplication::translate("Commands", "Tesserin could not be started"));
            return 1;
        }
        asked = instance.Ask(line, TSingleInstance::WaitMs, true);
        if (asked == TSingleInstance::TAsked::NoAnswer) {
            Tell(QCoreApplication::translate("Commands",
                                             "the Tesserin started for the copy did not answer: %1")
                     .arg(instance.Problem()));
            return 1;
        }
    }
    switch (asked) {
    case TSingleInstance::TAsked::Done:
        return 0;
    case TSingleInstance::TAsked::NotRunning:
        Tell(NotRunningText());
        return 1;
    case TSingleInstance::TAsked::Refused:
    case TSingleInstance::TAsked::NoAnswer:
        Tell(instance.Problem());
        return 1;
    }
    return 1;
}
