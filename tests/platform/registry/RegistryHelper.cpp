// A second process for the registry tests. It works on HKEY_CURRENT_USER in
// the given folder and runs its commands in order, printing one line for each:
//
//   registry_helper [--nobody] FOLDER COMMAND...
//     create KEY        ok | error: <message>
//     open KEY          true | false        (opens KEY, creating it)
//     writeint NAME N   ok | error: <message>
//     writestr NAME T   ok | error: <message>
//     readint NAME      <number> | error: <message>
//     readstr NAME      <text> | error: <message>
//     exists NAME       true | false
//     many PREFIX N     writes PREFIX0..PREFIX<N-1> = 0..N-1, printing
//                       "ok <i>" as soon as each write has returned
//     peak              peak <resident memory at its peak so far, KiB>
//
// Reports to the user come out as "report: <text>". --nobody drops root's
// rights first, so that folder and file permissions apply.

#include "platform/registry/Registry.h"
#include "platform/runtime/ErrorReport.h"

#include <QFile>
#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace {

void Print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

template <class Call> void Run(Call&& call) {
    try {
        call();
    } catch (const ERegistryException& e) {
        Print(QStringLiteral("error: ") + e.Message());
    }
}

} // namespace

int main(int argc, char** argv) {
    int i = 1;
    if (i < argc && QByteArray(argv[i]) == "--nobody") {
        ++i;
        if (::getuid() == 0) {
            const gid_t nogroup = 65534;
            if (::setgroups(1, &nogroup) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
                Print(QStringLiteral("cannot drop rights"));
                return 2;
            }
        }
    }
    if (i >= argc) return 2;
    ErrorReport::SetSink([](const QString& text) { Print(QStringLiteral("report: ") + text); });
    TRegistry registry{QString::fromLocal8Bit(argv[i++])};
    auto arg = [&](int k) { return k < argc ? QString::fromLocal8Bit(argv[k]) : QString(); };
    while (i < argc) {
        const QByteArray command = argv[i++];
        if (command == "create") {
            Run([&] { registry.CreateKey(arg(i)), Print(QStringLiteral("ok")); });
            i += 1;
        } else if (command == "open") {
            Print(registry.OpenKey(arg(i), true) ? QStringLiteral("true")
                                                 : QStringLiteral("false"));
            i += 1;
        } else if (command == "writeint") {
            Run([&] {
                registry.WriteInteger(arg(i), arg(i + 1).toInt()), Print(QStringLiteral("ok"));
            });
            i += 2;
        } else if (command == "writestr") {
            Run([&] { registry.WriteString(arg(i), arg(i + 1)), Print(QStringLiteral("ok")); });
            i += 2;
        } else if (command == "readint") {
            Run([&] { Print(QString::number(registry.ReadInteger(arg(i)))); });
            i += 1;
        } else if (command == "readstr") {
            Run([&] { Print(registry.ReadString(arg(i))); });
            i += 1;
        } else if (command == "exists") {
            Print(registry.ValueExists(arg(i)) ? QStringLiteral("true") : QStringLiteral("false"));
            i += 1;
        } else if (command == "many") {
            const QString prefix = arg(i);
            const int count = arg(i + 1).toInt();
            i += 2;
            for (int n = 0; n < count; ++n) {
                registry.WriteInteger(prefix + QString::number(n), n);
                Print(QStringLiteral("ok %1").arg(n));
            }
        } else if (command == "peak") {
            // VmHWM, not getrusage: that counts the test process it was forked from.
            QFile status(QStringLiteral("/proc/self/status"));
            QString peak = QStringLiteral("unknown");
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        peak = QString::fromLatin1(line.mid(6).trimmed().split(' ').value(0));
            Print(QStringLiteral("peak ") + peak);
        } else {
            Print(QStringLiteral("unknown command ") + QString::fromLatin1(command));
            return 2;
        }
    }
    return 0;
}
