// The top-level error report: handlers hand their exceptions to it, it shows
// their text, and the program goes on.
#include "platform/runtime/ErrorReport.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Exception.h"
#include "support/ErrorCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ErrorReport, GuardReportsTheExceptionTextAndGoesOn) {
    TErrorCapture capture;
    bool after = false;
    EXPECT_FALSE(ErrorReport::Guard([] { EncodeDate(2023, 2, 29); }));
    EXPECT_FALSE(ErrorReport::Guard([] { throw std::runtime_error("disk full"); }));
    EXPECT_FALSE(ErrorReport::Guard([] { throw 42; }));
    EXPECT_TRUE(ErrorReport::Guard([&] { after = true; }));
    EXPECT_TRUE(after);
    EXPECT_EQ(capture.Texts(), (QStringList{QStringLiteral("Invalid argument to date encode"),
                                            QStringLiteral("disk full"),
                                            QStringLiteral("An unexpected error occurred.")}));
}

TEST(ErrorReport, ExceptionTextKeepsItsCharacters) {
    TErrorCapture capture;
    const QString text = QStringLiteral("Failed to create key Ünïcode\\Schlüssel");
    ErrorReport::Guard([&] { throw Exception(text); });
    EXPECT_EQ(capture.Texts(), QStringList{text});
    EXPECT_EQ(QString::fromUtf8(Exception(text).what()), text);
}

TEST(ErrorReport, CapturesNestAndRestore) {
    TErrorCapture outer;
    {
        TErrorCapture inner;
        ErrorReport::Report(QStringLiteral("inner"));
        EXPECT_EQ(inner.Texts(), QStringList{QStringLiteral("inner")});
    }
    ErrorReport::Report(QStringLiteral("outer"));
    EXPECT_EQ(outer.Texts(), QStringList{QStringLiteral("outer")});
}

} // namespace
