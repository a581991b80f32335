// The periodic timer: when ticks come, that they never nest, and that a
// failing handler neither stops the timer nor escapes the event loop.

#include "platform/runtime/SuperTimer.h"

#include "support/ErrorCapture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Runs the event loop for the given time.
void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(SuperTimer, StartsDisabledWithItsDefaults) {
    TSuperTimer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    int ticks = 0;
    timer.OnTimer = [&](TComponent*) { ++ticks; };
    Wait(1100);
    EXPECT_EQ(ticks, 0);
}

TEST(SuperTimer, FirstTickComesOneIntervalAfterEnabling) {
    TSuperTimer timer;
    timer.SetInterval(200);
    std::vector<qint64> at;
    QElapsedTimer clock;
    timer.OnTimer = [&](TComponent* sender) {
        EXPECT_EQ(sender, &timer);
        at.push_back(clock.elapsed());
    };
    clock.start();
    timer.SetEnabled(true);
    Wait(100);
    EXPECT_TRUE(at.empty()) << "a tick before one interval had passed";
    Wait(600);
    timer.SetEnabled(false);
    ASSERT_GE(at.size(), 2u);
    // A coarse timer may come up to 5 % early, and the elapsed time is cut to
    // whole milliseconds (a run read 189): allow 10 %, still far from "at once".
    EXPECT_GE(at[0], 180);
    const std::size_t count = at.size();
    Wait(450);
    EXPECT_EQ(at.size(), count) << "ticks after disabling";
}

TEST(SuperTimer, ChangingTheIntervalStartsTheCountAgain) {
    TSuperTimer timer;
    timer.SetInterval(150);
    int ticks = 0;
    timer.OnTimer = [&](TComponent*) { ++ticks; };
    timer.SetEnabled(true);
    Wait(100);
    timer.SetInterval(400);
    Wait(200);
    EXPECT_EQ(ticks, 0) << "the old count went on";
    Wait(350);
    EXPECT_GE(ticks, 1);
}

// A handler that runs the event loop (a message box does) must not see the
// next tick begin inside it.
TEST(SuperTimer, TicksNeverNestWhileAHandlerRunsTheLoop) {
    TSuperTimer timer;
    timer.SetInterval(30);
    int ticks = 0;
    int nested = 0;
    bool inside = false;
    timer.OnTimer = [&](TComponent*) {
        if (inside) ++nested;
        inside = true;
        ++ticks;
        Wait(150);
        inside = false;
    };
    timer.SetEnabled(true);
    Wait(500);
    timer.SetEnabled(false);
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(nested, 0);
}

TEST(SuperTimer, AFailingHandlerIsReportedAndTheTimerGoesOn) {
    TErrorCapture errors;
    TSuperTimer timer;
    timer.SetInterval(40);
    int ticks = 0;
    timer.OnTimer = [&](TComponent*) {
        ++ticks;
        throw std::runtime_error("tick failed");
    };
    timer.SetEnabled(true);
    Wait(300);
    timer.SetEnabled(false);
    EXPECT_GE(ticks, 2);
    ASSERT_FALSE(errors.Texts().isEmpty());
    EXPECT_EQ(errors.Texts()[0], QStringLiteral("tick failed"));
}
