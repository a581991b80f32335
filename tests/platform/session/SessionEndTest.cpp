// The desktop session's end: the signals a desktop or a terminal sends at
// log-out close the main window, whose close query saves the settings, from
// the event loop; a report made then goes to standard error, since nobody is
// left to answer a message box; and the handling ends with its object.

#include "platform/session/SessionEnd.h"
#include "platform/controls/Forms.h"
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/Exception.h"
#include "support/ErrorCapture.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Runs the event loop until done() or a second has passed.
template <class Done> bool RunUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 1000)
        RunLoop();
    return done();
}

TEST(SessionEndTest, EachEndSignalClosesTheMainFormFromTheEventLoop) {
    for (int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        TForm form;
        int queries = 0;
        form.OnCloseQuery = [&](TComponent*, bool& canClose) {
            ++queries;
            canClose = true;
        };
        form.Show();
        TSessionEnd end(form);
        std::raise(number);
        // Nothing runs inside the signal handler itself.
        EXPECT_EQ(queries, 0);
        EXPECT_TRUE(RunUntil([&] { return queries > 0; }));
        EXPECT_EQ(queries, 1);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(SessionEndTest, AReportMadeWhileEndingGoesToStandardError) {
    TErrorCapture capture;
    TForm form;
    bool queried = false;
    form.OnCloseQuery = [&](TComponent*, bool&) {
        queried = true;
        throw Exception(QStringLiteral("Failed to create key Tesserin"));
    };
    TSessionEnd end(form);
    testing::internal::CaptureStderr();
    std::raise(SIGTERM);
    RunUntil([&] { return queried; });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(queried);
    EXPECT_NE(written.find("Failed to create key Tesserin"), std::string::npos) << written;
    EXPECT_TRUE(capture.Texts().isEmpty()) << capture.Texts().join(u'\n').toStdString();
    // The program's own report is back afterwards.
    ErrorReport::Report(QStringLiteral("later"));
    EXPECT_EQ(capture.Texts(), QStringList{QStringLiteral("later")});
}

TEST(SessionEndTest, OnceItGoesTheSignalsEndTheProcessAgain) {
    TForm form;
    struct sigaction action {};
    {
        TSessionEnd end(form);
        for (int number : {SIGTERM, SIGHUP, SIGINT}) {
            ASSERT_EQ(::sigaction(number, nullptr, &action), 0);
            EXPECT_NE(action.sa_handler, SIG_DFL) << number;
        }
    }
    for (int number : {SIGTERM, SIGHUP, SIGINT}) {
        ASSERT_EQ(::sigaction(number, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << number;
    }
}

} // namespace
