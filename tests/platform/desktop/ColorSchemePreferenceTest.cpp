// The desktop portal's light or dark preference as its replies hold it.

#include "platform/desktop/ColorSchemePreference.h"

#include <QDBusVariant>
#include <gtest/gtest.h>

TEST(PortalReplyTest, ThePreferenceIsFoundInsideItsVariants) {
    auto wrapped = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
    struct TCase {
        QVariant Reply;
        TColorScheme Scheme;
    };
    const TCase cases[] = {
        {wrapped(wrapped(1u)), TColorScheme::Dark}, // Read: a variant in a variant
        {wrapped(2u), TColorScheme::Light},         // ReadOne and SettingChanged
        {wrapped(0u), TColorScheme::NoPreference},
        {QVariant(1u), TColorScheme::Dark},
        {wrapped(1), TColorScheme::Dark},          // signed from a lax portal
        {wrapped(7u), TColorScheme::NoPreference}, // a value from a later version
        {wrapped(QStringLiteral("1")), TColorScheme::NoPreference},
        {wrapped(true), TColorScheme::NoPreference},
        {QVariant(), TColorScheme::NoPreference}, // no answer
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ColorSchemeFromReply(c.Reply), c.Scheme) << c.Reply.typeName();
}
