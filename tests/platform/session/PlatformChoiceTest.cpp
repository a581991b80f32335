// The windowing platform Tesserin picks: xcb where XWayland is there on a
// Wayland desktop (copies from the tray need no focused window there), and
// nothing where the user chose or there is nothing to choose.

#include "platform/session/PlatformChoice.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

QString Choose(const QHash<QString, QString>& env, const QStringList& arguments = {}) {
    return ChooseQtPlatform([&](const char* name) { return env.value(QString::fromLatin1(name)); },
                            arguments);
}

} // namespace

TEST(PlatformChoice, WaylandWithXWaylandStartsOnXcb) {
    // Guards against copies from the tray being dropped on Wayland.
    EXPECT_EQ(Choose({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}), "xcb");
    // A session that says it is Wayland, with the socket under another name.
    EXPECT_EQ(Choose({{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}), "xcb");
}

TEST(PlatformChoice, TheUsersChoiceWins) {
    EXPECT_EQ(
        Choose(
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}),
        "");
    for (const QStringList& arguments :
         {QStringList{"-platform", "wayland"}, QStringList{"--platform", "wayland"},
          QStringList{"-platform=wayland"}})
        EXPECT_EQ(Choose({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, arguments), "")
            << arguments.join(' ').toStdString();
}

TEST(PlatformChoice, NothingToChooseLeavesQtsOwnChoice) {
    // X11 alone: Qt takes xcb anyway. Wayland without XWayland: xcb would
    // not start at all, so Wayland it is.
    EXPECT_EQ(Choose({{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}), "");
    EXPECT_EQ(Choose({{"WAYLAND_DISPLAY", "wayland-0"}}), "");
    EXPECT_EQ(Choose({}), "");
    // An empty variable is no display.
    EXPECT_EQ(Choose({{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}), "");
}
