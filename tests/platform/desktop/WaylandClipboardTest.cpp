// The native Wayland clipboard's parts that need no compositor: serving a
// paste through its pipe, and a copy where no compositor answers.

#include "platform/desktop/WaylandClipboard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

bool IsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

} // namespace

TEST(WaylandClipboard, SendsAllOfTheTextThenClosesThePipe) {
    // Larger than a pipe holds, so the writes wait for the reader.
    const QByteArray text = QByteArray("Tuesday, March 5, 2024 \xe2\x80\x94 ").repeated(20000);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    QByteArray received;
    std::thread reader([&] {
        char buffer[4096];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        close(ends[0]);
    });
    EXPECT_TRUE(SendClipboardData(ends[1], text));
    reader.join(); // ends only when the writer closed its end
    EXPECT_EQ(received, text);
    EXPECT_FALSE(IsOpen(ends[1]));
}

TEST(WaylandClipboard, AReaderThatLeftEndsOnlyItsTransfer) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    // Without care this write raises SIGPIPE, which ends the process.
    EXPECT_FALSE(SendClipboardData(ends[1], QByteArray("3/5/2024")));
    EXPECT_FALSE(IsOpen(ends[1]));
}

TEST(WaylandClipboard, WithoutACompositorTheCopyIsNotMade) {
    QTemporaryDir runtime;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedDisplay = qgetenv("WAYLAND_DISPLAY");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", "no-compositor-here");
    {
        TWaylandClipboard clipboard;
        EXPECT_FALSE(clipboard.Available());
        EXPECT_FALSE(clipboard.Copy(QStringLiteral("3/5/2024")));
    }
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedDisplay.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", savedDisplay);
}
