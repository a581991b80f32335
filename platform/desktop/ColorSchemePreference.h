#pragma once
// The desktop's light or dark preference: the freedesktop "color-scheme"
// setting, read from the desktop portal on the session bus and followed on
// its change signal. Every call to the portal is asynchronous: a portal that
// starts slowly, or never answers, holds nothing up and changes nothing.
// What the windows make of the preference is the controls' (Appearance).

#include <QDBusMessage>
#include <QObject>
#include <QVariant>

#include <functional>

// The values of the freedesktop "color-scheme" preference.
enum class TColorScheme { NoPreference = 0, Dark = 1, Light = 2 };

// The preference a reply of the portal holds: a number, perhaps wrapped in
// variants (Read answers a variant in a variant); NoPreference for anything
// else.
TColorScheme ColorSchemeFromReply(const QVariant& value);

class TColorSchemePreference : public QObject {
    Q_OBJECT

public:
    using Learnt = std::function<void(TColorScheme)>;

    explicit TColorSchemePreference(QObject* parent = nullptr);

    // Asks the portal for the preference and from then on follows its
    // changes, telling learnt each preference heard, from the event loop.
    // Without a session bus nothing is asked and learnt is never told.
    void Follow(Learnt learnt);

private slots:
    void SettingChanged(const QDBusMessage& message);

private:
    void Read(bool one);

    Learnt learnt_;
    // A change signalled before the first answer is newer than that answer.
    bool changed_ = false;
};
