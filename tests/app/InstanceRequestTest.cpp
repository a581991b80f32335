// The requests on the instance socket: that a request survives its trip over
// the wire whatever its format text holds, and that anything else is refused
// with a text for the user.

#include "app/InstanceRequest.h"
#include "platform/session/SingleInstance.h"

#include <gtest/gtest.h>

namespace {

TEST(InstanceRequest, EveryRequestSurvivesTheWire) {
    using TKind = TInstanceRequest::TKind;
    const TInstanceRequest requests[] = {
        {TKind::Activate, {}, {}},
        {TKind::Show, {}, {}},
        {TKind::Quit, {}, {}},
        {TKind::Copy, {}, {}},
        {TKind::Copy, QDate(1, 1, 1), {1, {}}},
        {TKind::Copy, QDate(9999, 12, 31), {6, {}}},
        {TKind::Copy, {}, {0, "3"}}, // a text that looks like a code stays a text
        {TKind::Copy, {}, {0, "yyyy-mm-dd"}},
        {TKind::Copy, {}, {0, "'Ω ж 日本' \"q\" % %25 + \\ dddd"}},
        {TKind::Copy, {}, {0, "a\nb\r\n c  d\t"}},
        {TKind::Copy, {}, {0, QString(MaxFormatTextLength, QChar(0x65E5))}},
    };
    for (const TInstanceRequest& request : requests) {
        const QByteArray line = EncodeRequest(request);
        // One line, which the socket takes whole with its newline.
        EXPECT_EQ(line.count('\n'), 0);
        EXPECT_LT(line.size(), TSingleInstance::MaxRequestBytes);
        QString error;
        const auto back = DecodeRequest(line, &error);
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_EQ(*back, request) << line.left(80).toStdString();
    }
    // The wire form of a plain second start is what older starts send.
    EXPECT_EQ(EncodeRequest({}), QByteArray("activate"));
}

TEST(InstanceRequest, AnythingElseIsRefusedWithAText) {
    const QByteArray lines[] = {
        "",
        "hello",
        "Activate",
        "activate ",
        "quit now",
        "copy",
        "copy today",
        "copy today 1 2",
        "copy  today 1",
        "copy today 0",
        "copy today 10",
        "copy today 01",
        "copy today x9",
        "copy yesterday 1",
        "copy 2024-02-30 1",
        "copy 2024-2-3 1",
        "copy today text:",
        "copy today text:%FF%FE",
        "copy today text:%C3",
        "copy today " + QByteArray("text:") + QByteArray("%41").repeated(MaxFormatTextLength + 1),
    };
    for (const QByteArray& line : lines) {
        QString error;
        EXPECT_FALSE(DecodeRequest(line, &error)) << line.left(60).toStdString();
        EXPECT_FALSE(error.isEmpty()) << line.left(60).toStdString();
    }
}

// What the running instance does with each line: which lines activate, and
// only for a start still listening; which go to the windows, decoded; and
// that anything else is answered with its error and does nothing.
TEST(InstanceRequest, OnlyAPlainStartOrShowActivatesAndOnlyForAStartStillListening) {
    using TKind = TInstanceRequest::TKind;
    struct TCase {
        QByteArray Line;
        bool Listening;                   // what the answer returns
        int Activations;                  // how often activate is called
        std::optional<TKind> Served;      // the request handed to serve
        std::optional<bool> AnsweredDone; // the dispatcher's own answer
    };
    const TCase cases[] = {
        {"activate", true, 1, {}, true},    {"show", true, 1, {}, true},
        {"activate", false, 0, {}, true}, // gave up waiting: no click now
        {"quit", true, 0, TKind::Quit, {}}, {"copy today 2", true, 0, TKind::Copy, {}},
        {"hello", true, 0, {}, false},      {"copy today x9", true, 0, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        int activations = 0;
        std::optional<TKind> served;
        std::optional<bool> answeredDone;
        ServeRequestLine(
            c.Line,
            [&](const QString& error) {
                answeredDone = error.isEmpty();
                return c.Listening;
            },
            [&] { ++activations; },
            [&](const TInstanceRequest& request, TSingleInstance::Answer) {
                served = request.Kind;
            });
        EXPECT_EQ(activations, c.Activations);
        EXPECT_EQ(served, c.Served);
        EXPECT_EQ(answeredDone, c.AnsweredDone);
    }
}

} // namespace
