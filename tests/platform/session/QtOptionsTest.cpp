// Qt's own command-line options, as the command line's check, the platform's
// choice and the start-up read them.

#include "platform/session/QtOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(QtOptions, EachWayOfWritingAnOptionIsKnownByItsName) {
    const struct {
        const char* arg;
        const char* name;
        bool takesValue;
        // True when the value sits in the same argument after an equals sign, as in
        // "-platform=wayland"; for a bare "-platform" it is false though the option takes a value.
        bool valueAttached;
    } cases[] = {
        {"-platform", "platform", true, false},
        {"--platform", "platform", true, false},
        {"-platform=wayland", "platform", true, true},
        {"--style=windows", "style", true, true},
        {"-stylesheet", "stylesheet", true, false},
        {"-reverse", "reverse", false, false},
        // A flag takes no value.
        {"-reverse=1", "", false, true},
        {"--", "", false, false},
        {"-copy", "", false, false},
        {"platform", "", false, false},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so a result left from the row before cannot pass for this one's.
        bool takesValue = false;
        bool valueAttached = false;
        const QString name = QtOptionName(QString::fromLatin1(c.arg), &takesValue, &valueAttached);
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.arg;
        // An empty name means no Qt option was recognised, and the flags are then not compared:
        // the true in the "-reverse=1" row is never checked.
        if (!name.isEmpty()) {
            EXPECT_EQ(takesValue, c.takesValue) << c.arg;
            EXPECT_EQ(valueAttached, c.valueAttached) << c.arg;
        }
    }
}

TEST(QtOptions, GivenOnlyByItsOwnName) {
    const QStringList arguments{QStringLiteral("--copy"), QStringLiteral("-stylesheet"),
                                QStringLiteral("x.qss"), QStringLiteral("--platform=xcb")};
    EXPECT_TRUE(QtOptionGiven(arguments, QStringLiteral("platform")));
    EXPECT_TRUE(QtOptionGiven(arguments, QStringLiteral("stylesheet")));
    // "style" is the beginning of the given "-stylesheet", so a match by prefix would fail here.
    EXPECT_FALSE(QtOptionGiven(arguments, QStringLiteral("style")));
    // The other way round: the given "platform" is only the beginning of the name asked for.
    EXPECT_FALSE(QtOptionGiven(arguments, QStringLiteral("platformtheme")));
    EXPECT_FALSE(QtOptionGiven({}, QStringLiteral("style")));
}

} // namespace
