// A small program holding one TTrayIcon2, for the end-to-end checks of the
// tray on a real X display.
//
// It writes one line to standard output for everything that happens:
//   ready                     the icon was added
//   click | dblclick          OnClick, OnDblClick
//   mid X Y | right X Y       OnMidClick, OnRightClick with their position
//   popup open=N              the menu's OnPopup; N = 1 if a menu was open already
//   menu-shown X Y W H        the pop-up menu appeared (screen geometry)
//   item CAPTION              a menu item was chosen
//   active N | tooltip TEXT   a command from standard input was done
//   tooltip-shown N TEXT      whether a tooltip shows now, and its text
//   in-tray N                 whether Qt's tray service holds an icon for it
// Commands on standard input, one a line: "active 0", "active 1",
// "tooltip TEXT", "tooltip?", "in-tray?", "quit".
//
// Options: --tooltip TEXT (default "Tesserin probe").

#include "platform/controls/Application.h"
#include "platform/controls/Icon.h"
#include "platform/controls/Menus.h"
#include "platform/shell/QtNotifyIconService.h"
#include "tray/TrayIcon.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QToolTip>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

void Say(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A blue square with a white "7", in three sizes.
QIcon ProbeIcon() {
    QIcon icon;
    for (int size : {16, 22, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(QColor(0x20, 0x40, 0xC0));
        QPainter painter(&pixmap);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(size * 3 / 4);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("7"));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Reports every pop-up menu that appears.
class TMenuWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && menu->isWindow()) {
                const QRect r = menu->geometry();
                Say(QStringLiteral("menu-shown %1 %2 %3 %4")
                        .arg(r.x())
                        .arg(r.y())
                        .arg(r.width())
                        .arg(r.height()));
            }
        }
        return false;
    }
};

TMenuItem* AddItem(TMenuItem* parent, const QString& caption) {
    auto* item = new TMenuItem;
    item->Caption = caption;
    item->OnClick = [item](TComponent*) { Say(QStringLiteral("item ") + item->Caption); };
    parent->Add(item);
    return item;
}

} // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    QString toolTip = QStringLiteral("Tesserin probe");
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QStringLiteral("--tooltip")) toolTip = args[i + 1];

    TPopupMenu menu;
    menu.Alignment = paRight;
    TMenuItem* first = AddItem(menu.Items(), QStringLiteral("Show Calendar"));
    first->Default = true;
    TMenuItem* copy = AddItem(menu.Items(), QStringLiteral("Copy Current Date"));
    copy->OnClick = [](TComponent*) {
        QGuiApplication::clipboard()->setText(QStringLiteral("probe-copied 2026-12-14"));
        Say(QStringLiteral("item Copy Current Date"));
    };
    TMenuItem* other = AddItem(menu.Items(), QStringLiteral("Copy With Other Format"));
    AddItem(other, QStringLiteral("12/14/26"));
    AddItem(other, QStringLiteral("December 14, 2026"));
    AddItem(menu.Items(), QStringLiteral("-"));
    TMenuItem* exit = AddItem(menu.Items(), QStringLiteral("Exit"));
    exit->OnClick = [](TComponent*) {
        Say(QStringLiteral("item Exit"));
        QCoreApplication::quit();
    };
    int popups = 0;
    menu.OnPopup = [&](TComponent*) {
        ++popups;
        first->Caption = QStringLiteral("Show Calendar %1").arg(popups);
        Say(QStringLiteral("popup open=%1")
                .arg(qobject_cast<QMenu*>(QApplication::activePopupWidget()) ? 1 : 0));
    };
    TMenuWatcher watcher;
    app.installEventFilter(&watcher);

    TTrayIcon2 tray;
    tray.OnClick = [](TComponent*) { Say(QStringLiteral("click")); };
    tray.OnDblClick = [](TComponent*) { Say(QStringLiteral("dblclick")); };
    tray.OnMidClick = [](TComponent*, TMouseButton, TShiftState, int x, int y) {
        Say(QStringLiteral("mid %1 %2").arg(x).arg(y));
    };
    tray.OnRightClick = [](TComponent*, TMouseButton, TShiftState, int x, int y) {
        Say(QStringLiteral("right %1 %2").arg(x).arg(y));
    };
    tray.PopupMenu = &menu;

    // As the main window does at start-up: tooltip and icon, then Active.
    TIcon icon;
    icon.SetImage(ProbeIcon());
    tray.SetToolTip(toolTip);
    tray.SetIcon(&icon);
    tray.SetActive(true);
    Say(QStringLiteral("ready"));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const QString line = QString::fromUtf8(pending.substr(0, end)).trimmed();
            pending.erase(0, end + 1);
            if (line == QStringLiteral("active 0") || line == QStringLiteral("active 1")) {
                tray.SetActive(line.endsWith(QLatin1Char('1')));
                Say(line);
            } else if (line.startsWith(QStringLiteral("tooltip "))) {
                tray.SetToolTip(line.mid(8));
                Say(QStringLiteral("tooltip ") + tray.ToolTip());
            } else if (line == QStringLiteral("tooltip?")) {
                Say(QStringLiteral("tooltip-shown %1 %2")
                        .arg(QToolTip::isVisible() ? 1 : 0)
                        .arg(QToolTip::text()));
            } else if (line == QStringLiteral("in-tray?")) {
                TQtNotifyIconService* service = TQtNotifyIconService::Instance();
                const bool held = service && service->TrayIcon(tray.WindowHandle(), 0);
                Say(QStringLiteral("in-tray %1").arg(held ? 1 : 0));
            } else if (line == QStringLiteral("quit")) {
                QCoreApplication::quit();
            }
        }
    });

    return app.exec();
}
