// Tesserin's desktop part (app/DesktopPart.h): the program in the tray, and
// typing into the focused window, on the display's libraries.

#include "app/DesktopPart.h"
#include "app/InstanceRequest.h"
#include "app/ProgramWindows.h"
#include "app/TesserinUnit.h"
#include "platform/controls/Appearance.h"
#include "platform/controls/Application.h"
#include "platform/controls/LayoutStyle.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/session/PlatformChoice.h"
#include "platform/session/QtOptions.h"
#include "platform/session/SessionEnd.h"
#include "platform/session/SingleInstance.h"
#include "platform/shell/QtNotifyIconService.h"
#include "resources/Resources.h"
#include <app/Version.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Whether the user has a window of the program before them: the calendar
// (not parked off the screen), or a dialog, message box or menu (the tray's
// own window, on XEmbed, does not count).
bool AnyWindowOpen(const TMainForm& mainForm) {
    return (mainForm.Visible() && !mainForm.Parked) || QApplication::activeModalWidget() ||
           QApplication::activePopupWidget();
}

int RunInTray(int argc, char** argv, const TCommandLine& command,
              std::unique_ptr<QCoreApplication> core, bool& startAgain) {
    // One instance per session: a second start hands itself to the running
    // one (which acts as if its icon were clicked) and ends, before it
    // touches the display.
    QStringList notes;
    TSingleInstance instance(TSingleInstance::DefaultFolder(&notes));
    for (const QString& note : notes)
        std::fprintf(stderr, "tesserin: %s\n", qPrintable(note));
    bool guarded = true;
    switch (instance.Claim(EncodeRequest({}))) {
    case TSingleInstance::TClaim::Primary:
        break;
    case TSingleInstance::TClaim::Handed:
        return 0;
    case TSingleInstance::TClaim::Failed:
        std::fprintf(stderr, "tesserin: %s\n", qPrintable(instance.Problem()));
        return 1;
    case TSingleInstance::TClaim::Unguarded:
        std::fprintf(stderr, "tesserin: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "main", "%1; starting without the one-instance guard")
                                    .arg(instance.Problem())));
        guarded = false;
        break;
    }
    core.reset();

    ApplyQtPlatformChoice(command.QtArguments);
    const bool styleRequested = QtOptionGiven(command.QtArguments, QStringLiteral("style")) ||
                                qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
    const bool themeRequested =
        QtOptionGiven(command.QtArguments, QStringLiteral("platformtheme")) ||
        qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME");
    TApplication application(argc, argv);
    // Before any window or the tray menu is made.
    InstallTranslations();
    QApplication::setApplicationName(QStringLiteral("Tesserin"));
    // Natively on Wayland a window names its program by its desktop entry,
    // whose icon the compositor then shows (else a generic one).
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSERIN_APP_ID));
    // No display name: Qt would add it to every caption ("Options — Tesserin").
    SetProgramIcon([] { return LoadProgramIcon(QStringLiteral("MAINICON")); });
    // The program ends when its main window closes, not when its last
    // window hides: it lives in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    // Fusion draws with the desktop's palette, light or dark, here with the
    // layouts' geometry kept; the classic look is "-style windows". A style
    // or a platform theme the user chose wins: a theme brings its own style,
    // and its palette is the user's, not to be swapped for ours.
    if (!styleRequested && !themeRequested) QApplication::setStyle(new TLayoutStyle);
    // The desktop's light or dark preference, followed while the program
    // runs; asked for without waiting, so the icon never waits for it.
    TAppearance appearance;
    if (!themeRequested) appearance.Follow();

    // Later starts are answered from here on, also while a message box of
    // the start-up (settings that cannot be read) waits for the user; until
    // the windows are ready they end without a click. Copies and quits asked
    // for meanwhile wait for the windows (a copy that starts Tesserin asks as
    // soon as it listens).
    TMainForm* ready = nullptr;
    std::vector<std::pair<TInstanceRequest, TSingleInstance::Answer>> waiting;
    auto serve = [&ready](const TInstanceRequest& request, TSingleInstance::Answer answer) {
        ErrorReport::Guard([&] {
            if (request.Kind == TInstanceRequest::TKind::Copy) {
                ready->CopyOnRequest(request.Format, request.Day,
                                     [answer](const QString& error) { answer(error); });
            } else {
                // As Exit does: the close saves the settings.
                answer({});
                ready->ItemExitClick(ready);
            }
        });
    };
    instance.OnRequest = [&](const QByteArray& line, TSingleInstance::Answer answer) {
        ServeRequestLine(
            line, answer,
            [&ready] {
                if (ready) ErrorReport::Guard([&ready] { ready->TrayIconClick(ready); });
            },
            [&](const TInstanceRequest& request, TSingleInstance::Answer reply) {
                if (ready)
                    serve(request, std::move(reply));
                else
                    waiting.emplace_back(request, std::move(reply));
            });
    };
    if (guarded && !instance.Listen())
        std::fprintf(
            stderr, "tesserin: %s\n",
            qPrintable(QCoreApplication::translate("main", "%1; later starts cannot reach this one")
                           .arg(instance.Problem())));

    auto windows = std::make_unique<TProgramWindows>();
    TMainForm* mainForm = &windows->Main();

    // The settings are saved when the desktop session ends too.
    TSessionEnd sessionEnd(*mainForm);
    ready = mainForm;
    QTimer::singleShot(0, [&] {
        for (auto& [request, answer] : std::exchange(waiting, {}))
            serve(request, std::move(answer));
    });

    // With no tray to show the icon in, a start by the user shows the
    // calendar, or nothing could be reached; a start of the session's
    // (--background) stays quiet and docks when a tray comes.
    if (!command.Background && !TQtNotifyIconService::TrayHostPresent()) mainForm->ShowCentred();

    // The main window stays unshown while it is parked: a tray program
    // starts with nothing but its icon and leaves the focus where it is. (A
    // window shown at an off-screen place is moved on screen, and focused, by
    // every window manager.) The first click on the icon shows it.
    // Start-up reads the font configuration, the pictures and the layouts
    // through many passing allocations, and the C library keeps the pages
    // they leave free (about 1 MiB). The program then idles for days: hand
    // those pages back once start-up is done.
    QTimer::singleShot(0, [] { malloc_trim(0); });

    // Qt keeps the tray protocol it found at start-up for the whole run: an
    // icon docked by XEmbed, or waiting for a tray, stays there when a
    // StatusNotifierItem host comes later (a panel, or GNOME's extension,
    // that starts after the session's programs or is turned on later). Then
    // the program ends as Exit does and starts again, as soon as none of its
    // windows is open, so that the icon goes to the host.
    QTimer untilNoWindowIsOpen;
    auto moveToTheHost = [&] {
        if (AnyWindowOpen(*mainForm)) {
            untilNoWindowIsOpen.start(1000);
            return;
        }
        untilNoWindowIsOpen.stop();
        startAgain = true;
        ErrorReport::Guard([&] { mainForm->ItemExitClick(mainForm); });
    };
    QObject::connect(&untilNoWindowIsOpen, &QTimer::timeout, moveToTheHost);
    if (TQtNotifyIconService* tray = TQtNotifyIconService::Instance())
        tray->WhenHostArrives(moveToTheHost);

    const int result = application.exec();

    instance.StopListening();
    ready = nullptr;
    windows.reset();
    return result;
}

} // namespace

extern "C" Q_DECL_EXPORT const TDesktopPart* TesserinDesktopPart() {
    static const TDesktopPart part{&RunInTray, &TypeText};
    return &part;
}
