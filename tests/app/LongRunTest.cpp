// A long session in a short time: what a user and the tick do to the program
// over weeks, ten thousand times each. Memory that grows with every click,
// menu, dialog or tick would in the end take the desktop's; the resident
// size must stay where it was, within noise, and in the sanitizer build
// LeakSanitizer checks at exit that nothing was lost.

#include "AppTestSupport.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Menus.h"
#include "platform/runtime/SuperTimer.h"
#include "tray/TrayIcon.h"

#include "support/Sanitizers.h"
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace {

// Resident memory now, in KiB.
long long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

TEST_F(ProgramTest, TenThousandClicksMenusDialogsAndTicksKeepMemoryFlat) {
    const bool longRun = qEnvironmentVariable("TESSERIN_LONG_CHECKS") == QLatin1String("1");
    const int rounds = longRun ? 100000 : 10000;
    Start();
    int hour = 0;
    const auto round = [&](int i) {
        main->TrayIconClick(nullptr);               // show or hide the calendar
        main->IconMenuPopup(nullptr);               // the menu's captions, made as it opens
        main->TrayIcon->OnDblClick(main->TrayIcon); // copy now
        clock.Set(2024, 3, 5 + (i / 24) % 20, hour = (hour + 1) % 24, 0, 0);
        main->Timer->Tick(); // icon and tooltip, day by day
        if (i % 10 == 0)     // dialogs are slower: one in ten rounds, 1,000 in all
            RunOptions([](TOptionsForm& dialog) { dialog.BtnCancel->click(); });
        QCoreApplication::processEvents();
        shell.Clear(); // the test's tray records every call; the program keeps nothing
    };
    for (int i = 0; i < 500; ++i) // caches, fonts and pictures settle
        round(i);
    const long long before = ResidentKiB();
    for (int i = 0; i < rounds; ++i)
        round(i);
    const long long after = ResidentKiB();
    std::printf("[ figure   ] %d rounds: resident %lld KiB before, %lld KiB after\n", rounds,
                before, after);
    ASSERT_GT(before, 0);
    // A leak of even 1 KiB a round would be 10 MiB.
    // AddressSanitizer keeps freed memory in quarantine, so resident memory
    // grows there whatever the program does; LeakSanitizer checks that build.
    if (!Sanitized) {
        EXPECT_LT(after - before, 4096);
    }
    EXPECT_EQ(errors.Texts(), QStringList());
}

} // namespace
