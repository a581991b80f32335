// The running instance's answer line: done, or an error's text on one line;
// anything else is no answer.

#include "platform/session/InstanceAnswer.h"

#include <gtest/gtest.h>

TEST(InstanceAnswer, AnswersReadBackAsDoneOrTheirText) {
    EXPECT_EQ(AnswerError(OkAnswer().chopped(1)), QString());
    EXPECT_EQ(AnswerError(ErrorAnswer(QStringLiteral("two\nlines")).chopped(1)),
              QStringLiteral("two lines"));
    EXPECT_FALSE(AnswerError("okay").isEmpty());
    EXPECT_FALSE(AnswerError("").isEmpty());
}
