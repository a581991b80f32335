// The floor of the benchmark report: the least a Qt Widgets tray program
// costs here. It docks one fixed tray icon and does nothing else (no window,
// no menu, no timer, no settings), so every figure of Tesserin can be told
// as a multiple of what Qt and the tray host cost anyway.
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TrayFloor"));
    QApplication::setQuitOnLastWindowClosed(false);
    QPixmap picture(32, 32);
    picture.fill(QColor(0x20, 0x60, 0xa0));
    QSystemTrayIcon icon{QIcon(picture)};
    icon.show();
    return application.exec();
}
